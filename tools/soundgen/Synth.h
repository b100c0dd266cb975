// The sound generator's building blocks: a seeded random source, breakpoint
// curves, oscillators, filters, a small room reverb, an echo and buffer helpers.
// Everything is plain float arithmetic driven by fixed seeds, so every run of
// the generator writes the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

std::size_t Frames(double seconds);     // rounded to the nearest frame
double NoteHz(double midi);             // 69 (A4) is 440 Hz
int NoteNumber(std::string_view name);  // "C4" is 60; also "F#5", "Bb3"; -1 when unreadable
double HzOf(std::string_view name);

// splitmix64: tiny, fast and the same everywhere.
class Rng {
   public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();  // [0, 1)
    float Noise();     // [-1, 1)
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

   private:
    std::uint64_t state_;
};

// A value over the life of a sound: breakpoints (position 0..1, value), joined
// linearly or, for pitches and cutoffs, geometrically.
class Curve {
   public:
    enum class Join { Linear, Geometric };
    Curve(std::initializer_list<std::pair<double, double>> points, Join join = Join::Linear);
    Curve(double constant) : points_{{0.0, constant}}, join_(Join::Linear) {}
    static Curve Pitch(std::initializer_list<std::pair<double, double>> points) {
        return Curve(points, Join::Geometric);
    }
    double At(double position) const;

   private:
    std::vector<std::pair<double, double>> points_;
    Join join_;
};

// A struck sound's level: a short linear rise, then an exponential fall with
// time constant `tau`, reaching zero at the end of `length`.
double Strike(double t, double attack, double tau, double length);

// Attack-decay-sustain-release of a note held for `held` seconds, as a level
// curve over the whole sound (held + release seconds).
Curve Adsr(double attack, double decay, double sustain, double held, double release);

enum class Wave { Sine, Triangle, Saw, Square };

// Phase accumulator; saw and square are band-limited with polyBLEP so that
// high notes do not alias into hiss.
class Osc {
   public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    float Next(Wave wave, double hz);

   private:
    double phase_;
};

// Zero-delay-feedback state variable filter; the cutoff may move every sample.
class Svf {
   public:
    struct Out {
        float low, band, high;
    };
    Out Process(float x, double cutoffHz, double resonance);  // resonance: Q, 0.5 is none

   private:
    void Tune(double cutoffHz, double resonance);
    double s1_ = 0.0, s2_ = 0.0;
    double cutoff_ = -1.0, resonance_ = -1.0;  // what the coefficients below were made for
    double k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
};

class OnePole {
   public:
    float LowPass(float x, double cutoffHz);
    float HighPass(float x, double cutoffHz) { return x - LowPass(x, cutoffHz); }

   private:
    float z_ = 0.0f;
};

// A comb-and-allpass room (Schroeder's design with damped combs).
class Reverb {
   public:
    Reverb(double size, double damping);  // size 0..1 sets the decay; damping 0..1 darkens it
    float Process(float x);

   private:
    struct Line {
        Buffer samples;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    std::vector<Line> combs_;
    std::vector<Line> allpasses_;
    float feedback_;
    float damping_;
};

// Feedback delay with a darkening filter in the loop.
class Echo {
   public:
    Echo(double delaySeconds, float feedback, double toneHz);
    float Process(float x);

   private:
    Buffer line_;
    std::size_t pos_ = 0;
    float feedback_;
    double toneHz_;
    OnePole tone_;
};

// ---- buffers -----------------------------------------------------------------------

Buffer Silence(double seconds);
void MixInto(Buffer& target, const Buffer& sound, std::size_t at = 0, float gain = 1.0f);  // grows target
void MixAt(Buffer& target, const Buffer& sound, double atSeconds, float gain = 1.0f);
void MixWrapped(Buffer& loop, const Buffer& sound, std::size_t at, float gain = 1.0f);  // tail wraps
float Peak(const Buffer& sound);
void Normalize(Buffer& sound, float peak);
void FadeEdges(Buffer& sound, double inSeconds, double outSeconds);
// Turns a sound rendered `fade` frames longer than `loopLength` into a loop:
// the overflow is crossfaded into the start, so the last frame runs on into the first.
Buffer LoopCrossfade(const Buffer& longer, std::size_t loopLength);

// Runs a periodic signal through an effect twice and keeps the second pass, so
// the effect's tail at the loop's end is already present at its start.
template <typename Effect>
Buffer ProcessLooped(const Buffer& loop, Effect& effect) {
    for (float x : loop) effect.Process(x);
    Buffer out(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) out[i] = effect.Process(loop[i]);
    return out;
}

}  // namespace soundgen
