// AnaMusic, the farm's music: a gentle G-major tune on a breathy flute over a
// plucked-string accompaniment, a soft pad and bass, and a light shaker and
// kick, at an easy walking 96 beats a minute. Sixteen bars, 40 seconds.
#include <array>
#include <stdexcept>

#include "Music.h"
#include "Sequencer.h"
#include "Shapes.h"

namespace soundgen {

namespace {

// A beat is 60 / 96 = 0.625 seconds and a bar 2.5, so 16 bars make 40 seconds.
constexpr double kBpm = 96.0;
// Sizes kChords and sets the length kMelody must have; change all three together.
constexpr int kBars = 16;
constexpr double kEighth = 0.5;  // beats

// One chord per bar. The closing D is the dominant of G, so it pulls the ear back to the first bar
// when the loop turns.
constexpr std::array<const char*, kBars> kChords = {"G", "D", "Em", "C", "G", "C",  "D", "D",
                                                    "C", "G", "Am", "D", "G", "Em", "C", "D"};

// In eighth notes; eight to the bar. The last bar climbs back to the first.
constexpr const char* kMelody = R"(
    B4:3 D5:1 G5:2 F#5:1 E5:1 | F#5:2 E5:1 D5:1 A4:4 | G4:2 B4:2 E5:3 D5:1 | C5:2 E5:2 D5:2 C5:1 B4:1 |
    B4:3 D5:1 G5:2 A5:1 B5:1 | C6:2 B5:1 A5:1 G5:2 E5:2 | F#5:2 A5:2 D5:2 E5:1 F#5:1 | A5:4 r:2 D5:2 |
    E5:3 G5:1 E5:2 C5:2 | D5:3 B4:1 G4:2 B4:2 | C5:2 E5:2 A5:3 G5:1 | F#5:2 D5:2 E5:1 F#5:1 A5:2 |
    G5:3 F#5:1 E5:2 D5:2 | E5:2 G5:2 B5:3 A5:1 | G5:2 E5:2 C5:2 E5:2 | D5:4 F#4:2 A4:2 |
)";

// `seconds` is the time the note is held; the release comes on top, so the buffer must be longer
// by kRelease or the note would end in a click.
Buffer Flute(double hz, double seconds, std::uint64_t seed) {
    constexpr double kRelease = 0.12;
    Curve envelope = Adsr(0.06, 0.15, 0.8, seconds, kRelease);
    Buffer out = Tone({.length = seconds + kRelease,
                       .pitch = hz,
                       .level = envelope,
                       .partials = {1.0f, 0.35f, 0.12f, 0.05f},
                       .attack = 0.0,
                       .vibratoHz = 5.0,
                       .vibratoSemitones = 0.12});
    // The breath: faint noise around the octave above the note, under the same envelope so that it
    // starts and stops with the tone. The seed changes for each note, so the breath does not
    // repeat.
    MixInto(out,
            Noise({.length = seconds + kRelease,
                   .level = envelope,
                   .cutoff = hz * 2.0,
                   .resonance = 2.0,
                   .seed = seed}),
            0, 0.05f);
    return out;
}

// Three partials and no filter: few overtones keep the bass out of the plucked strings' way.
Buffer SoftBass(double hz, double seconds) {
    return Tone({.length = seconds + 0.1,
                 .pitch = hz,
                 .level = Adsr(0.01, 0.2, 0.6, seconds, 0.1),
                 .partials = {1.0f, 0.4f, 0.15f},
                 .attack = 0.0});
}

// Two saws per note, 0.06 semitones either side of it, give a slow shimmer. The 0.6 second release
// overlaps the next chord's 0.4 second attack, so chords melt into each other without a gap.
Buffer Pad(const std::vector<int>& chord, double seconds) {
    Buffer out;
    for (int midi : chord)
        for (double detune : {-0.06, 0.06})
            MixInto(out, Tone({.length = seconds + 0.6,
                               .pitch = NoteHz(midi + detune),
                               .level = Adsr(0.4, 0.5, 0.7, seconds, 0.6),
                               .wave = Wave::Saw,
                               .attack = 0.0,
                               .cutoff = 1100.0}));
    return out;
}

void AddMelody(const Song& song, Buffer& bus) {
    std::vector<Note> notes = ParseMelody(kMelody, kEighth);
    // A tune of the wrong length would slip against the chords, so it stops the rendering. The
    // total includes rests, even at the end.
    if (TotalBeats(notes) != song.TotalBeats()) throw std::logic_error("the farm tune is not 16 bars long");
    std::uint64_t seed = 1000;
    // The only entry with a negative midi is the end marker. Holding 95% of the length plus the
    // 0.12 second release makes notes overlap: an eighth of 0.313 seconds sounds for 0.417.
    for (const Note& note : notes)
        if (note.midi >= 0)
            song.Place(bus, Flute(NoteHz(note.midi), note.beats * song.BeatSeconds() * 0.95, seed++),
                       note.beat);
}

// Guitar-like picking through each bar's chord, one note per eighth.
void AddAccompaniment(const Song& song, Buffer& plucks, Buffer& pad, Buffer& bass) {
    // Indices into the five `tones` built for each bar, so values must stay between 0 and 4.
    static constexpr std::array kPattern = {0, 2, 3, 2, 4, 2, 3, 2};  // root, fifth, octave, fifth, tenth...
    // In seconds, 4 * 0.625 = 2.5, since Pad takes a length, while the positions given to Place
    // are in beats.
    double bar = song.BeatsPerBar() * song.BeatSeconds();
    std::uint64_t seed = 2000;
    for (int b = 0; b < kBars; ++b) {
        std::vector<int> triad = ChordNotes(kChords[b], 3);
        // The triad continued upwards by its root and third an octave higher. For G that is G3,
        // B3, D4, G4 and B4.
        std::array tones = {triad[0], triad[1], triad[2], triad[0] + 12, triad[1] + 12};
        double start = b * song.BeatsPerBar();
        // A string rings for 1.2 seconds while a new one is plucked every 0.313, so the notes of a
        // chord sound together. The first and third beats are accented.
        for (std::size_t i = 0; i < kPattern.size(); ++i)
            song.Place(plucks, Pluck(NoteHz(tones[kPattern[i]]), 1.2, 0.35, seed++), start + kEighth * i,
                       i % 4 == 0 ? 1.0f : 0.7f);
        // One pad per bar, an octave above the plucked chord.
        song.Place(pad, Pad(ChordNotes(kChords[b], 4), bar), start);
        // Root on the first beat, fifth on the third. Two octaves off the fifth puts it below the
        // root: G2, then D2. Each lasts 0.875 seconds plus a 0.1 release, ending before the next
        // at 1.25.
        song.Place(bass, SoftBass(NoteHz(triad[0] - 12), 1.4 * song.BeatSeconds()), start);
        song.Place(bass, SoftBass(NoteHz(triad[2] - 24), 1.4 * song.BeatSeconds()), start + 2.0, 0.8f);
    }
}

// Kick and block are rendered once and reused, while each shaker stroke gets its own seed;
// identical noise eight times a bar would sound mechanical.
void AddPercussion(const Song& song, Buffer& bus) {
    std::uint64_t seed = 3000;
    Buffer kick = Thump(110.0, 50.0, 0.12, 0.35);
    Buffer block = Knock(1100.0, 0.06, 2999);
    for (int b = 0; b < kBars; ++b) {
        double start = b * song.BeatsPerBar();
        song.Place(bus, kick, start, 0.7f);
        song.Place(bus, kick, start + 2.0, 0.5f);
        song.Place(bus, block, start + 1.0, 0.2f);
        song.Place(bus, block, start + 3.0, 0.2f);
        // The strokes between the beats are the louder ones, which gives the lilt.
        for (int e = 0; e < 8; ++e)
            song.Place(
                bus,
                Noise({.length = 0.08, .tau = 0.025, .cutoff = 6000.0, .pass = Pass::High, .seed = seed++}),
                start + kEighth * e, e % 2 ? 0.5f : 0.3f);
    }
}

}  // namespace

// The melody's bus must be complete before the echo is made from it; the other parts may be added
// in any order.
Buffer FarmMusic() {
    Song song(kBpm, kBars);
    Buffer melody = song.NewBus(), plucks = song.NewBus(), pad = song.NewBus(), bass = song.NewBus(),
           percussion = song.NewBus();
    AddMelody(song, melody);
    AddAccompaniment(song, plucks, pad, bass);
    AddPercussion(song, percussion);
    // The delay is 0.75 * 0.625 = 0.469 seconds, so repeats land on the sixteenth grid.
    Echo echo(0.75 * song.BeatSeconds(), 0.35f, 2500.0);  // a dotted-eighth echo on the flute
    // Processed as a loop, so echoes of the last notes are heard at the start. It stays a separate
    // bus to have its own level and reverb send.
    Buffer echoed = ProcessLooped(melody, echo);
    // The bass alone has no reverb send, which keeps the low notes firm.
    return MixLoop({{&melody, 0.4f, 0.25f},
                    {&echoed, 0.1f, 0.05f},
                    {&plucks, 0.8f, 0.4f},
                    {&pad, 0.07f, 0.1f},
                    {&bass, 0.3f, 0.0f},
                    {&percussion, 0.6f, 0.1f}},
                   0.75, 0.35f);
}

}  // namespace soundgen
