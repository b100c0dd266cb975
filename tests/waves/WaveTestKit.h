// A small farm for the wave tests: the tiny field scene with the waves added,
// under the build index a test names (the farm, the town or the tutorial),
// with a first countdown of the test's choosing and any zombies "loaded" with it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "common/Sounds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "scenes/WaveScene.h"
#include "scenes/ZombieScene.h"
#include "tests/fields/FieldTestKit.h"
#include "zombies/ZombiSesKontrolcusu.h"
#include "zombies/ZombieSpawner.h"

namespace ff::test {

class WaveTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    int sceneIndex = kFarmScene;
    int firstCountdown = 600;
    int loadedZombies = 0;

    // Starts the scene; call from a test after choosing the fields above.
    void Begin() {
        ASSERT_TRUE(Content().loaded);
        engine.audio.AddClip({"SavasMusic", 44100, {}, 30.0f});
        engine.audio.AddClip({"AnaMusic", 44100, {}, 30.0f});
        engine.scenes.Register(
            sceneIndex, TinyFieldScene([this](engine::World& world, PlayingScene& scene) {
                BuildSounds(world);
                if (sceneIndex == kTutorialScene) scene.scripts->AddComponent<Tutorial>();
                AddWaves(world, scene);
                world.Find("ZombieSpawner")->GetComponent<ZombieSpawner>()->zombieCooldown = firstCountdown;
                for (int i = 0; i < loadedZombies; ++i)
                    world.Instantiate(ZombieTemplate(), {3.0f * i, 0.0f, 5.0f}, {1, 0, 0, 0});
            }));
        ASSERT_TRUE(engine.Start(sceneIndex));
    }

    ZombieSpawner& Spawner() { return *ZombieSpawner::instance; }
    engine::AudioSource& Music() { return *Sounds::instance->Music; }
    bool Shown(engine::ObjectHandle object) { return object.Get() && object.Get()->ActiveInHierarchy(); }
    std::size_t Zombies() { return WorldRegistry::zombiler.size(); }
    const std::string& Counter() { return Spawner().ZombieText->text; }

    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
};

}  // namespace ff::test
