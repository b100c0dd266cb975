// Harvest: the sickle's harvest mode, enabled exactly while the sickle is out
// (the farmer's tool buttons switch it through the published tool modes).
// World selection calls HarvestSelected for a tap on a ripe crop or on a tree
// bearing fruit: the farmer walks over, works for harvestTime seconds, and one
// unit of its produce goes into the backpack while experience orbs fly to
// their bar; a crop is taken out of the field, a tree starts its next fruit.
// Moving the stick, tapping anything else or putting the sickle away cancels.
//
// A finger dragged over the field queues every ripe crop it passes (Queue):
// they are brought in one after another, the farmer walking from one to the
// next. A crop that is gone or no longer ripe by its turn is passed over; a
// full backpack stops the row with the backpack's warning; whatever cancels
// one harvest drops the rest of the row with it.
#pragma once

#include <vector>

#include "common/ToolModes.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/sequence/Sequence.h"
#include "player/FarmAction.h"

namespace ff {

class Harvest : public ModeKeeperOf<Harvest, FarmMode::Harvest> {
   public:
    static bool HarvestMode;  // the component is enabled

    engine::Ref<engine::ParticleEmitter> yaprak;  // leaves over the target while working
    engine::Ref<engine::ParticleEmitter> CP;      // the collect burst at the target
    int harvestTime = 2;                          // seconds of harvesting
    bool isHarvesting = false;                    // a harvest runs; further starts are ignored

    void HarvestSelected();
    // A ripe crop a drag passed over: brought in after the ones before it.
    void Queue(engine::ObjectHandle crop);
    // The crops waiting their turn, the one being harvested not among them.
    const std::vector<engine::ObjectHandle>& Queued() const { return queued_; }

    void Awake() override;
    void OnEnable() override { HarvestMode = true; }
    void OnDisable() override { HarvestMode = false; }

   private:
    std::vector<engine::ObjectHandle> queued_;
    engine::ObjectHandle current_;  // the crop or tree being harvested now

    void Begin(engine::ObjectHandle first, bool tapped);
    engine::Sequence HarvestInTurn(engine::ObjectHandle first, bool tapped);
    engine::ObjectHandle TakeNext();
    engine::Sequence GoAndHarvest(engine::ObjectHandle target, FarmActionResult& result);
    void StartWork(engine::GameObject& target);
    void Collect(engine::GameObject& target);
};

}  // namespace ff
