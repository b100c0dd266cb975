// The game in a window: SDL2, the OpenGL renderer, the UI painter, the art kit.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace ff {

// With `script` (screenshots only), the headless runner's script drives the
// game in the window, and the screenshot is taken when it ends.
int RunWindowed(const CommandLine& options, const std::string* script = nullptr);

}  // namespace ff

namespace engine {
class AudioSystem;
}

namespace ff {

// The game's clips (generated at build time) into the engine's audio system.
void LoadSounds(const CommandLine& options, engine::AudioSystem& audio);

}  // namespace ff
