// Engine frame cost. The full scene: 10,000 objects with one updating component
// each, 500 running sequences (waits and steps over a duration), 500 tweens
// (half of them on a component's field), 2,000 static colliders with 50 moving
// bodies, and 20 navigation agents. Also reports heap allocations per frame once
// the scene runs (the goal is zero).
//
//   build/engine_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

// The angle grows without wrapping, but the 0.001 factor keeps the drift to 0.09 units per second,
// so each updater does one small transform write per frame and stays near where it started.
struct Spinner : Component {
    float angle = 0.0f;
    void Update() override {
        angle += 90.0f * Time::DeltaTime();
        transform().SetLocalPosition({angle * 0.001f, 0.0f, 0.0f});
    }
};

// Steers its body round a circle by setting the velocity anew each fixed step: the speed is 3 and
// the phase gains one radian per second, so an unhindered body goes round a radius of about 3
// units in some 6.3 seconds. The vertical part is set to zero each time as well.
struct Pacer : Component {
    float phase = 0.0f;
    void FixedUpdate() override {
        phase += Time::DeltaTime();
        if (auto* body = GetComponent<Rigidbody>())
            body->SetVelocity({std::sin(phase) * 3.0f, 0.0f, std::cos(phase) * 3.0f});
    }
};

// Has no behaviour of its own; it is the component that all the Tick sequences are started on.
struct Ticker : Component {};

struct Glow : Component {
    float level = 0.0f;
};

// Never finishes, so the number of running sequences holds steady. Each round is a 0.05 s wait
// followed by 0.05 s of per-step callbacks, which exercises both kinds of suspension. The caller's
// float must outlive the sequence, since only its address is kept.
Sequence Tick(float* total) {
    for (;;) {
        co_await WaitSeconds{0.05f};
        *total += 1.0f;
        co_await Over(0.05f, [total](float, float fraction) { *total += fraction; });
    }
}

// Once Build has run with everything on, the sequences hold the address of ticks and the tween
// setters hold this, so a Scene must stay where it was built.
struct Scene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    float ticks = 0.0f;
    float tweened = 0.0f;

    void Build(int updaters, bool everything) {
        World& world = engine->world;
        for (int i = 0; i < updaters; ++i) world.CreateObject("updater").AddComponent<Spinner>();
        if (!everything) return;
        Random& random = engine->random;
        NavSettings nav;
        nav.boundsMin = {-50, -1, -50};
        nav.boundsMax = {50, 4, 50};
        engine->navigation.Build(nav);
        GameObject& ground = world.CreateObject("Zemin");
        // Half the box's height below zero, which puts the ground's top face at y = 0, where the
        // fences stand.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Collider>().shape = Collider::Box({100, 1, 100});
        for (int i = 0; i < 2000; ++i) {
            GameObject& fence = world.CreateObject("fence");
            fence.transform().SetPosition({random.Range(-48.0f, 48.0f), 0.5f, random.Range(-48.0f, 48.0f)});
            fence.AddComponent<Collider>().shape = Collider::Box({0.3f, 1, 0.3f});
        }
        for (int i = 0; i < 50; ++i) {
            GameObject& mover = world.CreateObject("mover");
            mover.transform().SetPosition({random.Range(-40.0f, 40.0f), 1.0f, random.Range(-40.0f, 40.0f)});
            mover.AddComponent<Collider>().shape = Collider::Capsule(0.4f, 1.8f);
            mover.AddComponent<Rigidbody>();
            // Random starting phases over nearly a full turn send the bodies in different
            // directions.
            mover.AddComponent<Pacer>().phase = random.Range(0.0f, 6.0f);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& zombie = world.CreateObject("zombie");
            zombie.transform().SetPosition({random.Range(-40.0f, 40.0f), 0.0f, random.Range(-40.0f, 40.0f)});
            zombie.AddComponent<NavMeshAgent>();
        }
        Ticker& ticker = world.CreateObject("ticker").AddComponent<Ticker>();
        engine->Frame(1.0f / 60.0f);
        for (int i = 0; i < 500; ++i) ticker.StartSequence(Tick(&ticks));
        for (int i = 0; i < 250; ++i) {
            GameObject& orb = world.CreateObject("orb");
            // At 1e6 seconds the tween cannot end within a run, so the active count stays
            // constant. All 250 setters write the same float; only the cost of the calls matters.
            engine->tweens.Float(
                orb.Handle(), [] { return 0.0f; }, [this](float v) { tweened = v; }, 1.0f, 1e6f);
        }
        for (int i = 0; i < 250; ++i) {
            Glow& glow = world.CreateObject("glow").AddComponent<Glow>();
            engine->tweens.To(Ref<Glow>(&glow), &Glow::level, 1.0f, 1e6f);
        }
        std::vector<NavMeshAgent*> agents;
        world.ForEachObject([&](GameObject& o) {
            if (auto* a = o.GetComponent<NavMeshAgent>()) agents.push_back(a);
        });
        for (NavMeshAgent* a : agents)
            a->SetDestination({random.Range(-40.0f, 40.0f), 0, random.Range(-40.0f, 40.0f)});
    }
};

void RunFrames(benchmark::State& state, Scene& scene) {
    // Two simulated seconds, about twenty rounds of each Tick, pass before the allocation counts
    // are first read, so growth during start-up is left out of the average.
    for (int i = 0; i < 120; ++i) scene.engine->Frame(1.0f / 60.0f);  // warm up
    ffbench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        scene.engine->Frame(1.0f / 60.0f);
        allocations.Frame();
    }
    allocations.Publish(state);
}

void BM_FullFrame(benchmark::State& state) {
    Scene scene;
    scene.Build(10000, true);
    RunFrames(state, scene);
    // Read after the timed loop. For the full scene Build makes 10,000 + 1 + 2,000 + 50 + 20 + 1 +
    // 250 + 250 = 12,572 objects.
    state.counters["objects"] = static_cast<double>(scene.engine->world.ObjectCount());
    state.counters["sequences"] = scene.engine->world.Sequences().RunningCount();
    state.counters["tweens"] = scene.engine->tweens.ActiveCount();
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

void BM_UpdatersOnly(benchmark::State& state) {
    Scene scene;
    // With everything off, Build returns right after the updaters, so this measures the update
    // loop without colliders, agents, sequences or tweens.
    scene.Build(static_cast<int>(state.range(0)), false);
    RunFrames(state, scene);
    state.SetItemsProcessed(state.iterations() * state.range(0));  // items/s: updating components per second
}
BENCHMARK(BM_UpdatersOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
