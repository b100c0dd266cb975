// Harvest: the sickle's harvest mode, enabled exactly while the sickle is out
// (the farmer's tool buttons switch it through the published tool modes).
// World selection calls HarvestSelected for a tap on a ripe crop or on a tree
// bearing fruit: the farmer walks over, works for harvestTime seconds, and one
// unit of its produce goes into the backpack while experience orbs fly to
// their bar; a crop is taken out of the field, a tree starts its next fruit.
// Moving the stick, tapping anything else or putting the sickle away cancels.
#pragma once

#include "common/ToolModes.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/sequence/Sequence.h"

namespace ff {

class Harvest : public ModeKeeperOf<Harvest, FarmMode::Harvest> {
   public:
    static bool HarvestMode;  // the component is enabled

    engine::Ref<engine::ParticleEmitter> yaprak;  // leaves over the target while working
    engine::Ref<engine::ParticleEmitter> CP;      // the collect burst at the target
    int harvestTime = 2;                          // seconds of harvesting
    bool isHarvesting = false;                    // a harvest runs; further starts are ignored

    void HarvestSelected();

    void OnEnable() override { HarvestMode = true; }
    void OnDisable() override { HarvestMode = false; }

   private:
    engine::Sequence GoAndHarvest(engine::ObjectHandle target);
    void StartWork(engine::GameObject& target);
    void Collect(engine::GameObject& target);
};

}  // namespace ff
