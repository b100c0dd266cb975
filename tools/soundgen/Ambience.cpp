// The farm's ambience: a slow breeze in the grass with, now and then, a bird.
// The breeze is rendered a little longer than the loop and crossfaded into its
// start; the birds' tails wrap round, so the loop has no seam.
#include <cmath>

#include "Music.h"
#include "Shapes.h"

namespace soundgen {

namespace {

constexpr double kLength = 24.0;  // seconds
constexpr double kOverlap = 1.0;  // seconds crossfaded at the join

Buffer Breeze() {
    Buffer out(Frames(kLength + kOverlap));
    Rng rng(8000);
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double phase = 2.0 * kPi * static_cast<double>(i) / (kLength * kRate);  // once round per loop
        double cutoff = 420.0 + 160.0 * std::sin(phase) + 70.0 * std::sin(3.0 * phase + 1.0);
        double gust = 0.65 + 0.25 * std::sin(2.0 * phase + 0.5) + 0.1 * std::sin(5.0 * phase);
        out[i] = filter.Process(rng.Noise(), cutoff, 0.9).low * static_cast<float>(gust);
    }
    return LoopCrossfade(out, Frames(kLength));
}

// Two to four quick rising whistles.
Buffer Chirp(Rng& rng) {
    Buffer out;
    int calls = 2 + static_cast<int>(rng.Next() % 3);
    double base = rng.Range(2600.0, 3400.0);
    for (int i = 0; i < calls; ++i)
        MixAt(out,
              Tone({.length = 0.07,
                    .pitch = Curve::Pitch({{0.0, base}, {1.0, base * 1.45}}),
                    .level = Curve({{0.0, 0.3}, {0.5, 1.0}, {1.0, 0.2}}),
                    .attack = 0.008}),
              0.1 * i);
    return out;
}

}  // namespace

Buffer FarmAmbience() {
    Buffer loop = Breeze();
    Rng rng(8100);
    for (int i = 0; i < 8; ++i) {
        double at = 3.0 * i + rng.Range(0.0, 2.0);
        Buffer chirp = Chirp(rng);
        MixWrapped(loop, chirp, Frames(at), static_cast<float>(rng.Range(0.04, 0.09)));
    }
    return loop;
}

}  // namespace soundgen
