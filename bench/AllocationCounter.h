// Heap allocations made so far by this benchmark program. Every benchmark that
// reports allocations links AllocationCounter.cpp, which replaces the global
// operator new with a counting one and, on glibc, also wraps malloc, calloc and
// realloc, so that what Bullet, Detour, SDL and the GL driver allocate is seen
// as well as what our own containers do.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace ffbench {

// Calls of the global operator new (and new[]), ours and the standard library's.
long NewCalls();
// Calls of malloc, calloc and realloc made directly rather than through operator
// new. Stays at zero where they cannot be wrapped (see CountsMalloc).
long MallocCalls();
// Every counted allocation: operator new and the C calls, each counted once.
inline long Allocations() { return NewCalls() + MallocCalls(); }
// False when the C allocator is not wrapped (not glibc, or under a sanitizer,
// which brings its own malloc); then only operator new is counted.
bool CountsMalloc();

// Allocations per frame of a timed loop: made as the loop starts, told of each
// frame; what it reports is what the frames allocated, warm-up left out. The
// values are read when asked for, so read them before anything else allocates.
class AllocationsPerFrame {
   public:
    AllocationsPerFrame() : newsBefore_(NewCalls()), mallocsBefore_(MallocCalls()) {}
    void Frame() { ++frames_; }
    long Frames() const { return frames_; }
    double Value() const { return NewValue() + MallocValue(); }
    double NewValue() const { return PerFrame(NewCalls() - newsBefore_); }
    double MallocValue() const { return PerFrame(MallocCalls() - mallocsBefore_); }

    // Sets the counters allocs_per_<unit> (all of them), new_per_<unit> (operator
    // new) and malloc_per_<unit> (the C calls of the libraries). All three are read
    // before the first is stored, since storing a counter allocates.
    void Publish(benchmark::State& state, const std::string& unit = "frame") const {
        const double news = NewValue();
        const double mallocs = MallocValue();
        state.counters["allocs_per_" + unit] = news + mallocs;
        state.counters["new_per_" + unit] = news;
        state.counters["malloc_per_" + unit] = mallocs;
    }

   private:
    double PerFrame(long count) const {
        return frames_ > 0 ? static_cast<double>(count) / static_cast<double>(frames_) : 0.0;
    }

    long newsBefore_;
    long mallocsBefore_;
    long frames_ = 0;
};

}  // namespace ffbench
