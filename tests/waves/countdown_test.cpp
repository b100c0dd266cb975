// The wave countdown: how it reads, the chains while it runs, and the wave at its end.
#include <gtest/gtest.h>

#include "tests/waves/WaveTestKit.h"

namespace ff::test {
namespace {

// The formatter is tested alone against a table of seconds and texts, while the other tests run a
// whole scene and read the spawner's fields after stepping it. They set sceneIndex and
// firstCountdown before Begin(), which uses both while it registers, builds and starts the scene.
// In those tests Shown(...) is the fixture's method, not this struct, because class scope is
// searched before the namespace.
struct Shown {
    int seconds;
    const char* text;
};

class CountdownText : public ::testing::TestWithParam<Shown> {};

TEST_P(CountdownText, ReadsMinutesAndSecondsWithoutTheHour) {
    char out[16];
    int length = FormatWaveCountdown(GetParam().seconds, out, sizeof out);
    // Builds the string from the returned length, so a wrong length fails the test as surely as a
    // wrong digit.
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(length)), GetParam().text);
}

// 3725 s is 1 h 2 min 5 s and reads 02:05, so a full hour reads the same as zero.
INSTANTIATE_TEST_SUITE_P(Seconds, CountdownText,
                         ::testing::Values(Shown{3725, "02:05"}, Shown{600, "10:00"}, Shown{599, "09:59"},
                                           Shown{59, "00:59"}, Shown{3600, "00:00"}, Shown{0, "00:00"}),
                         [](const auto& c) { return "S" + std::to_string(c.param.seconds); });

TEST_F(WaveTest, CountsDownWholeSecondsUnderTheChains) {
    firstCountdown = 3725;
    Begin();
    // The first frame already takes off one second: 3725 becomes 3724, which is 62 min 4 s and
    // reads 02:04.
    Frames(1);
    EXPECT_EQ(Spawner().zombieCooldown, 3724);
    EXPECT_EQ(Spawner().Sure->text, "02:04");
    Seconds(2.0f);
    EXPECT_EQ(Spawner().zombieCooldown, 3722);
    EXPECT_EQ(Spawner().Sure->text, "02:02");
    EXPECT_TRUE(Shown(Spawner().Chains));
    EXPECT_FALSE(Shown(Spawner().ZombieCanvas));
}

TEST_F(WaveTest, TheFarmsCountdownEndsInAWaveAndStartsTheNextTenMinutes) {
    firstCountdown = 2;
    Begin();
    Seconds(1.5f);
    EXPECT_EQ(Zombies(), 0u);
    Seconds(1.0f);
    EXPECT_EQ(Zombies(), 5u);
    EXPECT_TRUE(Spawner().waveAktif);
    EXPECT_TRUE(Shown(Spawner().Chains));
    // The next countdown has begun to run by now, so a small range is accepted instead of exactly
    // 600.
    EXPECT_GE(Spawner().zombieCooldown, 598);
    EXPECT_LE(Spawner().zombieCooldown, 600);
    EXPECT_EQ(Counter(), "5/5");
    EXPECT_FLOAT_EQ(Spawner().ZombieSlider->Value(), 1.0f);
}

TEST_F(WaveTest, OutsideTheFarmTheCountdownOnlyTakesOffTheChains) {
    sceneIndex = kTownScene;
    firstCountdown = 1;
    Begin();
    Seconds(2.0f);
    EXPECT_FALSE(Shown(Spawner().Chains));
    EXPECT_EQ(Zombies(), 0u);
    EXPECT_FALSE(Spawner().waveAktif);
    EXPECT_EQ(Spawner().zombieCooldown, 0);
}

TEST_F(WaveTest, TheTutorialsCountdownSendsNoWave) {
    sceneIndex = kTutorialScene;
    firstCountdown = 1;
    Begin();
    Seconds(2.0f);
    EXPECT_FALSE(Shown(Spawner().Chains));
    EXPECT_EQ(Zombies(), 0u);
}

// The tutorial's wave comes while the scene's own countdown runs; the time
// shown is the new wave's, never the old countdown's in turns.
TEST_F(WaveTest, AWaveStartedEarlyReplacesTheRunningCountdown) {
    sceneIndex = kTutorialScene;
    firstCountdown = 300;
    Begin();
    Seconds(1.0f);
    Spawner().ZombieSpawnla();
    // Looks at every frame, since two countdowns writing in turns could show the right number at
    // any single moment. The old one would be below 300.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_GE(Spawner().zombieCooldown, 598) << "frame " << i;
    }
}

}  // namespace
}  // namespace ff::test
