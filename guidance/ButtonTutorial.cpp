// Turning the help pages and filling them in the player's language.
#include "guidance/ButtonTutorial.h"

#include "common/Diller.h"
#include "common/Localized.h"
#include "common/Texts.h"
#include "common/UiKit.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

// The picture's two parts side by side when a page has both, each in the middle when alone.
constexpr glm::vec2 kSpriteSize{120.0f, 120.0f};
constexpr glm::vec2 kButtonSize{190.0f, 64.0f};
constexpr glm::vec2 kSymbolSize{64.0f,
                                64.0f};  // a button whose caption is a sign ("+") is as small as the HUD's
constexpr float kPictureGap = 24.0f;

void Show(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void ButtonTutorial::SetPages(const std::vector<HelpPage>& pages) {
    english_.clear();
    spritelar.clear();
    for (const HelpPage& page : pages) {
        english_.push_back(page.text);
        spritelar.push_back(page.picture);
    }
    aciklamalar = english_;
    DilDegistir();
}

// 1. The texts in the current language. 2. The page it was left at.
void ButtonTutorial::OnEnable() {
    DilDegistir();
    guncelle();
}

void ButtonTutorial::DilDegistir() {
    if (!IsLanguage(Diller::DIL)) return;
    for (std::size_t i = 0; i < english_.size() && i < aciklamalar.size(); ++i)
        aciklamalar[i] = Tr(english_[i]);
    if (engine::Text* label = start.Get()) ShowTranslated(*label, kStartLabel);
}

void ButtonTutorial::sonraki() {
    if (kacinci >= LastPage()) return Show(canvasj, true);
    kacinci += 1;
    guncelle();
}

void ButtonTutorial::onceki() {
    if (kacinci <= 0) return Show(canvasi, false);
    kacinci -= 1;
    guncelle();
}

void ButtonTutorial::guncelle() {
    if (kacinci < 0 || kacinci > LastPage()) return;
    const auto page = static_cast<std::size_t>(kacinci);
    if (engine::Text* label = text.Get()) label->text = aciklamalar[page];
    if (engine::Text* number = pageNumber.Get())
        number->text = std::to_string(kacinci + 1) + "/" + std::to_string(LastPage() + 1);
    if (page < spritelar.size()) ShowPicture(spritelar[page]);
}

void ButtonTutorial::ShowPicture(const HelpPicture& picture) {
    const bool both = !picture.sprite.empty() && !picture.button.empty();
    const glm::vec2 button = HasLetters(picture.button) ? kButtonSize : kSymbolSize;
    if (engine::Image* sprite = Image.Get()) {
        sprite->sprite = picture.sprite;
        sprite->gameObject().SetActive(!picture.sprite.empty());
        const float x = both ? -(button.x + kPictureGap) / 2.0f : 0.0f;
        Place(sprite->gameObject(), Centre(x, 0, kSpriteSize.x, kSpriteSize.y));
    }
    engine::Image* look = buttonLook.Get();
    if (!look) return;
    look->gameObject().SetActive(!picture.button.empty());
    const float x = both ? (kSpriteSize.x + kPictureGap) / 2.0f : 0.0f;
    Place(look->gameObject(), Centre(x, 0, button.x, button.y));
    engine::Transform* caption = look->transform().Find("Caption");
    engine::Text* label = caption ? caption->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    if (HasLetters(picture.button))
        ShowTranslated(*label, picture.button);
    else
        label->text = picture.button;  // a sign reads the same in every language
}

}  // namespace ff
