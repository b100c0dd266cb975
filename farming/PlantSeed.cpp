// Planting a seed on a tile, and taking the tile away.
#include "farming/PlantSeed.h"

#include <cmath>

#include "common/AnimatorParams.h"
#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "farming/FieldTemplates.h"
#include "player/ButtonController.h"
#include "player/FarmAction.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

constexpr float kPlantArrival = 0.5f;
constexpr float kSameSpot = 0.3f;  // a crop this close to a tile's centre, on the ground plane, grows on it

void OpenBackpack() {
    Envanter* envanter = Envanter::Instance;
    if (!envanter) return;
    envanter->EnvanterYenile();
    if (engine::GameObject* screen = envanter->EnvanterEkrani.Get()) screen->SetActive(true);
}

}  // namespace

const Tohum* PlantSeed::SelectedSeed() {
    if (!Envanter::staticInventory) return nullptr;
    const auto& slots = Envanter::staticInventory->Slots;
    if (Envanter::secilenItem < 0 || Envanter::secilenItem >= static_cast<int>(slots.size())) return nullptr;
    const Slot& slot = slots[static_cast<std::size_t>(Envanter::secilenItem)];
    return slot.ItemCount > 0 ? dynamic_cast<const Tohum*>(slot.item) : nullptr;
}

void PlantSeed::Awake() { ProgressBar = PlayerController::ProgressBarSlider; }

// A crop loaded from a save stands where it grew but on no tile yet: the
// tile under it takes it back, so removing the tile removes the crop again.
// A crop made on the tile before its first frame (a new farm's field) is its own too.
void PlantSeed::Start() { AdoptCropStandingHere(); }

void PlantSeed::AdoptCropStandingHere() {
    glm::vec3 here = transform().Position();
    for (engine::ObjectHandle handle : WorldRegistry::crops) {
        engine::GameObject* crop = handle.Get();
        if (!crop) continue;
        engine::Transform* parent = crop->transform().Parent();
        if (parent && parent != &transform()) continue;  // it grows on another tile
        glm::vec3 at = crop->transform().Position();
        if (std::hypot(at.x - here.x, at.z - here.z) > kSameSpot) continue;
        crop->transform().SetParent(&transform(), true);
        crop_ = handle;
        return;
    }
}

// The panel is shown only after a tap on the tile; while it is, its Plant
// button follows whether the tile is free.
void PlantSeed::Update() {
    engine::GameObject* button = plantButton.Get();
    if (!button) return;
    bool offered = !HasCrop() && !busy_;
    if (button->ActiveSelf() != offered) button->SetActive(offered);
}

void PlantSeed::Plant() {
    if (HasCrop() || busy_) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    if (!SelectedSeed()) {
        OpenBackpack();
        return;
    }
    StartSequence(plantSeed());
    Sounds::Play(&Sounds::Pick);
}

// 1. Put the tools away and walk to the tile. 2. Work the seed in for
// plantTime seconds. 3. The seed selected now (the player may have chosen
// another slot meanwhile) grows here and leaves the backpack.
engine::Sequence PlantSeed::plantSeed() {
    busy_ = true;
    if (ButtonController::instance) ButtonController::instance->Pickleme();
    FarmActionResult result = FarmActionResult::NotReached;
    const FarmAction action{gameObject().Handle(), kPlantArrival, static_cast<float>(plantTime), nullptr,
                            [this] {
                                SetFarmerPose(kAnimPlant, true);
                                FaceFarmerTowards(transform().Position(), 0.3f);
                            }};
    co_await WalkThenWork(action, result);
    SetFarmerPose(kAnimPlant, false);
    busy_ = false;
    if (result != FarmActionResult::Done) co_return;
    Sounds::Play(&Sounds::BinaBuilded);
    GrowSelectedSeed();
}

void PlantSeed::GrowSelectedSeed() {
    const Tohum* seed = SelectedSeed();
    if (!seed || HasCrop()) return;
    const engine::Template* crop = CropTemplateNamed(seed->Fidesi);
    if (!crop || !*crop) return;
    engine::World& world = engine::Engine::Get().world;
    crop_ = world.Instantiate(*crop, transform().Position(), transform().Rotation(), &transform()).Handle();
    if (Envanter* envanter = Envanter::Instance) envanter->ItemEksilt(1, Envanter::secilenItem);
    if (gameObject().SceneIndex() == kTutorialScene) TutorialProgress();
}

void PlantSeed::Destroy() {
    if (busy_) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    StartSequence(Destroying());
}

// The walk keeps the arrival distance the last action left; on arrival the tile goes.
engine::Sequence PlantSeed::Destroying() {
    busy_ = true;
    FarmActionResult result = FarmActionResult::NotReached;
    const FarmAction action{gameObject().Handle(), Navigation::kalanMesafe, 0.0f, nullptr, nullptr};
    co_await WalkThenWork(action, result);
    busy_ = false;
    if (result != FarmActionResult::Done) co_return;
    Sounds::Play(&Sounds::Deny);
    engine::Engine::Get().world.Destroy(gameObject());
}

}  // namespace ff
