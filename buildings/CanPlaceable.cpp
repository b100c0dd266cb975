// The placement ghost: its colour, its nudges, and the work that puts it down.
#include "buildings/CanPlaceable.h"

#include <memory>

#include "buildings/BuildingScript.h"
#include "common/AnimatorParams.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/ToolModes.h"
#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "farming/PlacementGhost.h"
#include "player/ButtonController.h"
#include "player/FarmAction.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"

namespace ff {

namespace {
int SelectedSlotLevel() {
    const auto& backpack = Envanter::staticInventory;
    const int i = Envanter::secilenItem;
    if (!backpack || i < 0 || i >= static_cast<int>(backpack->Slots.size())) return 0;
    return backpack->Slots[static_cast<std::size_t>(i)].Level;
}
}  // namespace

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr int kDustBurst = 24;

bool SamePoint(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

const char* WorkPose(const engine::GameObject& ghost) {
    return ghost.CompareTag(kTagTreeGhost) ? kAnimTile : kAnimBuild;
}

// The new object's looks grow from nothing; its bodies keep their size from
// the start, so they are made at full size and nothing walks into the new object.
void GrowIn(engine::GameObject& made, engine::ObjectHandle dust) {
    engine::TweenManager* tweens = engine::TweenManager::Running();
    bool first = true;
    for (engine::Transform* child : made.transform().Children()) {
        if (!child->gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) continue;
        glm::vec3 full = child->LocalScale();
        child->SetLocalScale(glm::vec3(0.0f));
        if (!tweens) {
            child->SetLocalScale(full);
            continue;
        }
        engine::TweenHandle grow = tweens->Scale(*child, full, kGrowSeconds);
        if (first)
            grow.OnComplete([dust] {
                if (engine::World* world = engine::World::Current()) world->Destroy(dust);
            });
        first = false;
    }
    if (first)
        if (engine::World* world = engine::World::Current()) world->Destroy(dust);
}

engine::ObjectHandle PuffOfDust(engine::World& world, glm::vec3 at, glm::vec4 colour) {
    engine::GameObject& dust = world.CreateObject("KoymaTozu");
    dust.transform().SetPosition(at);
    auto& puff = dust.AddComponent<engine::ParticleEmitter>();
    puff.maxParticles = kDustBurst;
    puff.startColor = colour;
    puff.startSize = 0.35f;
    puff.startSpeed = 1.6f;
    puff.lifetime = 0.8f;
    puff.Emit(kDustBurst, at);
    return dust.Handle();
}

}  // namespace

void CanPlaceable::Awake() {
    ShowColour(true);
    Navigation::kalanMesafe = Mesafe;
    Progress = PlayerController::ProgressBarSlider;
    canPlace = true;
}

void CanPlaceable::ShowColour(bool free) { ShowGhostFree(gameObject(), free, free ? Cyan : Red); }

void CanPlaceable::OnTriggerEnter(engine::GameObject& other) {
    if (!BlocksGhost(other)) return;
    ShowColour(false);
    canPlace = false;
}

void CanPlaceable::OnTriggerStay(engine::GameObject& other) { OnTriggerEnter(other); }

void CanPlaceable::OnTriggerExit(engine::GameObject& other) {
    if (!BlocksGhost(other)) return;
    ShowColour(true);
    canPlace = true;
}

// Turns go the other way round from the hoe's ghost's: 0, -15, -30 ... -345, 0.
void CanPlaceable::Move(int a) {
    if (a < 0 || a > 4) return;
    if (a == 0) {
        Sounds::Play(&Sounds::Rotate);
        DonmeDerecesi = (DonmeDerecesi - 15) % 360;
        TurnGhost(transform(), DonmeDerecesi);
    } else {
        Sounds::Play(&Sounds::Move);
        SlideGhost(transform(), NudgeOffset(transform(), a));
    }
    isMoved = true;
}

void CanPlaceable::Place() {
    if (!canPlace) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    Sounds::Play(&Sounds::Pick);
    StopSequence(placing_);
    placing_ = StartSequence(PlaceIt());
}

// 1. Walk to the ghost. 2. On arrival face it and work ("Tile" for a sapling,
// "Build" for a building) while the bar fills, as long as the stick rests and
// the same object and ground point stay touched and the ghost stays put.
// 3. Put the object down.
engine::Sequence CanPlaceable::PlaceIt() {
    isMoved = false;
    const engine::ObjectHandle touched = Selection::SelectedObject;
    const glm::vec3 point = Selection::SecilenYer;
    const char* pose = WorkPose(gameObject());
    FarmActionResult result = FarmActionResult::NotReached;
    const FarmAction action{gameObject().Handle(), Mesafe, static_cast<float>(BuildTime),
                            [this, touched, point] {
                                return Selection::SelectedObject == touched &&
                                       SamePoint(Selection::SecilenYer, point) && !isMoved;
                            },
                            [this, pose] {
                                FaceFarmerTowards(transform().Position(), 0.3f);
                                SetFarmerPose(pose, true);
                            }};
    co_await WalkThenWork(action, result);
    SetFarmerPose(kAnimBuild, false);
    SetFarmerPose(kAnimTile, false);
    if (result == FarmActionResult::Done) Complete();
}

void CanPlaceable::Complete() {
    Sounds::Play(&Sounds::BinaBuilded);
    engine::World& world = engine::Engine::Get().world;
    BuildingScript* building = nullptr;
    if (MainObject) {
        engine::GameObject& made =
            world.Instantiate(MainObject, transform().Position(), transform().Rotation());
        GrowIn(made, PuffOfDust(world, made.transform().Position(), dustColour));
        building = made.GetComponent<BuildingScript>();
    }
    // A building starts at the level it was stored with (0 for a new one, so
    // it begins at 1) and its slot empties; a sapling takes one from its stack.
    if (building) {
        building->level = SelectedSlotLevel();
        Envanter::BuildingEksilt();
    } else {
        Envanter::SaplingEksilt();
    }
    ToolModes::Switch(FarmMode::Building, false);
    if (ButtonController::instance) ButtonController::instance->Standart();
    world.Destroy(gameObject());
}

}  // namespace ff
