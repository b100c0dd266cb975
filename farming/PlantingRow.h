// PlantingRow: a finger dragged over tiles of tilled land with a seed chosen in
// the backpack plants every free tile it passes, one after another, each with
// the tile's own planting (the farmer walks over, works the seed in, and the
// seed leaves the backpack). It stops when the seeds run out; a tile that has
// taken a crop or gone by its turn is passed over; moving the stick (which
// cancels a planting) or a tap on the world drops the rest of the row.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace ff {

class PlantSeed;

class PlantingRow : public engine::Component {
   public:
    static PlantingRow* instance;

    // The selected backpack slot holds a seed: a drag plants.
    static bool SeedInHand();

    // A tile a drag passed over: planted after the ones before it.
    void Queue(engine::ObjectHandle tile);
    const std::vector<engine::ObjectHandle>& Queued() const { return queued_; }
    bool Planting() const { return current_.Alive(); }

    void Awake() override;
    void OnDestroy() override;

   private:
    std::vector<engine::ObjectHandle> queued_;
    engine::ObjectHandle current_;  // the tile being planted now
    bool running_ = false;
    std::uint32_t press_ = 0;  // the press of the drag that queued the last tile

    engine::Sequence PlantInTurn();
    static bool Free(const PlantSeed* tile);
};

}  // namespace ff
