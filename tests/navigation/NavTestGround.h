// Shared helpers for the navigation tests: a small built ground, stepping the
// world (at the game's frame time, tests/FrameStepper.h) until an agent arrives
// or has its path, and flat (xz) geometry checks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/navigation/NavWorld.h"
#include "tests/FrameStepper.h"

namespace navtest {

using fftest::kFrame;

inline float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A square of ground from -halfSize to +halfSize on x and z.
inline engine::NavSettings GroundSettings(float halfSize) {
    engine::NavSettings settings;
    settings.boundsMin = {-halfSize, -1.0f, -halfSize};
    settings.boundsMax = {halfSize, 4.0f, halfSize};
    return settings;
}

struct Ground {
    explicit Ground(float halfSize = 20.0f) { EXPECT_TRUE(world.Build(GroundSettings(halfSize))); }
    engine::NavWorld world;
};

// An obstacle as the game describes it, to test positions against.
struct Box {
    glm::vec3 center;
    glm::vec3 halfExtents;
    float yRadians = 0.0f;

    // True when p is within `margin` of the box seen from above. The turn is glm::rotate's
    // about +y: local +x points to (cos, 0, -sin).
    bool ContainsFlat(const glm::vec3& p, float margin) const {
        const float dx = p.x - center.x;
        const float dz = p.z - center.z;
        const float c = std::cos(yRadians);
        const float s = std::sin(yRadians);
        const float localX = c * dx - s * dz;
        const float localZ = s * dx + c * dz;
        return std::abs(localX) < halfExtents.x + margin && std::abs(localZ) < halfExtents.z + margin;
    }
};

// Steps until the agent stands within 0.5 of target (flat); `check` runs after
// every step. Returns the steps taken, or -1 after maxSteps.
template <class Check>
int StepsToArrive(engine::NavWorld& world, engine::NavAgentId agent, const glm::vec3& target, int maxSteps,
                  Check check) {
    for (int step = 1; step <= maxSteps; ++step) {
        fftest::StepFrames(world, 1);
        check();
        if (FlatDistance(world.AgentPosition(agent), target) < 0.5f) return step;
    }
    return -1;
}

inline int StepsToArrive(engine::NavWorld& world, engine::NavAgentId agent, const glm::vec3& target,
                         int maxSteps) {
    return StepsToArrive(world, agent, target, maxSteps, [] {});
}

// Steps until the agent has a found path (not pending); false after maxSteps.
inline bool StepUntilPathFound(engine::NavWorld& world, engine::NavAgentId agent, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        fftest::StepFrames(world, 1);
        if (world.HasPath(agent) && !world.PathPending(agent)) return true;
    }
    return false;
}

}  // namespace navtest
