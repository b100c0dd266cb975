// Dynamic bodies: falling and landing on solid ground versus through a trigger,
// gravity per body and per world, switching to kinematic and back, frozen rotation.
#include <regex>

#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

// GetTransform always fills in both outputs; the rotation is dropped here.
glm::vec3 PositionOf(const PhysicsWorld& world, BodyId body) {
    glm::vec3 position;
    glm::quat rotation;
    world.GetTransform(body, position, rotation);
    return position;
}

// Ground: a 10 x 1 x 10 slab whose top is at y = 0.
BodyId AddGround(PhysicsWorld& world, bool trigger) {
    return world.AddBody(BoxDesc(BodyKind::Static, {5.0f, 0.5f, 5.0f}, trigger), {0.0f, -0.5f, 0.0f},
                         kIdentity);
}

// The pattern must match the whole trace, so it also forbids what it does not list. For solid
// ground that means no Exit and no second Enter, and so no bounce that loses contact.
struct LandingCase {
    const char* name;
    bool triggerGround;
    const char* tracePattern;
    friend void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }
};

class FallingCube : public ::testing::TestWithParam<LandingCase> {};

TEST_P(FallingCube, RestsOnSolidGroundAndFallsThroughATrigger) {
    const LandingCase& c = GetParam();
    PhysicsWorld world;
    const BodyId ground = AddGround(world, c.triggerGround);
    // The cube's underside starts 1.5 m above the ground, a fall of roughly 28 steps. The 150
    // steps, 3 seconds in all, leave ample time to settle, or to fall some 44 m when nothing stops
    // it.
    const BodyId cube =
        world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f)), {0.0f, 2.0f, 0.0f}, kIdentity);

    std::string trace;
    for (int step = 0; step < 150; ++step) {
        StepAndTrace(world, ground, cube, trace);
        for (const ContactEvent& event : world.Events()) EXPECT_EQ(event.trigger, c.triggerGround);
    }

    EXPECT_TRUE(std::regex_match(trace, std::regex(c.tracePattern))) << trace;
    const glm::vec3 position = PositionOf(world, cube);
    if (c.triggerGround) {
        EXPECT_LT(position.y, -5.0f);
    } else {
        // At rest the centre lies half an edge above the top at y = 0.
        EXPECT_NEAR(position.y, 0.5f, 0.02f);
        EXPECT_NEAR(glm::length(world.GetLinearVelocity(cube)), 0.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, FallingCube,
                         ::testing::Values(LandingCase{"SolidGround", false, R"(\.+ES+)"},
                                           LandingCase{"TriggerGround", true, R"(\.+ES+X\.+)"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The farmer is a capsule put back at height 0 after every step, so it rests
// exactly on the ground's top; rounding must not make it float free of it, on
// any size of ground.
TEST(HeldOnTheGround, TouchesTheGroundFromTheFirstStepOnAndNeverLetsGo) {
    for (float half : {10.0f, 10.5f, 30.0f}) {
        PhysicsWorld world;
        const BodyId ground =
            world.AddBody(BoxDesc(BodyKind::Static, {half, 0.5f, half}), {0.0f, -0.5f, 0.0f}, kIdentity);
        BodyDesc farmer;
        farmer.shape.kind = engine::ShapeKind::Capsule;
        farmer.shape.radius = 0.35f;
        farmer.shape.height = 1.8f;
        // Half of the height, which puts the lower end of the capsule at the body's origin and so
        // exactly on the ground's top.
        farmer.shape.center = {0.0f, 0.9f, 0.0f};
        farmer.kind = BodyKind::Dynamic;
        farmer.freezeRotation = true;
        const BodyId body = world.AddBody(farmer, glm::vec3(0.0f), kIdentity);
        std::string trace;
        for (int step = 0; step < 60; ++step) {
            StepAndTrace(world, ground, body, trace);
            // Undoes whatever the step did to the position, so each step starts again from the
            // exact touching pose and not from one the solver has settled.
            world.SetTransform(body, glm::vec3(0.0f), kIdentity);
        }
        // No leading dots are allowed here, unlike for the falling cube: the Enter must come in
        // the very first step.
        EXPECT_TRUE(std::regex_match(trace, std::regex(R"(ES+)")))
            << "ground half size " << half << ": " << trace;
    }
}

// Bullet puts bodies that rest for two seconds to sleep, and a sleeping body
// ignores a new velocity; a crate hit by a blast after a long rest must still fly.
TEST(RestingBody, StillAnswersANewVelocityAfterALongRest) {
    PhysicsWorld world;
    const BodyId ground = AddGround(world, false);
    const BodyId cube =
        world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f)), {0.0f, 0.5f, 0.0f}, kIdentity);
    // 250 steps are 5 seconds, well past the two that Bullet waits before it puts a body to sleep.
    fftest::StepFrames(world, 250, kStep);

    world.SetLinearVelocity(cube, {0.0f, 5.0f, 0.0f});
    std::string trace;
    for (int step = 0; step < 10; ++step) StepAndTrace(world, ground, cube, trace);
    // Ten steps at 5 m/s give 1 m, less about 0.22 m lost to gravity, so the cube should be near y
    // = 1.28.
    EXPECT_GT(PositionOf(world, cube).y, 1.2f);
    // A step finds contacts before it moves the bodies, so the launch step still touches.
    EXPECT_EQ(trace, "SX........");
}

TEST(Gravity, MovesOnlyBodiesThatUseItAndFollowsTheWorldSetting) {
    PhysicsWorld world;
    const BodyId falling = world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f)), {}, kIdentity);
    const BodyId floating = world.AddBody(FloatingCube(BodyKind::Dynamic), {5.0f, 0.0f, 0.0f}, kIdentity);
    fftest::StepFrames(world, 25, kStep);
    // The tolerance covers the step size. Speed is updated before position, so 25 steps add up to
    // 9.81 * 0.0004 * 325, or 1.275 m, against the exact 1.226 m.
    EXPECT_NEAR(PositionOf(world, falling).y, -0.5f * 9.81f * 0.25f, 0.1f);  // half a second of free fall
    EXPECT_EQ(PositionOf(world, floating), glm::vec3(5.0f, 0.0f, 0.0f));

    // Changed while both bodies are already in the world: the new value has to reach the one that
    // uses gravity and leave the other where it is.
    world.SetGravity({0.0f, 20.0f, 0.0f});
    fftest::StepFrames(world, 25, kStep);
    // Half a second at 20 m/s² adds 10 m/s to a fall of about 4.9 m/s, so the cube must be rising
    // by now.
    EXPECT_GT(world.GetLinearVelocity(falling).y, 0.0f);
    EXPECT_EQ(PositionOf(world, floating), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST(SetKinematic, StopsADynamicBodyFallingUntilSwitchedBack) {
    PhysicsWorld world;
    const BodyId cube = world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f)), {}, kIdentity);
    fftest::StepFrames(world, 10, kStep);
    // Needs a real falling speed, about 2 m/s after ten steps; otherwise the zero velocity checked
    // after the switch would prove nothing.
    ASSERT_LT(world.GetLinearVelocity(cube).y, -1.0f);

    world.SetKinematic(cube, true);
    EXPECT_TRUE(world.IsKinematic(cube));
    EXPECT_EQ(world.GetLinearVelocity(cube), glm::vec3(0.0f));
    const glm::vec3 held = PositionOf(world, cube);
    fftest::StepFrames(world, 20, kStep);
    // Compared exactly, since a held body must not drift at all.
    EXPECT_EQ(PositionOf(world, cube), held);
    world.SetLinearVelocity(cube, {3.0f, 0.0f, 0.0f});  // a kinematic body is moved by SetTransform only
    world.Step(kStep);
    EXPECT_EQ(PositionOf(world, cube), held);

    // Gravity has to take hold again without the body being added anew.
    world.SetKinematic(cube, false);
    EXPECT_FALSE(world.IsKinematic(cube));
    fftest::StepFrames(world, 10, kStep);
    EXPECT_LT(PositionOf(world, cube).y, held.y - 0.15f);  // 0.2 m in a fifth of a second
}

// Only a body added as dynamic can be switched. Any other is left as it was, and the log names the
// call.
TEST(SetKinematic, RefusesBodiesNotAddedAsDynamic) {
    PhysicsWorld world;
    const BodyId wall = world.AddBody(FloatingCube(BodyKind::Static), {}, kIdentity);
    engine::LogCapture log;
    world.SetKinematic(wall, true);
    EXPECT_FALSE(world.IsKinematic(wall));
    EXPECT_TRUE(log.Contains("SetKinematic"));
}

// Holds the setting together with the result it should lead to; turns picks the check at the end
// of the test.
struct RotationCase {
    const char* name;
    bool freezeRotation;
    bool turns;
    friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
};

class SlidingBall : public ::testing::TestWithParam<RotationCase> {};

TEST_P(SlidingBall, RollsOnTheGroundUnlessItsRotationIsFrozen) {
    PhysicsWorld world;
    AddGround(world, false);
    BodyDesc ball;
    ball.shape.kind = engine::ShapeKind::Sphere;
    ball.kind = BodyKind::Dynamic;
    ball.freezeRotation = GetParam().freezeRotation;
    // At 3 m/s the ball covers at most 2.4 m in 40 steps. Starting at x = -3 it therefore stays on
    // the slab, which reaches from -5 to 5.
    const BodyId body = world.AddBody(ball, {-3.0f, 0.5f, 0.0f}, kIdentity);
    // The ball gets speed but no spin, so any turning comes from friction with the ground.
    world.SetLinearVelocity(body, {3.0f, 0.0f, 0.0f});
    fftest::StepFrames(world, 40, kStep);

    glm::vec3 position;
    glm::quat rotation;
    world.GetTransform(body, position, rotation);
    const float turned = glm::angle(rotation);
    if (GetParam().turns) {
        EXPECT_GT(turned, 0.5f);
    } else {
        EXPECT_NEAR(turned, 0.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rotation, SlidingBall,
                         ::testing::Values(RotationCase{"Free", false, true},
                                           RotationCase{"Frozen", true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A floating capsule (no gravity, nothing to touch), so only the damping acts.
TEST(Damping, AVelocitySetEveryStepIsKeptAndOnceLetGoTheSpeedDiesAwayAsTheRateSays) {
    struct Case {
        float damping;
        float coast;  // metres travelled after the last set velocity
    };
    const float v = 5.0f;
    // Without damping the speed is kept, and the body coasts 5 * 60 * 0.02 = 6 m. For the rate of
    // 20 the distance is worked out further down.
    for (Case c : {Case{0.0f, v * 60 * kStep}, Case{20.0f, 0.0f}}) {
        PhysicsWorld world;
        BodyDesc desc;
        desc.shape.kind = engine::ShapeKind::Capsule;
        desc.shape.radius = 0.35f;
        desc.shape.height = 1.8f;
        desc.kind = BodyKind::Dynamic;
        desc.useGravity = false;
        desc.linearDamping = c.damping;
        const BodyId body = world.AddBody(desc, {0.0f, 5.0f, 0.0f}, kIdentity);
        for (int step = 0; step < 30; ++step) {
            world.SetLinearVelocity(body, {v, 0.0f, 0.0f});
            world.Step(kStep);
        }
        // Holds for the damped case too: 30 steps of 0.1 m make 3 m. Damping must therefore act
        // after the move, because a body slowed before it would cover only about two thirds of
        // that.
        EXPECT_NEAR(PositionOf(world, body).x, v * 30 * kStep, 1e-3f) << "a set velocity moves at full speed";
        const float letGo = PositionOf(world, body).x;
        for (int step = 0; step < 60; ++step) world.Step(kStep);
        const float coasted = PositionOf(world, body).x - letGo;
        // The two cases need separate formulas: without damping r would be 1, and the division
        // below would be by zero.
        if (c.damping == 0.0f) {
            EXPECT_NEAR(coasted, c.coast, 1e-3f);
        } else {
            // The share of speed left after one step. With a rate of 20 it is exp(-0.4), about
            // 0.67. The coasting steps then cover 0.1 * (r + r² + ...), which sums to 0.1 * r / (1
            // - r), about 0.2 m; after 60 steps the missing rest is negligible.
            const float r = std::exp(-c.damping * kStep);
            EXPECT_NEAR(coasted, v * kStep * r / (1.0f - r), 1e-3f);
            // A fixed limit that does not depend on the formula above.
            EXPECT_LT(coasted, 0.3f);
        }
    }
}

// Both values go to the same world, so a refusal must not disturb the next call. NaN needs its own
// case because it passes a simple test for negative numbers.
TEST(Damping, ANegativeOrNotANumberRateIsRefused) {
    PhysicsWorld world;
    for (float bad : {-1.0f, std::nanf("")}) {
        BodyDesc desc = BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f));
        desc.linearDamping = bad;
        EXPECT_EQ(world.AddBody(desc, {0.0f, 0.0f, 0.0f}, kIdentity), 0u) << bad;
    }
}

}  // namespace
}  // namespace physics_test
