// Body bookkeeping: ids of removed bodies stay dead even when their slot is reused,
// unknown ids are ignored everywhere, unusable descriptions are refused with a
// message, and transforms round-trip through a shape offset.
#include <limits>

#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

// A BodyId kept after RemoveBody must not resolve to a body added later. The second cube is the
// likely heir of the first one's slot, and every call made with the old id has to miss it.
TEST(BodyIds, OfRemovedBodiesNeverNameTheirSuccessors) {
    PhysicsWorld world;
    const BodyId first = world.AddBody(FloatingCube(BodyKind::Dynamic), {}, kIdentity);
    world.RemoveBody(first);
    const BodyId second = world.AddBody(FloatingCube(BodyKind::Dynamic), {1.0f, 2.0f, 3.0f}, kIdentity);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(world.BodyCount(), 1u);

    // If the old id still led to the slot, the second cube would jump to (9, 9, 9) and then
    // vanish. The checks below read its position and state to rule out both.
    world.SetTransform(first, {9.0f, 9.0f, 9.0f}, kIdentity);
    world.RemoveBody(first);
    glm::vec3 position;
    glm::quat rotation;
    world.GetTransform(second, position, rotation);
    EXPECT_EQ(position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(world.IsEnabled(second));
}

TEST(BodyIds, UnknownOnesAreIgnoredByEveryCall) {
    PhysicsWorld world;
    const BodyId removed = world.AddBody(FloatingCube(BodyKind::Dynamic), {}, kIdentity);
    world.RemoveBody(removed);
    const BodyId kept = world.AddBody(FloatingCube(BodyKind::Dynamic), {}, kIdentity);

    // Zero is what AddBody returns on refusal. The others are an id that was valid once, one never
    // issued, and the largest value, which would overrun a table if it were used as an index
    // unchecked.
    for (const BodyId unknown : {BodyId{0}, removed, BodyId{12345}, std::numeric_limits<BodyId>::max()}) {
        world.SetEnabled(unknown, true);
        world.SetTransform(unknown, {1.0f, 1.0f, 1.0f}, kIdentity);
        world.SetLinearVelocity(unknown, {1.0f, 0.0f, 0.0f});
        world.SetKinematic(unknown, true);
        world.RemoveBody(unknown);
        // Both outputs start with values that differ from the expected ones, so the checks prove
        // that GetTransform overwrites them with zero and identity for an unknown id.
        glm::vec3 position(7.0f);
        glm::quat rotation(0.0f, 1.0f, 0.0f, 0.0f);
        world.GetTransform(unknown, position, rotation);
        EXPECT_EQ(position, glm::vec3(0.0f));
        EXPECT_EQ(rotation, kIdentity);
        EXPECT_EQ(world.GetLinearVelocity(unknown), glm::vec3(0.0f));
        EXPECT_FALSE(world.IsEnabled(unknown));
        EXPECT_FALSE(world.IsKinematic(unknown));
    }
    // The kept cube uses no gravity, so after this step any velocity it had could only come from a
    // call that was meant for an unknown id.
    world.Step(kStep);
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_TRUE(world.IsEnabled(kept));
    EXPECT_EQ(world.GetLinearVelocity(kept), glm::vec3(0.0f));
}

// A description to refuse and a fragment of the expected log line. The fragment ties each refusal
// to its own fault, since a case refused for another reason would return 0 just the same.
struct BadDescCase {
    const char* name;
    BodyDesc desc;
    glm::vec3 position;
    const char* message;
    friend void PrintTo(const BadDescCase& c, std::ostream* os) { *os << c.name; }
};

// Takes every size at once, though a shape kind is judged by its own: the sphere and capsule cases
// pass zero half extents and still expect a complaint about radius or height.
BodyDesc WithShape(engine::ShapeKind kind, glm::vec3 halfExtents, float radius, float height) {
    BodyDesc desc;
    desc.shape.kind = kind;
    desc.shape.halfExtents = halfExtents;
    desc.shape.radius = radius;
    desc.shape.height = height;
    return desc;
}

// Starts from a good dynamic cube so that the mass is the only fault. Bullet itself reads zero
// mass as immovable, which contradicts a dynamic body.
BodyDesc Weightless() {
    BodyDesc desc = FloatingCube(BodyKind::Dynamic);
    desc.mass = 0.0f;
    return desc;
}

// Uses a static body, so friction has to be checked whatever the kind.
BodyDesc Greasier(float friction) {
    BodyDesc desc = FloatingCube(BodyKind::Static);
    desc.friction = friction;
    return desc;
}

class BadDesc : public ::testing::TestWithParam<BadDescCase> {};

TEST_P(BadDesc, IsRefusedWithAMessage) {
    PhysicsWorld world;
    engine::LogCapture log;
    EXPECT_EQ(world.AddBody(GetParam().desc, GetParam().position, kIdentity), 0u);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_TRUE(log.Contains(GetParam().message)) << "expected a line containing: " << GetParam().message;
}

// NaN compares false with everything, so a plain "less than zero" check would let it through. That
// is why friction has both a negative and a NaN case.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// ShortCapsule fails because height is the full height, caps included: a radius of 0.5 needs at
// least 1.0, and it gets 0.5.
INSTANTIATE_TEST_SUITE_P(
    Descs, BadDesc,
    ::testing::Values(
        BadDescCase{"FlatBox", WithShape(engine::ShapeKind::Box, {1, 0, 1}, 0.5f, 2), {}, "half extents"},
        BadDescCase{"NegativeSphere", WithShape(engine::ShapeKind::Sphere, {}, -1, 2), {}, "radius"},
        BadDescCase{"ShortCapsule", WithShape(engine::ShapeKind::Capsule, {}, 0.5f, 0.5f), {}, "height"},
        BadDescCase{"WeightlessDynamic", Weightless(), {}, "mass"},
        BadDescCase{"NegativeFriction", Greasier(-0.1f), {}, "friction"},
        BadDescCase{"NaNFriction", Greasier(std::numeric_limits<float>::quiet_NaN()), {}, "friction"},
        BadDescCase{"NaNPosition", FloatingCube(BodyKind::Static), {0, kNaN, 0}, "position"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Transform, RoundTripsThroughAShapeOffsetAndRotation) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape.kind = engine::ShapeKind::Capsule;
    desc.shape.center = {0.0f, 1.0f, 0.0f};  // a character whose origin is at its feet
    desc.kind = BodyKind::Kinematic;
    // The turn is about the same axis the offset lies on, so the capsule stays upright over (2, 0,
    // 3) and the heights used by the rays below hold.
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    const BodyId body = world.AddBody(desc, {2.0f, 0.0f, 3.0f}, turned);
    world.Step(kStep);

    glm::vec3 position;
    glm::quat rotation;
    world.GetTransform(body, position, rotation);
    EXPECT_NEAR(glm::distance(position, glm::vec3(2.0f, 0.0f, 3.0f)), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(rotation, turned)), 1.0f, 1e-5f);
    // The capsule stands on the origin: 0..2 m high, so a ray at knee height meets it.
    EXPECT_TRUE(world.Raycast({2.0f, 0.3f, -5.0f}, {0.0f, 0.0f, 1.0f}, 10.0f).hit);
    // Passes 0.3 m above the top. Were the offset applied twice, the capsule would span 1..3 m,
    // and this ray would hit while the lower one missed.
    EXPECT_FALSE(world.Raycast({2.0f, 2.3f, -5.0f}, {0.0f, 0.0f, 1.0f}, 10.0f).hit);
}

TEST(Step, RefusesANonPositiveTimeStepWithAMessage) {
    PhysicsWorld world;
    // This cube does use gravity, unlike FloatingCube, so a negative step that was carried out
    // would leave it with a velocity.
    const BodyId cube = world.AddBody(BoxDesc(BodyKind::Dynamic, glm::vec3(0.5f)), {}, kIdentity);
    engine::LogCapture log;
    world.Step(0.0f);
    world.Step(-kStep);
    EXPECT_EQ(log.Count("dt must be positive"), 2);
    EXPECT_EQ(world.GetLinearVelocity(cube), glm::vec3(0.0f));
}

}  // namespace
}  // namespace physics_test
