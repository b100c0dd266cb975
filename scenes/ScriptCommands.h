// The game's own commands for the headless runner's and the window's scripts
// (engine/runner/ScriptRunner.h knows the engine's only):
//
//   language N          switch the language as the settings' buttons do (0 English, 1 Turkish,
//                       2 Filipino; another index changes no text); it runs no frame itself
#pragma once

namespace engine {
class ScriptRunner;
}

namespace ff {

// Adds them to `runner`, before its script is loaded.
void AddScriptCommands(engine::ScriptRunner& runner);

}  // namespace ff
