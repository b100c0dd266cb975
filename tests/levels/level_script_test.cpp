// A level gained in the real game, driven like a player: a new farm's ripe
// potato harvested with the sickle pays the experience that reaches level 2;
// the level-up screen comes up over the HUD with level 2's pictures, and its
// close button puts the HUD back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "scenes/GameContent.h"
#include "tests/GameScript.h"

namespace {

using nlohmann::json;

std::vector<std::string> ControlNames(const json& dump) {
    std::vector<std::string> names;
    for (const json& control : dump["ui"]) names.push_back(control["name"]);
    return names;
}

TEST(LevelScriptTest, AHarvestThatReachesLevelTwoShowsTheScreenAndLevelCloseHidesIt) {
    // The first day's ripe potato at (2, 0) pays 2 experience: level 1 holds 1 of 2.
    auto lines = fftest::RunGameScript(
        "frames 10\ndump\npress ToolsAc\npress Orak\ntap-ground 2 0\nwait 6\ndump\n"
        "press LevelClose\nframes 2\ndump\n",
        "levels");
    ASSERT_EQ(lines.size(), 3u);
    const json& before = lines[0];
    EXPECT_EQ(before["XP"]["currentLevel"], 1);
    EXPECT_EQ(before["OnLevelUp"]["shown"], false);

    const json& up = lines[1];
    ASSERT_EQ(up["XP"]["currentLevel"], 2);
    EXPECT_EQ(up["OnLevelUp"]["shown"], true);
    EXPECT_EQ(up["OnLevelUp"]["level"], "2");
    json expected = json::array();
    const ff::LevelContent::Announced& level2 = *ff::Content().levels.ItemsAt(2);
    for (std::size_t i = 0; i < 9; ++i)
        expected.push_back(i < level2.size() && level2[i] ? json(*level2[i]) : json());
    EXPECT_EQ(up["OnLevelUp"]["pictures"], expected);
    EXPECT_EQ(ControlNames(up), (std::vector<std::string>{"LevelClose"}))
        << "the screen keeps every other tap";

    const json& closed = lines[2];
    EXPECT_EQ(closed["OnLevelUp"]["shown"], false);
    std::vector<std::string> hud = ControlNames(closed);
    EXPECT_NE(std::find(hud.begin(), hud.end(), "Joystick"), hud.end());
    EXPECT_EQ(std::find(hud.begin(), hud.end(), "LevelClose"), hud.end());
}

}  // namespace
