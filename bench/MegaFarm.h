// The mega farm: the biggest farm the benchmarks measure, written as an
// ordinary save folder so that the game itself loads it, in a benchmark, in
// a window or headless (`build/megafarm write DIR`, then
// `build/furrowfield --data-dir DIR --start-scene 1`).
//
// At full size: 1,000 crops on their tilled tiles (every kind, every stage),
// 100 fruit trees in a ring inside the fence, 50 buildings whose machines are
// all at work, and 50 zombies spread around the yard. A share of it (0.1 for a
// tenth) scales every count alike, to show how the cost grows.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace ffbench {

struct MegaFarmSize {
    int crops = 1000;
    int fruitTrees = 100;
    int machines = 50;
    int zombies = 50;

    static MegaFarmSize Share(double share);  // every count times share, at least 1
};

// Writes the farm's save files (and the preference that the tutorial is done)
// into `folder`, which should be empty. False, with the reason, when a file
// could not be written.
bool WriteMegaFarm(const std::string& folder, const MegaFarmSize& size, std::string& error);

// What keeps the farm busy once it runs, done before every measured frame: the
// zombies hunt the farmer, who runs in wide circles and swings the sword, and
// nothing is ever killed or eaten away, so the scene stays the same size
// however long it is measured.
class MegaFarmPlay {
   public:
    // Call once the farm scene is built, before its first frame: no wave of
    // its own comes, so the zombies stay as many as were written.
    void Prepare(engine::Engine& engine);
    // Call once the farm scene has run its first frame.
    void Begin(engine::Engine& engine);
    void BeforeFrame(engine::Engine& engine);

   private:
    long frame_ = 0;
};

// Loads the game's content from the source tree once; false (and a line on
// standard error) when it is bad.
bool MegaFarmContent();

}  // namespace ffbench
