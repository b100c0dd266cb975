// The texts of a building's panels in the current language. Each panel (the
// info panel, the next-level row, the two warnings, the question before
// storing) carries one, which fills its labels each time the panel is shown:
// the building's name and description from its item's own three texts, and
// the panel's fixed words from the text table. `nerde` says which panel it
// serves:
//
//   0 ChangeName                isim ← name (only when isim is set)
//   1 ChangeInfo                DescName ← name, Desc ← description
//   2 ChangeLevelUpInfo         LevelUPName ← name, LevelUpDesc ← "Next Level For:"
//   3 ChangeNotEnoughGoldInfo   NotEnoughGoldName ← name, NotEnoughGoldDesc ← "Not enough gold for upgrade!"
//   4 ChangeNotEnoughSpaceInfo  NotEnoughSpaceName ← name, NotEnoughSpaceDesc ← "Not enough space in
//   inventory!" 5 ChangeStoreInfo           StoreName ← name, StoreDesc ← "Store the building ?"
//
// (the fixed words are BuildingTexts', BuildingTemplates.h).
//
// Any other `nerde`, or a language index outside 0..2, sets nothing; a label
// the panel does not have is skipped. The building is the nearest
// BuildingScript above the component; one without a backpack item (a building
// the shops never sell) keeps the name its panel was made with.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Building;

class DilDegistirici : public engine::Component {
   public:
    engine::Ref<engine::Text> isim;
    engine::Ref<engine::Text> Desc, DescName;
    engine::Ref<engine::Text> LevelUPName, LevelUpDesc;
    engine::Ref<engine::Text> NotEnoughGoldName, NotEnoughGoldDesc;
    engine::Ref<engine::Text> NotEnoughSpaceName, NotEnoughSpaceDesc;
    engine::Ref<engine::Text> StoreName, StoreDesc;
    int nerde = 0;  // 0..5: which panel this serves (above)

    void ChangeName();
    void ChangeInfo();
    void ChangeLevelUpInfo();
    void ChangeNotEnoughGoldInfo();
    void ChangeNotEnoughSpaceInfo();
    void ChangeStoreInfo();

    void OnEnable() override;

   private:
    const Building* BuildingItem() const;
    void ShowName(const engine::Ref<engine::Text>& label) const;
    void ShowFixed(const engine::Ref<engine::Text>& label, const char* english) const;
};

}  // namespace ff
