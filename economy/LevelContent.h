// What each level brings, from assets/levels/levels.json, checked when it is
// loaded: for levels 1 to 20, the items the level-up screen announces when the
// player reaches that level, in the order of its pictures. A list holds at most
// as many entries as the screen has pictures (9); an entry may be null, which
// leaves its picture empty. An item is announced at one level only, so the
// shops can ask at which level an item opens up.
//
//   {"levels": [{"level": 1, "items": [0, 1, 9, 49]},
//               {"level": 2, "items": [2]},
//               {"level": 3, "items": [3, null, 40]}, ...]}
//
// The entries go from level 1 to level 20, one each, in order. Level 1's list
// is what a new player has from the start; nobody levels up to 1, so the
// screen never shows it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class ItemDatabase;

constexpr const char* kLevelsFile = "levels/levels.json";  // below the asset folder

struct LevelContent {
    static constexpr int kLevels = 20;               // levels 1..20 have a list
    static constexpr std::size_t kMostPerLevel = 9;  // the level-up screen's pictures

    using Announced = std::vector<std::optional<int>>;  // item codes; none for an empty picture

    std::array<Announced, kLevels> levels;  // levels[0] is level 1

    // The list of `level`, or nullptr for a level without one (below 1, above 20).
    const Announced* ItemsAt(int level) const;
    // The level at which an item opens up: the level whose list names it, 1 when none does.
    int UnlockLevelOf(int itemCode) const;

    // Reads and checks the whole file; every code must be one of `items`. On a
    // fault `out` is left untouched and `error` names the file, the entry and
    // what is wrong with it.
    static bool Load(const std::string& path, const ItemDatabase& items, LevelContent& out,
                     std::string& error);
    static bool Parse(std::string_view text, const ItemDatabase& items, LevelContent& out,
                      std::string& error);
};

}  // namespace ff
