// One ray a frame while the world is being touched.
#include "buildings/RaycastController.h"

#include <cmath>

#include "common/Sounds.h"
#include "common/Tags.h"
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
    // 1, 2. A finger held on the world, not on a control nor while a control holds the selection.
    if (!engine.input.PointerHeld()) return;
    if (engine.events.IsPointerOverControl() || engine.events.HasSelection()) return;
    // 3. What is under it, triggers included, as far as the ray goes.
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    std::optional<engine::RaycastHit> hit =
        engine.physics.Raycast(camera->ScreenPointToRay(engine.input.PointerPosition()), 10000.0f, true);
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
