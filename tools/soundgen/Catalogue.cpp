// The game's clip catalogue (see Catalogue.h). Levels: menu blips sit low,
// rewards a little higher, hits and whooshes near full scale, and the music a
// step below so that effects stay clear over it.
#include "Catalogue.h"

#include "Effects.h"
#include "Music.h"

namespace soundgen {

namespace {

constexpr int kListLength = 3;  // clips in each list of variations

void AddList(std::vector<ClipRecipe>& catalogue, const std::string& stem, float peak, Buffer (*make)(int)) {
    for (int i = 0; i < kListLength; ++i)
        catalogue.push_back({stem + std::to_string(i), peak, false, [make, i] { return make(i); }});
}

}  // namespace

std::vector<ClipRecipe> Catalogue() {
    std::vector<ClipRecipe> catalogue = {
        {"Wind", 0.8f, false, Wind},
        {"OnLevelUp", 0.7f, false, OnLevelUp},
        {"Ac", 0.5f, false, Ac},
        {"Kapa", 0.5f, false, Kapa},
        {"XP", 0.55f, false, Xp},
        {"Gold", 0.6f, false, Gold},
        {"Pick", 0.5f, false, Pick},
        {"Button2", 0.5f, false, Button2},
        {"RotateWind", 0.8f, false, RotateWind},
        {"Slash1", 0.8f, false, Slash1},
        {"Swing", 0.55f, false, Swing},
        {"Harvest", 0.8f, false, Harvest},
        {"Collect", 0.6f, false, Collect},
        {"Sell", 0.65f, false, Sell},
        {"BinaLevelUp", 0.75f, false, BinaLevelUp},
        {"BinaBuilded", 0.8f, false, BinaBuilded},
        {"BinaStored", 0.7f, false, BinaStored},
        {"Door", 0.6f, false, Door},
        {"Deny", 0.35f, false, Deny},
        {"Rotate", 0.5f, false, Rotate},
        {"Move", 0.45f, false, Move},
        {"Button3", 0.5f, false, Button3},
        {"Death", 0.75f, false, Death},
        {"SavasMusic", 0.8f, true, BattleMusic},
        {"AnaMusic", 0.8f, true, FarmMusic},
        {"GrassBreak", 0.8f, false, GrassBreak},
        {"Konusma", 0.45f, false, Konusma},
        {"Walking", 0.5f, true, Walking},
        {"Ambient", 0.5f, true, FarmAmbience},
        {"ZombieDeath", 0.8f, false, ZombieDeath},
        {"Gate", 0.6f, false, Gate},
    };
    AddList(catalogue, "Sword", 0.85f, Sword);
    AddList(catalogue, "ZombieHit", 0.85f, ZombieHit);
    AddList(catalogue, "ZombieToBuilding", 0.8f, ZombieToBuilding);
    AddList(catalogue, "Chop", 0.85f, Chop);
    AddList(catalogue, "Build", 0.8f, Build);
    return catalogue;
}

}  // namespace soundgen
