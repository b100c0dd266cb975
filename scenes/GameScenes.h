// The game's scenes by build index (common/SceneIds.h) and the one call that
// hands the whole game to an engine.
#pragma once

#include "common/SceneIds.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Engine;
}

namespace ff {

// Each scene's builder and preparation steps, one file each (LoaderScene.cpp, ...).
engine::SceneDefinition LoaderScene();
engine::SceneDefinition FarmScene();
engine::SceneDefinition TownScene();
engine::SceneDefinition TutorialScene();
engine::SceneDefinition FirstRunScene();

// The dump's "Tutorial": the quest, the line, the count, the gift and where the arrow points.
void RegisterTutorialDump();

// Registers the five scenes and the game's parts of the state dump.
void RegisterGame(engine::Engine& engine);

}  // namespace ff
