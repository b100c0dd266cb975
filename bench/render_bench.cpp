// The farm scene rendered for real: frame time, draw calls and triangles, in the
// view it opens with and in the widest view a player can reach (zoomed all the
// way out and tilted low toward the horizon, where the whole backdrop shows).
// Needs a display; under CI-like conditions use Xvfb and Mesa's software renderer:
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/render_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "engine/ui/UiControls.h"
#include "scenes/GameScenes.h"

namespace {

void PressTimes(engine::Engine& engine, const char* button, int times) {
    engine::GameObject* object = engine.world.Find(button);
    engine::Button* control = object ? object->GetComponent<engine::Button>() : nullptr;
    for (int i = 0; control && i < times; ++i) {
        control->Click();
        for (int frame = 0; frame < 20; ++frame) engine.Frame(1.0f / 60.0f);  // the zoom's tween
    }
}

void FarmFrame(benchmark::State& state, bool toTheHorizon) {
    using namespace engine;
    Engine engine;
    SdlPlatform platform;
    ModelLibrary models;
    UiPainter ui;
    GlRenderer renderer;
    std::string error;
    std::vector<std::string> errors;
    if (!platform.Open({1280, 720, true, "render bench"}, error) ||
        !models.LoadFolder(std::string(FF_SOURCE_DIR) + "/assets/models", errors) ||
        !ui.Init("", platform.Dialect(), error) || !renderer.Init(models, &ui, platform.Dialect(), error)) {
        state.SkipWithError(("cannot render: " + error).c_str());
        return;
    }
    engine.SetRenderer(&renderer);
    glm::ivec2 size = platform.FramebufferSize();
    renderer.SetViewport(size.x, size.y);
    ff::RegisterGame(engine);
    engine.Start(ff::kFarmScene);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
    if (toTheHorizon) {
        PressTimes(engine, "ZoomOut", 6);  // 40 degrees up to the widest the zoom allows
        PressTimes(engine, "Aci", 1);      // the low view
        for (int i = 0; i < 90; ++i) engine.Frame(1.0f / 60.0f);
    }
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        glFinish();  // count the GPU's work, not just the submission
        allocations.Frame();
    }
    allocations.Publish(state);
    RenderStats stats = engine.LastRenderStats();
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["objects"] = static_cast<double>(engine.world.ObjectCount());
}

void BM_FarmFrame(benchmark::State& state) { FarmFrame(state, false); }
void BM_FarmHorizonFrame(benchmark::State& state) { FarmFrame(state, true); }
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FarmHorizonFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
