// Collision layers: a pair is tested only when each body's layer is in the
// other's mask, for trigger overlaps and solid contacts alike.
#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

// Tests layer filtering in two settings. A table of layers and masks feeds one parameterised test,
// which rests a kinematic mover inside a trigger zone and compares the pair's phase trace with the
// expected one. A second test drops a dynamic box on a solid floor and judges by its final height.
// Each run builds its own world, so no body or event carries over.
constexpr std::uint32_t kLayerA = 1u << 0, kLayerB = 1u << 1, kLayerC = 1u << 2;

struct LayerCase {
    const char* name;
    std::uint32_t moverLayer, moverMask, zoneLayer, zoneMask;
    bool reported;
    // gtest finds this by argument-dependent lookup; without it a failure would print the struct
    // as raw bytes.
    friend void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
};

class LayeredPair : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayeredPair, IsReportedOnlyWhenEachLayerIsInTheOthersMask) {
    const LayerCase& c = GetParam();
    PhysicsWorld world;
    BodyDesc zone = BoxDesc(BodyKind::Static, glm::vec3(1.0f), true, 1);
    zone.layer = c.zoneLayer;
    zone.collidesWith = c.zoneMask;
    BodyDesc mover = FloatingCube(BodyKind::Kinematic, false, 2);
    mover.layer = c.moverLayer;
    mover.collidesWith = c.moverMask;
    const BodyId z = world.AddBody(zone, {}, kIdentity);
    const BodyId m = world.AddBody(mover, {0.2f, 0.0f, 0.0f}, kIdentity);
    std::string trace;
    // The mover spans -0.3..0.7 in x, well inside the zone's -1..1, and nothing moves it out. A
    // reported pair therefore enters once and stays twice.
    for (int step = 0; step < 3; ++step) StepAndTrace(world, z, m, trace);
    EXPECT_EQ(trace, c.reported ? "ESS" : "...");
}

// The two one-sided cases show that one match is not enough: in MoverIgnoresZone the zone accepts
// every layer, but the mover's mask 4 and the zone's layer 2 share no bit.
INSTANTIATE_TEST_SUITE_P(
    Masks, LayeredPair,
    ::testing::Values(LayerCase{"Defaults", 1, ~0u, 1, ~0u, true},
                      LayerCase{"BothSeeEachOther", kLayerA, kLayerB, kLayerB, kLayerA, true},
                      LayerCase{"MoverIgnoresZone", kLayerA, kLayerC, kLayerB, ~0u, false},
                      LayerCase{"ZoneIgnoresMover", kLayerA, ~0u, kLayerB, kLayerC, false},
                      LayerCase{"NoSharedBits", kLayerA, kLayerA, kLayerB, kLayerB, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LayeredSolids, AFallingBodyPassesThroughAFloorItsMaskLeavesOut) {
    for (bool ignores : {false, true}) {
        PhysicsWorld world;
        BodyDesc floor = BoxDesc(BodyKind::Static, {5.0f, 0.5f, 5.0f});
        floor.layer = kLayerB;
        world.AddBody(floor, {0.0f, -0.5f, 0.0f}, kIdentity);
        BodyDesc ball = BoxDesc(BodyKind::Dynamic, glm::vec3(0.25f));
        ball.collidesWith = ignores ? ~kLayerB : ~0u;
        const BodyId b = world.AddBody(ball, {0.0f, 0.5f, 0.0f}, kIdentity);
        for (int step = 0; step < 50; ++step) world.Step(kStep);
        glm::vec3 at;
        glm::quat turn;
        world.GetTransform(b, at, turn);
        // The floor fills y from -1 to 0, so a centre below -1 has passed its underside, while a
        // box resting on top has its centre at its half extent, 0.25.
        if (ignores)
            EXPECT_LT(at.y, -1.0f);
        else
            EXPECT_NEAR(at.y, 0.25f, 0.05f);
    }
}

}  // namespace
}  // namespace physics_test
