// The game in a window: SDL2, the OpenGL renderer, the UI painter, the art kit.
#pragma once

#include "app/CommandLine.h"

namespace ff {

int RunWindowed(const CommandLine& options);

}  // namespace ff

namespace engine {
class AudioSystem;
}

namespace ff {

// The game's clips (generated at build time) into the engine's audio system.
void LoadSounds(const CommandLine& options, engine::AudioSystem& audio);

}  // namespace ff
