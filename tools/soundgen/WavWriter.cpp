// Writes a mono sound as a 16-bit PCM WAV file (see WavWriter.h).
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace soundgen {

namespace {

void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Encode(const Buffer& sound) {
    auto dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    std::string bytes = "RIFF";
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);         // fmt chunk size
    Put(bytes, 1, 2);          // PCM
    Put(bytes, 1, 2);          // mono
    Put(bytes, kRate, 4);      // frames per second
    Put(bytes, kRate * 2, 4);  // bytes per second
    Put(bytes, 2, 2);          // bytes per frame
    Put(bytes, 16, 2);         // bits per sample
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (float x : sound) {
        long sample = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample))),
            2);
    }
    return bytes;
}

}  // namespace

std::string WriteWav(const std::string& path, const Buffer& sound) {
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string bytes = Encode(sound);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "cannot write " + temporary;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return error ? "cannot rename " + temporary + ": " + error.message() : std::string();
}

}  // namespace soundgen
