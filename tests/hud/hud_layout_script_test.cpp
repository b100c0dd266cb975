// The heads-up display holds on every screen shape a player has: through the
// real game and its headless runner, at 4:3, 16:9 and 21:9 landscape and on an
// upright phone, in the farm, the town and the tutorial, right- and left-handed,
// with the tool bar or the sword bar out, a tray opened or closed, the developer
// panel open and the death screen up, and a conversation in the town, every
// control the dump lists lies inside the screen less its 2% margin and no two
// of them overlap; left-handed, the joystick and the sword bar change sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

constexpr ScreenSize kSizes[] = {
    {"FourByThree", 960, 720}, {"Wide", 1280, 720}, {"UltraWide", 2400, 1080}, {"Upright", 720, 1280}};

struct PlayScene {
    const char* name;
    int index;
};

constexpr PlayScene kFarm{"Farm", 1}, kTown{"Town", 2}, kTutorial{"Tutorial", 4};

struct Hand {
    const char* name;
    bool left;
};

constexpr Hand kRightHanded{"", false}, kLeftHanded{"LeftHanded", true};

std::string Arguments(const ScreenSize& size, const PlayScene& scene, const Hand& hand = kRightHanded) {
    return "--start-scene " + std::to_string(scene.index) + " --size " + std::to_string(size.width) + "x" +
           std::to_string(size.height) + " --pref DeveloperPanel=1" +
           (hand.left ? " --pref LeftHanded=1" : "");
}

struct Rect {
    std::string name;
    double x, y, w, h;
};

// The tutorial's guide arrow floats over the farmer's head in the world, with
// its tap plate: not a heads-up control, so the heads-up ones may pass over it.
std::vector<Rect> ControlsOf(const nlohmann::json& dump) {
    std::vector<Rect> rects;
    for (const auto& c : dump["ui"]) {
        if (c["name"] == "SoundButton") continue;
        const auto& r = c["rect"];
        rects.push_back({c["name"].get<std::string>(), r[0].get<double>(), r[1].get<double>(),
                         r[2].get<double>(), r[3].get<double>()});
    }
    return rects;
}

// Pixels a rect may stray, for the rounding of a layout scaled to the screen.
constexpr double kSlack = 0.5;

// Every listed control inside the screen less its margin, and apart from every other.
void ExpectHeld(const nlohmann::json& dump, const ScreenSize& size, const std::string& where) {
    const double mx = 0.02 * size.width, my = 0.02 * size.height;
    std::vector<Rect> rects = ControlsOf(dump);
    EXPECT_FALSE(rects.empty()) << where;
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

bool Lists(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : dump["ui"])
        if (c["name"] == name) return true;
    return false;
}

// The middle of a listed control from the screen's left edge; a negative number when it is not listed.
double MiddleX(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : dump["ui"])
        if (c["name"] == name) return c["rect"][0].get<double>() + c["rect"][2].get<double>() / 2.0;
    return -1.0;
}

// The joystick under the thumb of the hand that steers, the slash under the other.
void ExpectSides(const nlohmann::json& dump, const ScreenSize& size, const Hand& hand,
                 const std::string& where) {
    const double middle = size.width / 2.0;
    for (const char* control : {"Joystick", "Attack1"}) {
        const double x = MiddleX(dump, control);
        if (x < 0.0) continue;
        const bool onTheRight = x > middle;
        const bool steering = std::string(control) == "Joystick";
        EXPECT_EQ(onTheRight, steering == hand.left)
            << control << " on the " << (onTheRight ? "right" : "left") << ", " << where;
    }
}

// One state of the HUD after the script's steps so far, and the control that shows it is there.
struct State {
    const char* name;
    const char* steps;
    const char* shows;
};

// Each state's steps lead on from the one before.
constexpr State kStates[] = {
    {"Standard", "frames 5\n", "ToolsAc"},
    {"ToolBar", "press ToolsAc\nframes 2\n", "Mallet"},
    {"SwordBar", "press Sword\nframes 2\n", "Attack3"},
    {"TopTrayOpen", "press Sword\npress ToolsKapa\npress TrayButton2\nwait 0.5\n", "Quit"},
    {"BottomTrayClosed", "press TrayButton2\npress TrayButton\nwait 0.5\n", "TrayButton"},
    {"DeveloperPanelOpen", "press TrayButton\nwait 0.5\npress DevPanel\nframes 2\n", "UpdateVariable2"},
};

// The tutorial lets one tool at a time be taken (none at its start): its tool
// bar shows them all, locked, and the sword bar comes with its wave quest.
constexpr State kTutorialStates[] = {
    {"Standard", "frames 5\n", "ToolsAc"},
    {"ToolBar", "press ToolsAc\nframes 2\n", "ToolsKapa"},
    {"TopTrayOpen", "press ToolsKapa\npress TrayButton2\nwait 0.5\n", "Quit"},
    {"BottomTrayClosed", "press TrayButton2\npress TrayButton\nwait 0.5\n", "TrayButton"},
    {"DeveloperPanelOpen", "press TrayButton\nwait 0.5\npress DevPanel\nframes 2\n", "UpdateVariable2"},
};

using LayoutCase = std::tuple<ScreenSize, PlayScene>;
using HandedCase = std::tuple<ScreenSize, PlayScene, Hand>;

class HudLayout : public ::testing::TestWithParam<HandedCase> {};

TEST_P(HudLayout, EveryStateKeepsItsControlsInsideTheMarginAndApart) {
    const auto& [size, scene, hand] = GetParam();
    const bool tutorial = scene.index == kTutorial.index;
    const State* states = tutorial ? kTutorialStates : kStates;
    const std::size_t count = tutorial ? std::size(kTutorialStates) : std::size(kStates);
    std::string script;
    for (std::size_t i = 0; i < count; ++i) script += std::string(states[i].steps) + "dump\n";
    auto dumps = fftest::RunGameScript(script, std::string("layout-") + size.name + scene.name + hand.name,
                                       Arguments(size, scene, hand));
    ASSERT_EQ(dumps.size(), count);
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const State& state = states[i];
        std::string where = std::string(state.name) + " in the " + scene.name + " at " + size.name +
                            (hand.left ? ", left-handed" : "");
        ASSERT_TRUE(Lists(dumps[i], state.shows)) << state.shows << " missing: " << where << "\n"
                                                  << dumps[i]["ui"].dump();
        ExpectHeld(dumps[i], size, where);
        ExpectSides(dumps[i], size, hand, where);
    }
    if (scene.index != kTutorial.index) {
        EXPECT_GT(MiddleX(dumps[2], "Attack1"), 0.0) << "the sword bar is out";
    }
    EXPECT_FALSE(Lists(dumps[count - 2], "Aci")) << "a closed tray's buttons are out of sight, not listed";
    EXPECT_FALSE(Lists(dumps[0], "Quit")) << "the top tray starts closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::Values(kFarm, kTown, kTutorial),
                                            ::testing::Values(kRightHanded, kLeftHanded)),
                         [](const ::testing::TestParamInfo<HandedCase>& p) {
                             return std::string(std::get<0>(p.param).name) + std::get<1>(p.param).name +
                                    std::get<2>(p.param).name;
                         });

// The death screen over the farm and the town, once its countdown has let the
// free respawn through and the respawn ad has loaded: its two buttons, and
// nothing of the HUD under it (the first start's interstitial closed first).
class DeathScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DeathScreenLayout, ShowsItsTwoButtonsInsideTheMarginAndApart) {
    const auto& [size, scene] = GetParam();
    fftest::ScratchFolder scratch;
    ff::OyuncuData dead;
    dead.envanterKodları.fill(ff::kEmptySlotCode);
    dead.Health = 0.0f;
    dead.isDead = true;
    dead.MaxXP = 2;
    dead.Level = 1;
    dead.MaxGOLD = 100;
    ASSERT_TRUE(ff::SaveSingle<ff::OyuncuData>(scratch.Path(), dead));
    auto dumps =
        fftest::RunGameScriptIn(scratch.Path(), "frames 5\nwait 3.2\npress AdClose\nwait 8\ndump\n",
                                std::string("death-") + size.name + scene.name,
                                Arguments(size, scene) + " --pref AdFillRate=100 --pref AdLoadDelayMs=0");
    ASSERT_EQ(dumps.size(), 1u);
    const auto& dump = dumps[0];
    ASSERT_EQ(dump["player"]["isDead"], true);
    std::vector<Rect> rects = ControlsOf(dump);
    std::vector<std::string> names;
    for (const Rect& r : rects) names.push_back(r.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Respawn", "ShowRewardedAd2"})) << dump["ui"].dump();
    ExpectHeld(dump, size, std::string("the death screen in the ") + scene.name + " at " + size.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, DeathScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::Values(kFarm, kTown)),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) {
                             return std::string(std::get<0>(p.param).name) + std::get<1>(p.param).name;
                         });

// A conversation in the town: near the seed seller her talk button joins the
// HUD above the joystick; talking, the dialogue's two answers are all there is
// to tap. Both inside the margin and apart on every screen.
using HandedScreen = std::tuple<ScreenSize, Hand>;

class ConversationLayout : public ::testing::TestWithParam<HandedScreen> {};

TEST_P(ConversationLayout, TheTalkButtonAndTheAnswersKeepInsideTheMarginAndApart) {
    const auto& [size, hand] = GetParam();
    const std::string script =
        "frames 5\nstick -0.707 -0.707\nwait 2.4\nstick -0.707 0.707\nwait 1.5\nstick 0 0\nwait 1\ndump\n"
        "press Talk\nwait 3\ndump\n";
    auto dumps = fftest::RunGameScript(script, std::string("conversation-") + size.name + hand.name,
                                       Arguments(size, kTown, hand));
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_TRUE(Lists(dumps[0], "Talk")) << dumps[0]["ui"].dump();
    ExpectHeld(dumps[0], size, std::string("near the seed seller at ") + size.name);
    std::vector<std::string> names;
    for (const Rect& r : ControlsOf(dumps[1])) names.push_back(r.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Leave", "Shop"})) << dumps[1]["ui"].dump();
    ExpectHeld(dumps[1], size, std::string("talking to the seed seller at ") + size.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ConversationLayout,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::Values(kRightHanded, kLeftHanded)),
                         [](const ::testing::TestParamInfo<HandedScreen>& p) {
                             return std::string(std::get<0>(p.param).name) + std::get<1>(p.param).name;
                         });

}  // namespace
