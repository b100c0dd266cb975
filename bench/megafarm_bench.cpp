// The mega farm (bench/MegaFarm.h) at a tenth and at full size: the
// simulation's frame time headless, and the frame drawn for real in the view
// the farm opens with and in the widest view (zoomed all the way out and
// tilted to the horizon), with its draw calls and triangles. The drawn frames
// need a display; under Xvfb with Mesa's software renderer:
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/megafarm_bench
// tools/megafarm-bench.sh runs it together with the instruction counts.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/MegaFarm.h"
#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "engine/ui/UiControls.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "zombies/ZombieScript.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One folder per share, written once per run of the program.
const std::string* FarmFolder(int percent) {
    static std::map<int, std::string> folders;
    auto found = folders.find(percent);
    if (found != folders.end()) return &found->second;
    std::error_code failure;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path(failure) / ("megafarm_bench_" + std::to_string(percent));
    std::filesystem::remove_all(folder, failure);
    std::filesystem::create_directories(folder, failure);
    std::string error;
    if (!ffbench::WriteMegaFarm(folder.string(), ffbench::MegaFarmSize::Share(percent / 100.0), error))
        return nullptr;
    return &(folders[percent] = folder.string());
}

// The farm of that share, loaded by the game from its save, the chase under way.
struct RunningFarm {
    explicit RunningFarm(const std::string& folder)
        : engine([&] {
              engine::EngineConfig config;
              config.dataFolder = folder;
              return config;
          }()) {}

    void Start() {
        std::vector<std::string> errors;
        engine::LoadClipFolder(FF_BUILT_ASSET_DIR "/sounds", engine.audio, errors);
        ff::RegisterGame(engine);
        engine.Start(ff::kFarmScene);
        play.Prepare(engine);
        engine.Frame(kFrame);
        play.Begin(engine);
    }
    void Frame() {
        play.BeforeFrame(engine);
        engine.Frame(kFrame);
    }
    void Count(benchmark::State& state) {
        state.counters["crops"] = static_cast<double>(ff::WorldRegistry::crops.size());
        state.counters["fruit_trees"] = static_cast<double>(ff::WorldRegistry::fruits.size());
        state.counters["machines"] = static_cast<double>(ff::WorldRegistry::binaSlots.size());
        state.counters["zombies"] = static_cast<double>(ff::ZombieScript::Zombiler.size());
        state.counters["objects"] = static_cast<double>(engine.world.ObjectCount());
    }

    engine::Engine engine;
    ffbench::MegaFarmPlay play;
};

void BM_MegaFarmSimulation(benchmark::State& state) {
    const std::string* folder =
        ffbench::MegaFarmContent() ? FarmFolder(static_cast<int>(state.range(0))) : nullptr;
    if (!folder) return state.SkipWithError("no mega farm");
    RunningFarm farm(*folder);
    farm.Start();
    for (int i = 0; i < 240; ++i) farm.Frame();
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        farm.Frame();
        allocations.Frame();
    }
    allocations.Publish(state);
    farm.Count(state);
}
BENCHMARK(BM_MegaFarmSimulation)
    ->ArgName("percent")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

void PressTimes(engine::Engine& engine, const char* button, int times, RunningFarm& farm) {
    engine::GameObject* object = engine.world.Find(button);
    engine::Button* control = object ? object->GetComponent<engine::Button>() : nullptr;
    for (int i = 0; control && i < times; ++i) {
        control->Click();
        for (int frame = 0; frame < 20; ++frame) farm.Frame();  // the zoom's tween
    }
}

void BM_MegaFarmDrawn(benchmark::State& state) {
    using namespace engine;
    const std::string* folder =
        ffbench::MegaFarmContent() ? FarmFolder(static_cast<int>(state.range(0))) : nullptr;
    if (!folder) return state.SkipWithError("no mega farm");
    const bool widest = state.range(1) != 0;
    RunningFarm farm(*folder);
    SdlPlatform platform;
    UiPainter ui;
    GlRenderer renderer;
    std::string error;
    if (!platform.Open({1280, 720, true, "mega farm bench"}, error) ||
        !ui.Init("", platform.Dialect(), error) ||
        !renderer.Init(ff::Content().models, &ui, platform.Dialect(), error))
        return state.SkipWithError(("cannot render: " + error).c_str());
    farm.engine.SetRenderer(&renderer);
    const glm::ivec2 size = platform.FramebufferSize();
    renderer.SetViewport(size.x, size.y);
    farm.Start();
    for (int i = 0; i < 120; ++i) farm.Frame();
    if (widest) {
        PressTimes(farm.engine, "ZoomOut", 6, farm);  // to the widest the zoom allows
        PressTimes(farm.engine, "Aci", 1, farm);      // the low view
        for (int i = 0; i < 90; ++i) farm.Frame();
    }
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        farm.Frame();
        glFinish();  // count the GPU's work, not just the submission
        allocations.Frame();
    }
    allocations.Publish(state);
    const RenderStats stats = farm.engine.LastRenderStats();
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    farm.Count(state);
    farm.engine.SetRenderer(nullptr);
}
BENCHMARK(BM_MegaFarmDrawn)
    ->ArgNames({"percent", "widest"})
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
