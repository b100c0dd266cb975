// WAV files into audio clips. The game's sounds are 16-bit PCM WAV files made
// by the sound generator; the reader takes 16-bit PCM at any rate, mono or
// stereo (mixed down to mono), and refuses anything else with a message that
// says what the file holds. Declared sizes are checked against the bytes
// actually present, so a damaged file never makes the reader allocate or read
// past its end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

constexpr std::size_t kMaxWavFileBytes = 64u << 20;  // eight minutes of CD-quality stereo

struct WavResult {
    bool ok = false;
    AudioClip clip;
    std::string error;  // empty when ok; says what is wrong with the file
};

// Decodes a whole WAV file held in memory into a clip called `name`.
WavResult DecodeWav(std::span<const std::uint8_t> bytes, std::string_view name);

// Reads and decodes one file; the clip is named after the file ("Gold.wav" is
// "Gold"). Errors start with the path.
WavResult ReadWavFile(const std::string& path);

// Adds every .wav file in `folder` to `audio`, named after the file, in name
// order. A file that cannot be read is skipped, logged and described in
// `errors`. Returns how many clips were added. Each file is read and checked
// now; its samples are made on a background thread, and only for an output
// that plays them (AudioSystem::AddClipDecodedLater), so a start does not wait
// for every sound of the game to be decoded.
int LoadClipFolder(const std::string& folder, AudioSystem& audio, std::vector<std::string>& errors);

}  // namespace engine
