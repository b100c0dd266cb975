// The player data block handing the loaded player record to the managers
// before its first frame, and the template the farm and the town make it from.
#include "scenes/OyuncuDatalari.h"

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

namespace ff {

// The wave countdown (step 1) belongs to the wave controller, which is not
// part of the game yet; until it is, the position save keeps the countdown
// that is on disk, so zombieTimer stays with the block unused.
void OyuncuDatalari::Start() {
    ApplyCash();
    ApplyExperience();
    ApplyFarmer();
    ApplyBackpack();
    ApplyPlace();
    ApplyGold();
    gameObject().GetWorld().Destroy(gameObject());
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
    if (code == kEmptySlotCode)
        return Slot{nullptr, envanterMiktarlari[i], envanterLevelleri[i], envanterDoluMu[i]};
    const Item* item = database ? database->ByCode(code) : nullptr;
    if (!item) {
        engine::Log::Warning("OyuncuDatalari: backpack slot " + std::to_string(i) + " holds item code " +
                             std::to_string(code) +
                             ", which is not in the catalogue; the slot is left empty");
        return Slot{};
    }
    return Slot{item, envanterMiktarlari[i], envanterLevelleri[i], envanterDoluMu[i]};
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
