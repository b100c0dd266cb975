// The farm scene (1): the main play scene. A 60 m square of ground with the
// scenery of assets/layouts/farm.json: the farmhouse at the far side, a fenced
// 48 m field with the gate toward the camera, and trees, rocks and grass in
// the strip outside the fence. The camera looks down on it at 45 degrees.
#include "buildings/MainHouse.h"
#include "common/SourceEkleyici.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "scenes/AdsScene.h"
#include "scenes/BedroomScene.h"
#include "scenes/BuildingScene.h"
#include "scenes/ZombieScene.h"
#include "scenes/FarmWork.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MarketScene.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SettingsScene.h"
#include "scenes/WaveScene.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
// The layout's 48 m fence keeps the farmer in; the bound only catches him on its line.
constexpr int kFarmerBound = 24;

// The farmhouse's door opens for the farmer walking up to it: a zone in front
// of the door (in the house's own frame, where the door is at z 2).
constexpr glm::vec3 kDoorZoneAt{0.0f, 1.0f, 3.0f};
constexpr glm::vec3 kDoorZoneSize{2.6f, 2.0f, 2.4f};

void AddFarmhouseDoor(engine::World& world) {
    engine::GameObject* house = world.Find("Farmhouse");
    if (!house) return;
    auto& animator = house->AddComponent<engine::Animator>();
    animator.controller = MainHouse::DoorClips();
    engine::GameObject& zone = world.CreateObject("FarmhouseDoor", &house->transform());
    auto& trigger = zone.AddComponent<engine::Collider>();
    trigger.shape = engine::Collider::Box(kDoorZoneSize, kDoorZoneAt);
    trigger.isTrigger = true;
    trigger.raycastTarget = false;  // a tap on the ground before the door reaches the ground
    auto& creak = zone.AddComponent<engine::AudioSource>();
    creak.clip = engine::Engine::Get().audio.Clip("Door");
    zone.AddComponent<SourceEkleyici>();  // the creak follows the effects volume
    auto& door = zone.AddComponent<MainHouse>();
    door.animator = &animator;
    door.source = &creak;
}

SceneLayout& Layout() { return Scenery(kFarmLayout); }

void BuildFarmScene(engine::World& world) {
    MakeOutdoorPlace(world, kGroundSize, Layout(),
                     {0.0f, 15.0f, 2.0f});  // over the yard in front of the farmhouse

    AddFarmhouseDoor(world);

    PlayingScene scene = BeginPlayingScene(world, true);
    MakeSceneChangeButton(world, scene, "ToTown", "Town", kTownScene);
    engine::GameObject& farmer = AddFarmer(world, scene, "ToTown", kFarmerBound);
    AddFarmWork(world, scene, farmer);
    AddSaplingPlanting();  // before the buildings, whose ghosts are armed over the saplings'
    AddBuildings(world, scene, true);
    AddZombies(world, scene);
    AddFirstDay(scene);
    AddWaves(world, scene);
    BuildSettings(world, scene);
    AddAds(world, scene);
    AddBedAndWardrobe(world, scene, farmer);
    BuildCashPanel(world, *scene.canvas);  // last, so that it lies over the rest of the canvas when open
}

}  // namespace

engine::SceneDefinition FarmScene() { return {"Farm", BuildFarmScene, Layout().PreparationSteps()}; }

}  // namespace ff
