// The farm scene (1): the main play scene. A 60 m square of ground, the
// farmhouse at the far side, a fenced 48 m field with the gate toward the
// camera, and trees, rocks and grass in the strip outside the fence. The
// camera looks down on it at 45 degrees.
#include "engine/scene/World.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
constexpr float kFenceHalf = 24.0f;  // the field inside the fence is 48 m square
constexpr int kFarmerBound = 23;     // the farmer stays just inside the fence

void LayFarmhouse(std::vector<Placement>& out) {
    out.push_back(
        {"Farmhouse", "farmhouse", {0.0f, 0.0f, 16.0f}, 180.0f, glm::vec3(1.0f), {8.0f, 5.0f, 6.0f}});
}
void LayFences(std::vector<Placement>& out) { LayFenceSquare(out, kFenceHalf); }
void LayTrees(std::vector<Placement>& out) {
    ScatterRing(out, "tree_oak", 22, 25.5f, 29.0f, 101u, 0.8f, 1.4f);
}
void LayRocksAndGrass(std::vector<Placement>& out) {
    ScatterRing(out, "rock", 12, 25.0f, 29.5f, 202u, 0.6f, 1.2f);
    ScatterRing(out, "grass", 40, 24.8f, 29.8f, 303u, 0.8f, 1.2f);
}

SceneLayout& Layout() {
    static SceneLayout layout({LayFarmhouse, LayFences, LayTrees, LayRocksAndGrass});
    return layout;
}

void BuildFarmScene(engine::World& world) {
    MakeOutdoorPlace(world, kGroundSize, Layout(), {0.0f, 15.0f, 2.0f});  // over the yard in front of the farmhouse

    PlayingScene scene = BeginPlayingScene(world, true);
    MakeSceneChangeButton(world, scene, "ToTown", "Town", kTownScene);
    AddFarmer(world, scene, "ToTown", kFarmerBound);
}

}  // namespace

engine::SceneDefinition FarmScene() { return {"Farm", BuildFarmScene, Layout().PreparationSteps()}; }

}  // namespace ff
