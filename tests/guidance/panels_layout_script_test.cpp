// The screens of the settings, the bed and the wardrobe hold on every screen
// shape a player has (4:3, 16:9 and 21:9 landscape and an upright phone),
// through the real game and its headless runner: the settings panel open in
// the farm and the town, the sleep button by the bed, and the wardrobe's
// display. Every control the dump lists lies inside the screen less its 2%
// margin, no two of them overlap, and the ones the screen is for are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/GameScript.h"

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

constexpr ScreenSize kSizes[] = {
    {"FourByThree", 960, 720}, {"Wide", 1280, 720}, {"UltraWide", 2400, 1080}, {"Upright", 720, 1280}};

std::string Arguments(const ScreenSize& size, int scene) {
    return "--start-scene " + std::to_string(scene) + " --size " + std::to_string(size.width) + "x" +
           std::to_string(size.height) + " --pref DeveloperPanel=1";
}

constexpr double kSlack = 0.5;  // pixels a rect may stray, for the rounding of the scaled layout

// `wanted` must be listed; with `onlyWanted`, the others (the HUD under an
// open panel's backdrop, which takes their taps) are left out of the check.
void ExpectHeld(const nlohmann::json& dump, const ScreenSize& size, const std::vector<std::string>& wanted,
                const std::string& where, bool onlyWanted = false) {
    const double mx = 0.02 * size.width, my = 0.02 * size.height;
    struct Rect {
        std::string name;
        double x, y, w, h;
    };
    std::vector<Rect> rects;
    for (const auto& c : dump["ui"]) {
        if (c["name"] == "Backdrop") continue;  // the dim cover over the whole screen, under an open panel
        if (onlyWanted && std::find(wanted.begin(), wanted.end(), c["name"]) == wanted.end()) continue;
        const auto& r = c["rect"];
        rects.push_back({c["name"], r[0], r[1], r[2], r[3]});
    }
    for (const std::string& name : wanted)
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.name == name; }))
            << name << " missing, " << where << "\n"
            << dump["ui"].dump();
    for (const Rect& r : rects) {
        EXPECT_GE(r.x, mx - kSlack) << r.name << " past the left margin, " << where;
        EXPECT_GE(r.y, my - kSlack) << r.name << " past the top margin, " << where;
        EXPECT_LE(r.x + r.w, size.width - mx + kSlack) << r.name << " past the right margin, " << where;
        EXPECT_LE(r.y + r.h, size.height - my + kSlack) << r.name << " past the bottom margin, " << where;
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i], &b = rects[j];
            double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            EXPECT_FALSE(across > kSlack && down > kSlack)
                << a.name << " overlaps " << b.name << ", " << where;
        }
}

const std::vector<std::string> kSettingsControls = {
    "SliderALL", "SliderMusic", "SliderAmbient", "SliderEffects", "ON",           "HON",
    "FrameCap",  "Lang0",       "Lang1",         "Lang2",         "SettingsClose"};

class PanelsLayout : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(PanelsLayout, TheSettingsPanelInTheFarmAndTheTownKeepsInsideTheMarginAndApart) {
    const ScreenSize& size = GetParam();
    for (int scene : {1, 2}) {
        auto dumps = fftest::RunGameScript(
            "frames 5\ndump\npress SettingsButton\nwait 0.5\ndump\n",
            std::string("settings-layout-") + size.name + std::to_string(scene), Arguments(size, scene));
        ASSERT_EQ(dumps.size(), 2u);
        const std::string where = std::string("scene ") + std::to_string(scene) + " at " + size.name;
        ExpectHeld(dumps[0], size, {"SettingsButton"}, "the HUD with its settings button in " + where);
        ExpectHeld(dumps[1], size, kSettingsControls, "the settings panel in " + where, true);
        EXPECT_EQ(dumps[1]["panels"], nlohmann::json::array({"SettingsPanel"})) << where;
    }
}

// From the middle of the farm along the porch's west side to the bed, then on to the wardrobe's doors.
constexpr const char* kToTheBed =
    "frames 5\nstick -0.966 0.26\nwait 2.9\nstick -0.707 0.707\nwait 0.8\nstick 0 0\nwait 1\n";
constexpr const char* kOnToTheWardrobe = "stick -0.707 0.707\nwait 0.5\nstick 0 0\nwait 1\n";

TEST_P(PanelsLayout, TheSleepButtonAndTheWardrobesDisplayKeepInsideTheMarginAndApart) {
    const ScreenSize& size = GetParam();
    const std::string script = std::string(kToTheBed) +
                               "dump\npress Sleep\nwait 1.5\ndump\npress WakeUp\nwait 0.2\n" +
                               kOnToTheWardrobe + "dump\npress WardrobeButton\nwait 0.5\ndump\n";
    auto dumps =
        fftest::RunGameScript(script, std::string("bedroom-layout-") + size.name, Arguments(size, 1));
    ASSERT_EQ(dumps.size(), 4u);
    const std::string at = std::string(" at ") + size.name;
    ExpectHeld(dumps[0], size, {"Sleep", "Joystick"}, "by the bed" + at);
    ExpectHeld(dumps[1], size, {"WakeUp"}, "asleep" + at);
    EXPECT_EQ(dumps[1]["Bed"]["sleeping"], true);
    ExpectHeld(dumps[2], size, {"WardrobeButton"}, "at the wardrobe" + at);
    ExpectHeld(dumps[3], size, {"WardrobeScroll", "Select", "WardrobeClose"}, "the wardrobe's display" + at);
    EXPECT_EQ(dumps[3]["ui"].size(), 3u) << "the display takes the screen: " << dumps[3]["ui"].dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelsLayout, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
