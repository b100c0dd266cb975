// The one random source for gameplay. A seeded PCG32, so that a run with a fixed
// seed and frame time plays out the same every time, on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
   public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bull) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    float Value();                                  // [0, 1)
    float Range(float min, float max);              // [min, max)
    int Range(int minInclusive, int maxExclusive);  // like the engine's integer range: max excluded

   private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace engine
