// PCG32 (O'Neill): small state, good statistics, fully portable output.
#include "engine/core/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // Forced odd, as the generator's full period needs; the shift loses the seed's top bit, which
    // still reaches state_ through the addition below.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
// and never rounds up to 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range draws no number, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(NextU32() % span);
}

}  // namespace engine
