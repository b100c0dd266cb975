// The layer rule: each folder of the game may include only the folders below
// it. The build enforces it by what each library can see; this check says it
// in words, and also covers headers that no .cpp of their own compiles.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// Lowest first. Tests, benchmarks and tools may include anything.
inline const std::vector<std::string> kLayers = {"engine",   "common",    "economy", "player",
                                                 "farming",  "buildings", "zombies", "services",
                                                 "guidance", "scenes",    "app"};

// Include pairs the engine keeps apart inside itself (from, to): the screen
// size lives in core, so render and ui do not lean on each other, and physics
// knows nothing of cameras.
struct EngineRule {
    std::string from, to, why;
};
inline const std::vector<EngineRule> kEngineRules = {
    {"engine/render", "engine/ui", "render draws; the UI sits on top of it"},
    {"engine/physics", "engine/render", "physics takes rays, not cameras"},
};

struct Violation {
    std::string file;  // relative to the checked root
    int line = 0;
    std::string message;
};

// Every include under `root` that breaks a rule.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

}  // namespace layers
