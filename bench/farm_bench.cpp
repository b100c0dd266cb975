// The real farm scene, headless, as a new farm opens (its first day's crops
// growing): frames while the farmer stands, runs with the stick, and runs
// while spinning the sword (trail, wind and multiplier sequences live), and
// stands with the local ads SDK's ads up (the banner, the first start's
// interstitial waiting to be closed, both rewarded ads loaded). Reports the
// frame time and the heap allocations per frame, which must stay at zero once the scene runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "common/WorldRegistry.h"
#include "engine/audio/WavFile.h"
#include "player/ButtonController.h"
#include "common/Tags.h"
#include "scenes/AdsScene.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace {

enum class Activity { Standing, Running, RunningAndSpinning, StandingWithAds };

void BM_FarmFrame(benchmark::State& state) {
    static bool content = [] {
        std::string error;
        bool loaded = ff::LoadGameContent(std::string(FF_SOURCE_DIR) + "/assets", error);
        if (!loaded) std::fprintf(stderr, "farm_bench: %s\n", error.c_str());
        return loaded;
    }();
    if (!content) {
        state.SkipWithError("no game content");
        return;
    }
    auto activity = static_cast<Activity>(state.range(0));
    engine::Engine engine;
    std::vector<std::string> errors;
    engine::LoadClipFolder(FF_BUILT_ASSET_DIR "/sounds", engine.audio, errors);  // the null output plays them
    ff::RegisterGame(engine);
    if (activity == Activity::StandingWithAds) {
        engine.preferences.SetInt(ff::kPrefAdFillRate, 100);
        engine.preferences.SetInt(ff::kPrefAdLoadDelayMs, 500);
        ff::InstallLocalSdks(1);
    }
    engine.Start(ff::kFarmScene);
    if (activity != Activity::Standing) engine.input.SetVirtualStick({0.6f, 0.8f});
    auto frame = [&] {
        engine.Frame(1.0f / 60.0f);
        // Spin again as soon as the skill is ready; pick the sword up first.
        if (activity != Activity::RunningAndSpinning) return;
        ff::ButtonController* buttons = ff::ButtonController::instance;
        if (!buttons->swordAcik) buttons->SwordPickle();
        buttons->Skill3Cooldown = 0;
        buttons->Attack3();
    };
    for (int i = 0; i < 300; ++i) frame();  // warm: pools, batches and the first spins have grown
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        frame();
        allocations.Frame();
    }
    allocations.Publish(state);
    state.counters["objects"] = static_cast<double>(engine.world.ObjectCount());
    state.counters["crops"] = static_cast<double>(ff::WorldRegistry::crops.size());
}
BENCHMARK(BM_FarmFrame)
    ->ArgName("standing0_running1_spinning2_ads3")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
