// The game in a window: SDL2, the OpenGL renderer, the UI painter, the art kit.
#pragma once

#include "app/CommandLine.h"

namespace ff {

int RunWindowed(const CommandLine& options);

}  // namespace ff
