// The town scene (2): the four shop stalls (seeds, saplings, buildings,
// animals) in a row facing the camera, trees and rocks around the square, and
// the way back to the farm.
#include "engine/scene/World.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
constexpr glm::vec3 kStallFootprint{4.0f, 3.0f, 3.0f};
constexpr int kFarmerBound = 17;  // the square, inside the ring of trees

void LayStalls(std::vector<Placement>& out) {
    const char* models[] = {"stall_seeds", "stall_saplings", "stall_buildings", "stall_animals"};
    const char* names[] = {"SeedStall", "SaplingStall", "BuildingStall", "AnimalStall"};
    for (int i = 0; i < 4; ++i)
        out.push_back({names[i],
                       models[i],
                       {-12.0f + 8.0f * static_cast<float>(i), 0.0f, 6.0f},
                       180.0f,
                       glm::vec3(1.0f),
                       kStallFootprint});
}
void LayScenery(std::vector<Placement>& out) {
    ScatterRing(out, "tree_oak", 18, 20.0f, 29.0f, 404u, 0.8f, 1.4f);
    ScatterRing(out, "rock", 8, 18.0f, 29.0f, 505u, 0.6f, 1.1f);
    ScatterRing(out, "grass", 24, 14.0f, 29.5f, 606u, 0.8f, 1.2f);
}

SceneLayout& Layout() {
    static SceneLayout layout({LayStalls, LayScenery});
    return layout;
}

void BuildTownScene(engine::World& world) {
    MakeOutdoorPlace(world, kGroundSize, Layout(), {0.0f, 14.0f, -14.0f});

    PlayingScene scene = BeginPlayingScene(world, true);
    MakeSceneChangeButton(world, scene, "ToFarm", "Farm", kFarmScene);
    // The farmer walks the square to the shopkeepers; the town never restores
    // where it stood, so it always arrives in the middle.
    AddFarmer(world, scene, "ToFarm", kFarmerBound);
}

}  // namespace

engine::SceneDefinition TownScene() { return {"Town", BuildTownScene, Layout().PreparationSteps()}; }

}  // namespace ff
