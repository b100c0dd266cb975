// The game's scenes by build index — the only scene identity the game uses —
// and the one call that hands the whole game to an engine.
#pragma once

#include "engine/scene/SceneManager.h"

namespace engine {
class Engine;
}

namespace ff {

constexpr int kLoaderScene = 0;
constexpr int kFarmScene = 1;
constexpr int kTownScene = 2;
constexpr int kTutorialScene = 4;
constexpr int kFirstRunScene = 5;

// Each scene's builder and preparation steps, one file each (LoaderScene.cpp, ...).
engine::SceneDefinition LoaderScene();
engine::SceneDefinition FarmScene();
engine::SceneDefinition TownScene();
engine::SceneDefinition TutorialScene();
engine::SceneDefinition FirstRunScene();

// Registers the five scenes and the game's parts of the state dump.
void RegisterGame(engine::Engine& engine);

}  // namespace ff
