// Raycasts: the closest solid hit with its point, normal and distance; triggers
// only on request; nothing past the maximum distance; disabled bodies unseen.
#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::RayHit;

// Casts rays along a fixed row of bodies and checks which one each ray reports. The tags start at
// 1 because an expected user of 0 stands for a miss.
enum : std::uint64_t { kNearBox = 1, kFarBox = 2, kZone = 3 };

// Along +x: a trigger zone spanning 1.5..2.5, a box spanning 4..6 and one spanning 9..11.
class RayScene : public ::testing::Test {
   protected:
    RayScene() {
        zone = world.AddBody(FloatingCube(BodyKind::Static, true, kZone), {2.0f, 0.0f, 0.0f}, kIdentity);
        nearBox =
            world.AddBody(BoxDesc(BodyKind::Static, glm::vec3(1.0f), false, kNearBox), {5, 0, 0}, kIdentity);
        farBox =
            world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(1.0f), false, kFarBox), {10, 0, 0}, kIdentity);
        // Keeps the dynamic far box in the row should a test step the world; the tests here cast
        // without stepping.
        world.SetGravity(glm::vec3(0.0f));
    }

    PhysicsWorld world;
    BodyId zone = 0, nearBox = 0, farBox = 0;
};

struct RayCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hitTriggers;
    std::uint64_t expectedUser;  // 0: no hit
    glm::vec3 point;
    glm::vec3 normal;
    float distance;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RayCases : public RayScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, FindTheClosestBodyItMayHit) {
    const RayCase& c = GetParam();
    const RayHit hit = world.Raycast(c.origin, c.direction, c.maxDistance, c.hitTriggers);
    // A wrong hit or miss ends the case here, and an expected miss returns next, since its point,
    // normal and distance are mere fillers in the table.
    ASSERT_EQ(hit.hit, c.expectedUser != 0);
    if (!hit.hit) return;
    EXPECT_EQ(hit.userData, c.expectedUser);
    // The expected id is derived from the tag, so the hit must name the same body by id and by
    // user data.
    EXPECT_EQ(hit.body, c.expectedUser == kZone ? zone : c.expectedUser == kNearBox ? nearBox : farBox);
    EXPECT_NEAR(glm::distance(hit.point, c.point), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
}

// Directions of length 3 and 2 show that distance is measured in world units, not in multiples of
// the direction: from the origin along {3, 0, 0} the near face at x = 4 is 4 away.
// ShortOfTheNearestBox ends at 3.9, just before that face, and PastEverything runs at y = 5, above
// box tops at y = 1.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayCases,
    ::testing::Values(
        RayCase{"NearestSolidBoxPastATrigger", {}, {3, 0, 0}, 20, false, kNearBox, {4, 0, 0}, {-1, 0, 0}, 4},
        RayCase{"TriggerWhenAsked", {}, {3, 0, 0}, 20, true, kZone, {1.5f, 0, 0}, {-1, 0, 0}, 1.5f},
        RayCase{"FromTheFarSide", {20, 0, 0}, {-1, 0, 0}, 20, false, kFarBox, {11, 0, 0}, {1, 0, 0}, 9},
        RayCase{
            "TopFaceFromAbove", {5, 8, 0.5f}, {0, -2, 0}, 20, false, kNearBox, {5, 1, 0.5f}, {0, 1, 0}, 7},
        RayCase{"ShortOfTheNearestBox", {}, {1, 0, 0}, 3.9f, false, 0, {}, {}, 0},
        RayCase{"PastEverything", {0, 5, 0}, {1, 0, 0}, 50, true, 0, {}, {}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The trigger zone lies on this ray throughout, so the final miss also shows that a call without
// the last argument leaves triggers out. Disabling can be undone, and the near box must be found
// again once enabled.
TEST_F(RayScene, PassesThroughDisabledAndRemovedBodies) {
    world.SetEnabled(nearBox, false);
    EXPECT_EQ(world.Raycast({}, {1, 0, 0}, 20).userData, kFarBox);
    world.RemoveBody(farBox);
    EXPECT_FALSE(world.Raycast({}, {1, 0, 0}, 20).hit);
    world.SetEnabled(nearBox, true);
    EXPECT_EQ(world.Raycast({}, {1, 0, 0}, 20).userData, kNearBox);
}

TEST_F(RayScene, SeesABodyWhereSetTransformPutItBeforeAnyStep) {
    // Moved to z = 3, the box spans 2..4 in z and clears the ray along the x axis, which now
    // reaches the far box.
    world.SetTransform(nearBox, {5.0f, 0.0f, 3.0f}, kIdentity);
    EXPECT_EQ(world.Raycast({}, {1, 0, 0}, 20).userData, kFarBox);
    EXPECT_EQ(world.Raycast({0, 0, 3}, {1, 0, 0}, 20).userData, kNearBox);
}

TEST_F(RayScene, RefusesAZeroDirectionWithAMessage) {
    // The capture must exist before the cast, or the message would be logged unseen.
    engine::LogCapture log;
    EXPECT_FALSE(world.Raycast({}, glm::vec3(0.0f), 20).hit);
    EXPECT_TRUE(log.Contains("Raycast"));
}

}  // namespace
}  // namespace physics_test
