// The game's two music loops and the farm's ambience loop. Each is a whole
// number of bars (or, for the ambience, a crossfaded stretch) that joins its
// own start without a seam.
#pragma once

#include "Synth.h"

namespace soundgen {

Buffer FarmMusic();     // AnaMusic: 96 BPM, G major, flute over plucked chords
Buffer BattleMusic();   // SavasMusic: 140 BPM, D minor, drums, bass, string stabs and brass
Buffer FarmAmbience();  // wind in the grass and a few birds

}  // namespace soundgen
