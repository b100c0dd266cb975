// The player record gathered from the backpack, the currencies and the farmer.
#include "scenes/PlayerRecord.h"

#include "common/Tags.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/Item.h"
#include "economy/ProgressReset.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "guidance/BedScript.h"
#include "player/PlayerController.h"
#include "scenes/save/SaveFiles.h"

namespace ff {

namespace {

constexpr float kNewFarmerHealth = 100.0f;  // a farmer who was never saved: full health

void DescribeSlots(const Inventory& inventory, OyuncuData& record) {
    for (std::size_t i = 0; i < record.envanterKodları.size(); ++i) {
        const Slot slot = i < inventory.Slots.size() ? inventory.Slots[i] : Slot{};
        record.envanterKodları[i] = slot.item ? slot.item->ItemKodu : kEmptySlotCode;
        record.envanterLevelleri[i] = slot.Level;
        record.envanterMiktarlari[i] = slot.ItemCount;
        record.envanterDoluMu[i] = slot.isFull;
    }
}

// A scene with the backpack but without the farmer (none of the game's scenes
// today; the farm, the town and the tutorial all have one) keeps the health
// and death the file already holds, so a visit there neither heals nor revives him.
void DescribeFarmer(const std::string& folder, OyuncuData& record) {
    if (PlayerController* farmer = PlayerController::instance) {
        record.Health = farmer->health;
        record.isDead = farmer->isDead;
        return;
    }
    OyuncuData kept;
    kept.Health = kNewFarmerHealth;
    if (engine::FileExists(SingleFilePath(folder, SingleKind::Player)))
        kept = LoadSingle<OyuncuData>(folder).record.value_or(kept);
    record.Health = kept.Health;
    record.isDead = kept.isDead;
}

// The player record from the managers; none in a scene without the backpack
// and the currencies (the loader, the first run), so such a scene never
// replaces the player's file with an empty one.
}  // namespace

std::optional<OyuncuData> DescribePlayer(const std::string& folder) {
    Envanter* envanter = Envanter::Instance;
    if (!envanter || !envanter->inventory || !XP::instance || !GOLD::instance || !CASH::instance)
        return std::nullopt;
    OyuncuData record;
    DescribeSlots(*envanter->inventory, record);
    record.XP = XP::instance->currentXP;
    record.MaxXP = XP::instance->MaxXP;
    record.Level = XP::instance->currentLevel;
    record.GOLD = GOLD::instance->currentGOLD;
    record.MaxGOLD = GOLD::instance->MaxGOLD;
    DescribeFarmer(folder, record);
    record.skinKodu = engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0);
    record.CASH = CASH::instance->currentCASH;
    return record;
}

const engine::Transform* PlayerPlace() {
    Envanter* envanter = Envanter::Instance;
    return envanter ? &envanter->transform() : nullptr;
}

glm::vec3 SavedPlayerPosition(const engine::Transform& player) {
    if (const BedScript* bed = BedScript::occupied) return bed->Spot(BedScript::kWakeUpSpot);
    return player.Position();
}

void ResetProgress() { ResetLevelAndGold(); }

}  // namespace ff
