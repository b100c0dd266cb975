// The paged help that explains the HUD's buttons, one page each: the page's
// text, a picture of the button it explains, the page's number, and a way on
// to the start of the game. Showing the help fills its texts in the player's
// language and shows the page it was left at; "Next" past the last page brings
// up the layer after it (canvasj), "Back" before the first hides the help
// (canvasi). The pages come from assets/help/ (guidance/HelpContent.h).
//
//   help.SetPages(Content().help.pages);
//   help.sonraki();  // "Next"
//   help.onceki();   // "Back"
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"
#include "guidance/HelpContent.h"

namespace ff {

class ButtonTutorial : public engine::Component {
   public:
    static constexpr const char* kStartLabel = "START THE GAME";

    engine::Ref<engine::Text> text;         // the page's text
    engine::Ref<engine::Text> start;        // the label of the start button
    engine::Ref<engine::Image> Image;       // the page's picture: an art kit picture
    engine::Ref<engine::Image> buttonLook;  // the page's picture: the HUD button, drawn
    engine::Ref<engine::Text> pageNumber;   // "3/13"
    std::vector<std::string> aciklamalar;   // the page texts in the current language
    std::vector<HelpPicture> spritelar;     // one picture per page
    int kacinci = 0;                        // the page shown, 0 .. the last; kept between showings
    engine::ObjectHandle canvasi;           // the help itself
    engine::ObjectHandle canvasj;           // what follows the last page

    // The pages to show; their texts in the current language at once.
    void SetPages(const std::vector<HelpPage>& pages);

    void sonraki();
    void onceki();
    void guncelle();
    void DilDegistir();

    int LastPage() const { return static_cast<int>(aciklamalar.size()) - 1; }

    void OnEnable() override;

   private:
    void ShowPicture(const HelpPicture& picture);

    std::vector<std::string> english_;  // the page texts as written, the keys into the text table
};

}  // namespace ff
