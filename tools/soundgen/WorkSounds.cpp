// Farm work: tearing crops and grass, axe chops, hammer blows on building
// sites, the finished and levelled-up building, packing a building away, and
// the farmer's running feet.
#include <array>

#include "Effects.h"
#include "Shapes.h"

namespace soundgen {

namespace {

// A short sequence of hammer knocks on a wooden frame.
void Knocks(Buffer& out, std::initializer_list<double> pitches, double spacing, std::uint64_t seed) {
    // Start times add up: a spacing of 0.17 puts two knocks at 0 and 0.17 s. The seed also grows
    // by one per knock, so a caller must leave as many seed numbers free as it passes pitches.
    double at = 0.0;
    for (double hz : pitches) {
        MixAt(out, Knock(hz, 0.25, seed++), at);
        at += spacing;
    }
}

// Uses two seeds, the given one for the scuff of noise and the next for the crackle, so callers
// must space their seeds at least two apart.
Buffer Footstep(std::uint64_t seed, float weight) {
    Buffer step = Thump(95.0, 60.0, 0.03, 0.12);
    // Weight scales the thump alone. The noise and crackle are mixed in afterwards at fixed
    // levels, so a lighter step loses body but keeps its scuff.
    for (float& x : step) x *= weight;
    MixInto(step, Noise({.length = 0.1, .tau = 0.03, .cutoff = 600.0, .pass = Pass::Low, .seed = seed}), 0,
            0.5f);
    MixInto(step, Crackle(0.08, 1500.0, 2200.0, seed + 1), 0, 0.35f);
    return step;
}

}  // namespace

// Three layers that all start at once: a crackle, a short hiss above 4500 Hz and a duller noise
// around 700 Hz.
Buffer Harvest() {
    Buffer out = Crackle(0.3, 900.0, 2600.0, 31);
    MixInto(out, Noise({.length = 0.15, .tau = 0.05, .cutoff = 4500.0, .pass = Pass::High, .seed = 32}), 0,
            0.25f);
    MixInto(out, Noise({.length = 0.12, .tau = 0.04, .cutoff = 700.0, .seed = 33}), 0, 0.3f);
    return out;
}

// Deeper than Harvest: the crackle sits lower, and a falling thump and low-passed noise give it
// weight.
Buffer GrassBreak() {
    Buffer out = Crackle(0.32, 650.0, 1400.0, 41);
    MixInto(out, Thump(140.0, 70.0, 0.05, 0.2), 0, 0.7f);
    MixInto(out, Noise({.length = 0.25, .tau = 0.06, .cutoff = 500.0, .pass = Pass::Low, .seed = 42}), 0,
            0.5f);
    return out;
}

Buffer BinaBuilded() {
    Buffer out;
    Knocks(out, {210.0, 225.0}, 0.17, 51);
    // The third blow lands at 0.34 s, twice the 0.17 spacing, so it keeps the beat of the two
    // before it. It is lower and louder, and the thump shares its start. Knocks used seeds 51 and
    // 52, so this one takes 53.
    MixAt(out, Knock(190.0, 0.35, 53), 0.34, 1.1f);
    MixAt(out, Thump(120.0, 70.0, 0.08, 0.3), 0.34, 0.8f);
    std::array strum = {"G4", "B4", "D5", "G5"};  // a happy chord: the building stands
    // Each string enters 0.025 s after the last, at 0.58, 0.605, 0.63 and 0.655 s, which makes a
    // strum instead of a block chord.
    for (std::size_t i = 0; i < strum.size(); ++i)
        MixAt(out, Pluck(HzOf(strum[i]), 1.0, 0.5, 54 + i), 0.58 + 0.025 * static_cast<double>(i), 0.5f);
    return out;
}

Buffer BinaLevelUp() {
    Buffer out;
    Knocks(out, {230.0, 250.0, 270.0}, 0.15, 61);
    std::array rise = {"G5", "B5", "D6", "G6"};
    // The notes overlap: they start at 0.5, 0.58, 0.66 and 0.74 s and are 0.8 s long, so the last
    // one ends at 1.54 s.
    for (std::size_t i = 0; i < rise.size(); ++i)
        MixAt(out,
              Tone({.length = 0.8, .pitch = HzOf(rise[i]), .partials = {1.0f, 0.35f, 0.12f}, .tau = 0.3}),
              0.5 + 0.08 * static_cast<double>(i), 0.55f);
    MixAt(out,
          Noise({.length = 0.8,
                 .level = Curve({{0.0, 0.0}, {0.2, 1.0}, {1.0, 0.0}}),
                 .cutoff = 7500.0,
                 .pass = Pass::High,
                 .seed = 65}),
          0.5, 0.05f);
    return out;
}

Buffer BinaStored() {
    Buffer out = Noise({.length = 0.3,
                        .level = Curve({{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}}),
                        .cutoff = Curve::Pitch({{0.0, 2600.0}, {1.0, 500.0}}),
                        .resonance = 1.3,
                        .seed = 71});
    // The landing at 0.27 s overlaps the last 0.03 s of the sweep, so there is no gap between the
    // two.
    MixAt(out, Thump(160.0, 80.0, 0.06, 0.25), 0.27);
    MixAt(out, Knock(320.0, 0.15, 72), 0.27, 0.5f);
    MixAt(out, Tone({.length = 0.06, .pitch = Curve::Pitch({{0.0, 600.0}, {1.0, 900.0}}), .tau = 0.015}),
          0.34, 0.25f);
    return out;
}

// A wooden door on old hinges: a slow creak, and a soft knock as it reaches its stop.
Buffer Door() {
    Buffer out = Noise({.length = 0.55,
                        .level = Curve({{0.0, 0.0}, {0.15, 1.0}, {0.8, 0.7}, {1.0, 0.0}}),
                        .cutoff = Curve::Pitch({{0.0, 700.0}, {0.5, 1100.0}, {1.0, 800.0}}),
                        .resonance = 6.0,
                        .seed = 91});
    // The knock comes at 0.5 s, while the 0.55 s creak is still dying away.
    MixAt(out, Knock(210.0, 0.2, 92), 0.5, 0.6f);
    return out;
}

// A wooden gate: the hinges creak as it swings, and the latch knocks.
Buffer Gate() {
    Buffer out = Tone({.length = 0.45,
                       .pitch = Curve::Pitch({{0.0, 190.0}, {0.4, 260.0}, {1.0, 210.0}}),
                       .level = Curve({{0.0, 0.0}, {0.15, 0.8}, {0.7, 1.0}, {1.0, 0.0}}),
                       .partials = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f},
                       .attack = 0.02,
                       .vibratoHz = 23.0,
                       .vibratoSemitones = 0.6,
                       .cutoff = 1800.0});
    // Placed just after the hinge tone's 0.45 s are over, so the latch stands clear of the creak.
    MixAt(out, Knock(520.0, 0.12, 81), 0.46, 0.8f);
    return out;
}

Buffer Chop(int index) {
    // Each variant owns a block of ten seeds and uses four: index 1 takes 110 to 113. Indexes from
    // 10 up would run into the seeds of Build.
    auto seed = static_cast<std::uint64_t>(100 + 10 * index);
    // Raises the knock and the resonant noise together: index 2 gives 1.24, so the 330 Hz knock
    // becomes 409.2 Hz.
    double shift = 1.0 + 0.12 * index;
    Buffer out = Noise({.length = 0.015, .tau = 0.003, .cutoff = 5000.0, .pass = Pass::High, .seed = seed});
    MixInto(out, Knock(330.0 * shift, 0.3, seed + 1));
    MixInto(out,
            Noise({.length = 0.25, .tau = 0.05, .cutoff = 900.0 * shift, .resonance = 3.0, .seed = seed + 2}),
            0, 0.5f);
    MixInto(out, Thump(160.0, 110.0, 0.05, 0.2), 0, 0.6f);
    MixAt(out, Crackle(0.12, 1200.0, 2200.0, seed + 3), 0.01, 0.25f);  // splinters
    return out;
}

Buffer Build(int index) {
    auto seed = static_cast<std::uint64_t>(200 + 10 * index);
    Buffer out = Ring(2400.0 + 200.0 * index, {1.0, 2.1, 3.3}, 0.04, 0.15, seed);  // steel on the nail
    // Quietens the ring before the knock and thump are mixed in, so that those two keep their own
    // levels.
    for (float& x : out) x *= 0.35f;
    MixInto(out, Knock(520.0 + 50.0 * index, 0.18, seed + 1));
    MixInto(out, Thump(200.0, 140.0, 0.03, 0.12), 0, 0.4f);
    return out;
}

Buffer Walking() {
    constexpr double kStride = 0.3;  // seconds between footfalls at a run
    // The loop is exactly four strides, 1.2 s. The last footfall starts at 0.9 s, so the step to
    // the first one of the next pass is again 0.3 s.
    Buffer loop = Silence(4 * kStride);
    // Odd steps are lighter, which tells the two feet apart. Seeds go up by two because each
    // Footstep uses two.
    for (int i = 0; i < 4; ++i)
        MixWrapped(loop, Footstep(300 + 2 * i, i % 2 ? 0.85f : 1.0f), Frames(kStride * i));
    return loop;
}

}  // namespace soundgen
