// The farmer meets solid scenery in the real game, driven by the headless
// runner's stick and buttons: walking into the farmhouse, a fence, a stall or
// a shopkeeper stops him at its face, also when the developer panel has tuned his speed far
// up; he slides along a fence he walks into at a slant; and a dash at a wall
// ends at the wall.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/GameScript.h"

namespace {

constexpr double kRadius = 0.35;      // the farmer's body
constexpr double kFenceFace = 23.95;  // the east fence's inner face (24 m out, 0.1 m thick)
constexpr double kHouseFace = 13.9;   // the farmhouse's front wall (16 m out, 4.2 m deep)
constexpr double kStick = 0.7071;     // a stick push that walks along one world axis

// The stick pushes that walk along +x and +z: the view is turned 45 degrees.
const std::string kEast = "stick " + std::to_string(kStick) + " " + std::to_string(kStick) + "\n";
const std::string kNorth = "stick -" + std::to_string(kStick) + " " + std::to_string(kStick) + "\n";
const std::string kFastFarmer =
    "key f2 down\nframes 1\nkey f2 up\nframes 1\npress inputField\ntype 60\nframes 1\npress UpdateVariable\n"
    "key f2 down\nframes 1\nkey f2 up\nframes 1\n";

glm::dvec3 Where(const nlohmann::json& dump) {
    const auto& p = dump["player"]["position"];
    return {p[0].get<double>(), p[1].get<double>(), p[2].get<double>()};
}

struct WalkCase {
    const char* name;
    int scene;
    std::string script;  // after the first frames; ends standing where the case looks
    int axis;            // 0: x, 2: z
    double stopsAt;      // the centre of the farmer pressed against the face
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class WalkingInto : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkingInto, StopsTheFarmerAtItsFace) {
    const WalkCase& c = GetParam();
    auto dumps = fftest::RunGameScript("frames 5\n" + c.script + "dump\nstick 0 0\nframes 30\ndump\n", c.name,
                                       "--start-scene " + std::to_string(c.scene));
    ASSERT_EQ(dumps.size(), 2u);
    for (const auto& dump : dumps) {
        EXPECT_NEAR(Where(dump)[c.axis], c.stopsAt, 0.05) << "pressed against the face, not in it";
        EXPECT_TRUE(dump["player"]["isGrounded"]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenery, WalkingInto,
    ::testing::Values(
        WalkCase{"TheFarmhouse", 1, kNorth + "wait 4\n", 2, kHouseFace - kRadius},
        WalkCase{"AFence", 1, kEast + "wait 6\n", 0, kFenceFace - kRadius},
        WalkCase{"AFenceAtTwentyFourTimesTheSpeed", 1, kFastFarmer + kEast + "wait 1\n", 0,
                 kFenceFace - kRadius},
        // The tutorial's farmhouse stands 9 m north of its farm's middle (48, 48); the farmer
        // starts at (44, 44) before the old farmer and goes round him to the east first.
        WalkCase{"TheTutorialFarmhouse", 4, kEast + "wait 0.8\n" + kNorth + "wait 3\n", 2,
                 57.0 - 2.1 - kRadius},
        // The sapling stall stands turned about at (-4, 6), its counter toward the farmer; its
        // shopkeeper stands at the middle of the counter, so the walk goes up a metre beside her.
        WalkCase{"AStall", 2, "stick -0.7071 -0.7071\nwait 1\nstick 0 0\nframes 20\n" + kNorth + "wait 2\n",
                 2, 6.0 - 0.85 - kRadius},
        // She stands at (-4, 4.75), facing the farmer; her body keeps him 1.05 m off.
        WalkCase{"AShopkeeper", 2,
                 "stick -0.7071 -0.7071\nwait 0.8\nstick 0 0\nframes 20\n" + kNorth + "wait 2\n", 2,
                 4.75 - 1.05 - kRadius}),
    [](const ::testing::TestParamInfo<WalkCase>& c) { return std::string(c.param.name); });

TEST(WalkingAtASlant, IntoAFenceSlidesAlongItWithoutCatchingOnItsSegments) {
    auto dumps =
        fftest::RunGameScript("frames 5\n" + kEast + "wait 6\ndump\nstick 1 0\nwait 3\ndump\n", "slant");
    ASSERT_EQ(dumps.size(), 2u);
    glm::dvec3 atFence = Where(dumps[0]), later = Where(dumps[1]);
    EXPECT_NEAR(later.x, kFenceFace - kRadius, 0.05) << "still against the fence";
    // Half the stick's push runs along the fence: 5 m/s x 0.71 for 3 s.
    EXPECT_LT(later.z - atFence.z, -9.5) << "it slid along the fence's segments";
}

TEST(DashingAtAWall, EndsAtTheWallAndGoesNoFurther) {
    // Up to 3 m in front of the farmhouse, facing it, then the dash's 5 m.
    auto dumps =
        fftest::RunGameScript("frames 5\npress ToolsAc\npress Sword\n" + kNorth +
                                  "wait 2.1\nstick 0 0\nframes 20\ndump\npress Attack2\nwait 1.5\ndump\n",
                              "dash");
    ASSERT_EQ(dumps.size(), 2u);
    const double before = Where(dumps[0]).z;
    ASSERT_LT(before, kHouseFace - kRadius - 1.5) << "the dash has room to reach the wall";
    ASSERT_GT(before + 5.0, kHouseFace) << "and would go into the house";
    EXPECT_NEAR(Where(dumps[1]).z, kHouseFace - kRadius, 0.05);
    EXPECT_NEAR(Where(dumps[1]).x, Where(dumps[0]).x, 0.05) << "straight at it";
}

}  // namespace
