// Planting the tiles a drag passed over, in turn.
#include "farming/PlantingRow.h"

#include <algorithm>

#include "common/Selection.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "farming/PlantSeed.h"

namespace ff {

PlantingRow* PlantingRow::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { PlantingRow::instance = nullptr; });

constexpr std::size_t kRowRoom = 64;  // tiles a drag queues before the queue has to grow

PlantSeed* TileOf(engine::ObjectHandle handle) {
    engine::GameObject* tile = handle.Get();
    return tile ? tile->GetComponent<PlantSeed>() : nullptr;
}

}  // namespace

bool PlantingRow::SeedInHand() { return PlantSeed::SelectedSeed() != nullptr; }

void PlantingRow::Awake() {
    instance = this;
    queued_.reserve(kRowRoom);
}

void PlantingRow::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool PlantingRow::Free(const PlantSeed* tile) { return tile && !tile->HasCrop() && !tile->Busy(); }

void PlantingRow::Queue(engine::ObjectHandle tile) {
    if (!Free(TileOf(tile)) || tile == current_) return;
    if (std::find(queued_.begin(), queued_.end(), tile) != queued_.end()) return;
    queued_.push_back(tile);
    press_ = Selection::WorldPresses;  // the drag's own press; a later one ends the row
    if (!running_) StartSequence(PlantInTurn());
}

// Each tile in the order the finger passed it: 1. passed over if it took a crop
// or went meanwhile; the row ends when the seeds are gone. 2. The tile's own
// planting, as its Plant button starts it. 3. When that ends without a crop on
// the tile, the player cancelled it: the rest of the row goes too.
engine::Sequence PlantingRow::PlantInTurn() {
    running_ = true;
    while (!queued_.empty() && Selection::WorldPresses == press_) {
        engine::ObjectHandle handle = queued_.front();
        queued_.erase(queued_.begin());
        PlantSeed* tile = TileOf(handle);
        if (!Free(tile)) continue;
        if (!SeedInHand()) break;
        current_ = handle;
        tile->Plant();
        co_await engine::WaitUntil([handle] {
            PlantSeed* t = TileOf(handle);
            return !t || !t->Busy();
        });
        tile = TileOf(handle);
        if (tile && !tile->HasCrop()) break;
    }
    current_ = {};
    queued_.clear();
    running_ = false;
}

}  // namespace ff
