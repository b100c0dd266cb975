// The mega farm from the command line (see MegaFarm.h):
//   megafarm write DIR [SHARE]   writes its save folder (SHARE 0.1: a tenth of it)
//   megafarm frames DIR N        loads the farm of DIR headless, lets it run for
//                                two seconds, then plays N frames and prints
//                                their time; DIR is only read
// The N frames run inside MegaFarmMeasuredFrames alone, so that callgrind can
// count just them (tools/megafarm-bench.sh):
//   valgrind --tool=callgrind --toggle-collect='ffbench::MegaFarmMeasuredFrames*'
//            build/megafarm frames DIR 60
#include "bench/MegaFarm.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "scenes/GameScenes.h"
#include "zombies/ZombieScript.h"

namespace ffbench {

constexpr float kFrame = 1.0f / 60.0f;

// Not inlined, so that a profiler can count what happens inside it alone.
[[gnu::noinline]] void MegaFarmMeasuredFrames(engine::Engine& engine, MegaFarmPlay& play, long frames) {
    for (long i = 0; i < frames; ++i) {
        play.BeforeFrame(engine);
        engine.Frame(kFrame);
    }
}

}  // namespace ffbench

namespace {

int Usage() {
    std::fprintf(stderr, "usage: megafarm write DIR [SHARE] | megafarm frames DIR N\n");
    return 2;
}

int Write(const std::string& folder, double share) {
    std::string error;
    std::error_code made;
    std::filesystem::create_directories(folder, made);  // a new folder, as the game makes its own
    if (!ffbench::WriteMegaFarm(folder, ffbench::MegaFarmSize::Share(share), error)) {
        std::fprintf(stderr, "megafarm: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Frames(const std::string& folder, long frames) {
    engine::Log::SetConsoleEcho(false);
    engine::EngineConfig config;
    config.dataFolder = folder;
    engine::Engine engine(config);
    std::vector<std::string> errors;
    engine::LoadClipFolder(FF_BUILT_ASSET_DIR "/sounds", engine.audio, errors);  // the null output plays them
    ff::RegisterGame(engine);
    if (!engine.Start(1)) return 1;
    ffbench::MegaFarmPlay play;
    play.Prepare(engine);
    engine.Frame(ffbench::kFrame);
    play.Begin(engine);
    for (int i = 0; i < 120; ++i) {  // the chase under way, pools and batches grown
        play.BeforeFrame(engine);
        engine.Frame(ffbench::kFrame);
    }
    const auto started = std::chrono::steady_clock::now();
    ffbench::MegaFarmMeasuredFrames(engine, play, frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::map<std::string, int> states;  // what the zombies are doing: the scene is alive
    for (const ff::ZombieScript* zombie : ff::ZombieScript::Zombiler) ++states[zombie->StateName()];
    std::string doing;
    for (const auto& [state, count] : states) doing += " " + state + " " + std::to_string(count);
    std::printf("zombies:%s\n", doing.c_str());
    std::printf(
        "frames %ld  ms/frame %.3f  crops %zu  fruit trees %zu  machines %zu  zombies %zu  objects %zu\n",
        frames, 1000.0 * seconds / static_cast<double>(frames), ff::WorldRegistry::crops.size(),
        ff::WorldRegistry::fruits.size(), ff::WorldRegistry::binaSlots.size(),
        ff::ZombieScript::Zombiler.size(), engine.world.ObjectCount());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (!ffbench::MegaFarmContent()) return 1;
    if (command == "write") return Write(argv[2], argc > 3 ? std::atof(argv[3]) : 1.0);
    if (command == "frames" && argc > 3) return Frames(argv[2], std::atol(argv[3]));
    return Usage();
}
