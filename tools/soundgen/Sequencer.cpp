// Placing notes on a looping grid of bars (see Sequencer.h).
#include "Sequencer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

// Reads "name:length" tokens split by blanks and bar lines. With a unit of 0.5, "B4:3 D5:1" gives
// B4 at beat 0 for 1.5 beats and D5 at 1.5 for 0.5. Rests only move `beat` on and are not stored.
// Empty text yields just the end marker.
std::vector<Note> ParseMelody(std::string_view text, double unitBeats) {
    std::vector<Note> notes;
    double beat = 0.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = text.find_first_not_of(" \n\t|", pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \n\t|", start);
        // At the end of the text `end` is npos; the count is then huge and substr cuts it to what
        // is left.
        std::string_view token = text.substr(start, end - start);
        pos = end == std::string_view::npos ? text.size() : end;
        std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("melody token without length: " + std::string(token));
        std::string_view name = token.substr(0, colon);
        double units = std::stod(std::string(token.substr(colon + 1)));
        // A rest and an unknown name both come out negative, so the check below also looks at the
        // name.
        int midi = name == "r" ? -1 : NoteNumber(name);
        if (name != "r" && midi < 0)
            throw std::invalid_argument("unknown note in melody: " + std::string(token));
        if (midi >= 0) notes.push_back({beat, units * unitBeats, midi});
        beat += units * unitBeats;
    }
    notes.push_back({beat, 0.0, -1});  // marks the end, so rests at the end count
    return notes;
}

// Right because notes are in time order and ParseMelody ends with a marker of no length.
double TotalBeats(const std::vector<Note>& notes) {
    return notes.empty() ? 0.0 : notes.back().beat + notes.back().beats;
}

// Returns root, third and fifth in that order, which callers index. "Am" with octave 4 becomes
// "A4", then 3 and 7 semitones above it; a major chord has 4 for its third.
std::vector<int> ChordNotes(std::string_view chord, int octave) {
    bool minor = chord.size() > 1 && chord.back() == 'm';
    std::string root(minor ? chord.substr(0, chord.size() - 1) : chord);
    int midi = NoteNumber(root + std::to_string(octave));
    if (midi < 0) throw std::invalid_argument("unknown chord: " + std::string(chord));
    return {midi, midi + (minor ? 3 : 4), midi + 7};
}

Song::Song(double bpm, int bars, int beatsPerBar) : bpm_(bpm), bars_(bars), beatsPerBar_(beatsPerBar) {}

std::size_t Song::Length() const { return Frames(TotalBeats() * BeatSeconds()); }

// A sound that runs past the last bar continues at the start of the bus, so tails cross the join.
void Song::Place(Buffer& bus, const Buffer& sound, double beat, float gain) const {
    MixWrapped(bus, sound, Frames(beat * BeatSeconds()), gain);
}

// `buses` must not be empty, and the others must be at least as long as the first, whose length is
// used for all.
Buffer MixLoop(const std::vector<BusMix>& buses, double roomSize, float wet) {
    std::size_t length = buses.front().bus->size();
    Buffer dry(length, 0.0f), send(length, 0.0f);
    for (const BusMix& mix : buses)
        for (std::size_t i = 0; i < length; ++i) {
            dry[i] += (*mix.bus)[i] * mix.dry;
            send[i] += (*mix.bus)[i] * mix.send;
        }
    // All parts share one room, fed by the summed sends. Running it looped brings the tail of the
    // last bar into the first, where a plain pass would start dry and leave a seam.
    Reverb room(roomSize, 0.5);
    Buffer tail = ProcessLooped(send, room);
    for (std::size_t i = 0; i < length; ++i) dry[i] += wet * tail[i];
    return dry;
}

}  // namespace soundgen
