// A wave: who comes where with what health, the counter and its bar, the
// music, the end of a wave, and zombies loaded with the farm resuming theirs.
#include <gtest/gtest.h>

#include "player/HealthScript.h"
#include "tests/waves/WaveTestKit.h"
#include "zombies/ZombieScript.h"

namespace ff::test {
namespace {

// Each test starts a scene, lets it run for two frames in most cases, and then calls the spawner
// directly instead of waiting for the countdown. ZombieSpawnla() adds zombies to
// WorldRegistry::zombiler and raises the wave's total; the counter, bar, canvases and music are
// then read as that list shrinks. Destroyed zombies leave only at the end of a frame, so a frame
// must be stepped before an effect of their going is checked.
struct LevelHealth {
    int level;
    float health;
};

class WaveHealth : public WaveTest, public ::testing::WithParamInterface<LevelHealth> {};

TEST_P(WaveHealth, FiveZombiesComeAtTheSpawnPointsWithHealthByLevel) {
    Begin();
    Frames(2);
    // The level must be set before the wave starts, because the zombies get their health as they
    // come: 30 for each level, so level 4 gives 120 and level 25 gives 750.
    XP::instance->currentLevel = GetParam().level;
    Spawner().ZombieSpawnla();
    ASSERT_EQ(Zombies(), 5u);
    // No frame has run since the wave came, so each zombie must still stand exactly on the spawn
    // point with its own index.
    for (std::size_t i = 0; i < 5; ++i) {
        engine::GameObject* zombie = WorldRegistry::zombiler[i].Get();
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->transform().Position(), Spawner().Spawnerlar[i].Get()->transform().Position());
        auto* health = zombie->GetComponent<ZombieScript>();
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->maxHealth, GetParam().health);
        EXPECT_FLOAT_EQ(health->health, GetParam().health);
    }
    EXPECT_EQ(Spawner().maxZombies, 5);
    EXPECT_TRUE(Shown(Spawner().ZombieCanvas));
    EXPECT_TRUE(Shown(Spawner().OkCanvas));
    EXPECT_TRUE(Spawner().zombieGosterildiMi);  // the camera tours the new zombies
}

INSTANTIATE_TEST_SUITE_P(Levels, WaveHealth,
                         ::testing::Values(LevelHealth{1, 30.0f}, LevelHealth{4, 120.0f},
                                           LevelHealth{25, 750.0f}),
                         [](const auto& c) { return "Level" + std::to_string(c.param.level); });

// The gate is shut, so a zombie that rose beyond the fence (24 m out) would
// stand at it for the whole wave.
TEST_F(WaveTest, TheSpawnPointsStandInsideTheFarmsFence) {
    Begin();
    ASSERT_GE(Spawner().Spawnerlar.size(), 5u);
    for (engine::ObjectHandle point : Spawner().Spawnerlar) {
        glm::vec3 at = point.Get()->transform().Position();
        // The larger of |x| and |z| measures how far out a point lies in a square field: (20, 5)
        // counts as 20 and passes both limits.
        EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), 23.0f);
        EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), 15.0f);  // still away from the farmer's field
    }
}

// Three of five are destroyed, leaving 2/5. The second wave adds five to both numbers, giving 7/10
// and a bar at 0.7, so a new wave extends the running total instead of replacing it.
TEST_F(WaveTest, ASecondWaveWhileTwoAreLeftCountsSevenOfTen) {
    Begin();
    Frames(2);
    Spawner().ZombieSpawnla();
    for (int i = 0; i < 3; ++i) engine.world.Destroy(WorldRegistry::zombiler[static_cast<std::size_t>(i)]);
    Frames(1);
    EXPECT_EQ(Counter(), "2/5");
    Spawner().ZombieSpawnla();
    EXPECT_EQ(Counter(), "7/10");
    EXPECT_FLOAT_EQ(Spawner().ZombieSlider->Value(), 0.7f);
}

TEST_F(WaveTest, TheLastZombieEndsTheWave) {
    Begin();
    Frames(2);
    Spawner().ZombieSpawnla();
    Seconds(5.0f);
    // Loops over a copy, so zombies leaving the registry cannot disturb the iteration.
    for (engine::ObjectHandle zombie : std::vector(WorldRegistry::zombiler)) engine.world.Destroy(zombie);
    Frames(1);
    EXPECT_FALSE(Spawner().waveAktif);
    EXPECT_EQ(Spawner().maxZombies, 0);
    EXPECT_FALSE(Shown(Spawner().ZombieCanvas));
    EXPECT_FALSE(Shown(Spawner().OkCanvas));
    EXPECT_EQ(Counter(), "0/5");  // written before the wave's total is reset
}

// The wave's flag drops inside the call, while the counter, bar and canvas follow one frame later,
// when the zombies are really gone.
TEST_F(WaveTest, KillAllLeavesNoZombieAndEndsTheWave) {
    Begin();
    Frames(2);
    Spawner().ZombieSpawnla();
    Spawner().KillAllZombies();
    EXPECT_FALSE(Spawner().waveAktif);
    EXPECT_EQ(Counter(), "5/5");  // destruction comes at the end of the frame
    Frames(1);
    EXPECT_EQ(Zombies(), 0u);
    EXPECT_FALSE(Shown(Spawner().ZombieCanvas));
    EXPECT_FLOAT_EQ(Spawner().ZombieSlider->Value(), 0.0f);
}

TEST_F(WaveTest, TheBattleMusicFadesInAndTheFarmMusicComesBack) {
    Begin();
    Frames(2);
    // A level other than full shows that the fade returns to the earlier volume and not simply to
    // 1.
    Music().SetVolume(0.8f);
    Spawner().ZombieSpawnla();
    Seconds(0.5f);
    EXPECT_GT(Music().Volume(), 0.0f);  // fading out over 1 s
    EXPECT_LT(Music().Volume(), 0.8f);
    Seconds(1.0f);
    EXPECT_EQ(Music().clip, Sounds::instance->SavasMusic);
    // At 1.5 s the clip has already changed but the volume is still at zero, so the fade in does
    // not begin at the very moment the fade out ends.
    EXPECT_NEAR(Music().Volume(), 0.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_LT(Music().Volume(), 0.8f);  // coming back in over 2 s
    Seconds(2.0f);
    EXPECT_NEAR(Music().Volume(), 0.8f, 1e-4f);
    for (engine::ObjectHandle zombie : std::vector(WorldRegistry::zombiler)) engine.world.Destroy(zombie);
    Seconds(1.5f);
    EXPECT_EQ(Music().clip, Sounds::instance->AnaMusic);
    Seconds(3.0f);
    EXPECT_NEAR(Music().Volume(), 0.8f, 1e-4f);
}

// Killing all at once asks for the farm music twice (the button, then the
// last zombie); the music must still come back at its level.
TEST_F(WaveTest, ASwitchDuringAFadeKeepsTheVolumeFromBeforeIt) {
    Begin();
    Frames(2);
    Music().SetVolume(0.8f);
    Spawner().ZombieSpawnla();
    Seconds(0.5f);
    // The volume is part of the way down here. A second switch that took this value as its goal
    // would bring the music back too quiet.
    Spawner().KillAllZombies();
    Seconds(6.0f);
    EXPECT_FALSE(Spawner().MusicSwitching());
    EXPECT_EQ(Music().clip, Sounds::instance->AnaMusic);
    EXPECT_NEAR(Music().Volume(), 0.8f, 1e-4f);
}

// Nothing happens at 0.4 s, and at 0.6 s the wave is on. Its total is the number of zombies
// loaded, 3, and not the five of a fresh wave.
TEST_F(WaveTest, LoadedZombiesResumeTheirWaveHalfASecondIn) {
    loadedZombies = 3;
    Begin();
    Seconds(0.4f);
    EXPECT_FALSE(Spawner().waveAktif);
    Seconds(0.2f);
    EXPECT_TRUE(Spawner().waveAktif);
    EXPECT_EQ(Spawner().maxZombies, 3);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_TRUE(Shown(Spawner().ZombieCanvas));
    EXPECT_TRUE(Shown(Spawner().OkCanvas));
}

TEST_F(WaveTest, ZombiesOutsideTheFarmResumeNoWave) {
    sceneIndex = kTownScene;
    loadedZombies = 2;
    Begin();
    Seconds(1.0f);
    EXPECT_FALSE(Spawner().waveAktif);
    EXPECT_FALSE(Shown(Spawner().ZombieCanvas));
}

TEST_F(WaveTest, OutsideTheFarmAndTheTutorialTheCounterIsLeftAlone) {
    sceneIndex = kTownScene;
    Begin();
    Frames(2);
    Spawner().ZombieText->text = "untouched";
    // A total of 5 with no zombies is what ends a wave and resets the total on the farm, so its
    // staying at 5 shows that the update did nothing here.
    Spawner().maxZombies = 5;
    Spawner().ZombieTextGuncelle();
    EXPECT_EQ(Counter(), "untouched");
    EXPECT_EQ(Spawner().maxZombies, 5);
}

TEST_F(WaveTest, TheTutorialsWaveEndIsQuestProgress) {
    // Begin() adds the Tutorial component only under this scene index, and Tutorial::instance is
    // read below.
    sceneIndex = kTutorialScene;
    Begin();
    Frames(2);
    Spawner().ZombieSpawnla();
    EXPECT_EQ(Counter(), "5/5");
    Spawner().KillAllZombies();
    Frames(1);
    EXPECT_FLOAT_EQ(Tutorial::instance->GorevProgressi, 1.0f);
    EXPECT_FALSE(Shown(Spawner().ZombieCanvas));
}

// Each press flips the flag, and the press that ends the tour must also give the target back to
// the farmer.
TEST_F(WaveTest, TheCameraButtonTogglesTheTour) {
    Begin();
    Frames(2);
    ASSERT_TRUE(Spawner().a);
    Spawner().ZombiCamButton();
    EXPECT_TRUE(Spawner().zombieGosterildiMi);
    Spawner().ZombiCamButton();
    EXPECT_FALSE(Spawner().zombieGosterildiMi);
    EXPECT_EQ(Spawner().a->target, PlayerController::Oyuncu);
}

}  // namespace
}  // namespace ff::test
