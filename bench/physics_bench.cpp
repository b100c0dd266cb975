// Cost of one fixed physics step on a farm-sized scene: 2,000 static boxes (fences,
// crates, buildings) over a 100 x 100 m field with 50 capsule characters walking
// among them. The "allocs_per_step" counter checks that a warmed-up Step does not
// touch the heap: the shared counting allocator (AllocationCounter) sees malloc as
// well as operator new, so allocations inside Bullet are seen as well as ours.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyDesc;
using engine::BodyId;
using engine::BodyKind;

constexpr float kStep = 1.0f / 50.0f;
constexpr float kFieldHalf = 50.0f;  // metres from the centre to an edge
constexpr int kStaticBoxes = 2000;
constexpr int kWalkers = 50;
constexpr int kWarmUpSteps =
    3000;  // a minute of play: Bullet's solver pools and our buffers reach their size
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

struct Walker {
    BodyId body;
    glm::vec3 velocity;  // m/s, re-applied every step as a character controller would
};

struct FarmScene {
    engine::PhysicsWorld world;
    std::vector<Walker> walkers;

    FarmScene() {
        std::mt19937 random(1234);
        std::uniform_real_distribution<float> across(-kFieldHalf, kFieldHalf);
        std::uniform_real_distribution<float> size(0.3f, 1.5f);
        for (int i = 0; i < kStaticBoxes; ++i) {
            BodyDesc box;
            box.shape.halfExtents = {size(random), 1.0f, size(random)};
            world.AddBody(box, {across(random), 1.0f, across(random)}, kIdentity);
        }
        std::uniform_real_distribution<float> speed(-4.0f, 4.0f);
        for (int i = 0; i < kWalkers; ++i) {
            BodyDesc capsule;
            capsule.shape.kind = engine::ShapeKind::Capsule;
            capsule.shape.radius = 0.4f;
            capsule.shape.height = 1.8f;
            capsule.kind = BodyKind::Dynamic;
            capsule.mass = 70.0f;
            capsule.freezeRotation = true;
            capsule.useGravity = false;
            const BodyId body = world.AddBody(capsule, {across(random), 1.0f, across(random)}, kIdentity);
            walkers.push_back({body, {speed(random), 0.0f, speed(random)}});
        }
    }

    // Keeps every walker moving and brings back the ones that walked off the field.
    void Steer() {
        for (Walker& walker : walkers) {
            glm::vec3 position;
            glm::quat rotation;
            world.GetTransform(walker.body, position, rotation);
            if (std::abs(position.x) > kFieldHalf || std::abs(position.z) > kFieldHalf) {
                walker.velocity = -walker.velocity;
                world.SetTransform(walker.body, glm::clamp(position, -kFieldHalf, kFieldHalf), rotation);
            }
            world.SetLinearVelocity(walker.body, walker.velocity);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    FarmScene scene;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Steer();
        scene.world.Step(kStep);
    }
    long allocations = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Steer();
        state.ResumeTiming();
        const long before = ffbench::Allocations();  // Steer is left out: the step alone must not allocate
        scene.world.Step(kStep);
        allocations += ffbench::Allocations() - before;
        events += scene.world.Events().size();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["events_per_step"] = static_cast<double>(events) / steps;
    if (!ffbench::CountsMalloc()) state.SetLabel("Bullet's malloc not counted in this build");
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
