// Labels that follow the language switch.
#include "common/Localized.h"

#include "common/Diller.h"
#include "common/Texts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"

namespace ff {

void Localized::Awake() {
    label_ = GetComponent<engine::Text>();
    Refill();
    Diller::languageChanged.Connect(this, [this](int) { Refill(); });
}

void Localized::OnDestroy() { Diller::languageChanged.Disconnect(this); }

void Localized::Refill() {
    engine::Text* label = label_.Get();
    if (!label || !IsLanguage(Diller::DIL) || label->text != shown_) return;
    label->text = Tr(english);
    shown_ = label->text;
}

// Also on a label that has not woken yet (one in a panel never shown so far): the text is put there at
// once, not when the panel first shows.
void Localized::Show(std::string englishText) {
    english = std::move(englishText);
    engine::Text* label = label_.Get();
    if (!label) label = GetComponent<engine::Text>();
    if (!label) return;
    label->text = Tr(english);
    shown_ = label->text;
}

void ShowTranslated(engine::Text& label, std::string english) {
    Localized* localized = label.GetComponent<Localized>();
    if (!localized) {
        label.text = english;
        label.gameObject().AddComponent<Localized>(std::move(english));
        return;
    }
    localized->Show(std::move(english));
}

}  // namespace ff
