// The two lists of things zombies go for, by priority: buildings, trees and
// crops register themselves through their health component.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace ff {

struct EnemyTargets {
    static std::vector<engine::ObjectHandle> targets;   // first priority
    static std::vector<engine::ObjectHandle> targets2;  // second priority
};

}  // namespace ff
