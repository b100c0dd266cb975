// The sapling's ghost, and starting its placement from the backpack.
#include "buildings/SaplingPlacement.h"

#include "buildings/BuildingKoy.h"
#include "buildings/CanPlaceable.h"
#include "common/Tags.h"
#include "common/ToolModes.h"
#include "economy/Envanter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/FieldTemplates.h"
#include "farming/PlacementGhost.h"
#include "player/ButtonController.h"

namespace ff {

namespace {

// Ties the selected backpack slot to the placement keeper in two separate steps. ArmSaplingGhost
// stores a ghost template in BuildingKoy's GhostBuild; StartPlacement later checks that something
// is armed and that the slot holds a sapling or a building, then switches the building mode on.
// Arming has to come first, since StartPlacement refuses while GhostBuild is empty. Arming builds
// no object: BuildGhost runs only when the template's function is called.
const Sapling* SelectedSapling() {
    if (!Envanter::staticInventory) return nullptr;
    const auto& slots = Envanter::staticInventory->Slots;
    if (Envanter::secilenItem < 0 || Envanter::secilenItem >= static_cast<int>(slots.size())) return nullptr;
    const Slot& slot = slots[static_cast<std::size_t>(Envanter::secilenItem)];
    // A slot with a count of zero holds no sapling, even if it still points at an item. The cast
    // gives null for any other kind of item.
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
    MakeGhostSigns(world, ghost);
    auto& placeable = ghost.AddComponent<CanPlaceable>();
    placeable.MainObject = sapling;
    placeable.dustColour = {0.55f, 0.42f, 0.28f, 0.9f};  // soil thrown up
    // The buttons are handed the CanPlaceable, so it is added and given its MainObject first.
    MakeGhostButtonsFor(world, ghost, placeable);
}

}  // namespace

engine::Template SaplingGhostTemplate(const std::string& model, engine::Template sapling) {
    // The function keeps its own copies of the model name and the template, so it can run after
    // the caller's arguments are gone.
    return {"SaplingGhost",
            [model, sapling](engine::GameObject& ghost) { BuildGhost(ghost, model, sapling); }};
}

bool ArmSaplingGhost(const Sapling& sapling) {
    BuildingKoy* placement = BuildingKoy::Instance;
    const engine::Template* grows = SaplingTemplateNamed(sapling.ghostu);
    // Both are looked up before anything is written, so a failure leaves the ghost armed earlier
    // in place.
    if (!placement || !grows) return false;
    placement->GhostBuild = SaplingGhostTemplate(sapling.Icon, *grows);
    return true;
}

namespace {

// What the selected slot holds can be put into the world: a sapling or a building.
bool SelectedPlaceable() {
    if (SelectedSapling()) return true;
    if (!Envanter::staticInventory) return false;
    const auto& slots = Envanter::staticInventory->Slots;
    if (Envanter::secilenItem < 0 || Envanter::secilenItem >= static_cast<int>(slots.size())) return false;
    const Slot& slot = slots[static_cast<std::size_t>(Envanter::secilenItem)];
    return slot.ItemCount > 0 && dynamic_cast<const Building*>(slot.item) != nullptr;
}

}  // namespace

bool StartPlacement() {
    BuildingKoy* placement = BuildingKoy::Instance;
    if (!placement || !placement->GhostBuild || !SelectedPlaceable()) return false;
    // The buttons are optional: without a ButtonController the mode is still switched on.
    if (ButtonController* buttons = ButtonController::instance) {
        buttons->Pickleme();
        buttons->CancelButton();  // a ghost still out goes first
        buttons->BirSeyKoyulacak();
    }
    ToolModes::Switch(FarmMode::Building, true);
    return true;
}

}  // namespace ff
