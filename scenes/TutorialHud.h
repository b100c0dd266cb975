// The tutorial's own screens, built by the tutorial scene:
//   - the instruction strip "ShortInfo" on the main canvas, under the finish button;
//   - the old farmer's dialogue, a canvas "NPCCanvas" over the HUD: the name
//     plate "NamePlate" (label "Borvik"), the typed text "konusma", the next
//     button "Continue" and, once a line is out, the answers "Answers" with
//     the bouncing pointer "Pointer" over the next button;
//   - the quest banner "QuestCompletedCanvas" with "QuestCompletedWhite" and
//     "QuestCompletedBlack" and the text "QuestCompletedText", which takes no
//     taps and goes by itself after kBannerSeconds;
//   - the finish-or-continue panel "FinishPanel" over a dim backdrop: the
//     question "finish" and the buttons "Yes" and "No".
// Every text on them is the tutorial's to fill (Quoteler), so they are made empty.
#pragma once

#include <functional>

#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"

namespace ff {

class ShowPop2;

struct TutorialDialogue {
    engine::GameObject* canvas = nullptr;  // NPCCanvas
    engine::GameObject* answers = nullptr;
    engine::Text* typed = nullptr;
    engine::Text* name = nullptr;
};

struct QuestBanner {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* white = nullptr;
    engine::GameObject* black = nullptr;
    engine::Text* text = nullptr;
};

struct FinishPanel {
    engine::GameObject* panel = nullptr;  // the backdrop with the card on it; hidden
    ShowPop2* pop = nullptr;              // on the card
    engine::Text* question = nullptr;
    engine::Text* yes = nullptr;
    engine::Text* no = nullptr;
};

// Seconds the banner stays up.
constexpr float kBannerSeconds = 2.0f;

engine::Text& MakeInstructionStrip(engine::World& world, engine::GameObject& canvas);
TutorialDialogue MakeTutorialDialogue(engine::World& world, std::function<void()> onNext);
// `onGone`: what follows the banner when it goes.
QuestBanner MakeQuestBanner(engine::World& world, std::function<void()> onGone);
FinishPanel MakeFinishPanel(engine::World& world);

}  // namespace ff
