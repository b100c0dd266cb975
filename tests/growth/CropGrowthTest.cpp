// A crop's growth: the four stages on their timer, the countdown on its
// panel, a crop restored with the time away taken off, and its place in the
// world registry.
#include <algorithm>

#include "GrowthTestKit.h"

namespace ff::test {
namespace {

// ---- a new crop ------------------------------------------------------------------------

struct Moment {
    float seconds;  // since the crop's first frame
    int stage;
    const char* countdown;
};

TEST_F(GrowthTest, ANewCropStepsEveryTenSecondsToRipeAtThirtyWithItsCountdownFromTheFirstFrame) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    const Moment moments[] = {
        {fftest::kFrame, 0, "00:00:29"},  // the first frame's time is already counted
        {9.9f, 0, "00:00:20"},
        {10.1f, 1, "00:00:19"},
        {19.9f, 1, "00:00:10"},
        {20.1f, 2, "00:00:09"},
        {29.9f, 2, "00:00:00"},
        {30.1f, 3, "00:00"},
        {45.0f, 3, "00:00"},
    };
    for (const Moment& m : moments) {
        RunTo(m.seconds);
        EXPECT_EQ(crop.currentStage, m.stage) << "at " << m.seconds << " s";
        EXPECT_EQ(ShownStage(crop.State), m.stage) << "at " << m.seconds << " s";
        EXPECT_EQ(Shown(crop.Sure), m.countdown) << "at " << m.seconds << " s";
    }
    EXPECT_EQ(crop.gosterge, 0);
    EXPECT_EQ(TimersOf(crop), 0) << "a ripe crop runs one more step, then nothing";
}

TEST_F(GrowthTest, TheSliderShowsTheStagesDoneAndTheShareOfTheRunningStepInThirds) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    for (auto [seconds, fill] :
         {std::pair{5.0f, 1.0f / 6.0f}, {15.0f, 0.5f}, {25.0f, 5.0f / 6.0f}, {40.0f, 1.0f}}) {
        RunTo(seconds);
        ASSERT_TRUE(crop.ProgressSlider);
        EXPECT_NEAR(crop.ProgressSlider->Value(), fill, 0.01f) << "at " << seconds << " s";
    }
}

TEST_F(GrowthTest, ACropRunsOnTheScaledFrameTime) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    engine.time.timeScale = 2.0f;
    RunTo(5.1f);
    EXPECT_EQ(crop.currentStage, 1) << "ten game seconds in five";
    engine.time.timeScale = 0.0f;
    RunTo(60.0f);
    EXPECT_EQ(crop.currentStage, 1) << "a stopped game grows nothing";
}

struct CountdownCase {
    const char* name;
    int growTime;
    const char* firstFrame;
    friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
};

class CountdownTextTest : public GrowthTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTextTest, ReadsHoursMinutesAndSecondsOfAtLeastTwoDigitsEach) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = GetParam().growTime});
    FirstFrame();
    EXPECT_EQ(Shown(crop.Sure), GetParam().firstFrame);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CountdownTextTest,
                         ::testing::Values(CountdownCase{"AnHourTwoMinutesFiveSeconds", 3726, "01:02:05"},
                                           CountdownCase{"AHundredHours", 100 * 3600 + 1, "100:00:00"},
                                           CountdownCase{"NoTimeAtAll", 0, "00:00"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GrowthTest, AMatureCropIsRipeFromItsFirstFrameWithNoTimeLeft) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    crop.mature = true;
    FirstFrame();
    EXPECT_EQ(crop.currentStage, 3);
    EXPECT_EQ(ShownStage(crop.State), 3);
    EXPECT_EQ(crop.growTime, 0);
    EXPECT_EQ(Shown(crop.Sure), "00:00");
}

// ---- a restored crop ---------------------------------------------------------------------

struct RestoredCrop {
    const char* name;
    int saved;       // seconds left when saved
    int away;        // offline seconds
    int left;        // growTime once the time away is off
    int firstStage;  // after the first frame
    float nextStep;  // seconds to the next stage; 0: none before ripe
    float ripe;      // seconds to ripe; 0: at once
    friend void PrintTo(const RestoredCrop& c, std::ostream* os) { *os << c.name; }
};

class RestoredCropTest : public GrowthTest, public ::testing::WithParamInterface<RestoredCrop> {};

TEST_P(RestoredCropTest, ResumesAtTheStageItsTimeLeftImpliesAndRipensWhenThatTimeIsOver) {
    const RestoredCrop& c = GetParam();
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    Restore(crop, 0, c.saved, c.away);
    FirstFrame();
    EXPECT_EQ(crop.offlineTime, std::max(0, c.away)) << "the time away it took off";
    EXPECT_EQ(crop.growTime, c.left);
    EXPECT_EQ(crop.currentStage, c.firstStage);
    EXPECT_EQ(ShownStage(crop.State), c.firstStage);
    if (c.nextStep > 0.0f) {
        RunTo(c.nextStep - 0.1f);
        EXPECT_EQ(crop.currentStage, c.firstStage) << "just before its next stage";
        RunTo(c.nextStep + 0.1f);
        EXPECT_EQ(crop.currentStage, c.firstStage + 1) << "just after";
    }
    // Ripe no later than the countdown's end, which runs the whole time left.
    const float countdownEnd = static_cast<float>(c.left);
    if (c.ripe > 0.0f) {
        RunTo(c.ripe - 0.1f);
        EXPECT_LT(crop.currentStage, 3) << "just before ripe";
    }
    if (c.ripe < countdownEnd) {
        RunTo(c.ripe + 0.1f);
        EXPECT_EQ(crop.currentStage, 3) << "ripe before the countdown ends";
    }
    if (countdownEnd > 0.0f) {
        RunTo(countdownEnd - 0.1f);
        EXPECT_EQ(Shown(crop.Sure), "00:00:00") << "in the countdown's last second";
    }
    RunTo(std::max(c.ripe, countdownEnd) + 0.1f);
    EXPECT_EQ(crop.currentStage, 3);
    EXPECT_EQ(ShownStage(crop.State), 3);
    EXPECT_EQ(Shown(crop.Sure), "00:00");
    ASSERT_TRUE(crop.ProgressSlider);
    EXPECT_NEAR(crop.ProgressSlider->Value(), 1.0f, 0.01f) << "a ripe crop shows a full bar";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RestoredCropTest,
    ::testing::Values(
        // 30 − 18 = 12 s grown: stage 1, and 8 s of its step are left.
        RestoredCrop{"TwentyFiveLeftAndSevenAway", 25, 7, 18, 1, 8.0f, 18.0f},
        // 20 mod 10 = 0: stage 2 in the first frame, ripe 10 s on, the countdown still at 20.
        RestoredCrop{"ExactlyTwentyLeft", 20, 0, 20, 2, 0.0f, 10.0f},
        RestoredCrop{"AwayLongerThanLeft", 25, 3600, 0, 3, 0.0f, 0.0f},
        // The clock was set back 7 s: nothing is taken off, nothing added.
        RestoredCrop{"ClockSetBack", 25, -7, 25, 0, 5.0f, 25.0f},
        // A record with more time than a whole growth (a damaged file) grows from the start.
        RestoredCrop{"MoreThanAWholeGrowthLeft", 95, 0, 30, 1, 10.0f, 20.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the world registry ---------------------------------------------------------------

TEST_F(GrowthTest, ACropJoinsTheRegistryOnceHoweverOftenItIsShownAndLeavesWhenDestroyed) {
    CropScript& crop = NewCrop();
    FirstFrame();
    engine::GameObject& object = crop.gameObject();
    object.SetActive(false);
    object.SetActive(true);
    ASSERT_EQ(WorldRegistry::crops.size(), 1u);
    EXPECT_EQ(WorldRegistry::crops[0], object.Handle());
    engine.world.Destroy(object);
    RunTo(1.0f);
    EXPECT_TRUE(WorldRegistry::crops.empty());
}

TEST_F(GrowthTest, AStarterCropGrowsLikeAnyOtherButNeverJoinsTheRegistry) {
    CropScript& crop = NewCrop({.cropBetween = 10, .cropGrowTime = 30});
    crop.isStarter = true;  // as the scene marks its own field, once the crop is made
    RunTo(10.1f);
    EXPECT_EQ(crop.currentStage, 1);
    EXPECT_TRUE(WorldRegistry::crops.empty());
    crop.gameObject().SetActive(false);
    crop.gameObject().SetActive(true);
    EXPECT_TRUE(WorldRegistry::crops.empty()) << "not when shown again either";
}

}  // namespace
}  // namespace ff::test
