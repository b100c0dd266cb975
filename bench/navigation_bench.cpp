// Cost of one navigation frame: 20 agents walking to random destinations on the
// 100 x 100 ground among 200 box obstacles (the size of a busy farm at night).
// The file also replaces the global operator new and wraps glibc's malloc (which
// Recast/Detour allocate through) with counting versions. The run fails if a warmed-up
// Update allocates at all: the frame must reuse its buffers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "engine/navigation/NavWorld.h"

// ---- Allocation counting ---------------------------------------------------------------------

namespace {
std::atomic<std::int64_t> newCalls{0};
std::atomic<std::int64_t> mallocCalls{0};
}  // namespace

void* operator new(std::size_t size) {
    newCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }

// Out of line, so that the compiler does not pair malloc-backed new with free and warn.
[[gnu::noinline]] static void ReleaseBlock(void* block) noexcept { std::free(block); }
void operator delete(void* block) noexcept { ReleaseBlock(block); }
void operator delete[](void* block) noexcept { ReleaseBlock(block); }
void operator delete(void* block, std::size_t) noexcept { ReleaseBlock(block); }
void operator delete[](void* block, std::size_t) noexcept { ReleaseBlock(block); }

#if defined(__GLIBC__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}
#endif

// ---- The farm at night -----------------------------------------------------------------------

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
    const std::int64_t newsBefore = newCalls.load();
    const std::int64_t mallocsBefore = mallocCalls.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerRetarget == 0)
            farm.SendArrivedAgentsOn();  // as gameplay does, uncounted cost
        farm.Update();
    }
    const auto news = static_cast<double>(newCalls.load() - newsBefore);
    const auto mallocs = static_cast<double>(mallocCalls.load() - mallocsBefore);
    state.counters["new_per_update"] = benchmark::Counter(news, benchmark::Counter::kAvgIterations);
    state.counters["malloc_per_update"] = benchmark::Counter(mallocs, benchmark::Counter::kAvgIterations);
    state.counters["walking_at_end"] = farm.WalkingAgents();  // the scene is alive, not 20 idle agents
    if (news > 0 || mallocs > 0) state.SkipWithError("a warmed-up Update allocated");
}
BENCHMARK(BM_NavigationUpdate);

}  // namespace

BENCHMARK_MAIN();
