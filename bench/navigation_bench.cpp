// Cost of one navigation frame: 20 agents walking to random destinations on the
// 100 x 100 ground among 200 box obstacles (the size of a busy farm at night).
// Allocations are counted by the shared counting allocator (AllocationCounter), which
// sees glibc's malloc (what Recast/Detour allocate through) as well as operator new.
// The run fails if a warmed-up Update allocates at all: the frame must reuse its buffers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/navigation/NavWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAgents = 20;
constexpr int kObstacles = 200;
constexpr int kWarmUpFrames = 600;
constexpr int kFramesPerRetarget = 30;

class NightFarm {
   public:
    NightFarm() {
        world_.Build(engine::NavSettings{});  // the default ground is 100 x 100
        for (int i = 0; i < kObstacles; ++i) AddRandomBox();
        while (world_.ObstaclesPending()) world_.Update(kFrame);
        while (static_cast<int>(agents_.size()) < kAgents) {
            const engine::NavAgentId agent = world_.AddAgent(RandomGroundPoint(), engine::NavAgentParams{});
            if (agent >= 0) agents_.push_back(agent);
        }
        SendArrivedAgentsOn();
    }

    bool IsReady() const { return world_.IsBuilt() && world_.AgentCount() == kAgents; }

    int WalkingAgents() const {
        int walking = 0;
        for (const engine::NavAgentId agent : agents_)
            if (glm::length(world_.AgentVelocity(agent)) > 0.1f) ++walking;
        return walking;
    }
    void Update() { world_.Update(kFrame); }

    // Gives a new destination to every agent that has arrived (or whose target failed).
    void SendArrivedAgentsOn() {
        for (const engine::NavAgentId agent : agents_)
            if (!world_.PathPending(agent) && world_.RemainingDistance(agent) < 0.5f)
                world_.SetDestination(agent, RandomGroundPoint());
    }

   private:
    void AddRandomBox() {
        std::uniform_real_distribution<float> place(-45.0f, 45.0f);
        std::uniform_real_distribution<float> size(0.5f, 2.0f);
        std::uniform_real_distribution<float> turn(0.0f, 3.14159f);
        const glm::vec3 center{place(rng_), 1.0f, place(rng_)};
        const float yRadians = rng_() % 2 == 0 ? 0.0f : turn(rng_);
        world_.AddBoxObstacle(center, {size(rng_), 1.0f, size(rng_)}, yRadians);
    }

    glm::vec3 RandomGroundPoint() {
        std::uniform_real_distribution<float> place(-48.0f, 48.0f);
        glm::vec3 onMesh{0.0f};
        for (;;) {  // most of the farm is open ground, so this ends quickly
            const glm::vec3 candidate{place(rng_), 0.0f, place(rng_)};
            if (world_.NearestPoint(candidate, 1.0f, onMesh)) return onMesh;
        }
    }

    engine::NavWorld world_;
    std::vector<engine::NavAgentId> agents_;
    std::mt19937 rng_{20240611};
};

void BM_NavigationUpdate(benchmark::State& state) {
    NightFarm farm;
    if (!farm.IsReady()) {
        state.SkipWithError("the farm could not be set up");
        return;
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        if (frame % kFramesPerRetarget == 0) farm.SendArrivedAgentsOn();
        farm.Update();
    }
    ffbench::AllocationsPerFrame allocations;
    long frames = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerRetarget == 0)
            farm.SendArrivedAgentsOn();  // as gameplay does, uncounted cost
        farm.Update();
        allocations.Frame();
    }
    // Read before Publish stores a counter, which allocates. malloc_per_update is Detour's own.
    const bool allocated = allocations.Value() > 0;
    allocations.Publish(state, "update");
    state.counters["walking_at_end"] = farm.WalkingAgents();  // the scene is alive, not 20 idle agents
    if (!ffbench::CountsMalloc()) state.SetLabel("Detour's malloc not counted in this build");
    if (allocated) state.SkipWithError("a warmed-up Update allocated");
}
BENCHMARK(BM_NavigationUpdate);

}  // namespace

BENCHMARK_MAIN();
