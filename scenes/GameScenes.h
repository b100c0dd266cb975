// The game's scenes by build index (common/SceneIds.h) and the one call that
// hands the whole game to an engine.
#pragma once

#include "common/SceneIds.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Engine;
class ScriptRunner;
}  // namespace engine

namespace ff {

// Each scene's builder and preparation steps, one file each (LoaderScene.cpp, ...).
engine::SceneDefinition LoaderScene();
engine::SceneDefinition FarmScene();
engine::SceneDefinition TownScene();
engine::SceneDefinition TutorialScene();
engine::SceneDefinition FirstRunScene();

// Registers the five scenes and the game's parts of the state dump.
void RegisterGame(engine::Engine& engine);
// The game's own script commands:
//   language N          switch the language as the settings' buttons do (0 English, 1 Turkish, 2 Filipino)
void AddScriptCommands(engine::ScriptRunner& runner);

}  // namespace ff
