// The farmer through the real game: the on-screen joystick, driven by the
// runner's virtual stick, walks the farmer along both isometric axes; the
// developer panel, opened with F2 and typed into, tunes the speeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/GameScript.h"

namespace {

// Plays the game from text scripts and checks the JSON it reports. A script is a list of commands,
// one per line, that step frames, move the stick, press keys and controls, and type text.
// RunGameScript returns one JSON value for each dump or log command, in script order, and the
// tests pick them by index. The whole script has run before the first check, so each moment a test
// wants to compare needs its own dump.
std::vector<nlohmann::json> Dumps(const std::string& script) {
    return fftest::RunGameScript(script, "player");
}

// Axis 0 is x, 1 is height and 2 is z.
double At(const nlohmann::json& dump, int axis) { return dump["player"]["position"][axis].get<double>(); }

TEST(PlayerScriptTest, TheJoystickWalksTheFarmerAlongBothIsometricAxes) {
    // The dumps are taken at rest, after the leg to the right, after the leg up and after the
    // release, so each leg is the difference between two neighbours.
    auto dumps = Dumps(
        "frames 5\ndump\nstick 1 0\nframes 60\ndump\nstick 0 1\nframes 60\ndump\nstick 0 0\nframes "
        "30\ndump\n");
    ASSERT_EQ(dumps.size(), 4u);
    const auto& start = dumps[0];
    ASSERT_TRUE(start["player"].is_object());
    EXPECT_TRUE(start["player"]["isGrounded"]);
    // Stick right: along the camera's right, +x and -z in equal parts.
    double dx = At(dumps[1], 0) - At(start, 0), dz = At(dumps[1], 2) - At(start, 2);
    EXPECT_GT(dx, 2.0);
    EXPECT_NEAR(dz, -dx, 0.3);
    // Stick up: along the camera's forward, +x and +z in equal parts.
    double ux = At(dumps[2], 0) - At(dumps[1], 0), uz = At(dumps[2], 2) - At(dumps[1], 2);
    EXPECT_GT(uz, 2.0);
    EXPECT_NEAR(ux, uz, 0.3);
    // Equal parts of +x and +z make a yaw of 45 degrees.
    EXPECT_NEAR(dumps[2]["player"]["rotation"][1].get<double>(), 45.0, 1.0) << "facing where it walks";
    for (const auto& dump : dumps)
        EXPECT_NEAR(At(dump, 1), 0.0, 1e-3) << "the farmer stays on the ground plane";
    EXPECT_EQ(dumps[3]["Navigation"]["isWalking"], false);
    EXPECT_EQ(dumps[3]["ButtonController"]["shown"]["standard"], true);
    EXPECT_EQ(dumps[3]["camera"]["degistiriciY"], 0.0);
}

TEST(PlayerScriptTest, TheDeveloperPanelSetsTheFarmersSpeedAndTheGameSpeedAndRejectsANonNumber) {
    // Dumps and logs alternate: 0 and 2 are dumps, 1 and 3 are logs. The first pair follows the
    // valid input and the second the invalid one.
    auto lines = Dumps(
        "frames 5\nkey f2 down\nframes 1\nkey f2 up\nframes 1\n"
        "press inputField\ntype 7.5\nframes 1\npress UpdateVariable\n"
        "press input2\ntype 0.5\nframes 1\npress UpdateVariable2\ndump\nlog\n"
        "press inputField\ntype abc\nframes 1\npress UpdateVariable\n"
        "press input2\ntype 2x\nframes 1\npress UpdateVariable2\ndump\nlog\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["player"]["OyuncuHizi"], 7.5);
    EXPECT_EQ(lines[0]["player"]["timeScale"], 0.5);
    // The rejected text leaves the earlier values in place instead of setting zero.
    EXPECT_EQ(lines[2]["player"]["OyuncuHizi"], 7.5);
    EXPECT_EQ(lines[2]["player"]["timeScale"], 0.5);
    auto rejections = [](const nlohmann::json& log) {
        return std::count(log["log"].begin(), log["log"].end(), "Input alanına geçerli bir sayı giriniz!");
    };
    EXPECT_EQ(rejections(lines[1]), 0);
    // One for abc and one for 2x. The second begins with a digit, so the whole text has to be a
    // number, not just its start.
    EXPECT_EQ(rejections(lines[3]), 2);
}

TEST(PlayerScriptTest, ATapOnASkillWhoseLockCountsDownStartsNothingAndKeepsTheCount) {
    // The wait of 1.5 s lets the first dash end, so an attack seen after the second tap could only
    // come from that tap.
    auto dumps = Dumps(
        "frames 5\npress ToolsAc\npress Sword\npress Attack2\nwait 1.5\ndump\n"
        "press Attack2\nframes 2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    const auto& locked = dumps[0]["ButtonController"];
    ASSERT_EQ(locked["SkillLocked1"], true);
    ASSERT_EQ(locked["Sayac1"], "4");
    const auto& after = dumps[1]["ButtonController"];
    EXPECT_EQ(after["isAttacking"], false) << "the dash did not start again";
    // A restarted cooldown would have put the count back to its full seconds.
    EXPECT_EQ(after["Sayac1"], "4") << "the cooldown did not restart";
}

TEST(PlayerScriptTest, LettingGoOfTheStickStopsTheFarmerWithinAFewStepsNotAfterACoast) {
    auto dumps = Dumps("frames 5\nstick 1 0\nframes 60\ndump\nstick 0 0\nframes 120\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    double dx = At(dumps[1], 0) - At(dumps[0], 0), dz = At(dumps[1], 2) - At(dumps[0], 2);
    // Measured across the ground over 120 frames, so a slow coast would add up and be noticed.
    EXPECT_LT(std::hypot(dx, dz), 0.3);
    EXPECT_GT(At(dumps[0], 0), 2.0) << "it ran before the stick was let go";
}

TEST(PlayerScriptTest, TheDeveloperPanelsResetControlPutsLevelAndGoldBackToTheStart) {
    auto dumps =
        Dumps("frames 3\ndump\nkey f2 down\nframes 1\nkey f2 up\nframes 1\npress Sifirla\nframes 2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    // If the game began with no gold, the reset check would pass without a reset.
    ASSERT_NE(dumps[0]["GOLD"]["currentGOLD"], 0) << "something to reset";
    EXPECT_EQ(dumps[1]["XP"], nlohmann::json({{"MaxXP", 2}, {"currentLevel", 1}, {"currentXP", 0}}));
    EXPECT_EQ(dumps[1]["GOLD"], nlohmann::json({{"MaxGOLD", 50}, {"currentGOLD", 0}}));
    EXPECT_EQ(dumps[1]["CASH"], dumps[0]["CASH"]) << "cash is not part of the reset";
}

}  // namespace
