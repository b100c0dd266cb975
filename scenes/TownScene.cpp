// The town scene (2): the scenery of assets/layouts/town.json (the four shop
// stalls for seeds, saplings, buildings and animals in a row facing the
// camera, trees and rocks around the square), a shopkeeper in front of each
// stall (assets/town/shopkeepers.json), the four shops' panels, the cash panel
// and the way back to the farm.
#include "engine/scene/World.h"
#include "scenes/AdsScene.h"
#include "scenes/BuildingScene.h"
#include "scenes/FarmWork.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MarketScene.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SettingsScene.h"
#include "scenes/ShopkeeperScene.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
constexpr int kFarmerBound = 17;  // the square, inside the ring of trees

SceneLayout& Layout() { return Scenery(kTownLayout); }

void BuildTownScene(engine::World& world) {
    MakeOutdoorPlace(world, kGroundSize, Layout(), {0.0f, 14.0f, -14.0f});

    PlayingScene scene = BeginPlayingScene(world, true);
    MakeSceneChangeButton(world, scene, "ToFarm", "Farm", kFarmScene);
    // The farmer walks the square to the shopkeepers; the town never restores
    // where it stood, so it always arrives in the middle.
    engine::GameObject& farmer = AddFarmer(world, scene, "ToFarm", kFarmerBound);
    AddFarmWork(world, scene, farmer);
    AddBuildings(world, scene, false);
    AddShopkeepers(world, scene, Content().shopkeepers);
    BuildSettings(world, scene);
    AddAds(world, scene);
    // Last, so that an open panel lies over the rest of the canvas.
    BuildCashPanel(world, *scene.canvas);
    BuildShops(world, *scene.canvas);
}

}  // namespace

engine::SceneDefinition TownScene() { return {"Town", BuildTownScene, Layout().PreparationSteps()}; }

}  // namespace ff
