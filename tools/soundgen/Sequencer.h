// Placing notes on a looping grid of bars. A song is a whole number of bars
// long, and every note is mixed in with its tail wrapped round to the start,
// so the loop joins without a seam.
#pragma once

#include <string_view>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Note {
    double beat = 0.0;   // start, in beats from the song's start
    double beats = 1.0;  // held for
    int midi = -1;
};

// "B4:3 D5:1 r:2 | ..." — note names (or r for a rest) with their lengths in
// `unitBeats`; the bar lines are only for the reader. Throws on a bad token.
std::vector<Note> ParseMelody(std::string_view text, double unitBeats);
double TotalBeats(const std::vector<Note>& notes);  // where the last note ends

// "G", "Em", "F#m", "Bb": the triad's notes with the root in `octave`.
std::vector<int> ChordNotes(std::string_view chord, int octave);

class Song {
   public:
    Song(double bpm, int bars, int beatsPerBar = 4);
    double BeatSeconds() const { return 60.0 / bpm_; }
    int Bars() const { return bars_; }
    int BeatsPerBar() const { return beatsPerBar_; }
    double TotalBeats() const { return static_cast<double>(bars_ * beatsPerBar_); }
    std::size_t Length() const;  // frames
    Buffer NewBus() const { return Buffer(Length(), 0.0f); }
    void Place(Buffer& bus, const Buffer& sound, double beat, float gain = 1.0f) const;

   private:
    double bpm_;
    int bars_;
    int beatsPerBar_;
};

// Mixes buses into one loop: each bus with its dry gain, plus a shared room
// fed by each bus's send, run round the loop so the room's tail wraps too.
struct BusMix {
    const Buffer* bus;
    float dry;
    float send;
};
Buffer MixLoop(const std::vector<BusMix>& buses, double roomSize, float wet);

}  // namespace soundgen
