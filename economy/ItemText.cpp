// Item names and descriptions that follow the language switch.
#include "economy/ItemText.h"

#include "common/Diller.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"

namespace ff {

namespace {

// The item's text in the current language, or none for an index outside 0..2.
const std::string* TextNow(const Item& item, ItemText::Field field) {
    return field == ItemText::Field::Name ? item.NameIn(Diller::DIL) : item.DescriptionIn(Diller::DIL);
}

}  // namespace

void ItemText::Awake() {
    label_ = GetComponent<engine::Text>();
    Refill();
    Diller::languageChanged.Connect(this, [this](int) { Refill(); });
}

void ItemText::OnDestroy() { Diller::languageChanged.Disconnect(this); }

void ItemText::Refill() {
    engine::Text* label = label_.Get();
    if (!label || !item) return;
    if (const std::string* text = TextNow(*item, field)) label->text = *text;
}

void ShowItemText(engine::Text& label, const Item* item, ItemText::Field field) {
    ItemText* shown = label.GetComponent<ItemText>();
    if (!shown) shown = &label.gameObject().AddComponent<ItemText>();
    shown->item = item;
    shown->field = field;
    // Set at once, also on a label whose object has not woken yet (a hidden panel's).
    if (item)
        if (const std::string* text = TextNow(*item, field)) label.text = *text;
}

}  // namespace ff
