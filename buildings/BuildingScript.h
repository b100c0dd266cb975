// BuildingScript: a placed building's level and code, its place in the world
// registry, and the two controls of its info panel. A new building (level 0)
// starts at level 1 with a burst of experience; a building placed from the
// backpack or loaded from a save starts at the level it had. Levels cost gold,
// more steeply from level 5 on; storing puts the building back into the
// backpack with its level.
//
// A machine's contents and speed are its processor's: the building asks it,
// through `beforeStore` and `onLevelChanged`, set by whoever builds the
// building, so a building knows nothing of what it processes.
#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Building;

class BuildingScript : public engine::Component {
   public:
    int level = 0;     // 0 on a fresh template; set by placement or loading before the building starts
    int binaKodu = 0;  // the building's code: its template's index, and its machine's recipe
    engine::Ref<engine::Text> level1, level2;   // two texts showing the level
    const Building* buildingItem = nullptr;     // the backpack item that storing gives back
    engine::ObjectHandle KaldirmaTozu;          // the dust played when the building is stored
    engine::Ref<engine::Text> GoldAmountForUP;  // the gold the next level costs
    engine::ObjectHandle NoSpaceError;          // shown when storing finds the backpack full
    engine::ObjectHandle NotEnoughGoldError;    // shown when the gold is too little for a level-up
    engine::ObjectHandle BuildingInfo;          // the info panel; hidden after a level-up
    engine::Ref<engine::Animator> animator;     // may be none; "OnClicked" on a level-up
    bool isStarter = false;                     // laid out by the scene: never registered or saved

    // The machine inside, when there is one: whether storing may go on (it
    // gives its contents back first, all or nothing), and what a new level
    // changes (its speed).
    std::function<bool()> beforeStore;
    std::function<void()> onLevelChanged;

    // Gold for the level-up from `level`: 100 a level below 5, then (level / 5 + 1) × level × 100.
    static int CostForLevel(int level);

    void LevelUp();
    void Store();
    void Destroy();

    void Start() override;
    void OnDestroy() override;

   private:
    void ShowLevel();
    engine::Sequence ShrinkAway();
    bool registered_ = false;
};

// A saveable piece of decor: registered unless it is the scene's own.
class DecorScript : public engine::Component {
   public:
    int decorKodu = 0;  // its template's index in the decor templates
    bool isStarter = false;

    void Start() override;
    void OnDestroy() override;

   private:
    bool registered_ = false;
};

}  // namespace ff
