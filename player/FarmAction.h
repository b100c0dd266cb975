// The farm action that tilling, planting, harvesting, chopping and building
// share, written once:
//   1. set the arrival distance and walk the farmer to the spot;
//   2. on arrival start the job's pose, show the action bar over his head and
//      fill it with elapsed / duration each frame;
//   3. hide the bar.
// Any stick input cancels either phase; the job's own rule (`stillWanted`:
// another object selected, the ghost moved away, ...) cancels too.
//
//   FarmActionResult result;
//   const FarmAction harvest{crop, 1.0f, harvestTime, [this] { return StillSelected(); }, nullptr};
//   co_await WalkThenWork(harvest, result);
//   if (result != FarmActionResult::Done) co_return;
//   ... the job's completion ...
//
// The awaiting sequence owns the action and `result`, which live in its frame
// for the whole walk and work. (The action is a named local on purpose: a
// braced temporary in a co_await is destroyed twice by the compilers we build with.)
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace ff {

struct FarmAction {
    engine::ObjectHandle spot;          // where the farmer walks to
    float arrival = 2.0f;               // metres from the spot that count as there (Navigation::kalanMesafe)
    float seconds = 1.0f;               // how long the work takes
    std::function<bool()> stillWanted;  // false cancels; none: only the stick cancels
    std::function<void()> onArrival;    // the job's own start of work (its pose, facing the spot)
};

enum class FarmActionResult {
    Done,        // the bar filled
    NotReached,  // the walk could not reach the spot (no farmer, no path, the spot gone)
    Cancelled,   // the stick moved, or the job no longer wanted
};

engine::Sequence WalkThenWork(const FarmAction& action, FarmActionResult& result);

// The farmer's work pose (an animator flag such as "Tile" or "Harvest") on or off.
void SetFarmerPose(const char* flag, bool on);
// Turns the farmer about his upright axis to face `point` over `seconds`.
void FaceFarmerTowards(glm::vec3 point, float seconds);

}  // namespace ff
