// Shared helpers of the sound tests: the clip names the game plays, the
// generated sounds folder, scratch folders, whole-file reads and a small WAV
// builder for making good and damaged files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ScratchFolder.h"
#include "tests/TestFiles.h"

namespace soundtest {

using fftest::Bytes;

inline std::string SoundsFolder() { return std::string(FF_BINARY_DIR) + "/assets/sounds"; }
inline std::string Generator() { return std::string(FF_BINARY_DIR) + "/soundgen"; }

enum class Kind { Effect, Footsteps, Ambience, Music };

struct ExpectedClip {
    std::string name;
    Kind kind;
};

inline void PrintTo(const ExpectedClip& clip, std::ostream* out) { *out << clip.name; }

// Every clip the sound player names, and the extra loops of the walking and
// ambience sources, the zombie's death sound, the farmhouse door's and the pens' gate.
inline std::vector<ExpectedClip> ExpectedClips() {
    std::vector<ExpectedClip> clips;
    for (const char* name :
         {"Wind",        "OnLevelUp",  "Ac",          "Kapa",    "XP",      "Gold",    "Pick",
          "Button2",     "RotateWind", "Slash1",      "Harvest", "Collect", "Sell",    "BinaLevelUp",
          "BinaBuilded", "BinaStored", "Deny",        "Rotate",  "Move",    "Button3", "Death",
          "GrassBreak",  "Konusma",    "ZombieDeath", "Door",    "Gate"})
        clips.push_back({name, Kind::Effect});
    clips.push_back({"Walking", Kind::Footsteps});
    clips.push_back({"Ambient", Kind::Ambience});
    for (const char* name : {"SavasMusic", "AnaMusic"}) clips.push_back({name, Kind::Music});
    return clips;
}

// The clip lists the sound player picks from at random; members are <Stem>0, <Stem>1, ...
inline std::vector<std::string> ClipListStems() {
    return {"Sword", "ZombieHit", "ZombieToBuilding", "Chop", "Build"};
}

using fftest::ReadBytes;
using fftest::WriteBytes;

using fftest::ScratchFolder;

// ---- building WAV files ----------------------------------------------------------

inline void PutLe(Bytes& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void SetLe32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    int blockAlign = -1;                                             // -1: channels x bits / 8
    std::vector<std::int16_t> samples = {1000, -2000, 3000, -4000};  // interleaved
    bool withFmt = true;
    bool withData = true;
    int fmtSize = 16;
    std::uint16_t subFormat = 1;  // for the extensible format (0xFFFE)
    Bytes chunksBeforeData = {};  // whole chunks, header included
};

inline Bytes FmtChunk(const WavSpec& wav) {
    Bytes fmt;
    int blockAlign = wav.blockAlign >= 0 ? wav.blockAlign : wav.channels * wav.bits / 8;
    PutLe(fmt, wav.format, 2);
    PutLe(fmt, wav.channels, 2);
    PutLe(fmt, wav.rate, 4);
    PutLe(fmt, static_cast<std::uint64_t>(wav.rate) * static_cast<std::uint64_t>(blockAlign), 4);
    PutLe(fmt, static_cast<std::uint64_t>(blockAlign), 2);
    PutLe(fmt, wav.bits, 2);
    if (wav.format == 0xFFFE) {
        PutLe(fmt, 22, 2);        // extension size
        PutLe(fmt, wav.bits, 2);  // valid bits
        PutLe(fmt, 0, 4);         // channel mask
        PutLe(fmt, wav.subFormat, 2);
        PutText(fmt, std::string_view("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
    }
    fmt.resize(static_cast<std::size_t>(wav.fmtSize), 0);
    return fmt;
}

inline Bytes MakeWav(const WavSpec& wav = {}) {
    Bytes body;
    PutText(body, "WAVE");
    if (wav.withFmt) {
        Bytes fmt = FmtChunk(wav);
        PutText(body, "fmt ");
        PutLe(body, fmt.size(), 4);
        body.insert(body.end(), fmt.begin(), fmt.end());
    }
    body.insert(body.end(), wav.chunksBeforeData.begin(), wav.chunksBeforeData.end());
    if (wav.withData) {
        PutText(body, "data");
        PutLe(body, wav.samples.size() * 2, 4);
        for (std::int16_t s : wav.samples) PutLe(body, static_cast<std::uint16_t>(s), 2);
    }
    Bytes file;
    PutText(file, "RIFF");
    PutLe(file, body.size(), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace soundtest
