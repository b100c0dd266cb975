// PlantSeed: the tile of tilled land's own two actions, bound to the buttons
// of its panel. Plant walks the farmer to the tile, works a moment, and grows
// the selected backpack slot's seed there (or opens the backpack when that slot
// holds no seed); Remove walks him there and takes the tile away with whatever
// grows on it.
//
// A tile carries one crop at most: while a crop grows on it, or while one of
// its actions runs, its panel hides the Plant button and Plant refuses.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Tohum;

class PlantSeed : public engine::Component {
   public:
    int plantTime = 1;                        // seconds of planting
    engine::Ref<engine::Slider> ProgressBar;  // the action bar over the farmer
    engine::ObjectHandle plantButton;         // the panel's "Plant"

    void Plant();
    void Destroy();

    // The seed in the selected backpack slot, or none.
    static const Tohum* SelectedSeed();

    bool HasCrop() const { return crop_.Alive(); }
    bool Busy() const { return busy_; }
    engine::ObjectHandle Crop() const { return crop_; }

    void Awake() override;
    void Start() override;
    void Update() override;

   private:
    engine::ObjectHandle crop_;  // what grows here, or none
    bool busy_ = false;          // the farmer is on his way here or working here

    engine::Sequence plantSeed();
    engine::Sequence Destroying();
    void GrowSelectedSeed();
    void AdoptCropStandingHere();
};

}  // namespace ff
