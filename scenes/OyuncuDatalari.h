// OyuncuDatalari: the player data block. The save manager makes one from its
// DataBlogu template while the scene is being created (LoadPlayer) and fills
// it with the player record, in the farm also with the saved place and wave
// countdown (LoadPlayerPos). Loading cannot write into the managers directly,
// because they may not be awake yet; the block waits until its Start, when
// every manager of the scene exists, and hands the values over in this order:
//   1. the wave countdown (farm only)
//   2. cash, and the cash display
//   3. experience, level and the experience needed
//   4. the farmer's health and death, and the skin of the preference "SkinCode"
//   5. the 25 backpack slots
//   6. the farmer's place (farm only, when a place was loaded)
//   7. gold and its cap, the gold and experience displays
//   8. then it destroys its own object.
// A manager the scene does not have is skipped.
//
// The block's Start comes before the farmer's own Start, so the health bar the
// farmer sets up shows the loaded health and a farmer saved dead opens with the
// death screen and its countdown. That holds by how scenes are built: the
// engine runs Start in the order components woke; every scene makes its
// script object with the SaveSystem (MakeScripts) before the farmer, whose
// builder takes that object, so in the scene's creation step the SaveSystem
// wakes first. It loads in its Awake and makes the block there, in a creation
// step of its own that wakes it at once, ahead of the farmer. A block that
// finds the farmer already started says so in the error log.
#pragma once

#include <cstddef>

#include "common/records/SaveRecords.h"
#include "economy/Slot.h"
#include "engine/scene/World.h"

namespace ff {

class ItemDatabase;

class OyuncuDatalari : public engine::Component {
   public:
    Position position{};            // the farmer's saved place (farm only)
    Rotation rotation{0, 0, 0, 1};  // quaternion x, y, z, w
    bool positionLoaded = false;    // set by LoadPlayerPos; without it the farmer stays put
    SlotInts envanterKodları{};     // item codes, 500 = empty
    SlotInts envanterLevelleri{};
    SlotInts envanterMiktarlari{};
    SlotFlags envanterDoluMu{};
    int XPa = 0, MaxXP = 0, Level = 0;
    int GOLDa = 0, MaxGOLD = 0;
    float Health = 0;
    bool isDead = false;
    int skinKodu = 0;                        // the skin in use, from the preference when applied
    int kesh = 0;                            // cash
    int zombieTimer = 0;                     // seconds until the next wave
    bool zombieTimerLoaded = false;          // set by LoadPlayerPos with zombieTimer
    const ItemDatabase* database = nullptr;  // the main catalogue, by code

    void Start() override;

   private:
    void KeepValuesInRange();
    void ApplyWaveCountdown();
    void ApplyCash();
    void ApplyExperience();
    void ApplyFarmer();
    void ApplyBackpack();
    Slot SavedSlot(std::size_t i) const;
    void ApplyPlace();
    void ApplyGold();
};

// The DataBlogu template of the farm and the town: an object "OyuncuDatalari"
// whose block reads item codes from `database` (which must outlive the scene).
engine::Template PlayerDataBlockTemplate(const ItemDatabase& database);

}  // namespace ff
