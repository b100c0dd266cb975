// Every clip the game plays: its file name, how loud it is written, whether it
// loops, and the recipe that makes it. Lists (the sword hits, the axe chops...)
// are numbered members: Sword0, Sword1, Sword2.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct ClipRecipe {
    std::string name;  // file name without ".wav", and the clip's name in the game
    float peak;        // the loudest sample; sets the clip's level against the others
    bool loop;         // loops are left exactly as made: a fade would put a dip in every turn
    std::function<Buffer()> make;
};

std::vector<ClipRecipe> Catalogue();

}  // namespace soundgen
