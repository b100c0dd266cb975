// The game's scenes by build index — the only scene identity the game uses —
// and the one call that hands the whole game to an engine.
#pragma once

namespace engine {
class Engine;
}

namespace ff {

constexpr int kLoaderScene = 0;
constexpr int kFarmScene = 1;
constexpr int kTownScene = 2;
constexpr int kTutorialScene = 4;
constexpr int kFirstRunScene = 5;

// Registers the five scenes and the game's parts of the state dump.
void RegisterGame(engine::Engine& engine);

}  // namespace ff
