// The farm work's objects.
#include "scenes/FarmWork.h"

#include "buildings/BuildingKoy.h"
#include "buildings/RaycastController.h"
#include "buildings/SaplingPlacement.h"
#include "common/Selection.h"
#include "common/Texts.h"
#include "common/Toast.h"
#include "common/records/RecordTransform.h"
#include "economy/Envanter.h"
#include "engine/particles/ParticleEmitter.h"
#include "farming/Chop.h"
#include "farming/CropScript.h"
#include "farming/Event.h"
#include "farming/FieldTemplates.h"
#include "farming/FirstDay.h"
#include "farming/Harvest.h"
#include "farming/PlantSeed.h"
#include "farming/PlantingRow.h"
#include "farming/TilledLand.h"
#include "farming/TilledLandKoy.h"
#include "farming/WildTree.h"
#include "scenes/GameContent.h"
#include "scenes/SaveSystem.h"

namespace ff {

namespace {

// Told when "Plant" is pressed in the backpack with no tile chosen.
constexpr const char* kChooseATile = "Tap a tile of tilled land, then Plant.";

// The look of one kind of particle burst, copied field by field into an emitter by Burst. The
// constants below fill it by position, so a new or moved field must be matched in each of them.
struct BurstLook {
    const char* name;
    glm::vec4 color;
    float size, speed, gravity, lifetime;
};

// Read in field order: bark has size 0.12, speed 3, gravity 9 and lifetime 0.7.
constexpr BurstLook kBark{"Bark", {0.45f, 0.3f, 0.16f, 1.0f}, 0.12f, 3.0f, 9.0f, 0.7f};
constexpr BurstLook kDirt{"Dirt", {0.42f, 0.28f, 0.16f, 1.0f}, 0.14f, 2.5f, 9.0f, 0.6f};
constexpr BurstLook kLeaves{"Leaves", {0.35f, 0.62f, 0.2f, 1.0f}, 0.13f, 2.0f, 3.0f, 0.9f};
// With gravity 0 the dust is not pulled down as the bark and dirt are, and its alpha of 0.8 leaves
// it slightly see-through.
constexpr BurstLook kDust{"BuildDust", {0.85f, 0.8f, 0.7f, 0.8f}, 0.25f, 1.5f, 0.0f, 0.8f};
constexpr BurstLook kCollect{"CollectBurst", {1.0f, 0.93f, 0.5f, 1.0f}, 0.16f, 3.0f, 2.0f, 0.6f};
constexpr BurstLook kFallingLeaves{"HarvestLeaves", {0.4f, 0.7f, 0.25f, 1.0f}, 0.1f, 1.0f, 1.5f, 1.0f};

// Each call creates a new object named after the look and returns the emitter on it. Callers keep
// the bare address, so that object must stay in the world as long as they use it.
engine::ParticleEmitter& Burst(engine::World& world, const BurstLook& look) {
    engine::GameObject& holder = world.CreateObject(look.name);
    auto& e = holder.AddComponent<engine::ParticleEmitter>();
    e.maxParticles = 64;
    e.startColor = look.color;
    e.startSize = look.size;
    e.startSpeed = look.speed;
    e.gravity = look.gravity;
    e.lifetime = look.lifetime;
    return e;
}

// Harvest, TilledLandKoy and SaveSystem must be on `scripts` before this runs: one that is absent
// is skipped silently and gets no settings.
void AddSelectionAndTools(engine::World& world, engine::GameObject& scripts) {
    scripts.AddComponent<RaycastController>();
    const FarmWorkContent& work = Content().farmWork;
    scripts.AddComponent<Chop>().choppingTime = work.choppingTime;
    scripts.AddComponent<BuildingKoy>().SetEnabled(false);
    if (Harvest* harvest = scripts.GetComponent<Harvest>()) {
        harvest->harvestTime = work.harvestTime;
        harvest->yaprak = &Burst(world, kFallingLeaves);
        harvest->CP = &Burst(world, kCollect);
    }
    // One set of settings feeds both the hoe's ghosts and the save manager's tile, so the
    // previewed, tilled and reloaded land agree.
    const TilledLandSettings tilled{work.tileModel, work.ghostModel, work.BuildTime, work.plantTime};
    if (TilledLandKoy* hoe = scripts.GetComponent<TilledLandKoy>()) {
        hoe->TilledGhost = TilledGhostTemplate(tilled, TileTemplate(tilled));
        hoe->RowGhost = TilledRowGhostTemplate(tilled);
    }
    scripts.AddComponent<PlantingRow>();
    if (SaveSystem* saves = scripts.GetComponent<SaveSystem>()) {
        // AddFirstDay takes its tile from index 0 of this list.
        saves->TileTemplates = {TileTemplate(tilled)};
        // Emptied first so that a template's index stays equal to its tree code: the third model
        // gets code 2 and lands at index 2.
        saves->TreeTemplates.clear();
        for (std::size_t code = 0; code < work.wildTreeModels.size(); ++code)
            saves->TreeTemplates.push_back(
                WildTreeTemplate(static_cast<int>(code), work.wildTreeModels[code]));
    }
}

}  // namespace

void AddFarmWork(engine::World& world, PlayingScene& scene, engine::GameObject& farmer) {
    AddSelectionAndTools(world, *scene.scripts);
    auto& strikes = farmer.AddComponent<Event>();
    strikes.Bark = &Burst(world, kBark);
    strikes.Dirt = &Burst(world, kDirt);
    strikes.Leaves = &Burst(world, kLeaves);
    strikes.Build = &Burst(world, kDust);
    // The backpack's "Plant": the seed chosen goes onto the tile last touched.
    Envanter::hooks.Use = [](const Item&) {
        // Looked up at each press, not when the hook is set. Nothing touched, or something touched
        // that has no PlantSeed, both end in the toast.
        engine::GameObject* touched = Selection::SelectedObject.Get();
        PlantSeed* tile = touched ? touched->GetComponent<PlantSeed>() : nullptr;
        if (tile)
            tile->Plant();
        else
            Toast::Show(std::string(Tr(kChooseATile)));
    };
}

// Only stores a callback on the save manager. The templates are read when it runs, so they may be
// filled in after this call.
void AddFirstDay(PlayingScene& scene) {
    SaveSystem* saves = scene.scripts->GetComponent<SaveSystem>();
    if (!saves) return;
    saves->layFirstDay = [saves](bool field, bool trees, bool gifts) {
        FirstDayMakers makers;
        // Without a tile template an empty one is passed on, as indexing an empty list would be
        // undefined.
        makers.tile = saves->TileTemplates.empty() ? engine::Template{} : saves->TileTemplates[0];
        makers.trees = saves->TreeTemplates;
        // A crop of the first day is made as a saved one would be, with its time left.
        makers.plant = [](engine::GameObject& tile, const FirstDayCrop& crop) {
            const engine::Template* grows = CropTemplateNamed(crop.crop);
            // A crop name with no template leaves the tile bare.
            if (!grows) return;
            engine::World& world = *engine::World::Current();
            // The crop starts at the tile's own position and rotation and becomes its child.
            engine::GameObject& made = world.Instantiate(*grows, tile.transform().Position(),
                                                         tile.transform().Rotation(), &tile.transform());
            if (CropScript* script = made.GetComponent<CropScript>())
                script->Restore(CropData{script->cropKodu, RecordPosition(made.transform().Position()),
                                         RecordRotation(made.transform().LocalRotation()), 0,
                                         crop.secondsLeft});
        };
        LayFirstDay(*engine::World::Current(), Content().farmWork.firstDay, makers, Content().items,
                    {field, trees, gifts});
    };
}

// Saplings grow on the farm: only there does the backpack arm a sapling's
// ghost and start its placement. Buildings have no ghosts yet.
void AddSaplingPlanting() {
    Envanter::hooks.ArmGhost = [](const Item& item) {
        // The cast gives null for any item that is not a sapling; the `&&` below then returns
        // false before the pointer is used.
        const auto* sapling = dynamic_cast<const Sapling*>(&item);
        return sapling && ArmSaplingGhost(*sapling);
    };
    Envanter::hooks.StartPlacement = [] { return StartPlacement(); };
}

}  // namespace ff
