// What a camera's view takes in: a sphere is seen unless it lies wholly behind
// the camera, beside or above the view, nearer than the near clip or past the
// far one; one that only reaches in over an edge is still seen.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace {

struct SphereCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    bool seen;
};

void PrintTo(const SphereCase& c, std::ostream* out) { *out << c.name; }

class Frustum : public ::testing::TestWithParam<SphereCase> {};

// A camera at the origin looking along +Z with a 60 degree view, square, 1 m to 100 m.
TEST_P(Frustum, SeesASphereUnlessItIsWhollyOutside) {
    const SphereCase& c = GetParam();
    glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 1.0f, 100.0f);
    EXPECT_EQ(engine::ViewFrustum::Of(projection * view).MaySee(c.centre, c.radius), c.seen);
}

// At 10 m the view's edge is tan(30) x 10 = 5.77 m from its middle.
INSTANTIATE_TEST_SUITE_P(Spheres, Frustum,
                         ::testing::Values(SphereCase{"InTheMiddle", {0, 0, 10}, 1.0f, true},
                                           SphereCase{"Behind", {0, 0, -10}, 1.0f, false},
                                           SphereCase{"LargerThanTheWayBehind", {0, 0, -10}, 12.0f, true},
                                           SphereCase{"BesideTheView", {8, 0, 10}, 1.0f, false},
                                           SphereCase{"ReachingInOverTheSide", {6.5f, 0, 10}, 1.0f, true},
                                           SphereCase{"AboveTheView", {0, 8, 10}, 1.0f, false},
                                           SphereCase{"ReachingDownOverTheTop", {0, 6.5f, 10}, 1.0f, true},
                                           SphereCase{"NearerThanTheNearClip", {0, 0, 0.2f}, 0.5f, false},
                                           SphereCase{"PastTheFarClip", {0, 0, 102}, 1.0f, false},
                                           SphereCase{"ReachingBackOverTheFarClip", {0, 0, 100.5f}, 1.0f, true}),
                         [](const ::testing::TestParamInfo<SphereCase>& c) { return std::string(c.param.name); });

}  // namespace
