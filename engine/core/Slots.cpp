// The process-wide generation counter behind every slot table's handles.
#include "engine/core/Slots.h"

namespace engine {

std::uint32_t GenerationCounter::Next() {
    std::uint32_t next = last_.fetch_add(1, std::memory_order_relaxed) + 1;
    while (next == 0) next = last_.fetch_add(1, std::memory_order_relaxed) + 1;  // wrapped round
    return next;
}

namespace {
constinit GenerationCounter g_generations;  // constant-initialised: ready before any other static runs
}

std::uint32_t FreshGeneration() { return g_generations.Next(); }

}  // namespace engine
