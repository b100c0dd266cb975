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

namespace {

// The label's text in `language` (one of the three).
std::string TextIn(const Localized& localized, int language) {
    std::string_view words = localized.own ? std::string_view(localized.own->byLanguage[language])
                                           : Tr(localized.english, language);
    return localized.values.empty() ? std::string(words) : FillIn(words, localized.values);
}

}  // namespace

void Localized::Refill() {
    engine::Text* label = label_.Get();
    if (!label || !IsLanguage(Diller::DIL) || label->text != shown_) return;
    label->text = TextIn(*this, Diller::DIL);
    shown_ = label->text;
}

// Also on a label that has not woken yet (one in a panel never shown so far): the text is put there at
// once, not when the panel first shows.
void Localized::Show(std::string englishText) {
    english = std::move(englishText);
    engine::Text* label = label_.Get();
    if (!label) label = GetComponent<engine::Text>();
    if (!label) return;
    label->text = TextIn(*this, IsLanguage(Diller::DIL) ? Diller::DIL : 0);
    shown_ = label->text;
}

namespace {

Localized& LocalizedOf(engine::Text& label) {
    if (Localized* localized = label.GetComponent<Localized>()) return *localized;
    return label.gameObject().AddComponent<Localized>(label.text);
}

}  // namespace

void ShowTranslated(engine::Text& label, std::string english, std::vector<std::string> values) {
    Localized& localized = LocalizedOf(label);
    localized.own.reset();
    localized.values = std::move(values);
    localized.Show(std::move(english));
}

void ShowInLanguages(engine::Text& label, TextEntry texts) {
    Localized& localized = LocalizedOf(label);
    localized.own = std::move(texts);
    localized.values.clear();
    localized.Show(localized.own->byLanguage[0]);
}

}  // namespace ff
