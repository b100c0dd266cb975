// The sapling's ghost and the button that starts its placement.
#include "buildings/SaplingPlacement.h"

#include "buildings/BuildingKoy.h"
#include "buildings/CanPlaceable.h"
#include "common/Tags.h"
#include "common/ToolModes.h"
#include "common/UiKit.h"
#include "economy/Envanter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/FieldTemplates.h"
#include "farming/PlacementGhost.h"
#include "player/ButtonController.h"

namespace ff {

namespace {

const Sapling* SelectedSapling() {
    if (!Envanter::staticInventory) return nullptr;
    const auto& slots = Envanter::staticInventory->Slots;
    if (Envanter::secilenItem < 0 || Envanter::secilenItem >= static_cast<int>(slots.size())) return nullptr;
    const Slot& slot = slots[static_cast<std::size_t>(Envanter::secilenItem)];
    return slot.ItemCount > 0 ? dynamic_cast<const Sapling*>(slot.item) : nullptr;
}

void BuildGhost(engine::GameObject& ghost, const std::string& model, const engine::Template& sapling) {
    engine::World& world = *engine::World::Current();
    ghost.SetTag(kTagTreeGhost);
    engine::GameObject& look = world.CreateObject("Look", &ghost.transform());
    look.transform().SetLocalScale(glm::vec3(2.0f));  // the backpack's sapling, at planting size
    look.AddComponent<engine::MeshRenderer>().model = model;
    auto& volume = ghost.AddComponent<engine::Collider>();
    volume.shape = engine::Collider::Box({0.8f, 1.2f, 0.8f}, {0.0f, 0.6f, 0.0f});
    volume.isTrigger = true;
    ghost.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& placeable = ghost.AddComponent<CanPlaceable>();
    placeable.MainObject = sapling;
    placeable.dustColour = {0.55f, 0.42f, 0.28f, 0.9f};  // soil thrown up
    MakeGhostButtonsFor(world, ghost, placeable);
}

// Shows the button while the selected slot holds a sapling.
class SaplingButtonShower : public engine::Component {
   public:
    engine::ObjectHandle button;
    void Update() override {
        engine::GameObject* b = button.Get();
        bool offered = SelectedSapling() != nullptr;
        if (b && b->ActiveSelf() != offered) b->SetActive(offered);
    }
};

}  // namespace

engine::Template SaplingGhostTemplate(const std::string& model, engine::Template sapling) {
    return {"SaplingGhost",
            [model, sapling](engine::GameObject& ghost) { BuildGhost(ghost, model, sapling); }};
}

bool StartSaplingPlacement() {
    const Sapling* sapling = SelectedSapling();
    BuildingKoy* placement = BuildingKoy::Instance;
    const engine::Template* grows = sapling ? SaplingTemplateNamed(sapling->ghostu) : nullptr;
    if (!placement || !grows) return false;
    if (ButtonController* buttons = ButtonController::instance) {
        buttons->Pickleme();
        buttons->CancelButton();  // a ghost still out goes first
        buttons->BirSeyKoyulacak();
    }
    placement->GhostBuild = SaplingGhostTemplate(sapling->Icon, *grows);
    ToolModes::Switch(FarmMode::Building, true);
    return true;
}

void MakeSaplingPlaceButton(engine::World& world, engine::GameObject& screen) {
    engine::ObjectHandle screenHandle = screen.Handle();
    engine::GameObject& button =
        MakeButton(world, screen, "PlaceSapling", "Plant sapling", Top(0, 6, 240, 44), [screenHandle] {
            if (!StartSaplingPlacement()) return;
            if (engine::GameObject* s = screenHandle.Get()) s->SetActive(false);
        }).gameObject();
    button.SetActive(false);
    screen.AddComponent<SaplingButtonShower>().button = button.Handle();
}

}  // namespace ff
