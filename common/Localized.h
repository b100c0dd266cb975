// A label that shows its text in the current language. It keeps the English
// text it was made with and refills the label from the text table (Texts.h)
// when it wakes and whenever the language changes. A label the game has since
// written itself (a count, a name) is the game's: a later switch leaves it as is.
// The UI kit gives every label and caption one. A text with a number in it
// ("Lv {0}") keeps its values and puts them into each language's words; a text
// of the content (a building's name, from its item) brings its own three languages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Texts.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ff {

class Localized : public engine::Component {
   public:
    // `englishText` is what the label was made showing.
    explicit Localized(std::string englishText) : english(englishText), shown_(std::move(englishText)) {}

    std::string english;              // the text in English, the key into the text table
    std::vector<std::string> values;  // put into the text's "{0}", "{1}", ... in every language
    std::optional<TextEntry> own;     // the text in its three languages, instead of the table's

    // Shows `english` in the current language (nothing for an index outside 0..2, or once the game
    // wrote the label itself).
    void Refill();
    // Gives the label a new English text and shows it in the current language at once.
    void Show(std::string englishText);

    void Awake() override;
    void OnDestroy() override;

   private:
    engine::Ref<engine::Text> label_;
    std::string shown_;  // what this component last put on the label
};

// Puts `english` on the label in the current language, so the label follows later switches; with
// `values`, filled into its "{0}", "{1}", ... ("Lv {0}" with {"12"}).
void ShowTranslated(engine::Text& label, std::string english, std::vector<std::string> values = {});
// Puts a text of the content that comes in its three languages (an item's name) on the label, in the
// current language, so the label follows later switches.
void ShowInLanguages(engine::Text& label, TextEntry texts);

}  // namespace ff
