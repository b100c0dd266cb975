// The player data block handing the loaded player record to the managers
// before its first frame, and the template the farm and the town make it from.
#include "scenes/OyuncuDatalari.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/Tags.h"
#include "common/records/RecordTransform.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/Inventory.h"
#include "economy/ItemDatabase.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kSmallestGoldCap = 50;            // the cap after a progress reset; play never goes lower
constexpr float kHealthWithoutFarmer = 100.0f;  // the farmer's full health when the scene has none

std::string Shown(int value) { return std::to_string(value); }
std::string Shown(float value) { return std::isnan(value) ? "NaN" : std::to_string(value); }

// A record that reads but holds a value play never makes (a hand-edited or
// damaged file) is put back into the value's range, with one warning that
// names the field, so the HUD never shows "2147483647/-1". NaN counts as the
// top of the range.
template <class T>
void KeepInRange(const std::string& field, T& value, T low, T high) {
    T kept = value;
    if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(value)) value = high;
    value = std::clamp(value, low, high);
    if (!(value == kept))  // also when a NaN was replaced
        engine::Log::Warning("OyuncuDatalari: the saved " + field + " " + Shown(kept) +
                             " is outside what play makes; loaded as " + Shown(value));
}

bool Finite(const Position& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

}  // namespace

void OyuncuDatalari::Start() {
    KeepValuesInRange();
    ApplyWaveCountdown();
    ApplyCash();
    ApplyExperience();
    ApplyFarmer();
    ApplyBackpack();
    ApplyPlace();
    ApplyGold();
    gameObject().GetWorld().Destroy(gameObject());
}

void OyuncuDatalari::KeepValuesInRange() {
    KeepInRange("CASH", kesh, 0, kMaxInt);
    KeepInRange("XP", XPa, 0, kMaxInt);
    KeepInRange("MaxGOLD", MaxGOLD, kSmallestGoldCap, kMaxInt);
    KeepInRange("GOLD", GOLDa, 0, MaxGOLD);
    const PlayerController* farmer = PlayerController::instance;
    KeepInRange("Health", Health, 0.0f, farmer ? farmer->maxhealth : kHealthWithoutFarmer);
    if (positionLoaded && !Finite(position)) {
        engine::Log::Warning(
            "OyuncuDatalari: the saved position is not a place; the farmer stays where he is");
        positionLoaded = false;
    }
}

// Only a countdown that was read: without a position record a new countdown
// would start at 0 and send a wave the moment the farm opens.
void OyuncuDatalari::ApplyWaveCountdown() {
    ZombieSpawner* spawner = ZombieSpawner::instance;
    if (!zombieTimerLoaded || !spawner || gameObject().SceneIndex() != kFarmScene) return;
    if (spawner->Started())
        engine::Log::Error("OyuncuDatalari: the wave countdown started before the saved one was applied");
    spawner->zombieCooldown = zombieTimer;
}

void OyuncuDatalari::ApplyCash() {
    CASH* cash = CASH::instance;
    if (!cash) return;
    cash->currentCASH = kesh;
    cash->CashGuncelle();
}

// The experience display is redrawn with the gold, once both hold their values.
// Play never makes a level below 1 or a requirement below 1; a record that
// has one is damaged, and the level-up rule would loop on it, so the scene's
// experience stays.
void OyuncuDatalari::ApplyExperience() {
    XP* xp = XP::instance;
    if (!xp) return;
    if (Level < 1 || MaxXP < 1) {
        engine::Log::Warning("OyuncuDatalari: the saved level " + std::to_string(Level) +
                             " and requirement " + std::to_string(MaxXP) +
                             " cannot come from play; the experience is not loaded");
        return;
    }
    xp->currentXP = XPa;
    xp->currentLevel = Level;
    xp->MaxXP = MaxXP;
}

// The skin is the wardrobe's choice in the preference, never the one in the record.
void OyuncuDatalari::ApplyFarmer() {
    skinKodu = engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0);
    PlayerController* farmer = PlayerController::instance;
    if (!farmer) return;
    if (farmer->Started())
        engine::Log::Error(
            "OyuncuDatalari: the farmer started before the saved player was applied; its health bar and "
            "death screen show the scene's values (build the scene's script object before the farmer)");
    farmer->health = Health;
    farmer->isDead = isDead;
    farmer->skinKodu = skinKodu;
    farmer->ApplySkin();
}

// The buttons were drawn when the backpack started, so they are redrawn here.
void OyuncuDatalari::ApplyBackpack() {
    Envanter* envanter = Envanter::Instance;
    if (!envanter || !envanter->inventory) return;
    std::vector<Slot>& slots = envanter->inventory->Slots;
    for (std::size_t i = 0; i < slots.size() && i < envanterKodları.size(); ++i) slots[i] = SavedSlot(i);
    envanter->EnvanterYenile();
}

// A code the catalogue does not know (a file from another version, or a
// damaged one) empties the slot instead of holding an item that does not exist.
Slot OyuncuDatalari::SavedSlot(std::size_t i) const {
    const int code = envanterKodları[i];
    const std::string slot = "backpack slot " + std::to_string(i);
    if (code == kEmptySlotCode) {
        int count = envanterMiktarlari[i];
        KeepInRange(slot + " count", count, 0, 0);
        return Slot{nullptr, count, envanterLevelleri[i], envanterDoluMu[i]};
    }
    const Item* item = database ? database->ByCode(code) : nullptr;
    if (!item) {
        engine::Log::Warning("OyuncuDatalari: backpack slot " + std::to_string(i) + " holds item code " +
                             std::to_string(code) +
                             ", which is not in the catalogue; the slot is left empty");
        return Slot{};
    }
    int count = envanterMiktarlari[i], level = envanterLevelleri[i];
    KeepInRange(slot + " count", count, 1, std::max(item->StackLimit, 1));
    KeepInRange(slot + " level", level, 0, kMaxInt);
    // A slot is full exactly at its item's stack limit.
    return Slot{item, count, level, count == item->StackLimit};
}

// The player object is the one carrying the backpack; only the farm restores its place.
void OyuncuDatalari::ApplyPlace() {
    if (gameObject().SceneIndex() != kFarmScene || !positionLoaded) return;
    Envanter* envanter = Envanter::Instance;
    if (!envanter) return;
    envanter->transform().SetPositionAndRotation(PositionOf(position), RotationOf(rotation));
}

void OyuncuDatalari::ApplyGold() {
    if (GOLD* gold = GOLD::instance) {
        gold->currentGOLD = GOLDa;
        gold->MaxGOLD = MaxGOLD;
        gold->GoldGuncelle();
    }
    if (XP* xp = XP::instance) xp->XPGuncelle();
}

engine::Template PlayerDataBlockTemplate(const ItemDatabase& database) {
    const ItemDatabase* catalogue = &database;
    return {"OyuncuDatalari", [catalogue](engine::GameObject& root) {
                root.AddComponent<OyuncuDatalari>().database = catalogue;
            }};
}

}  // namespace ff
