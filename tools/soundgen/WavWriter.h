// Writes a mono sound as a 16-bit PCM WAV file at the generator's rate.
#pragma once

#include <string>

#include "Synth.h"

namespace soundgen {

// Replaces `path` whole (written beside it, then renamed). Returns an empty
// string, or what went wrong.
std::string WriteWav(const std::string& path, const Buffer& sound);

}  // namespace soundgen
