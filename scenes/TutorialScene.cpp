// The tutorial scene (4): a small fenced farm (assets/layouts/tutorial.json)
// where the old farmer's quests take the player through the first actions. It loads and saves nothing; its
// end marks the tutorial done and goes to the farm through the loader.
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "scenes/BuildingScene.h"
#include "scenes/FarmWork.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneLoader.h"
#include "scenes/WaveScene.h"
#include "scenes/ZombieScene.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
// The layout's 28 m fence keeps the farmer in; the bound only catches him on its line.
constexpr int kFarmerBound = 14;

SceneLayout& Layout() { return Scenery(kTutorialLayout); }

void BuildTutorialScene(engine::World& world) {
    MakeOutdoorPlace(world, kGroundSize, Layout(), {0.0f, 14.0f, -14.0f});

    PlayingScene scene = BeginPlayingScene(world, false);
    SceneLoader& loader = scene.scripts->AddComponent<SceneLoader>();
    // Under the currency bars, clear of the top tray's tab in the middle of the top edge.
    MakeButton(world, SafeAreaOf(world, *scene.canvas), "FinishTutorial", "Finish tutorial",
               TopLeft(0, 188, 240, 56), [&loader] {
                   engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, 1);
                   loader.LoadThatScene(kFarmScene);
               });
    // The town button exists but starts hidden: the quests keep the player on
    // this farm, and only cancelling a placement brings the button back.
    MakeSceneChangeButton(world, scene, "ToTown", "Town", kTownScene).SetActive(false);
    engine::GameObject& farmer = AddFarmer(world, scene, "ToTown", kFarmerBound);
    AddFarmWork(world, scene, farmer);
    AddBuildings(world, scene, true);
    AddZombies(world, scene);
    AddWaves(world, scene);  // the zombie quest starts its wave
}

}  // namespace

engine::SceneDefinition TutorialScene() {
    return {"Tutorial", BuildTutorialScene, Layout().PreparationSteps()};
}

}  // namespace ff
