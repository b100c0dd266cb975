// Scene wiring: which build index builds what. Each scene's content is laid
// out by its own builder; the places are bare until their subsystems arrive.
#include "scenes/GameScenes.h"

#include "engine/Engine.h"

namespace ff {

namespace {
void BuildEmpty(engine::World& world, const char* rootName) { world.CreateObject(rootName); }
}  // namespace

void RegisterGame(engine::Engine& engine) {
    engine.scenes.Register(kLoaderScene,
                           {"Loader", [](engine::World& w) { BuildEmpty(w, "LoaderScene"); }, {}});
    engine.scenes.Register(kFarmScene, {"Farm", [](engine::World& w) { BuildEmpty(w, "FarmScene"); }, {}});
    engine.scenes.Register(kTownScene, {"Town", [](engine::World& w) { BuildEmpty(w, "TownScene"); }, {}});
    engine.scenes.Register(kTutorialScene,
                           {"Tutorial", [](engine::World& w) { BuildEmpty(w, "TutorialScene"); }, {}});
    engine.scenes.Register(kFirstRunScene,
                           {"FirstRun", [](engine::World& w) { BuildEmpty(w, "FirstRunScene"); }, {}});
}

}  // namespace ff
