// Moving a body's shape through the world: a sweep finds the first solid body in
// its way and how far it gets, leaving out what it may pass and what it only
// leaves or slides along; a continuous body driven at any speed stops at a thin
// wall where an ordinary one would pass it; a frictionless one slides along a
// wall it is driven into at a slant.
#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::SweepHit;

enum : std::uint64_t { kGround = 1, kWall = 2, kZone = 3, kCrate = 4, kFarmer = 5 };

constexpr float kRadius = 0.35f;    // the farmer's capsule
constexpr float kWallFace = 3.0f;   // the near face of the wall across +z
constexpr float kWallThick = 0.1f;  // a fence's rails

BodyDesc Farmer(bool continuous = false) {
    BodyDesc farmer;
    farmer.shape.kind = engine::ShapeKind::Capsule;
    farmer.shape.radius = kRadius;
    farmer.shape.height = 1.8f;
    farmer.shape.center = {0.0f, 0.9f, 0.0f};
    farmer.kind = BodyKind::Dynamic;
    farmer.freezeRotation = true;
    farmer.continuous = continuous;
    farmer.userData = kFarmer;
    return farmer;
}

glm::vec3 PositionOf(const PhysicsWorld& world, BodyId body) {
    glm::vec3 position;
    glm::quat rotation;
    world.GetTransform(body, position, rotation);
    return position;
}

// The farmer standing at the origin on a ground whose top is y = 0, and across
// +z a thin wall, a trigger zone before it and a crate beside the way.
class SweepScene : public ::testing::Test {
   protected:
    SweepScene() {
        world.AddBody(BoxDesc(BodyKind::Static, {20.0f, 0.5f, 20.0f}, false, kGround), {0.0f, -0.5f, 0.0f},
                      kIdentity);
        wall = world.AddBody(BoxDesc(BodyKind::Static, {4.0f, 1.0f, kWallThick * 0.5f}, false, kWall),
                             {0.0f, 1.0f, kWallFace + kWallThick * 0.5f}, kIdentity);
        world.AddBody(BoxDesc(BodyKind::Static, {4.0f, 1.0f, 0.5f}, true, kZone), {0.0f, 1.0f, 1.5f},
                      kIdentity);
        world.AddBody(BoxDesc(BodyKind::Static, {0.5f, 0.5f, 0.5f}, false, kCrate), {3.0f, 0.5f, 0.0f},
                      kIdentity);
        farmer = world.AddBody(Farmer(), glm::vec3(0.0f), kIdentity);
    }

    PhysicsWorld world;
    BodyId wall = 0, farmer = 0;
};

TEST_F(SweepScene, StopsAtTheFirstSolidBodyInTheWayWhereTheShapesTouch) {
    const glm::vec3 to{0.0f, 0.0f, 8.0f};
    SweepHit hit = world.Sweep(farmer, to);
    ASSERT_TRUE(hit.hit) << "the wall is in the way; the trigger before it is not";
    EXPECT_EQ(hit.body, wall);
    EXPECT_EQ(hit.userData, kWall);
    EXPECT_NEAR(hit.fraction * to.z, kWallFace - kRadius, 0.02f) << "the capsule's front touches the face";
    EXPECT_NEAR(hit.point.z, kWallFace, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << "the face looks back at the farmer";
    EXPECT_EQ(PositionOf(world, farmer), glm::vec3(0.0f)) << "a sweep only looks";
}

struct FreeWay {
    const char* name;
    glm::vec3 to;
    bool passWall;
};

void PrintTo(const FreeWay& c, std::ostream* os) { *os << c.name; }

class FreeWays : public SweepScene, public ::testing::WithParamInterface<FreeWay> {};

TEST_P(FreeWays, AreNotStoppedByTheGroundTriggersOrWhatTheCallerPasses) {
    const FreeWay& c = GetParam();
    auto passes = [&c](std::uint64_t user) { return c.passWall && user == kWall; };
    EXPECT_FALSE(world.Sweep(farmer, c.to, passes).hit);
}

INSTANTIATE_TEST_SUITE_P(Ways, FreeWays,
                         ::testing::Values(FreeWay{"ShortOfTheWall", {0.0f, 0.0f, 2.6f}, false},
                                           FreeWay{"ThroughTheWallItMayPass", {0.0f, 0.0f, 8.0f}, true},
                                           FreeWay{"AwayFromTheWall", {0.0f, 0.0f, -8.0f}, false},
                                           FreeWay{"BesideTheCrate", {1.5f, 0.0f, 1.5f}, false}),
                         [](const auto& way) { return std::string(way.param.name); });

// Pressed against the wall the farmer may still turn away or walk along it;
// only a move further into it is stopped, at once.
TEST_F(SweepScene, ABodyTouchingAWallLeavesOrSlidesAlongItButCannotGoIn) {
    const glm::vec3 atWall{0.0f, 0.0f, kWallFace - kRadius};
    world.SetTransform(farmer, atWall, kIdentity);
    EXPECT_FALSE(world.Sweep(farmer, atWall + glm::vec3(0.0f, 0.0f, -2.0f)).hit);
    EXPECT_FALSE(world.Sweep(farmer, atWall + glm::vec3(-2.0f, 0.0f, 0.0f)).hit);
    SweepHit in = world.Sweep(farmer, atWall + glm::vec3(0.0f, 0.0f, 2.0f));
    ASSERT_TRUE(in.hit);
    EXPECT_EQ(in.body, wall);
    EXPECT_LT(in.fraction, 0.01f);
}

TEST_F(SweepScene, OfAnUnknownBodyOrToNowhereFindsNothing) {
    EXPECT_FALSE(world.Sweep(0, {0.0f, 0.0f, 8.0f}).hit);
    engine::LogCapture log;
    EXPECT_FALSE(world.Sweep(farmer, {0.0f, 0.0f, std::nanf("")}).hit);
    EXPECT_TRUE(log.Contains("Sweep")) << "a target that is not a number is a mistake worth a line";
}

// The farmer's controller sets his velocity before every step. Tuned up far
// enough, one step carries him further than the wall and his own body are thick.
TEST(ContinuousBody, DrivenIntoAThinWallAtAnySpeedStopsAtItsFace) {
    for (float speed : {5.0f, 60.0f, 250.0f}) {
        for (bool continuous : {false, true}) {
            PhysicsWorld world;
            world.AddBody(BoxDesc(BodyKind::Static, {20.0f, 0.5f, 20.0f}), {0.0f, -0.5f, 0.0f}, kIdentity);
            world.AddBody(BoxDesc(BodyKind::Static, {4.0f, 1.0f, kWallThick * 0.5f}),
                          {0.0f, 1.0f, kWallFace + kWallThick * 0.5f}, kIdentity);
            const BodyId farmer = world.AddBody(Farmer(continuous), glm::vec3(0.0f), kIdentity);
            for (int step = 0; step < 100; ++step) {
                world.SetLinearVelocity(farmer, {0.0f, 0.0f, speed});
                world.Step(kStep);
                glm::vec3 at = PositionOf(world, farmer);
                world.SetTransform(farmer, {at.x, 0.0f, at.z},
                                   kIdentity);  // held on the ground, as the game does
            }
            const float z = PositionOf(world, farmer).z;
            if (!continuous) {
                if (speed > 50.0f) {
                    EXPECT_GT(z, kWallFace) << "the wall is thin enough to be passed";
                }
                continue;
            }
            EXPECT_LT(z, kWallFace - kRadius + 0.05f) << speed << " m/s";
            EXPECT_GT(z, kWallFace - kRadius - 0.05f) << speed << " m/s: it got to the wall";
        }
    }
}

// Walked into a wall at a slant, a body steered by its velocity keeps the part
// of its push that runs along the wall, unless friction holds it back.
TEST(Friction, HoldsBackABodyDrivenAlongAWallUnlessItHasNone) {
    float slid[2] = {0.0f, 0.0f};
    for (int frictionless = 0; frictionless < 2; ++frictionless) {
        PhysicsWorld world;
        world.SetGravity(glm::vec3(0.0f));
        world.AddBody(BoxDesc(BodyKind::Static, {20.0f, 1.0f, 0.05f}), {0.0f, 1.0f, 1.0f}, kIdentity);
        BodyDesc desc = Farmer();
        desc.friction = frictionless ? 0.0f : 0.5f;
        const BodyId farmer = world.AddBody(desc, glm::vec3(0.0f), kIdentity);
        for (int step = 0; step < 100; ++step) {
            world.SetLinearVelocity(farmer, {2.0f, 0.0f, 2.0f});
            world.Step(kStep);
        }
        slid[frictionless] = PositionOf(world, farmer).x;
        EXPECT_NEAR(PositionOf(world, farmer).z, 1.0f - 0.05f - kRadius, 0.02f) << "against the wall";
    }
    EXPECT_NEAR(slid[1], 4.0f, 0.1f) << "2 m/s along the wall for 2 s";
    EXPECT_LT(slid[0], 3.5f) << "the wall held it back";
}

}  // namespace
}  // namespace physics_test
