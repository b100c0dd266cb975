// Menu, reward and shop sounds: soft blips, chimes, coins and sparkles. They
// play often, so they are short, round and never harsh.
#include <array>

#include "Effects.h"
#include "Shapes.h"

namespace soundgen {

namespace {

// Glides by equal ratios over the whole length, while tau decides how much of the glide is heard
// before the level falls away.
Buffer Blip(double fromHz, double toHz, double length, double tau) {
    return Tone({.length = length,
                 .pitch = Curve::Pitch({{0.0, fromHz}, {1.0, toHz}}),
                 .partials = {1.0f, 0.25f, 0.08f},
                 .attack = 0.003,
                 .tau = tau});
}

Buffer Chime(double hz, double tau, double length) {
    return Tone({.length = length,
                 .pitch = hz,
                 .partials = {1.0f, 0.35f, 0.12f, 0.05f},
                 .attack = 0.002,
                 .tau = tau});
}

Buffer Pop(double fromHz, double toHz) {
    // The slide ends halfway, at 40 ms, when the level has dropped to about 0.18, so the ear
    // catches mostly the rise.
    Buffer pop = Tone({.length = 0.08,
                       .pitch = Curve::Pitch({{0.0, fromHz}, {0.5, toHz}, {1.0, toHz}}),
                       .attack = 0.002,
                       .tau = 0.022});
    // The click has a fixed seed, so pops differ only in pitch.
    MixInto(pop, Noise({.length = 0.01, .tau = 0.002, .cutoff = 6000.0, .pass = Pass::High, .seed = 3}), 0,
            0.15f);
    return pop;
}

Buffer Coin(double hz, std::uint64_t seed) {
    // Ratios that are not whole numbers make this ring like metal instead of a plain note. The
    // seed shifts each partial slightly, so two coins at one pitch still differ.
    return Ring(hz, {1.0, 1.34, 1.83, 2.37, 2.95}, 0.16, 0.5, seed);
}

// Quiet high pings scattered over a stretch of time: the glitter on rewards.
void Sparkle(Buffer& out, double from, double to, int count, std::uint64_t seed) {
    // A pentatonic set has no semitone neighbours, so randomly chosen pings can overlap without
    // clashing.
    static constexpr std::array kNotes = {"C7", "D7", "E7", "G7", "A7"};
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each ping takes its note, time and gain from the generator in that order. Reordering
        // these lines changes every ping for the same seed.
        double hz = HzOf(kNotes[rng.Next() % kNotes.size()]);
        double at = rng.Range(from, to);
        float gain = static_cast<float>(rng.Range(0.08, 0.2));
        // `to` limits the start of a ping, not its end: it rings 0.25 s longer and can lengthen
        // the buffer.
        MixAt(out, Chime(hz, 0.07, 0.25), at, gain);
    }
}

}  // namespace

Buffer Ac() {
    Buffer out = Blip(HzOf("E5"), HzOf("E5"), 0.08, 0.03);
    // Starts at 55 ms, while the first 80 ms blip is still fading, so the two notes join. The
    // buffer grows to 0.215 s.
    MixAt(out, Blip(HzOf("A5"), HzOf("A5") * 1.01, 0.16, 0.05), 0.055, 0.9f);
    return out;
}

Buffer Kapa() {
    Buffer out = Blip(HzOf("A5"), HzOf("A5"), 0.08, 0.03);
    // The same timing as Ac with the notes swapped, falling from A5 to E5, and the last one sags
    // by 2% where Ac's rises by 1%.
    MixAt(out, Blip(HzOf("E5"), HzOf("E5") * 0.98, 0.16, 0.05), 0.055, 0.9f);
    return out;
}

Buffer Button2() {
    Buffer out = Tone({.length = 0.1,
                       .pitch = Curve::Pitch({{0.0, 1150.0}, {1.0, 880.0}}),
                       .partials = {1.0f, 0.0f, 0.2f},
                       .attack = 0.001,
                       .tau = 0.02});
    MixInto(out, Knock(700.0, 0.08, 5), 0, 0.4f);
    return out;
}

Buffer Button3() {
    // Starts empty and grows as each note is mixed in: starts at 0, 70 and 140 ms with gains 1,
    // 0.85 and 0.7, for 0.59 s in all.
    Buffer out;
    std::array notes = {"C6", "E6", "G6"};
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixAt(out, Chime(HzOf(notes[i]), 0.18, 0.45), 0.07 * static_cast<double>(i), 1.0f - 0.15f * float(i));
    return out;
}

Buffer Pick() { return Pop(420.0, 1000.0); }

Buffer Gold() {
    Buffer out = Coin(2300.0, 11);
    MixAt(out, Coin(2750.0, 12), 0.07, 0.8f);
    // The last ping ends by 0.3 + 0.25 = 0.55 s, inside the second coin's end at 0.57 s, so the
    // glitter adds no length.
    Sparkle(out, 0.05, 0.3, 4, 13);
    return out;
}

Buffer Xp() {
    // Notes enter 35 ms apart and get louder, from 0.6 to 1.0, so the run builds toward its top.
    // The last ends at 0.475 s, just after the noise swell beneath it.
    Buffer out;
    std::array notes = {"C6", "D6", "E6", "G6", "A6", "C7"};  // a rising pentatonic run
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixAt(out, Chime(HzOf(notes[i]), 0.1, 0.3), 0.035 * static_cast<double>(i), 0.6f + 0.08f * float(i));
    MixInto(out,
            Noise({.length = 0.45,
                   .level = Curve({{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}}),
                   .cutoff = 7000.0,
                   .pass = Pass::High,
                   .seed = 17}),
            0, 0.06f);
    return out;
}

Buffer OnLevelUp() {
    Buffer out;
    std::array notes = {"C5", "E5", "G5", "C6"};
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixAt(
            out,
            Tone(
                {.length = 0.6, .pitch = HzOf(notes[i]), .partials = {1.0f, 0.5f, 0.3f, 0.15f}, .tau = 0.25}),
            0.09 * static_cast<double>(i), 0.7f);
    // The four notes return together at 0.36 s, one step after the last of the run. With no tau
    // they are held and fade along the level curve until 1.66 s.
    for (const char* note : notes)
        MixAt(out,
              Tone({.length = 1.3,
                    .pitch = HzOf(note),
                    .level = Curve({{0.0, 1.0}, {1.0, 0.0}}),
                    .partials = {1.0f, 0.4f, 0.2f},
                    .attack = 0.02,
                    .vibratoHz = 5.0,
                    .vibratoSemitones = 0.08}),
              0.36, 0.35f);
    Sparkle(out, 0.3, 1.3, 10, 19);
    Echo echo(0.12, 0.3f, 3000.0);
    // The padding must come before the echo loop, or the repeats would be cut off at the chord's
    // end. 0.4 s holds three 0.12 s repeats, the third at only 0.25 * 0.3 * 0.3, about 0.02 of the
    // dry level.
    out.resize(out.size() + Frames(0.4), 0.0f);
    // The echo is fed the dry sample, before the addition.
    for (float& x : out) x += 0.25f * echo.Process(x);
    return out;
}

Buffer Collect() {
    Buffer out = Pop(300.0, 700.0);
    MixAt(out, Chime(HzOf("G5"), 0.12, 0.35), 0.04, 0.7f);
    MixAt(out, Chime(HzOf("D6"), 0.16, 0.4), 0.1, 0.7f);
    return out;
}

Buffer Sell() {
    Buffer out = Coin(2100.0, 21);
    MixAt(out, Coin(2500.0, 22), 0.045, 0.6f);
    MixAt(out, Coin(1900.0, 23), 0.1, 0.6f);
    // The bell enters after the three coins have started. Its first three ratios are whole
    // numbers, which gives it a clear pitch; 4.2 adds the metallic edge.
    MixAt(out, Ring(1320.0, {1.0, 2.0, 3.0, 4.2}, 0.35, 0.9, 24), 0.16, 0.9f);
    return out;
}

Buffer Deny() {
    // With no tau the buzz holds its level between short ramps. The 900 Hz low-pass takes the edge
    // off the square wave.
    auto buzz = [](double hz) {
        return Tone({.length = 0.13,
                     .pitch = Curve::Pitch({{0.0, hz * 1.05}, {1.0, hz}}),
                     .wave = Wave::Square,
                     .cutoff = 900.0});
    };
    Buffer out = buzz(116.0);
    // The first buzz lasts 0.13 s, so 40 ms of silence separate the two. The second is nearly two
    // semitones lower.
    MixAt(out, buzz(104.0), 0.17);
    return out;
}

Buffer Rotate() {
    Buffer out;
    // Three ticks 40 ms apart, their noise centred on 2800, 3100 and 3400 Hz. Each is over before
    // the next begins, and separate seeds keep them from being copies.
    for (int i = 0; i < 3; ++i) {
        MixAt(out,
              Noise({.length = 0.025,
                     .tau = 0.004,
                     .cutoff = 2800.0 + 300.0 * i,
                     .resonance = 5.0,
                     .seed = static_cast<std::uint64_t>(31 + i)}),
              0.04 * i);
        MixAt(out, Tone({.length = 0.03, .pitch = 1400.0, .attack = 0.001, .tau = 0.008}), 0.04 * i, 0.2f);
    }
    return out;
}

Buffer Move() {
    Buffer out = Noise({.length = 0.12,
                        .level = Curve({{0.0, 0.0}, {0.4, 1.0}, {1.0, 0.0}}),
                        .cutoff = Curve::Pitch({{0.0, 900.0}, {1.0, 2400.0}}),
                        .resonance = 1.2,
                        .seed = 41});
    // The knock lands as the swish fades out and extends the sound from 0.12 to 0.14 s.
    MixAt(out, Knock(1200.0, 0.04, 42), 0.1, 0.3f);
    return out;
}

Buffer Konusma() {
    // The formants move toward each other, 400 up to 750 and 1900 down to 1200, so the vowel
    // changes within one syllable. The fixed seed makes every call return the same one.
    return Voice({.length = 0.11,
                  .pitch = Curve::Pitch({{0.0, 210.0}, {0.5, 240.0}, {1.0, 190.0}}),
                  .level = Curve({{0.0, 0.0}, {0.15, 1.0}, {0.7, 0.8}, {1.0, 0.0}}),
                  .formant1 = Curve({{0.0, 400.0}, {1.0, 750.0}}),
                  .formant2 = Curve({{0.0, 1900.0}, {1.0, 1200.0}}),
                  .roughness = 0.1,
                  .seed = 43});
}

}  // namespace soundgen
