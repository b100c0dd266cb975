// soundgen: makes every sound of the game from arithmetic alone.
//   soundgen FOLDER   writes each clip as FOLDER/<Clip>.wav (16-bit PCM, mono, 44.1 kHz)
//   soundgen --list   prints the clip names, one a line
// No clock, no downloaded samples, and only fixed seeds: the same program
// writes the same bytes on every run. The build runs it into assets/sounds.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "WavWriter.h"

namespace {

constexpr int kUsageError = 2;
constexpr unsigned kMaxWorkers = 4;

int Usage() {
    std::fprintf(stderr,
                 "usage: soundgen FOLDER    write every game clip as FOLDER/<Clip>.wav\n"
                 "       soundgen --list    print the clip names\n");
    return kUsageError;
}

int List() {
    for (const soundgen::ClipRecipe& recipe : soundgen::Catalogue()) std::printf("%s\n", recipe.name.c_str());
    return 0;
}

soundgen::Buffer Finished(const soundgen::ClipRecipe& recipe) {
    soundgen::Buffer sound = recipe.make();
    if (!recipe.loop) soundgen::FadeEdges(sound, 0.0, 0.004);
    soundgen::Normalize(sound, recipe.peak);
    return sound;
}

struct Outcome {
    double seconds = 0.0;
    std::string failure;
};

Outcome Write(const soundgen::ClipRecipe& recipe, const std::string& folder) {
    try {
        soundgen::Buffer sound = Finished(recipe);
        return {static_cast<double>(sound.size()) / soundgen::kRate,
                soundgen::WriteWav(folder + "/" + recipe.name + ".wav", sound)};
    } catch (const std::exception& failure) {
        return {0.0, recipe.name + ": " + failure.what()};
    }
}

// Clips are independent of each other, so they are made side by side; each
// is still made by one thread alone, so the bytes do not depend on the timing.
std::vector<Outcome> WriteAll(const std::vector<soundgen::ClipRecipe>& catalogue, const std::string& folder) {
    std::vector<Outcome> outcomes(catalogue.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < catalogue.size(); i = next++)
            outcomes[i] = Write(catalogue[i], folder);
    };
    std::vector<std::thread> workers;
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return outcomes;
}

int Generate(const std::string& folder) {
    auto started = std::chrono::steady_clock::now();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    auto catalogue = soundgen::Catalogue();
    double seconds = 0.0;
    int failures = 0;
    for (const Outcome& outcome : WriteAll(catalogue, folder)) {
        seconds += outcome.seconds;
        if (outcome.failure.empty()) continue;
        std::fprintf(stderr, "soundgen: %s\n", outcome.failure.c_str());
        ++failures;
    }
    if (failures > 0) return 1;
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("soundgen: %zu clips, %.1f s of sound, written to %s in %lld ms\n", catalogue.size(), seconds,
                folder.c_str(), static_cast<long long>(ms.count()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Usage();
    std::string argument = argv[1];
    try {
        return argument == "--list" ? List() : Generate(argument);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "soundgen: %s\n", failure.what());
        return 1;
    }
}
