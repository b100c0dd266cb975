// The sound generator's building blocks (see Synth.h).
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Zero and negative times give 0, which keeps a negative value from being converted to an unsigned
// count.
std::size_t Frames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int NoteNumber(std::string_view name) {
    // Semitones are counted from C because octave numbers change there: "B4" is 12 * 5 + 11 = 71
    // and "C5" is 72.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit must end the name. The size test comes first so that "F#" is
    // rejected before reading past its end. "Bb3" gives 12 * 4 + 10 = 58.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    return 12 * (name[i] - '0' + 1) + semitone;
}

double HzOf(std::string_view name) { return NoteHz(NoteNumber(name)); }

// ---- random numbers ------------------------------------------------------------------

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the largest
// result stays just below 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

float Rng::Noise() { return static_cast<float>(2.0 * Uniform() - 1.0); }

// ---- curves and envelopes -------------------------------------------------------------

Curve::Curve(std::initializer_list<std::pair<double, double>> points, Join join)
    : points_(points), join_(join) {}

// Points must be in rising order of position. Outside their span the nearest end value holds,
// which is also how a one-point curve stays constant.
double Curve::At(double position) const {
    if (position <= points_.front().first) return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [x0, y0] = points_[i - 1];
        const auto& [x1, y1] = points_[i];
        if (position > x1) continue;
        double f = x1 > x0 ? (position - x0) / (x1 - x0) : 1.0;
        // Geometric joins move by equal ratios: halfway from 420 to 1000 is 648, where a linear
        // join gives 710. They need values above zero, since the ratio is raised to a power.
        return join_ == Join::Geometric ? y0 * std::pow(y1 / y0, f) : y0 + (y1 - y0) * f;
    }
    return points_.back().second;
}

double Strike(double t, double attack, double tau, double length) {
    if (t < 0.0 || t >= length) return 0.0;
    double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    double fall = t > attack ? std::exp(-(t - attack) / tau) : 1.0;
    double tail = std::min(1.0, (length - t) / 0.005);  // no click where the sound is cut
    return rise * fall * tail;
}

// Attack and decay are cut off at `held` so the points stay in order. With attack 0.01, decay 0.1,
// held 0.05 and release 0.05, the peak is at 0.1 and sustain is reached at 0.5, just as release
// begins. held + release must be above zero.
Curve Adsr(double attack, double decay, double sustain, double held, double release) {
    double length = held + release;
    double peak = std::min(attack, held) / length;
    double settled = std::min(attack + decay, held) / length;
    return Curve({{0.0, 0.0}, {peak, 1.0}, {settled, sustain}, {held / length, sustain}, {1.0, 0.0}});
}

// ---- oscillators and filters ----------------------------------------------------------

namespace {
// Correction for an upward jump from -1 to 1 at phase 0, spread over one frame on each side and
// zero elsewhere. At phase 0 it is -1, so the saw gives -1 + 1 = 0, the middle of its jump.
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Osc::Next(Wave wave, double hz) {
    // The cap at half a cycle per frame also means one subtraction is enough to wrap the phase
    // below.
    double dt = std::min(0.5, hz / kRate);
    double p = phase_;
    double value = 0.0;
    switch (wave) {
        case Wave::Sine:
            value = std::sin(2.0 * kPi * p);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::abs(p - 0.5);
            break;
        case Wave::Saw:
            value = 2.0 * p - 1.0 - Blep(p, dt);
            break;
        case Wave::Square:
            // The square jumps up at 0 and down at 0.5, so it needs a second correction, shifted
            // half a cycle and of opposite sign.
            value = (p < 0.5 ? 1.0 : -1.0) + Blep(p, dt) - Blep(std::fmod(p + 0.5, 1.0), dt);
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

// Most filters hold still for a whole note, so the coefficients are only
// remade when the cutoff or resonance moves.
void Svf::Tune(double cutoffHz, double resonance) {
    // The values are stored as passed, before clamping, so that Process compares like with like
    // and an out-of-range cutoff is not retuned on every sample.
    cutoff_ = cutoffHz;
    resonance_ = resonance;
    // The clamp keeps tan away from half the sample rate, where it grows without bound.
    double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * kRate) / kRate);
    k_ = 1.0 / std::max(0.5, resonance);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::Process(float x, double cutoffHz, double resonance) {
    if (cutoffHz != cutoff_ || resonance != resonance_) Tune(cutoffHz, resonance);
    double v3 = x - s2_;
    double v1 = a1_ * s1_ + a2_ * v3;
    double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2.0 * v1 - s1_;
    s2_ = 2.0 * v2 - s2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

float OnePole::LowPass(float x, double cutoffHz) {
    // The share of the remaining distance covered in one frame: about 0.30 at 2500 Hz.
    double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    z_ += static_cast<float>(a) * (x - z_);
    return z_;
}

// ---- reverb and echo ------------------------------------------------------------------

Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(0.4 * damping)) {
    // Lengths are in frames, about 25 to 37 ms, and all differ so that the echoes do not pile up
    // on one beat. Feedback runs from 0.7 to 0.98 for sizes 0 to 1, staying below 1 so the room
    // dies away.
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs_.push_back({Buffer(length)});
    for (int length : {556, 441, 341, 225}) allpasses_.push_back({Buffer(length)});
}

// Combs run side by side on the same input, then the allpasses in series on their sum. Only the
// wet signal is returned, and it is silent for the first 1116 frames.
float Reverb::Process(float x) {
    float in = x * 0.05f;
    float sum = 0.0f;
    for (Line& comb : combs_) {
        float out = comb.samples[comb.pos];
        // A low-pass inside the feedback path, so highs fade faster on each trip.
        comb.store = out * (1.0f - damping_) + comb.store * damping_;
        comb.samples[comb.pos] = in + comb.store * feedback_;
        comb.pos = (comb.pos + 1) % comb.samples.size();
        sum += out;
    }
    for (Line& allpass : allpasses_) {
        float delayed = allpass.samples[allpass.pos];
        allpass.samples[allpass.pos] = sum + delayed * 0.5f;
        allpass.pos = (allpass.pos + 1) % allpass.samples.size();
        sum = delayed - sum;
    }
    return sum;
}

Echo::Echo(double delaySeconds, float feedback, double toneHz)
    : line_(std::max<std::size_t>(1, Frames(delaySeconds))), feedback_(feedback), toneHz_(toneHz) {}

float Echo::Process(float x) {
    // Read before the write, which makes the delay exactly the line's length. The dry input is not
    // in the result; the caller mixes it.
    float out = line_[pos_];
    line_[pos_] = x + tone_.LowPass(out, toneHz_) * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return out;
}

// ---- buffers --------------------------------------------------------------------------

Buffer Silence(double seconds) { return Buffer(Frames(seconds), 0.0f); }

void MixInto(Buffer& target, const Buffer& sound, std::size_t at, float gain) {
    if (target.size() < at + sound.size()) target.resize(at + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) target[at + i] += sound[i] * gain;
}

void MixAt(Buffer& target, const Buffer& sound, double atSeconds, float gain) {
    MixInto(target, sound, Frames(atSeconds), gain);
}

// Never resizes the loop. A start past the end is folded back (250 in a loop of 100 becomes 50),
// and a sound longer than the loop goes round again, adding to itself.
void MixWrapped(Buffer& loop, const Buffer& sound, std::size_t at, float gain) {
    if (loop.empty()) return;
    std::size_t pos = at % loop.size();
    for (float x : sound) {
        loop[pos] += x * gain;
        if (++pos == loop.size()) pos = 0;
    }
}

float Peak(const Buffer& sound) {
    float peak = 0.0f;
    for (float x : sound) peak = std::max(peak, std::abs(x));
    return peak;
}

void Normalize(Buffer& sound, float peak) {
    float current = Peak(sound);
    // Silence is left as it is; the gain would divide by zero.
    if (current <= 0.0f) return;
    float gain = peak / current;
    for (float& x : sound) x *= gain;
}

// The first and last samples become exactly zero. If the sound is shorter than both fades
// together, the ramps overlap and multiply.
void FadeEdges(Buffer& sound, double inSeconds, double outSeconds) {
    std::size_t in = std::min(sound.size(), Frames(inSeconds));
    std::size_t out = std::min(sound.size(), Frames(outSeconds));
    for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

Buffer LoopCrossfade(const Buffer& longer, std::size_t loopLength) {
    Buffer loop(longer.begin(),
                longer.begin() + static_cast<std::ptrdiff_t>(std::min(loopLength, longer.size())));
    std::size_t fade = longer.size() > loopLength ? longer.size() - loopLength : 0;
    for (std::size_t i = 0; i < fade && i < loop.size(); ++i) {
        double f = static_cast<double>(i) / static_cast<double>(fade);
        // At i = 0 the result is longer[loopLength], the frame that naturally follows the loop's
        // last one. Square-root weights keep the power level: a quarter of the way in they are 0.5
        // and 0.87, whose squares sum to 1.
        loop[i] = static_cast<float>(loop[i] * std::sqrt(f) + longer[loopLength + i] * std::sqrt(1.0 - f));
    }
    return loop;
}

}  // namespace soundgen
