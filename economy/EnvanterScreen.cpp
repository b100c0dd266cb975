// The inventory screen's two panels: the information panel of the selected
// slot with its three action buttons, and the sell panel.
#include <algorithm>
#include <string>

#include "common/Diller.h"
#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/PlantButton.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"

namespace ff {

Envanter::Hooks Envanter::hooks;

namespace {

[[maybe_unused]] const bool kResetHooks = engine::RunStatics::Add([] { Envanter::hooks = {}; });

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) label->text = value;
}

// A language index outside the three leaves what is shown as it was.
void SetText(const engine::Ref<engine::Text>& text, const std::string* value) {
    if (value) SetText(text, *value);
}

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
    if (engine::Image* shown = image.Get()) shown->sprite = picture;
}

void Enable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->interactable = on;
}

struct Actions {
    bool equip = false, place = false, use = false;
};

bool InPlacingScene(const engine::GameObject& object) {
    int scene = object.SceneIndex();
    return scene == kFarmScene || scene == kTutorialScene;
}

}  // namespace

// 1. Nothing for an empty slot. 2. The item's picture and texts. 3. The actions its kind allows.
void Envanter::InfoGuncelle() {
    const Slot* slot = SlotAt(secilenItem);
    if (!slot || !slot->item) return;
    const Item& item = *slot->item;
    Sounds::Click();
    SetPicture(InfoSprite, item.Icon);
    SetText(InfoName, item.NameIn(Diller::DIL));
    SetText(InfoDescription, item.DescriptionIn(Diller::DIL));
    if (engine::GameObject* panel = infoAll.Get()) panel->SetActive(true);

    Actions enabled;
    if (dynamic_cast<const Tool*>(&item) || dynamic_cast<const Sebze*>(&item) ||
        dynamic_cast<const Processed*>(&item)) {
        enabled.equip = true;
    } else if (dynamic_cast<const Building*>(&item)) {
        // Place also needs a ghost to place: a scene without placement, or a
        // building without a ghost, would leave an enabled button doing nothing.
        const bool armed = BuildKoyGuncelle();
        enabled.equip = true;
        enabled.place = armed && hooks.malletAcik && hooks.malletAcik() && InPlacingScene(gameObject());
    } else if (dynamic_cast<const Tohum*>(&item)) {
        enabled.equip = enabled.use = true;
        if (engine::Image* seed = PlantButton::geciciTohumImage.Get()) seed->sprite = item.Icon;
    } else if (dynamic_cast<const Sapling*>(&item)) {
        enabled.equip = true;
        enabled.place = SaplingKoyGuncelle();
    }
    Enable(Equip, enabled.equip);
    Enable(Place, enabled.place);
    Enable(Use, enabled.use);
}

const Item* Envanter::SelectedItem() const {
    const Slot* slot = SlotAt(secilenItem);
    return slot ? slot->item : nullptr;
}

bool Envanter::BuildKoyGuncelle() {
    const Item* item = SelectedItem();
    return item && hooks.ArmGhost && hooks.ArmGhost(*item);
}

bool Envanter::SaplingKoyGuncelle() {
    const bool armed = BuildKoyGuncelle();
    if (hooks.Pickleme) hooks.Pickleme();
    return armed;
}

void Envanter::SellPaneliAc() {
    SetText(SellAmount, "0/0");
    const Slot* slot = SlotAt(secilenItem);
    if (slot && slot->item) SetText(SellName, slot->item->NameIn(Diller::DIL));
    if (engine::Slider* slider = SellSlider.Get()) slider->SetValueWithoutNotify(0.0f);
    toSellAmount = 0;
    if (slot && slot->item) SetPicture(SellImage, slot->item->Icon);
    SetText(GetGoldAmount, "0");
}

void Envanter::SellMiktarGuncelle() {
    const Slot* slot = SlotAt(secilenItem);
    const int count = slot && slot->item ? slot->ItemCount : 0;
    const float share = SellSlider ? std::clamp(SellSlider->Value(), 0.0f, 1.0f) : 0.0f;
    const int n = static_cast<int>(share * static_cast<float>(count));
    toSellAmount = n;
    SetText(SellAmount, std::to_string(n) + "/" + std::to_string(count));
    SetText(GetGoldAmount, std::to_string(slot && slot->item ? n * slot->item->SatisFiyati : 0));
}

// The units sold are never more than the slot holds now: the amount chosen
// earlier may be stale (the slot was sold from, or another slot chosen since),
// and gold must not be paid for units the player does not have.
void Envanter::Sat() {
    Slot* slot = SlotAt(secilenItem);
    if (!slot || !slot->item) return;
    const Item& item = *slot->item;
    const int units = std::clamp(toSellAmount, 0, slot->ItemCount);
    // 1-2. The price, and the sound.
    const int gold = units * item.SatisFiyati;
    Sounds::MenuPlay(&Sounds::Sell);
    // 3. The units leave the slot.
    slot->ItemCount -= units;
    if (units > 0) slot->isFull = false;
    // 4. The gold comes as orbs from the farmer.
    if (units > 0) GOLD::PayGold(gold, transform());
    // 5. An emptied slot shows the empty picture; otherwise its new count.
    if (slot->ItemCount <= 0) {
        slot->item = nullptr;
        slot->ItemCount = 0;
        FotoGuncelle(secilenItem, Bos);
        SayiGuncelle(secilenItem);
    } else {
        SayiGuncelle(secilenItem, slot->ItemCount);
    }
    // The panel shows what is left to sell.
    SellMiktarGuncelle();
}

}  // namespace ff
