// A wave on a full farm, headless: 10, 50 or 100 zombies chasing among 1,000
// crops, 100 trees and 50 buildings (made too tough to fall, so the farm stays
// full), with the zombies' bodies kept off the crops' tap boxes or not.
// Reports the frame time and the heap allocations per frame once the chase
// runs (targeting, the crowd, the physics of bodies and reaches).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "player/HealthScript.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/SaveSystem.h"
#include "scenes/ZombieScene.h"
#include "zombies/ZombieScript.h"
#include "zombies/ZombieSpawner.h"

namespace {

bool ContentLoaded() {
    static bool loaded = [] {
        std::string error;
        bool ok = ff::LoadGameContent(std::string(FF_SOURCE_DIR) + "/assets", error);
        if (!ok) std::fprintf(stderr, "zombie_bench: %s\n", error.c_str());
        return ok;
    }();
    return loaded;
}

glm::quat None() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

// The farm inside its fence: a 32 x 32 field of potatoes in the middle, the
// buildings in two rows beside it, the trees along the fence.
void FillTheFarm(engine::World& world, ff::SaveSystem& saves) {
    for (int x = 0; x < 32; ++x)
        for (int z = 0; z < 32 && x * 32 + z < 1000; ++z)
            world.Instantiate(saves.CropTemplates[0], {x - 16.0f, 0.0f, z - 16.0f}, None());
    for (int i = 0; i < 50; ++i) {
        const float side = i < 25 ? -20.0f : 20.0f;
        world.Instantiate(saves.BuildTemplates[static_cast<std::size_t>(i % 10)],
                          {side, 0.0f, -22.0f + static_cast<float>(i % 25) * 1.8f}, None());
    }
    for (int i = 0; i < 100; ++i) {
        const float along = -22.0f + static_cast<float>(i % 50) * 0.9f;
        world.Instantiate(saves.TreeTemplates[static_cast<std::size_t>(i) % saves.TreeTemplates.size()],
                          i < 50 ? glm::vec3{along, 0.0f, 22.5f} : glm::vec3{along, 0.0f, -22.5f}, None());
    }
}

// Nothing is eaten away while it is measured.
void MakeEverythingTough() {
    for (auto* list : {&ff::WorldRegistry::crops, &ff::WorldRegistry::binalar, &ff::WorldRegistry::wildTrees})
        for (engine::ObjectHandle handle : *list)
            if (engine::GameObject* target = handle.Get())
                if (auto* health = target->GetComponent<ff::HealthScript>())
                    health->MaxHealth = health->Health = 1e9f;
}

// Made inside one creation step, so the bodies take their layers when the step ends.
void AddZombies(engine::World& world, int count, bool filtered) {
    world.BeginCreation();
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        engine::GameObject& zombie = world.Instantiate(
            ff::ZombieTemplate(), {21.0f * std::cos(angle), 0.0f, 21.0f * std::sin(angle)}, None());
        // Unfiltered, a zombie's body is tested against every crop tap box it crosses.
        if (!filtered)
            if (auto* body = zombie.GetComponent<engine::Collider>()) body->collidesWith = ~0u;
    }
    world.EndCreation();
}

void BM_WaveOnAFullFarm(benchmark::State& state) {
    if (!ContentLoaded()) return state.SkipWithError("no game content");
    engine::Engine engine;
    ff::RegisterGame(engine);
    engine.Start(ff::kFarmScene);
    engine.Frame(1.0f / 60.0f);
    ff::SaveSystem* saves = ff::SaveSystem::instance;
    if (!saves || saves->CropTemplates.empty() || saves->BuildTemplates.size() < 10 ||
        saves->TreeTemplates.empty())
        return state.SkipWithError("the farm has no templates");
    if (ff::ZombieSpawner* spawner = ff::ZombieSpawner::instance)
        spawner->zombieCooldown = 1000000;  // no wave of its own
    FillTheFarm(engine.world, *saves);
    engine.Frame(1.0f / 60.0f);
    MakeEverythingTough();
    AddZombies(engine.world, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < 240; ++i) engine.Frame(1.0f / 60.0f);  // the chase under way, pools grown
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        allocations.Frame();
    }
    allocations.Publish(state);
    state.counters["zombies"] = static_cast<double>(ff::ZombieScript::Zombiler.size());
    state.counters["crops"] = static_cast<double>(ff::WorldRegistry::crops.size());
    state.counters["buildings"] = static_cast<double>(ff::WorldRegistry::binalar.size());
}
BENCHMARK(BM_WaveOnAFullFarm)
    ->ArgNames({"zombies", "filtered"})
    ->ArgsProduct({{10, 50, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
