// A battery that lasts: the long-play toggle caps the frame rate at 30 and the
// choice is a preference that the next run of the app starts with (in every
// scene, the loader's too); and while the loop runs at its low rates, a crop's
// countdown and the wave's countdown keep real time.
#include <gtest/gtest.h>

#include <span>

#include "common/SettingsFace.h"
#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "farming/CropScript.h"
#include "guidance/Settings.h"
#include "tests/GameScript.h"
#include "tests/flow/FlowTestKit.h"
#include "zombies/ZombieSpawner.h"

namespace ff::test {
namespace {

class LongPlayTest : public FlowTest {
   protected:
    nlohmann::json SettingsDump() { return engine::StateDump::Build()["Settings"]; }
    void PressOnThePanel(const std::string& control) {
        Press("SettingsButton");
        Frames(1);
        Press(control);
    }
};

TEST_F(LongPlayTest, TheCapChosenOnThePanelHoldsInTheNextRunUntilItIsTurnedOff) {
    Start(kFarmScene);
    Frames(1);
    ASSERT_FALSE(SettingsDump()["frameCap"].get<bool>()) << "a new player plays at the display's rate";
    PressOnThePanel("FrameCap");
    EXPECT_FLOAT_EQ(engine->pacing.Cap(), SettingsFace::kLongPlayRate);
    EXPECT_EQ(Settings::instance->Cap->sprite, Settings::instance->CapOns);

    NewRun();
    EXPECT_FLOAT_EQ(engine->pacing.Cap(), SettingsFace::kLongPlayRate) << "from the first frame of the run";
    Start(kLoaderScene);
    Frames(1);
    EXPECT_FLOAT_EQ(engine->pacing.Rate(), SettingsFace::kLongPlayRate)
        << "the loader's bar is drawn capped too";

    NewRun();
    Start(kTownScene);
    Frames(1);
    EXPECT_TRUE(SettingsDump()["frameCap"].get<bool>());
    EXPECT_EQ(Settings::instance->Cap->sprite, Settings::instance->CapOns);
    PressOnThePanel("FrameCap");
    EXPECT_EQ(Settings::instance->Cap->sprite, Settings::instance->CapOffs);

    NewRun();
    EXPECT_FLOAT_EQ(engine->pacing.Cap(), 0.0f);
    EXPECT_EQ(engine->preferences.GetInt(kPrefFrameCap, -1), 0);
}

// The game as a player leaves it lying: the farm, whose wave countdown is always
// in view, drops to the ticking rate; the town, where nothing counts down, drops
// further; the stick brings the display's rate back in the frame it is pushed.
TEST(IdleGame, AStillFarmDropsAndTheStickBringsTheRateBack) {
    const std::string still = "wait 3\ndump\nstick 1 0\nframes 1\ndump\nstick 0 0\nwait 3\ndump\n";
    auto farm = fftest::RunGameScript(still, "idle-farm", "--start-scene 1 --pref TutorBitti=1");
    ASSERT_EQ(farm.size(), 3u);
    EXPECT_EQ(farm[0]["frameRate"], engine::FramePacer::kTickingRate);
    EXPECT_EQ(farm[1]["frameRate"], 60.0);
    EXPECT_EQ(farm[2]["frameRate"], engine::FramePacer::kTickingRate);
    auto town = fftest::RunGameScript(still, "idle-town", "--start-scene 2 --pref TutorBitti=1");
    ASSERT_EQ(town.size(), 3u);
    EXPECT_EQ(town[0]["frameRate"], engine::FramePacer::kStillRate);
    EXPECT_EQ(town[1]["frameRate"], 60.0);
    auto capped = fftest::RunGameScript("stick 1 0\nframes 1\ndump\n", "capped-farm",
                                        "--start-scene 1 --pref TutorBitti=1 --pref FrameCap30=1");
    ASSERT_EQ(capped.size(), 1u);
    EXPECT_EQ(capped[0]["frameRate"], SettingsFace::kLongPlayRate);
    EXPECT_EQ(capped[0]["Settings"]["frameCap"], true);
}

// Frames as long as each rate the loop runs at: the timers count the frames'
// real length, so a minute of them is a minute on every clock.
class RealTime : public LongPlayTest, public ::testing::WithParamInterface<float> {};

TEST_P(RealTime, AMinuteOfFramesAtTheRateIsAMinuteOnTheCropsAndTheWavesCountdowns) {
    const float rate = GetParam();
    SaveABareFarm();
    CropData crop;
    crop.cropKodu = 1;  // tomatoes: two minutes from seed to ripeness
    crop.position = {6.0f, 0.0f, 6.0f};
    crop.growTime = 120;
    ASSERT_TRUE(SaveList<CropData>(folder, kFarmScene, std::span<const CropData>(&crop, 1)));
    Start(kFarmScene);
    // Half a second in, so that both readings fall between two whole seconds.
    Frames(fftest::FramesIn(0.5f, 1.0f / rate), 1.0f / rate);
    ASSERT_EQ(WorldRegistry::crops.size(), 1u) << "the saved crop, growing";
    auto* growing = WorldRegistry::crops[0].Get()->GetComponent<CropScript>();
    ASSERT_NE(growing, nullptr);
    const int cropBefore = growing->gosterge, waveBefore = ZombieSpawner::instance->zombieCooldown;

    Frames(fftest::FramesIn(60.0f, 1.0f / rate), 1.0f / rate);
    EXPECT_EQ(cropBefore - growing->gosterge, 60) << rate << " frames a second";
    EXPECT_EQ(waveBefore - ZombieSpawner::instance->zombieCooldown, 60) << rate << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(Rates, RealTime,
                         ::testing::Values(engine::FramePacer::kStillRate, engine::FramePacer::kTickingRate,
                                           SettingsFace::kLongPlayRate, 60.0f),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param)) + "fps";
                         });

}  // namespace
}  // namespace ff::test
