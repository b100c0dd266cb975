// Building the tile and its ghost.
#include "farming/TilledLand.h"

#include "common/UiKit.h"
#include "common/WorldRegistry.h"
#include "economy/PlantButton.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/PlacementGhost.h"
#include "farming/PlantSeed.h"
#include "farming/RegisteredIn.h"
#include "farming/TilledCanPlaceable.h"
#include "farming/TilledLandKoy.h"

namespace ff {

namespace {

constexpr float kTileSide = 0.96f;     // the tile's trigger; tiles stand 1 m apart
constexpr float kGhostSide = 0.9f;     // the ghost's, so a tile next to it does not block it
constexpr float kPanelScale = 0.014f;  // about one screen pixel per panel pixel at the farm camera
constexpr const char* kNoSeedPicture = "seed_none";  // names no picture: nothing is drawn

void AddModel(engine::GameObject& object, const std::string& model) {
    auto& look = object.AddComponent<engine::MeshRenderer>();
    look.model = model;
    look.castShadow = false;  // it lies flat on the ground
}

void AddTrigger(engine::GameObject& object, float side) {
    auto& trigger = object.AddComponent<engine::Collider>();
    trigger.shape = engine::Collider::Box({side, 0.1f, side}, {0.0f, 0.05f, 0.0f});
    trigger.isTrigger = true;
}

void BuildTile(engine::GameObject& tile, const TilledLandSettings& settings) {
    engine::World& world = *engine::World::Current();
    AddModel(tile, settings.model);
    AddTrigger(tile, kTileSide);
    tile.AddComponent<RegisteredIn>().list = &WorldRegistry::tiles;
    auto& planting = tile.AddComponent<PlantSeed>();
    planting.plantTime = settings.plantTime;
    engine::GameObject& panel = MakeFieldPanel(world, tile, 1.0f, {272.0f, 84.0f});
    engine::Ref<PlantSeed> seed = &planting;
    engine::GameObject& plant = MakeButton(world, panel, "Plant", "Plant", Left(8, 0, 124, 68), [seed] {
                                    if (seed) seed->Plant();
                                }).gameObject();
    planting.plantButton = plant.Handle();
    // The seed that planting will use, in the button's top corner.
    auto& shows = plant.AddComponent<PlantButton>();
    shows.Seed = &MakePanel(world, plant, "Seed", TopLeft(-14, -14, 40, 40), UiStyle::kPicture, 0.0f, false);
    shows.bosSeed = kNoSeedPicture;
    MakeButton(world, panel, "Remove", "Remove", Right(8, 0, 124, 68), [seed] {
        if (seed) seed->Destroy();
    });
}

void BuildGhost(engine::GameObject& ghost, const TilledLandSettings& settings, const engine::Template& tile) {
    engine::World& world = *engine::World::Current();
    AddModel(ghost, settings.ghostModel);
    AddTrigger(ghost, kGhostSide);
    // A moving trigger: it must hear about the ground, tiles and crops that stand still.
    ghost.AddComponent<engine::Rigidbody>().SetKinematic(true);
    MakeGhostSigns(world, ghost);
    auto& placeable = ghost.AddComponent<TilledCanPlaceable>();
    placeable.MainObject = tile;
    placeable.BuildTime = settings.BuildTime;
    MakeGhostButtonsFor(world, ghost, placeable);
}

void BuildRowGhost(engine::GameObject& ghost, const TilledLandSettings& settings) {
    AddModel(ghost, settings.ghostModel);
    AddTrigger(ghost, kGhostSide);
    ghost.AddComponent<engine::Rigidbody>().SetKinematic(true);  // hears the tiles and crops that stand still
    ghost.AddComponent<RowGhost>();
}

}  // namespace

engine::GameObject& MakeFieldPanel(engine::World& world, engine::GameObject& holder, float height,
                                   glm::vec2 size) {
    engine::GameObject& panel =
        MakeWorldPanel(world, holder, "Panel", {0.0f, height, 0.0f}, size, kPanelScale);
    MakePanel(world, panel, "Back", Fill(), UiStyle::kFieldPanel, UiStyle::kButtonCorner, false);
    panel.SetActive(false);
    return panel;
}

engine::Template TileTemplate(const TilledLandSettings& settings) {
    return {"TilledLand", [settings](engine::GameObject& tile) { BuildTile(tile, settings); }};
}

engine::Template TilledGhostTemplate(const TilledLandSettings& settings, engine::Template tile) {
    return {"TilledGhost",
            [settings, tile](engine::GameObject& ghost) { BuildGhost(ghost, settings, tile); }};
}

engine::Template TilledRowGhostTemplate(const TilledLandSettings& settings) {
    return {"TilledRowGhost", [settings](engine::GameObject& ghost) { BuildRowGhost(ghost, settings); }};
}

}  // namespace ff
