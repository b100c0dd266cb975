// The settings through the real game and its headless runner: the player opens
// the panel from the heads-up button, moves the music slider and turns the
// health bars off, the app is paused (and so saved) and closed; the next start
// on the same data folder shows the panel as the player left it.
#include <gtest/gtest.h>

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

}  // namespace
