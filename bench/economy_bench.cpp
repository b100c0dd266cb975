// The currency orbs in flight: the farm HUD and its managers (the level-up
// screen with the game's own level lists among them) with the largest
// bursts the game makes — a 1,000-gold sale (200 orbs worth 5), a credit of
// ten levels (cash conversion: 10 orbs worth 70 from level 1) and a machine
// emptying a 50-unit output (bursts of 49, 48, ... 0: 1,225 experience orbs) —
// each flown from the field to its bar, one burst after another. One
// iteration is one frame. Reports heap allocations per frame once the scene
// runs (the goal is zero), the frames one flight takes and the slowest frame
// (the burst itself, or the frame where most orbs land).
//
//   build/economy_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

#include "bench/AllocationCounter.h"
#include "common/Sounds.h"
#include "economy/GOLD.h"
#include "economy/ItemDatabase.h"
#include "economy/ProgressReset.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "scenes/EconomyScene.h"
#include "scenes/GameContent.h"

namespace {

// The headless output keeps every sound it heard for tests; a running game's
// output does not, so the bench listens like a speaker: it hears and forgets.
class Speaker : public engine::AudioOutput {
   public:
    void Started(const engine::Voice&, const engine::AudioEvent&) override {}
    void Stopped(std::uint32_t) override {}
    void Update(const std::vector<engine::Voice>&) override {}
};

struct FarmHud {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    Speaker speaker;
    engine::GameObject* field = nullptr;

    FarmHud() {
        engine->audio.SetOutput(&speaker);
        for (const char* clip : {"XP", "Gold", "Ac", "Kapa", "OnLevelUp"})
            engine->audio.AddClip({clip, 44100, {}, 0.3f});
        engine::World& world = engine->world;
        world.BeginCreation();
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>().Fill();
        engine::GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({0.0f, 14.0f, -12.0f});
        eye.transform().LookAt({0.0f, 0.0f, 0.0f});
        eye.AddComponent<engine::Camera>();
        ff::BuildSounds(world);
        ff::BuildEconomy(world, canvas, ff::Content().items, nullptr, &ff::Content().levels);
        field = &world.CreateObject("Field");
        field->transform().SetPosition({6.0f, 0.0f, 4.0f});
        world.EndCreation();
        Frame();
    }
    void Frame() { engine->Frame(1.0f / 60.0f); }
    int LiveOrbs() {
        int orbs = 0;
        for (const char* name : {"xpParticles", "GOLDParticles", "GOLDParticles2", "CASHParticles"})
            orbs += engine->world.Find(name)->GetComponent<engine::ParticleEmitter>()->Count();
        return orbs;
    }
};

// Flies one burst after another; every frame is timed, bursts included.
void FlyBursts(benchmark::State& state, const std::function<void(FarmHud&)>& burst) {
    FarmHud hud;
    for (int flight = 0; flight < 3; ++flight) {  // warm up: buffers and pools reach their size
        burst(hud);
        while (hud.LiveOrbs() > 0) hud.Frame();
    }
    ffbench::AllocationsPerFrame allocations;
    long flights = 0;
    double worst = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (hud.LiveOrbs() == 0) {
            burst(hud);
            ++flights;
        }
        hud.Frame();
        allocations.Frame();
        worst = std::max(
            worst,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    allocations.Publish(state);
    state.counters["worst_frame_us"] = worst;
    state.counters["frames_per_flight"] =
        static_cast<double>(allocations.Frames()) / static_cast<double>(flights);
}

void BM_GoldSaleOf1000(benchmark::State& state) {
    FlyBursts(state, [](FarmHud& hud) {
        ff::GOLD::instance->currentGOLD = 0;
        ff::GOLD::instance->MaxGOLD = 100000;
        ff::GOLD::PayGold(1000, hud.field->transform());
    });
}
BENCHMARK(BM_GoldSaleOf1000)->Unit(benchmark::kMicrosecond);

void BM_TenLevelCredit(benchmark::State& state) {
    FlyBursts(state, [](FarmHud& hud) {
        ff::ResetLevelAndGold();
        ff::XP::instance->xpPatlat(10, 70, hud.field->transform());
    });
}
BENCHMARK(BM_TenLevelCredit)->Unit(benchmark::kMicrosecond);

void BM_MachineOutputOf50(benchmark::State& state) {
    FlyBursts(state, [](FarmHud&) {
        for (int left = 49; left >= 0; --left) ff::XP::instance->xpPatlat(left);
    });
}
BENCHMARK(BM_MachineOutputOf50)->Unit(benchmark::kMicrosecond);

void BM_HudAtRest(benchmark::State& state) {
    FarmHud hud;
    for (int i = 0; i < 60; ++i) hud.Frame();
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        hud.Frame();
        allocations.Frame();
    }
    allocations.Publish(state);
}
BENCHMARK(BM_HudAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
