// The game in a window: SDL2, the OpenGL renderer, the UI painter, the art kit.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace ff {

// With `script`, the headless runner's script drives the game in the window
// (its dumps go to standard output) and the game quits when it ends, after
// taking the screenshot if one was asked for.
int RunWindowed(const CommandLine& options, const std::string* script = nullptr);

}  // namespace ff

namespace engine {
class AudioSystem;
class Engine;
}

namespace ff {

// The game's clips (generated at build time) into the engine's audio system.
void LoadSounds(const CommandLine& options, engine::AudioSystem& audio);

// Starts the scene of the command line, or says why it cannot (there is no such scene).
bool StartScene(engine::Engine& engine, int index);
// The command line's preferences (a bad one for the ads SDK stops the start, saying why), the
// SDKs, the game's scenes, and the scene of the command line.
bool StartGame(const CommandLine& options, engine::Engine& engine);

}  // namespace ff
