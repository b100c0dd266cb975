// Scene wiring of the paged help of the HUD's buttons (guidance/ButtonTutorial.h),
// over the first-run screen:
//
//   ButtonTutorial& help = BuildHelpPages(world, Content().help.pages, [&loader] { loader.TutorialAc(); });
//   help.canvasi.Get()->SetActive(true);   // the screen's "Help"
//   RegisterHelpDump();                    // once per run
//
// "HelpPages", hidden until shown, is a canvas over the screen with a dim
// backdrop and the card: the page number "HelpPageNumber", the picture
// ("HelpSprite", the art kit picture, and "HelpButtonLook", the HUD button
// drawn), the text "HelpText", the buttons "Back" and "Next" and the close
// cross "HelpClose". "HelpEnd", over it and hidden, follows the last page: the
// start button "StartGame" ("START THE GAME") and "HelpEndBack".
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/World.h"
#include "guidance/HelpContent.h"

namespace ff {

class ButtonTutorial;

ButtonTutorial& BuildHelpPages(engine::World& world, const std::vector<HelpPage>& pages,
                               std::function<void()> onStart);

// The dump's "ButtonTutorial": "shown" (the help), "kacinci", "text", "sprite", "button" (the drawn
// button's caption, or null), "start" (the start label) and "endShown" (the layer after the last page);
// left out where the scene has no help.
void RegisterHelpDump();

}  // namespace ff
