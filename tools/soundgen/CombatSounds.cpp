// Fighting: the three attack whooshes, sword hits on zombies, zombies biting
// the farmer and battering buildings, a zombie's last groan, and the sad
// falling tune of the farmer's death screen.
#include <array>

#include "Effects.h"
#include "Shapes.h"

namespace soundgen {

namespace {

// The swept noise is the moving air, and the quieter noise below 500 Hz gives it body. Both follow
// the same level curve, so they swell and fade as one. `seed` and `seed + 1` are both used.
Buffer Whoosh(double length, const Curve& cutoff, const Curve& level, double resonance, std::uint64_t seed) {
    Buffer out =
        Noise({.length = length, .level = level, .cutoff = cutoff, .resonance = resonance, .seed = seed});
    MixInto(out,
            Noise({.length = length, .level = level, .cutoff = 500.0, .pass = Pass::Low, .seed = seed + 1}),
            0, 0.4f);
    return out;
}

// A slow tail of room sound after a long effect.
Buffer WithRoom(Buffer dry, double tail, float wet) {
    // The silence is added before the reverb runs; without it the room sound would stop dead with
    // the last dry sample. Each sample enters the room dry and the wet part is added afterwards,
    // so nothing is fed back.
    dry.resize(dry.size() + Frames(tail), 0.0f);
    Reverb room(0.6, 0.5);
    for (float& x : dry) x += wet * room.Process(x);
    return dry;
}

// The pitch holds for the first fifth of the note and then slides to `toHz`; equal pitches give a
// steady note. Vibrato is kept for notes longer than a second, which here means only the final
// one.
Buffer DeathNote(double fromHz, double toHz, double length) {
    return Tone({.length = length,
                 .pitch = Curve::Pitch({{0.0, fromHz}, {0.2, fromHz}, {1.0, toHz}}),
                 .level = Curve({{0.0, 1.0}, {0.8, 0.8}, {1.0, 0.0}}),
                 .wave = Wave::Saw,
                 .attack = 0.02,
                 .vibratoHz = 5.0,
                 .vibratoSemitones = length > 1.0 ? 0.25 : 0.0,
                 .cutoff = 1400.0});
}

}  // namespace

// Loudness peaks at 0.18 seconds and brightness just after, at 0.2, so the rush seems to pass the
// listener.
Buffer Wind() {
    return Whoosh(0.45, Curve::Pitch({{0.0, 450.0}, {0.45, 2400.0}, {1.0, 700.0}}),
                  Curve({{0.0, 0.0}, {0.4, 1.0}, {1.0, 0.0}}), 1.6, 81);
}

// The filter opens twice, at about 0.21 and 0.64 seconds, with a dip between: two passes of the
// blade in one spin. The second is the louder.
Buffer RotateWind() {
    return Whoosh(0.85,
                  Curve::Pitch({{0.0, 350.0}, {0.25, 2200.0}, {0.5, 700.0}, {0.75, 2600.0}, {1.0, 450.0}}),
                  Curve({{0.0, 0.0}, {0.2, 0.8}, {0.45, 0.6}, {0.7, 1.0}, {1.0, 0.0}}), 2.0, 83);
}

// The blade cutting the air on every swing of an attack: shorter and softer
// than the attacks' own openings, so a spin's repeated swings do not shout.
Buffer Swing() {
    return Whoosh(0.16, Curve::Pitch({{0.0, 1200.0}, {0.4, 3600.0}, {1.0, 1500.0}}),
                  Curve({{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}}), 1.4, 87);
}

// The level peaks after only 15% of the length, about 36 ms, for a sharp start.
Buffer Slash1() {
    Buffer out = Whoosh(0.24, Curve::Pitch({{0.0, 1800.0}, {0.3, 5200.0}, {1.0, 2400.0}}),
                        Curve({{0.0, 0.0}, {0.15, 1.0}, {1.0, 0.0}}), 1.8, 85);
    // The ratios are not whole numbers, so the partials do not fuse into a note and sound like
    // metal.
    MixInto(out, Ring(3100.0, {1.0, 1.52, 2.3}, 0.07, 0.25, 86), 0, 0.12f);
    return out;
}

// MixAt places by seconds, where MixInto's offset of 0 elsewhere is a frame. Three steady notes of
// 0.28 seconds start 0.3 apart, leaving a short gap between them.
Buffer Death() {
    Buffer out;
    std::array steps = {"E4", "D#4", "D4"};
    for (std::size_t i = 0; i < steps.size(); ++i)
        MixAt(out, DeathNote(HzOf(steps[i]), HzOf(steps[i]), 0.28), 0.3 * static_cast<double>(i));
    // The last note starts in the next slot, 3 * 0.3 = 0.9, and slides down a whole octave. It
    // ends at 2.3 seconds, and the room adds 0.8 more.
    MixAt(out, DeathNote(HzOf("C#4"), HzOf("C#3"), 1.4), 0.9);
    return WithRoom(out, 0.8, 0.3f);
}

// Seeds step by 10 per index and each hit uses at most three, so the variations share no noise.
Buffer Sword(int index) {
    auto seed = static_cast<std::uint64_t>(400 + 10 * index);
    Buffer out = Noise({.length = 0.1, .tau = 0.03, .cutoff = 3500.0, .pass = Pass::High, .seed = seed});
    // The index moves the two pitches apart: hits 0, 1 and 2 ring from 1700, 1930 and 2160 Hz,
    // while their thumps start at 130, 120 and 110.
    MixInto(out, Ring(1700.0 + 230.0 * index, {1.0, 1.41, 2.13, 2.76}, 0.09, 0.3, seed + 1), 0, 0.35f);
    // The dull impact comes 10 ms after the bright edge, so the blade is heard before the body.
    MixAt(out, Noise({.length = 0.2, .tau = 0.05, .cutoff = 500.0, .pass = Pass::Low, .seed = seed + 2}),
          0.01, 0.9f);
    MixAt(out, Thump(130.0 - 10.0 * index, 80.0, 0.05, 0.2), 0.01, 0.7f);
    return out;
}

// The growl starts at 95, 105 or 115 Hz by index, rises by 25 and ends at 80 in all three. Its
// level is full at 0.15 * 0.45 = 0.07 seconds, just before the bite at 0.08.
Buffer ZombieHit(int index) {
    auto seed = static_cast<std::uint64_t>(500 + 10 * index);
    double low = 95.0 + 10.0 * index;
    Buffer out = Voice({.length = 0.45,
                        .pitch = Curve::Pitch({{0.0, low}, {0.4, low + 25.0}, {1.0, 80.0}}),
                        .level = Curve({{0.0, 0.0}, {0.15, 1.0}, {0.7, 0.7}, {1.0, 0.0}}),
                        .formant1 = 550.0,
                        .formant2 = 900.0,
                        .roughness = 0.9,
                        .seed = seed});
    MixAt(out, Crackle(0.1, 1500.0, 1800.0, seed + 1), 0.08, 0.5f);  // the bite
    MixAt(out, Thump(110.0, 60.0, 0.05, 0.2), 0.08, 0.8f);
    return out;
}

// Knock, thump and crackle start together as one blow. A higher index raises the knock by 20 Hz
// and the crackle's last frequency by 300.
Buffer ZombieToBuilding(int index) {
    auto seed = static_cast<std::uint64_t>(600 + 10 * index);
    Buffer out = Knock(150.0 + 20.0 * index, 0.4, seed);
    MixInto(out, Thump(90.0, 55.0, 0.08, 0.35), 0, 0.8f);
    MixInto(out, Crackle(0.25, 800.0, 1500.0 + 300.0 * index, seed + 1), 0, 0.35f);  // the planks crack
    return out;
}

// Pitch and both formants sink together, so the voice darkens as it drops.
Buffer ZombieDeath() {
    Buffer out = Voice({.length = 1.1,
                        .pitch = Curve::Pitch({{0.0, 130.0}, {0.3, 110.0}, {1.0, 55.0}}),
                        .level = Curve({{0.0, 0.0}, {0.1, 1.0}, {0.6, 0.7}, {1.0, 0.0}}),
                        .formant1 = Curve({{0.0, 650.0}, {1.0, 400.0}}),
                        .formant2 = Curve({{0.0, 1000.0}, {1.0, 800.0}}),
                        .roughness = 1.0,
                        .seed = 701});
    // By 0.85 seconds the groan is well into its fade, which runs from 0.66 to 1.1, so the fall is
    // heard clearly.
    MixAt(out, Thump(80.0, 45.0, 0.12, 0.4), 0.85);  // the body falls
    return out;
}

}  // namespace soundgen
