// One ray a frame while the world is being touched.
#include "buildings/RaycastController.h"

#include <algorithm>
#include <cmath>

#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/ToolModes.h"
#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"
#include "farming/Chop.h"
#include "farming/CropScript.h"
#include "farming/FruitScript.h"
#include "farming/Harvest.h"
#include "farming/PlantSeed.h"
#include "farming/PlantingRow.h"
#include "farming/TilledLandKoy.h"

namespace ff {

namespace {

constexpr int kRipe = 3;     // a crop's last stage
constexpr int kBearing = 2;  // a fruit tree's fruit stage
constexpr const char* kOnClicked = "OnClicked";
constexpr const char* kPanelName = "Panel";

// The info panel of an object: its canvas named "Panel", shown or not. The
// farmer's is the one over his head. Other canvases an object carries (a
// ghost's buttons) are controls, not a panel to open and close.
engine::Canvas* PanelOf(engine::GameObject& object) {
    if (object.CompareTag(kTagOyuncu)) return object.GetComponentInChildren<engine::Canvas>(true);
    engine::GameObject* panel = object.FindChild(kPanelName);
    return panel ? panel->GetComponent<engine::Canvas>() : nullptr;
}

bool RipeCrop(const engine::GameObject& object) {
    const CropScript* crop = object.GetComponent<CropScript>();
    return object.CompareTag(kTagCrop) && crop && crop->currentStage == kRipe;
}

bool BearingTree(const engine::GameObject& object) {
    const FruitScript* tree = object.GetComponent<FruitScript>();
    return object.CompareTag(kTagTree) && tree && tree->currentStage == kBearing;
}

// Shows a panel's object again from hidden, so whatever plays when it is shown plays again.
void ReplayShow(engine::GameObject& panel) {
    panel.SetActive(false);
    panel.SetActive(true);
}

}  // namespace

// nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
glm::vec3 RaycastController::RoundToWholeUnits(glm::vec3 point) {
    return {std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z)};
}

void RaycastController::Update() {
    engine::Engine& engine = engine::Engine::Get();
    // 1. A finger held down (held, not only just pressed).
    if (!engine.input.PointerHeld()) {
        dragging_ = false;
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay(engine.input.PointerPosition());
    // A drag with work to queue is the drag's until the finger comes up, over controls too.
    if (engine.events.IsDraggingWorld() && (dragging_ || DragQueuesWork())) {
        std::optional<engine::RaycastHit> under = engine.physics.Raycast(ray, 10000.0f, true);
        Drag(ray, under ? under->object : nullptr);
        return;
    }
    // 2. On the world, not on a control nor while a control holds the selection.
    if (engine.events.IsPointerOverControl() || engine.events.HasSelection()) return;
    if (engine.input.PointerDown()) ++WorldPresses;
    // 3. What is under it, triggers included, as far as the ray goes.
    std::optional<engine::RaycastHit> hit = engine.physics.Raycast(ray, 10000.0f, true);
    if (!hit || !hit->object) return;
    // 4. It is the selection, whatever it is.
    SelectedObject = hit->object->Handle();
    if (hit->object->CompareTag(kTagZemin))
        TouchGround(*hit->object, hit->point);
    else
        TouchObject(*hit->object);
}

// 5. The ground: a new point for the ghosts, and the open panel closes.
void RaycastController::TouchGround(engine::GameObject& ground, glm::vec3 point) {
    SecilenYer = RoundToWholeUnits(point);
    CloseOpenPanel(ground);
}

// 6. Anything else; every rule that fits applies, in this order.
void RaycastController::TouchObject(engine::GameObject& object) {
    CloseOpenPanel(object);
    engine::Canvas* panel = PanelOf(object);
    if (panel && !TilledLandKoy::TilledLandMod) {
        Sounds::ButonAc();
        // The farmer's own bars replay their show, but never become the open panel.
        if (!object.CompareTag(kTagOyuncu)) OpenPanel(object, *panel);
        ReplayShow(panel->gameObject());
    }
    if (Harvest::HarvestMode && Harvest::instance && (RipeCrop(object) || BearingTree(object)))
        Harvest::instance->HarvestSelected();
    if (object.CompareTag(kTagBuilding)) {
        if (engine::Animator* animator = object.GetComponentInChildren<engine::Animator>())
            animator->SetTrigger(kOnClicked);
        if (panel) OpenPanel(object, *panel);
    }
    if (object.CompareTag(kTagTree) && Chop::instance) Chop::instance->StartChopping();
}

// ---- drags ----------------------------------------------------------------------------

// The sickle's harvest, the hoe's row, or a seed chosen for planting with no
// placement going on (a sapling's or a building's ghost follows the finger instead).
bool RaycastController::DragQueuesWork() {
    if (Harvest::HarvestMode || TilledLandKoy::TilledLandMod) return true;
    if (ToolModes::IsOn(FarmMode::Building) || Selection::TheGhost.Alive()) return false;
    return PlantingRow::instance && PlantingRow::SeedInHand();
}

namespace {

// Where the ray meets the ground plane, in whole units.
glm::vec3 GroundCell(const engine::Ray& ray) {
    if (ray.direction.y > -1e-4f) return RaycastController::SecilenYer;  // looking up or along the ground
    float t = -ray.origin.y / ray.direction.y;
    return RaycastController::RoundToWholeUnits(ray.origin + ray.direction * t);
}

// What stands on a ground cell, of a registry list (its centre within a third of a metre).
engine::GameObject* StandingAt(const std::vector<engine::ObjectHandle>& list, glm::vec3 cell) {
    for (engine::ObjectHandle handle : list)
        if (engine::GameObject* object = handle.Get()) {
            glm::vec3 at = object->transform().Position();
            if (std::abs(at.x - cell.x) < 0.34f && std::abs(at.z - cell.z) < 0.34f) return object;
        }
    return nullptr;
}

}  // namespace

// The work takes every cell the finger passed since last frame (a quick finger
// skips cells between frames) and, for crops and tiles, also what the finger
// is on now: a crop's leaves stand above a cell further back.
void RaycastController::Drag(const engine::Ray& ray, const engine::GameObject* over) {
    glm::vec3 cell = GroundCell(ray);
    if (!dragging_) {
        // The press was taken for a tap until now: what it opened is not the drag's.
        dragging_ = true;
        lastCell_ = cell;
        if (engine::GameObject* open = geciciCanvas.Get()) open->SetActive(false);
        gecici = {};
    }
    glm::vec3 step = cell - lastCell_;
    int steps = static_cast<int>(std::max(std::abs(step.x), std::abs(step.z)));
    for (int i = 0; i <= steps; ++i) {
        float along = steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f;
        DragOverCell(RoundToWholeUnits(lastCell_ + step * along));
    }
    lastCell_ = cell;
    if (over && !TilledLandKoy::TilledLandMod) DragOverObject(*over);
}

void RaycastController::DragOverCell(glm::vec3 cell) {
    if (TilledLandKoy::TilledLandMod) {
        if (TilledLandKoy* hoe = TilledLandKoy::Instance) hoe->AddToRow(cell);
        return;
    }
    if (engine::GameObject* here =
            StandingAt(Harvest::HarvestMode ? WorldRegistry::crops : WorldRegistry::tiles, cell))
        DragOverObject(*here);
}

void RaycastController::DragOverObject(const engine::GameObject& object) {
    if (Harvest::HarvestMode) {
        if (RipeCrop(object) && Harvest::instance) Harvest::instance->Queue(object.Handle());
        return;
    }
    if (object.GetComponent<PlantSeed>() && PlantingRow::instance)
        PlantingRow::instance->Queue(object.Handle());
}

void RaycastController::CloseOpenPanel(const engine::GameObject& touched) {
    if (gecici == touched.Handle()) return;
    if (engine::GameObject* open = geciciCanvas.Get()) open->SetActive(false);
}

void RaycastController::OpenPanel(engine::GameObject& object, engine::Canvas& panel) {
    gecici = object.Handle();
    geciciCanvas = panel.gameObject().Handle();
    panel.gameObject().SetActive(true);
}

void RegisterSelectionDump() {
    engine::StateDump::Register("RaycastController", [](nlohmann::json& root) {
        glm::vec3 at = RaycastController::SecilenYer;
        engine::GameObject* selected = RaycastController::SelectedObject.Get();
        engine::GameObject* panel = RaycastController::geciciCanvas.Get();
        root["RaycastController"] = {
            {"SecilenYer", {at.x, at.y, at.z}},
            {"SelectedObject", selected ? nlohmann::json(selected->Name()) : nlohmann::json(nullptr)},
            {"panelOpen", panel != nullptr && panel->ActiveInHierarchy()}};
    });
}

}  // namespace ff
