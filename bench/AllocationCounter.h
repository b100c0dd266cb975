// Heap allocations made so far by this benchmark program: the program links
// AllocationCounter.cpp, which replaces the global operator new with a counting one.
#pragma once

namespace ffbench {

long Allocations();

// Allocations per frame of a timed loop: made as the loop starts, told of each
// frame; what it reports is what the frames allocated, warm-up left out.
class AllocationsPerFrame {
   public:
    AllocationsPerFrame() : before_(Allocations()) {}
    void Frame() { ++frames_; }
    long Frames() const { return frames_; }
    double Value() const {
        return frames_ > 0 ? static_cast<double>(Allocations() - before_) / static_cast<double>(frames_) : 0.0;
    }

   private:
    long before_;
    long frames_ = 0;
};

}  // namespace ffbench
