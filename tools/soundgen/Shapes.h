// The sound shapes every clip is built from: tones with pitch and level
// curves, filtered noise, ringing metal, wooden knocks, thumps, crackles,
// plucked strings and a two-formant voice.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Synth.h"

namespace soundgen {

struct ToneSpec {
    double length = 0.2;  // seconds
    Curve pitch = 440.0;  // Hz over the tone's life
    Curve level = 1.0;
    Wave wave = Wave::Sine;
    std::vector<float> partials = {1.0f};  // harmonic amplitudes, for Wave::Sine
    double attack = 0.005;                 // seconds
    double tau = 0.0;                      // when > 0 the tone is struck: it falls with this time constant
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    Curve cutoff = 0.0;  // Hz: a low-pass follows this curve when it is above 0
    double resonance = 0.707;
};
Buffer Tone(const ToneSpec& recipe);

enum class Pass { Low, Band, High };

struct NoiseSpec {
    double length = 0.2;
    Curve level = 1.0;
    double attack = 0.002;
    double tau = 0.0;        // struck when > 0, as for tones
    Curve cutoff = 1000.0;   // Hz: the band's centre, or the edge of a low or high pass
    double resonance = 1.0;  // Q
    Pass pass = Pass::Band;
    std::uint64_t seed = 1;
};
Buffer Noise(const NoiseSpec& recipe);

// Inharmonic partials at `hz` times each ratio, ringing out: coins, bells, blades.
Buffer Ring(double hz, std::initializer_list<double> ratios, double tau, double length, std::uint64_t seed);
// A wooden knock: a body tone that settles in pitch, its overtone and a short bright click.
Buffer Knock(double hz, double length, std::uint64_t seed);
// A soft low thump: a kick drum, a footfall, a crate set down.
Buffer Thump(double startHz, double endHz, double tau, double length);
// Many tiny noise grains through a band: tearing grass, crunching leaves.
Buffer Crackle(double length, double grainsPerSecond, double centreHz, std::uint64_t seed);
// A plucked string (Karplus-Strong); brightness 0..1.
Buffer Pluck(double hz, double length, double brightness, std::uint64_t seed);

// A voiced sound through two vowel formants: mumbles and groans.
struct VoiceSpec {
    double length = 0.2;
    Curve pitch = 150.0;
    Curve level = 1.0;
    Curve formant1 = 700.0;
    Curve formant2 = 1200.0;
    double roughness = 0.0;  // 0..1: jitter and breath
    std::uint64_t seed = 1;
};
Buffer Voice(const VoiceSpec& recipe);

}  // namespace soundgen
