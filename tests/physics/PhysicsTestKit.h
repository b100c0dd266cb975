// Small builders shared by the physics tests: body descriptions, the game's fixed
// step (runs of steps go through tests/FrameStepper.h), and a per-step trace of one
// pair's phases ("..ESSSX..") that reads at a glance.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/FrameStepper.h"

namespace engine {

// Names a body kind in the parameterised tests' output; gtest looks for it beside the enum.
inline void PrintTo(BodyKind kind, std::ostream* os) {
    switch (kind) {
        case BodyKind::Static:
            *os << "Static";
            return;
        case BodyKind::Kinematic:
            *os << "Kinematic";
            return;
        case BodyKind::Dynamic:
            *os << "Dynamic";
            return;
    }
    *os << "BodyKind(" << static_cast<int>(kind) << ")";
}

}  // namespace engine

namespace physics_test {

using engine::BodyDesc;
using engine::BodyId;
using engine::BodyKind;
using engine::ContactEvent;
using engine::ContactPhase;
using engine::PhysicsWorld;

constexpr float kStep = 1.0f / 50.0f;  // the game's fixed step
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

inline BodyDesc BoxDesc(BodyKind kind, glm::vec3 halfExtents, bool trigger = false, std::uint64_t user = 0) {
    BodyDesc desc;
    desc.shape.kind = engine::ShapeKind::Box;
    desc.shape.halfExtents = halfExtents;
    desc.kind = kind;
    desc.isTrigger = trigger;
    desc.userData = user;
    return desc;
}

// A unit cube that gravity leaves alone, so tests move it only on purpose.
inline BodyDesc FloatingCube(BodyKind kind, bool trigger = false, std::uint64_t user = 0) {
    BodyDesc desc = BoxDesc(kind, glm::vec3(0.5f), trigger, user);
    desc.useGravity = false;
    return desc;
}

inline bool IsPair(const ContactEvent& event, BodyId first, BodyId second) {
    return (event.a == first && event.b == second) || (event.a == second && event.b == first);
}

inline char PhaseLetter(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter:
            return 'E';
        case ContactPhase::Stay:
            return 'S';
        case ContactPhase::Exit:
            return 'X';
    }
    return '?';
}

// The letters of the pair's events in the current step, in event order ("" if none).
inline std::string PairPhases(const PhysicsWorld& world, BodyId first, BodyId second) {
    std::string phases;
    for (const ContactEvent& event : world.Events())
        if (IsPair(event, first, second)) phases += PhaseLetter(event.phase);
    return phases;
}

// Steps once and appends the pair's phase for that step to trace, '.' for none.
inline void StepAndTrace(PhysicsWorld& world, BodyId first, BodyId second, std::string& trace) {
    world.Step(kStep);
    const std::string phases = PairPhases(world, first, second);
    EXPECT_LE(phases.size(), 1u) << "a pair shows up at most once per step, got " << phases;
    trace += phases.empty() ? "." : phases;
}

}  // namespace physics_test
