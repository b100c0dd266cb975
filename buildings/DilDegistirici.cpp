// Filling a building panel's texts in the player's language when it is shown.
#include "buildings/DilDegistirici.h"

#include "buildings/BuildingScript.h"
#include "buildings/BuildingTemplates.h"
#include "common/Diller.h"
#include "common/Localized.h"
#include "common/Texts.h"
#include "economy/Item.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Runs the one filler that nerde selects, each time the component is enabled. Fillers write the
// building's name through ShowName and, for most panels, a second text: the item's description or
// fixed words looked up by their English. Nothing is cached, so a language changed while the panel
// is hidden takes effect when it is next shown.
void DilDegistirici::OnEnable() {
    switch (nerde) {
        case 0:
            return ChangeName();
        case 1:
            return ChangeInfo();
        case 2:
            return ChangeLevelUpInfo();
        case 3:
            return ChangeNotEnoughGoldInfo();
        case 4:
            return ChangeNotEnoughSpaceInfo();
        case 5:
            return ChangeStoreInfo();
        default:
            return;
    }
}

void DilDegistirici::ChangeName() { ShowName(isim); }

// Name and description are fetched separately, so a missing label or text for one does not hold
// back the other.
void DilDegistirici::ChangeInfo() {
    ShowName(DescName);
    const Building* item = BuildingItem();
    engine::Text* label = Desc.Get();
    if (!item || !label) return;
    if (const std::string* description = item->DescriptionIn(Diller::DIL)) label->text = *description;
}

void DilDegistirici::ChangeLevelUpInfo() {
    ShowName(LevelUPName);
    ShowFixed(LevelUpDesc, BuildingTexts::kNextLevel);
}

void DilDegistirici::ChangeNotEnoughGoldInfo() {
    ShowName(NotEnoughGoldName);
    ShowFixed(NotEnoughGoldDesc, BuildingTexts::kNotEnoughGold);
}

void DilDegistirici::ChangeNotEnoughSpaceInfo() {
    ShowName(NotEnoughSpaceName);
    ShowFixed(NotEnoughSpaceDesc, BuildingTexts::kNoSpace);
}

void DilDegistirici::ChangeStoreInfo() {
    ShowName(StoreName);
    ShowFixed(StoreDesc, BuildingTexts::kStoreQuestion);
}

// The panels hang under the building (its world canvas, then the panel itself).
const Building* DilDegistirici::BuildingItem() const {
    // Starts at the component's own object and stops at the first BuildingScript, even when its
    // buildingItem is null; a building further up is never consulted.
    for (const engine::Transform* at = &transform(); at; at = at->Parent())
        if (const auto* script = at->gameObject().GetComponent<BuildingScript>()) return script->buildingItem;
    return nullptr;
}

void DilDegistirici::ShowName(const engine::Ref<engine::Text>& label) const {
    const Building* item = BuildingItem();
    engine::Text* shown = label.Get();
    if (!item || !shown) return;
    // A null name leaves the label's old text standing instead of blanking it.
    if (const std::string* name = item->NameIn(Diller::DIL)) shown->text = *name;
}

// Needs no building item, so a panel whose building has none still gets its fixed words.
void DilDegistirici::ShowFixed(const engine::Ref<engine::Text>& label, const char* english) const {
    engine::Text* shown = label.Get();
    if (shown && IsLanguage(Diller::DIL)) ShowTranslated(*shown, english);
}

}  // namespace ff
