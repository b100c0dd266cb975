// What zombies go for and what the farmer's side knows of them: the two
// target lists by priority (buildings, trees and crops register themselves
// through their health component), every live zombie's object (the camera's
// zombie tour visits them) and every live health bar (the settings show and
// hide them all).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UiControls.h"

namespace ff {

struct EnemyTargets {
    static std::vector<engine::ObjectHandle> targets;   // first priority
    static std::vector<engine::ObjectHandle> targets2;  // second priority
};

struct LiveZombies {
    static std::vector<engine::ObjectHandle> objects;  // in the order they came
};

struct HealthBars {
    static std::vector<engine::Ref<engine::Slider>> healthBars;  // every live health bar
};

}  // namespace ff
