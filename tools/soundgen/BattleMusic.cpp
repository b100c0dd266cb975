// SavasMusic, the battle music while a zombie wave is on the farm: D minor at
// 140 beats a minute, a driving kick-snare beat with hi-hats, an eighth-note
// saw bass, string stabs and a high ostinato; a brass lead joins for the
// second and third eight-bar parts. Twenty-four bars, about 41 seconds.
#include <array>
#include <cmath>
#include <stdexcept>

#include "Music.h"
#include "Sequencer.h"
#include "Shapes.h"

namespace soundgen {

namespace {

// A beat lasts 60 / 140 = 0.429 seconds, so 24 bars of four beats are 96 beats, or 41.1 seconds.
constexpr double kBpm = 140.0;
// Chords, lead and drums all follow this count. A change needs a matching kChords and kLead, and a
// multiple of kPhrase if the loop is still to end on a fill.
constexpr int kBars = 24;
constexpr int kPhrase = 8;  // bars
// In beats, not seconds; multiply by BeatSeconds() before using it as a sound's length.
constexpr double kEighth = 0.5;

// One chord per bar, in the spelling ChordNotes reads: a root, then "m" for minor. Too few entries
// would still compile and leave null pointers in the last bars.
constexpr std::array<const char*, kBars> kChords = {
    "Dm", "Dm", "Bb", "C",  "Dm", "Dm", "Gm", "A",   // the riff alone
    "Dm", "Dm", "Bb", "C",  "Dm", "Dm", "Gm", "A",   // the brass comes in
    "Bb", "C",  "Am", "Dm", "Bb", "C",  "A",  "A"};  // climbing, back to the riff

// Lengths are in eighths: "D5:3 A4:1 D5:2 E5:2" adds up to 8, one bar. The bar lines are for the
// reader only, since the parser skips them; AddLead checks just the total. The first row is all
// rests, so the brass enters at beat 32.
constexpr const char* kLead = R"(
    r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 |
    D5:3 A4:1 D5:2 E5:2 | F5:3 E5:1 D5:2 A4:2 | F5:2 D5:2 Bb4:2 D5:2 | E5:3 G5:1 E5:2 C5:2 |
    D5:2 F5:2 A5:3 G5:1 | F5:2 E5:2 D5:2 C5:2 | Bb4:2 D5:2 G5:3 F5:1 | E5:4 C#5:2 A4:2 |
    F5:4 D5:2 F5:2 | G5:4 E5:2 G5:2 | A5:3 G5:1 E5:2 C5:2 | D5:4 F5:2 A5:2 |
    Bb5:3 A5:1 F5:2 D5:2 | C6:3 Bb5:1 G5:2 E5:2 | A5:2 E5:2 C#5:2 E5:2 | A5:6 r:2 |
)";

// ---- drums ---------------------------------------------------------------------------

Buffer Kick() {
    // The low thump gives the weight and a 10 ms burst of high noise gives the click that lets it
    // cut through the bass.
    Buffer kick = Thump(160.0, 48.0, 0.1, 0.3);
    MixInto(kick, Noise({.length = 0.01, .tau = 0.002, .cutoff = 4000.0, .pass = Pass::High, .seed = 5000}),
            0, 0.3f);
    return kick;
}

// Three layers: a noise body, a short tone falling from 190 to 170 Hz for the drum skin, and
// high-passed noise for the wires. It uses both `seed` and `seed + 1`, so the two noises differ.
Buffer Snare(std::uint64_t seed) {
    Buffer snare = Noise({.length = 0.25, .tau = 0.09, .cutoff = 1800.0, .resonance = 0.8, .seed = seed});
    MixInto(snare, Tone({.length = 0.15, .pitch = Curve::Pitch({{0.0, 190.0}, {1.0, 170.0}}), .tau = 0.05}),
            0, 0.5f);
    MixInto(snare,
            Noise({.length = 0.2, .tau = 0.05, .cutoff = 5000.0, .pass = Pass::High, .seed = seed + 1}), 0,
            0.4f);
    return snare;
}

// Open and closed hats differ only in length and decay. Both lengths are about 3.3 times tau, so
// change the two together or the tail is cut off at a different level.
Buffer Hat(std::uint64_t seed, bool open) {
    double tau = open ? 0.12 : 0.015;
    return Noise(
        {.length = open ? 0.4 : 0.05, .tau = tau, .cutoff = 8000.0, .pass = Pass::High, .seed = seed});
}

// At 1.8 seconds the crash lasts slightly longer than a bar (1.71 seconds) and rings into the next
// one.
Buffer Crash(std::uint64_t seed) {
    return Noise({.length = 1.8, .tau = 0.6, .cutoff = 5000.0, .pass = Pass::High, .seed = seed});
}

// The last beats of every phrase: two toms, then a snare roll into the next bar.
void AddFill(const Song& song, Buffer& bus, double start, std::uint64_t& seed) {
    // `start` is the bar's first beat counted from the start of the song, so the toms fall on its
    // third beat and the eighth after it.
    song.Place(bus, Thump(220.0, 170.0, 0.12, 0.3), start + 2.0, 0.7f);
    song.Place(bus, Thump(160.0, 120.0, 0.12, 0.3), start + 2.5, 0.8f);
    // Four sixteenths with gains 0.5, 0.65, 0.8 and 0.95, swelling into the next phrase's crash.
    // `seed` is a reference, so the caller carries on from where the roll stopped.
    for (int i = 0; i < 4; ++i) song.Place(bus, Snare(seed += 2), start + 3.0 + 0.25 * i, 0.5f + 0.15f * i);
}

void AddDrums(const Song& song, Buffer& bus) {
    // One rendering serves every kick; snares, hats and crashes are rendered anew for each hit so
    // that their noise varies.
    Buffer kick = Kick();
    std::uint64_t seed = 5100;
    for (int b = 0; b < kBars; ++b) {
        double start = b * song.BeatsPerBar();
        // True for bars 7, 15 and 23, counted from 0. The last one leads back over the loop's join
        // to the crash of bar 0.
        bool fill = b % kPhrase == kPhrase - 1;
        if (b % kPhrase == 0) song.Place(bus, Crash(seed++), start, 0.3f);
        // Eighths 0, 3 and 4 are beats 0, 1.5 and 2 of the bar: the middle kick pushes into the
        // one after it.
        for (int e : {0, 3, 4}) song.Place(bus, kick, start + kEighth * e);
        song.Place(bus, Snare(seed += 2), start + 1.0, 0.8f);
        // In a fill bar the hats stop after two beats, just where the toms begin. Otherwise the
        // eighth hat is open, and hats between the beats are softer than those on them.
        for (int e = 0; e < (fill ? 4 : 8); ++e)
            song.Place(bus, Hat(seed++, e == 7), start + kEighth * e, e % 2 ? 0.3f : 0.45f);
        // The roll starts on the same beat as the ordinary second snare, so a bar gets one or the
        // other.
        if (fill)
            AddFill(song, bus, start, seed);
        else
            song.Place(bus, Snare(seed += 2), start + 3.0, 0.8f);
    }
}

// ---- pitched parts -------------------------------------------------------------------

Buffer SawBass(double hz, double seconds) {
    // The envelope holds for `seconds` and then releases for 0.03, so the buffer is longer by that
    // much. Tone's own attack is 0 because the envelope already has one. The falling cutoff gives
    // each note a bright pluck that quickly darkens.
    return Tone({.length = seconds + 0.03,
                 .pitch = hz,
                 .level = Adsr(0.003, 0.08, 0.7, seconds, 0.03),
                 .wave = Wave::Saw,
                 .attack = 0.0,
                 .cutoff = Curve::Pitch({{0.0, 2200.0}, {0.4, 500.0}, {1.0, 350.0}}),
                 .resonance = 2.0});
}

// Each chord note is three saws, 0.08 semitones apart, so a triad sums nine tones. At 440 Hz the
// detuning is about 2 Hz, a slow beating that sounds like several players. The sum is loud, hence
// the low gain of the stabs' bus.
Buffer Stab(const std::vector<int>& chord, double seconds) {
    Buffer out;
    for (int midi : chord)
        for (double detune : {-0.08, 0.0, 0.08})
            MixInto(out, Tone({.length = seconds + 0.08,
                               .pitch = NoteHz(midi + detune),
                               .level = Adsr(0.01, 0.15, 0.6, seconds, 0.08),
                               .wave = Wave::Saw,
                               .attack = 0.0,
                               .cutoff = 2400.0}));
    return out;
}

// The filter opens early in the note and then closes partway, which gives the blare of a brass
// attack.
Buffer Brass(double hz, double seconds) {
    Curve envelope = Adsr(0.03, 0.1, 0.85, seconds, 0.08);
    Buffer out = Tone({.length = seconds + 0.08,
                       .pitch = hz,
                       .level = envelope,
                       .wave = Wave::Saw,
                       .attack = 0.0,
                       .vibratoHz = 5.5,
                       .vibratoSemitones = 0.15,
                       .cutoff = Curve::Pitch({{0.0, 1200.0}, {0.15, 3500.0}, {1.0, 2000.0}})});
    // A quiet square wave an octave lower thickens the lead. It shares the envelope and length, so
    // both layers end together.
    MixInto(out,
            Tone({.length = seconds + 0.08,
                  .pitch = hz / 2.0,
                  .level = envelope,
                  .wave = Wave::Square,
                  .attack = 0.0,
                  .cutoff = 1500.0}),
            0, 0.3f);
    return out;
}

// Bass, stabs and ostinato are written in one pass because all three take their notes from the
// same chord of the bar.
void AddBassAndStabs(const Song& song, Buffer& bass, Buffer& stabs, Buffer& ostinato) {
    static constexpr std::array kOctaves = {0, 0, 12, 0, 0, 0, 12, 0};  // the bass's jumps in each bar
    static constexpr std::array kArpeggio = {0, 2, 1, 2};               // root, fifth, third, fifth
    // Seconds this time: 0.5 * 0.429 = 0.214. Sound lengths use `eighth`, positions use kEighth.
    double eighth = kEighth * song.BeatSeconds();
    for (int b = 0; b < kBars; ++b) {
        std::vector<int> triad = ChordNotes(kChords[b], 4);
        double start = b * song.BeatsPerBar();
        // The bass plays the root two octaves below the stabs, with the third and seventh eighths
        // an octave up. Each note lasts 0.171 seconds plus a 0.03 release, which ends before the
        // next at 0.214, so repeated notes stay separate.
        for (std::size_t e = 0; e < kOctaves.size(); ++e)
            song.Place(bass, SawBass(NoteHz(triad[0] - 24 + kOctaves[e]), eighth * 0.8), start + kEighth * e);
        // Stabs on eighths 0, 3 and 6 group the bar as 3 + 3 + 2. The last has only two eighths
        // (0.429 seconds) before the next bar's stab, so it is shortened to 0.321 plus the 0.08
        // release.
        for (int e : {0, 3, 6})
            song.Place(stabs, Stab(triad, eighth * (e == 6 ? 1.5 : 2.0)), start + kEighth * e);
        float level = b / kPhrase == 1 ? 0.5f : 1.0f;  // quieter under the brass's first entry
        // Sixteen sixteenths fill a bar of four beats, the arpeggio repeating on every beat an
        // octave above the stabs.
        for (int s = 0; s < 16; ++s)
            song.Place(ostinato,
                       Tone({.length = 0.12,
                             .pitch = NoteHz(triad[kArpeggio[s % 4]] + 12),
                             .wave = Wave::Square,
                             .tau = 0.08,
                             .cutoff = 3000.0}),
                       start + 0.25 * s, level);
    }
}

void AddLead(const Song& song, Buffer& bus) {
    // The melody must fill the loop exactly, or the lead would drift from the chords. Comparing
    // doubles with != works here because every length is a multiple of half a beat, which binary
    // holds exactly.
    std::vector<Note> notes = ParseMelody(kLead, kEighth);
    if (TotalBeats(notes) != song.TotalBeats()) throw std::logic_error("the battle lead is not 24 bars long");
    // Rests are absent from the list, but its end marker has midi -1 and must be skipped. Notes
    // are held for 90% of their length; on short ones the 0.08 second release still laps over the
    // next note, so the line stays joined.
    for (const Note& note : notes)
        if (note.midi >= 0)
            song.Place(bus, Brass(NoteHz(note.midi), note.beats * song.BeatSeconds() * 0.9), note.beat);
}

// A touch of saturation glues the parts together and makes the loop push.
void Drive(Buffer& loop) {
    // Bringing the peak to 1 first fixes how hard the curve below is driven, whatever the mix's
    // level. Dividing by tanh(1.3) = 0.862 keeps 1 at 1, while 0.5 rises to about 0.66. Each
    // sample is shaped alone, so the loop's join is not disturbed.
    Normalize(loop, 1.0f);
    const float norm = std::tanh(1.3f);
    for (float& x : loop) x = std::tanh(1.3f * x) / norm;
}

}  // namespace

// Each part has its own bus so that MixLoop can give it its own level and share of the room.
Buffer BattleMusic() {
    Song song(kBpm, kBars);
    Buffer drums = song.NewBus(), bass = song.NewBus(), stabs = song.NewBus(), ostinato = song.NewBus(),
           lead = song.NewBus();
    AddDrums(song, drums);
    AddBassAndStabs(song, bass, stabs, ostinato);
    AddLead(song, lead);
    // In each row the second number is the dry level and the third the send to the reverb. The
    // bass sends nothing, which keeps the low end clear; the lead sends most.
    Buffer loop = MixLoop({{&drums, 0.9f, 0.12f},
                           {&bass, 0.4f, 0.0f},
                           {&stabs, 0.15f, 0.2f},
                           {&ostinato, 0.12f, 0.2f},
                           {&lead, 0.5f, 0.4f}},
                          0.6, 0.3f);
    // Last, so that the reverb is saturated along with the parts.
    Drive(loop);
    return loop;
}

}  // namespace soundgen
