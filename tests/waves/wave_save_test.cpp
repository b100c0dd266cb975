// The seconds to the next wave go with the player's place into the save and
// come back with it, so the countdown goes on where it was left.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/SaveSystem.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/hud/HudGame.h"
#include "zombies/ZombieSpawner.h"

namespace ff::test {
namespace {

class WaveSave : public HudGame, public ::testing::Test {
   protected:
    void SetUp() override { MakeGame(false); }
    std::optional<PlayerPosData> Saved() { return LoadSingle<PlayerPosData>(scratch.Path()).record; }
};

TEST_F(WaveSave, AFirstSaveWritesTheRunningCountdown) {
    ShowScene({1280, 720}, kFarmScene);
    fftest::StepSeconds(*engine, 3.0f);
    SaveSystem::instance->SavePlayerPos();
    std::optional<PlayerPosData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_GT(saved->zombieTimer, 0);
    EXPECT_EQ(saved->zombieTimer, ZombieSpawner::instance->zombieCooldown);
}

TEST_F(WaveSave, TheSavedCountdownGoesOnAfterLoading) {
    ShowScene({1280, 720}, kFarmScene);
    SaveSystem::instance->OyuncuSave();
    PlayerPosData pos = *Saved();
    pos.zombieTimer = 42;
    ASSERT_TRUE(SaveSingle<PlayerPosData>(scratch.Path(), pos));
    engine.reset();
    MakeGame(false);
    ShowScene({1280, 720}, kFarmScene);
    EXPECT_LE(ZombieSpawner::instance->zombieCooldown, 42);
    EXPECT_GE(ZombieSpawner::instance->zombieCooldown, 41);
}

// A player file without a place record (an older save) keeps the scene's
// first countdown rather than a zero that would send a wave at once.
TEST_F(WaveSave, WithoutAPlaceRecordTheScenesCountdownRuns) {
    ShowScene({1280, 720}, kFarmScene);
    SaveSystem::instance->SavePlayer();
    engine.reset();
    MakeGame(false);
    ShowScene({1280, 720}, kFarmScene);
    EXPECT_GT(ZombieSpawner::instance->zombieCooldown, 590);
    EXPECT_FALSE(ZombieSpawner::instance->waveAktif);
}

// A farm the game saved itself, with its wave countdown set to `seconds`.
bool SaveAFarmWithAWaveIn(const std::string& data, int seconds) {
    fftest::RunGameScriptIn(data, "frames 5\n", "wave-first", "--start-scene 1");
    std::optional<PlayerPosData> pos = LoadSingle<PlayerPosData>(data).record;
    if (!pos) return false;
    pos->zombieTimer = seconds;
    return SaveSingle<PlayerPosData>(data, pos);
}

TEST(WaveEndToEnd, AFarmSavedFiveSecondsBeforeAWaveMeetsItsWave) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "data";
    ASSERT_TRUE(SaveAFarmWithAWaveIn(data, 5));
    std::vector<nlohmann::json> dumps =
        fftest::RunGameScriptIn(data, "wait 1\ndump\nwait 5\ndump\n", "wave-second", "--start-scene 1");
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& before = dumps[0]["ZombieSpawner"];
    EXPECT_LE(before["zombieCooldown"].get<int>(), 4);
    EXPECT_FALSE(before["waveAktif"].get<bool>());
    const nlohmann::json& after = dumps[1]["ZombieSpawner"];
    EXPECT_TRUE(after["waveAktif"].get<bool>());
    EXPECT_EQ(after["maxZombies"], 5);
    EXPECT_EQ(after["ZombieText"], "5/5");
    EXPECT_GE(after["zombieCooldown"].get<int>(), 595);
}

// The farm's gate is shut: a wave must rise inside the fence and reach the
// farmer in the middle, not stand at the fence for the whole wave.
TEST(WaveEndToEnd, TheFarmsWaveGetsToTheFarmer) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "data";
    ASSERT_TRUE(SaveAFarmWithAWaveIn(data, 2));
    std::vector<nlohmann::json> dumps =
        fftest::RunGameScriptIn(data, "wait 25\ndump\n", "wave-reach-second", "--start-scene 1");
    ASSERT_EQ(dumps.size(), 1u);
    const nlohmann::json& zombies = dumps[0]["zombies"];
    ASSERT_EQ(zombies.size(), 5u);
    const nlohmann::json& farmer = dumps[0]["player"]["position"];
    for (const nlohmann::json& zombie : zombies) {
        const float dx = zombie["position"][0].get<float>() - farmer[0].get<float>();
        const float dz = zombie["position"][2].get<float>() - farmer[2].get<float>();
        EXPECT_LT(std::hypot(dx, dz), 6.0f) << zombie.dump();
    }
}

}  // namespace
}  // namespace ff::test
