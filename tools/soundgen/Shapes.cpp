// The sound shapes every clip is built from (see Shapes.h).
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Level of a sound at time t: struck (rise, exponential fall) or shaped by its
// curve alone, and always free of clicks at both ends.
double LevelAt(const Curve& level, double attack, double tau, double t, double length) {
    // Position is a fraction of the sound's life, so one curve fits any length. With a tau, Strike
    // brings its own rise and end fade, which is why the code below applies those only to sounds
    // without one.
    double shape = level.At(t / length);
    if (tau > 0.0) return shape * Strike(t, attack, tau, length);
    double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // The last 5 ms ramp down to zero: 1 ms before the end the factor is 0.2.
    return shape * rise * std::min(1.0, (length - t) / 0.005);
}

// Returns a factor for the frequency, not an offset in Hz. With 0.08 semitones the full swing
// reaches 2^(0.08/12), about 1.0046.
double Vibrato(double t, double hz, double semitones) {
    if (hz <= 0.0 || semitones == 0.0) return 1.0;
    double onset = std::min(1.0, t / 0.25);  // vibrato grows in like a player's
    return std::pow(2.0, onset * semitones * std::sin(2.0 * kPi * hz * t) / 12.0);
}

// Phase counts cycles of the fundamental. The caller may wrap it at 1 because harmonics are whole
// multiples, so a dropped cycle changes nothing.
float Partials(const std::vector<float>& partials, double phase, double hz) {
    double sum = 0.0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
        // Harmonics above 19845 Hz would fold back as false tones. They only rise with k, so the
        // first one too high ends the loop: at 7000 Hz, 14000 is kept and 21000 stops it.
        if (hz * static_cast<double>(k + 1) > 0.45 * kRate) break;
        sum += partials[k] * std::sin(2.0 * kPi * static_cast<double>(k + 1) * phase);
    }
    return static_cast<float>(sum);
}

}  // namespace

Buffer Tone(const ToneSpec& recipe) {
    Buffer out(Frames(recipe.length));
    Osc osc;
    Svf filter;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = recipe.pitch.At(t / recipe.length) * Vibrato(t, recipe.vibratoHz, recipe.vibratoSemitones);
        float x = recipe.wave == Wave::Sine ? Partials(recipe.partials, phase, hz) : osc.Next(recipe.wave, hz);
        // Phase is summed step by step because pitch can move every frame; computing hz * t would
        // make the phase jump whenever hz changed. Only the sine branch reads it, as Osc keeps its
        // own.
        phase = std::fmod(phase + hz / kRate, 1.0);
        double cutoff = recipe.cutoff.At(t / recipe.length);
        if (cutoff > 0.0) x = filter.Process(x, cutoff, recipe.resonance).low;
        out[i] = x * static_cast<float>(LevelAt(recipe.level, recipe.attack, recipe.tau, t, recipe.length));
    }
    return out;
}

Buffer Noise(const NoiseSpec& recipe) {
    Buffer out(Frames(recipe.length));
    Rng rng(recipe.seed);
    Svf filter;
    // The filter's band output peaks at Q, so this factor brings the peak back to 1. The floor of
    // 0.5 has to match the one in Svf::Tune.
    double k = 1.0 / std::max(0.5, recipe.resonance);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        Svf::Out f = filter.Process(rng.Noise(), recipe.cutoff.At(t / recipe.length), recipe.resonance);
        float x = recipe.pass == Pass::Low ? f.low : recipe.pass == Pass::High ? f.high : f.band * float(k);
        out[i] = x * static_cast<float>(LevelAt(recipe.level, recipe.attack, recipe.tau, t, recipe.length));
    }
    return out;
}

Buffer Ring(double hz, std::initializer_list<double> ratios, double tau, double length, std::uint64_t seed) {
    Buffer out(Frames(length));
    Rng rng(seed);
    int index = 0;
    for (double ratio : ratios) {
        double partHz = hz * ratio * rng.Range(0.997, 1.003);
        double partTau = tau / (1.0 + 0.4 * index);
        // Later ratios are quieter and die sooner: the second has amplitude 0.62 and tau / 1.4,
        // the third 0.46 and tau / 1.8.
        double amplitude = 1.0 / std::pow(1.0 + index, 0.7);
        double phase = rng.Uniform();
        ++index;
        // Skipped only after its random draws and the index step, so a partial that is too high
        // leaves the detune and phase of the others unchanged. Ratios may come in any order, hence
        // no break.
        if (partHz > 0.45 * kRate) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            out[i] += static_cast<float>(amplitude * Strike(t, 0.001, partTau, length) *
                                         std::sin(2.0 * kPi * (phase + partHz * t)));
        }
    }
    return out;
}

// The body starts 25% sharp and settles within the first 8% of the length: for 700 Hz it runs from
// 875 to 700, then sags to 679. The seed affects the click alone.
Buffer Knock(double hz, double length, std::uint64_t seed) {
    Buffer out = Tone({.length = length,
                       .pitch = Curve::Pitch({{0.0, hz * 1.25}, {0.08, hz}, {1.0, hz * 0.97}}),
                       .partials = {1.0f, 0.0f, 0.0f, 0.0f},
                       .attack = 0.001,
                       .tau = length * 0.22});
    MixInto(out, Tone({.length = length, .pitch = hz * 2.63, .attack = 0.001, .tau = length * 0.1}), 0,
            0.45f);
    MixInto(out,
            Noise({.length = 0.02,
                   .attack = 0.0005,
                   .tau = 0.004,
                   .cutoff = 3200.0,
                   .resonance = 1.2,
                   .seed = seed}),
            0, 0.8f);
    return out;
}

Buffer Thump(double startHz, double endHz, double tau, double length) {
    return Tone({.length = length,
                 .pitch = Curve::Pitch({{0.0, startHz}, {0.3, endHz}, {1.0, endHz}}),
                 .attack = 0.002,
                 .tau = tau});
}

Buffer Crackle(double length, double grainsPerSecond, double centreHz, std::uint64_t seed) {
    Buffer out(Frames(length));
    Rng rng(seed);
    Svf band;
    double grainLeft = 0.0, grainLength = 1.0, grainAmp = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A grain can start only once the last has ended, so grains never overlap and the real
        // rate falls somewhat below grainsPerSecond. Lengths are in frames, about 0.3 to 2.5 ms.
        if (grainLeft <= 0.0 && rng.Uniform() < grainsPerSecond / kRate) {
            grainLength = grainLeft = rng.Range(15.0, 110.0);
            grainAmp = rng.Range(0.3, 1.0);
        }
        float x =
            grainLeft > 0.0 ? rng.Noise() * static_cast<float>(grainAmp * grainLeft / grainLength) : 0.0f;
        grainLeft -= 1.0;
        double t = static_cast<double>(i) / kRate;
        Svf::Out f = band.Process(x, centreHz * (1.0 - 0.3 * t / length), 1.4);
        out[i] = (f.band + 0.2f * f.high) * static_cast<float>(Strike(t, 0.004, length * 0.45, length));
    }
    return out;
}

Buffer Pluck(double hz, double length, double brightness, std::uint64_t seed) {
    Buffer out(Frames(length));
    Rng rng(seed);
    OnePole soften;
    double delay = kRate / hz - 0.5;  // the two-point average adds half a sample
    // Noise fills roughly the first period; after that the string feeds on its own past output. At
    // 440 Hz the delay is 99.73 frames and the burst 100.
    std::size_t burst = static_cast<std::size_t>(delay) + 1;
    // The loss is per trip round the loop, and a note makes length * hz trips. One second at 440
    // Hz gives 0.9844, which multiplies down to 0.001 over 440 trips.
    double decay = std::pow(0.001, 1.0 / (length * hz));  // about -60 dB over the note
    // Reads the output `back` frames ago, blending two neighbours because the delay is rarely
    // whole; rounding it would put high notes out of tune. Times before the start read as silence.
    auto at = [&](double back, std::size_t n) {
        double pos = static_cast<double>(n) - back;
        if (pos < 0.0) return 0.0;
        std::size_t i0 = static_cast<std::size_t>(pos);
        double f = pos - static_cast<double>(i0);
        return out[i0] * (1.0 - f) + (i0 + 1 < n ? out[i0 + 1] : 0.0) * f;
    };
    for (std::size_t n = 0; n < out.size(); ++n) {
        float excite = n < burst ? soften.LowPass(rng.Noise(), 800.0 + 9000.0 * brightness) : 0.0f;
        double loop = 0.5 * (at(delay, n) + at(delay + 1.0, n));
        out[n] = excite + static_cast<float>(decay * loop);
    }
    FadeEdges(out, 0.002, 0.01);
    return out;
}

Buffer Voice(const VoiceSpec& recipe) {
    Buffer out(Frames(recipe.length));
    Rng rng(recipe.seed);
    Osc glottis;
    Svf first, second;
    OnePole warmth;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double pos = t / recipe.length;
        double jitter = 1.0 + recipe.roughness * 0.04 * rng.Noise();
        float source = warmth.LowPass(glottis.Next(Wave::Saw, recipe.pitch.At(pos) * jitter), 2500.0);
        // Breath is added after the warmth filter so it keeps its highs. Each frame draws jitter
        // first and breath second; swapping them changes the result for a given seed.
        source += static_cast<float>(recipe.roughness * 0.3) * rng.Noise();
        // Both formants filter the same source side by side. The band outputs are not scaled by Q
        // here, so they peak at about 6 and 0.6 * 8 = 4.8.
        float voiced = first.Process(source, recipe.formant1.At(pos), 6.0).band +
                       0.6f * second.Process(source, recipe.formant2.At(pos), 8.0).band;
        // A tau of 0 selects the unstruck branch of LevelAt, so the level curve shapes the voice
        // after a 10 ms rise.
        out[i] = voiced * static_cast<float>(LevelAt(recipe.level, 0.01, 0.0, t, recipe.length));
    }
    return out;
}

}  // namespace soundgen
