// What happens in the world that layers above the one it happens in react to.
// The farmer's side emits these; the zombies listen (eating the dead farmer,
// choosing a new target), so the farmer's code never reaches up into theirs.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace ff {

struct WorldEvents {
    static engine::Signal<> farmerDied;       // the farmer's health reached 0
    static engine::Signal<> farmerRespawned;  // the farmer is back on his feet
    // A world object zombies may target was destroyed; those after it choose again.
    static engine::Signal<engine::ObjectHandle> targetGone;
};

}  // namespace ff
