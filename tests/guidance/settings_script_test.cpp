// The settings through the real game and its headless runner: the player opens
// the panel from the heads-up button, moves the music slider and turns the
// health bars off, the app is paused (and so saved) and closed; the next start
// on the same data folder shows the panel as the player left it. The text
// size and the hand, which are preferences, come back as well, in the town as
// on the farm, and are what the heads-up display and the text take.
#include <gtest/gtest.h>

#include <string>

#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

TEST(SettingsScript, AVolumeMovedOnThePanelIsThereAgainAfterTheNextStart) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "settings-data";
    auto first = fftest::RunGameScriptIn(
        data, "frames 2\npress SettingsButton\nwait 0.5\nslide SliderMusic 0.4\npress HON\ndump\npause on\n",
        "settings-first", "--start-scene 1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["panels"], nlohmann::json::array({"SettingsPanel"}));
    EXPECT_NEAR(first[0]["Settings"]["SliderMusic"].get<double>(), 0.4, 1e-6);

    auto second = fftest::RunGameScriptIn(data, "frames 2\ndump\n", "settings-second", "--start-scene 1");
    ASSERT_EQ(second.size(), 1u);
    const auto& restored = second[0]["Settings"];
    EXPECT_NEAR(restored["SliderMusic"].get<double>(), 0.4, 1e-6);
    EXPECT_NEAR(restored["SliderALL"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(restored["ON"], true);
    EXPECT_EQ(restored["HON"], false);
    EXPECT_TRUE(second[0]["panels"].empty()) << "the panel starts closed";
}

// The middle of a listed control from the screen's left edge, or -1.
double MiddleX(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : dump["ui"])
        if (c["name"] == name) return c["rect"][0].get<double>() + c["rect"][2].get<double>() / 2.0;
    return -1.0;
}

TEST(SettingsScript, TheTextSizeAndTheHandChosenOnThePanelHoldAfterTheNextStart) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "reading-data";
    auto first = fftest::RunGameScriptIn(data,
                                         "frames 2\ndump\npress SettingsButton\nwait 0.5\npress TextSize150\n"
                                         "press HandLeft\nframes 2\ndump\npress TextSize125\ndump\nquit\n",
                                         "reading-first", "--start-scene 1");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]["Settings"]["TextSize"], 100) << "a new player reads at 100%";
    EXPECT_EQ(first[0]["Settings"]["Hand"], "right");
    EXPECT_LT(MiddleX(first[0], "Joystick"), 640.0) << "right-handed, the joystick is at the left";
    EXPECT_EQ(first[1]["Settings"]["TextSize"], 150);
    EXPECT_EQ(first[1]["Settings"]["Hand"], "left");
    EXPECT_GT(MiddleX(first[1], "Joystick"), 640.0) << "at once, the joystick goes to the right";
    EXPECT_EQ(first[2]["Settings"]["TextSize"], 125) << "a second choice replaces the first";

    // The next start, in the town: the choices were kept without a save of the settings.
    auto second = fftest::RunGameScriptIn(data, "frames 2\ndump\n", "reading-second", "--start-scene 2");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["Settings"]["TextSize"], 125);
    EXPECT_EQ(second[0]["Settings"]["Hand"], "left");
    EXPECT_GT(MiddleX(second[0], "Joystick"), 640.0);
    EXPECT_LT(MiddleX(second[0], "InventoryButton"), 640.0) << "the backpack's button too has changed sides";
}

}  // namespace
