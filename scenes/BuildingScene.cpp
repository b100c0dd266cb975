// The buildings' and decor's templates, their saved kinds and their dump.
#include "scenes/BuildingScene.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "buildings/BuildingKoy.h"
#include "buildings/BuildingScript.h"
#include "buildings/BuildingTemplates.h"
#include "buildings/Processor.h"
#include "buildings/ProcessorPanel.h"
#include "common/Localized.h"
#include "common/UiKit.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "economy/Envanter.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/GameObject.h"
#include "farming/Pens.h"
#include "scenes/GameContent.h"
#include "scenes/SaveSystem.h"

namespace ff {

namespace {

// The ground a model stands on and how tall it is, from the art kit.
BuildingLook LookOf(const std::string& model) {
    // A model the art kit lacks gives back the default look, so callers need no check of their
    // own.
    BuildingLook look;
    const engine::ModelData* data = Content().models.Find(model);
    if (!data) return look;
    // Half a unit is the least height, so a flat model still gets a box with some body. A model
    // 0.1 tall counts as 0.5, and its centre then lies at 0.25.
    const float height = std::max(data->boundsMax.y, 0.5f);
    look.size = {data->footprintMax.x - data->footprintMin.x, height,
                 data->footprintMax.z - data->footprintMin.z};
    // The footprint need not be centred on the model's origin, so the middle is worked out from
    // both edges. A footprint from -1 to 3 along x gives a size of 4 and a centre at 1. Upward the
    // box is taken to start at the ground, at 0.
    look.centre = {(data->footprintMin.x + data->footprintMax.x) * 0.5f, height * 0.5f,
                   (data->footprintMin.z + data->footprintMax.z) * 0.5f};
    look.height = height;
    return look;
}

// Searches depth first and tests the root itself before its children, so of several objects with
// one name the first in child order wins. Gives nullptr when the name is nowhere below the root.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.transform().Children())
        if (engine::GameObject* found = FindDescendant(child->gameObject(), name)) return found;
    return nullptr;
}

// A machine at work shows it from afar: a puff of steam rises from its roof
// and a bar over it fills with the unit in process.
class MachineAtWork : public engine::Component {
   public:
    engine::Ref<Processor> machine;
    engine::Ref<engine::ParticleEmitter> steam;
    engine::ObjectHandle bar;
    engine::Ref<engine::Slider> fill;

    // Brings the steam and the bar in line with the machine, and touches them only when their
    // state differs from the wanted one, so a running puff is not started again at each call. A
    // machine that is gone counts as idle: the steam stops and the bar hides.
    void LateUpdate() override {
        const Processor* m = machine.Get();
        const bool working = m && m->UnitInProcess();
        if (engine::ParticleEmitter* puff = steam.Get(); puff && puff->IsPlaying() != working)
            working ? puff->Play() : puff->Stop();
        if (engine::GameObject* shown = bar.Get(); shown && shown->ActiveSelf() != working)
            shown->SetActive(working);
        // Progress is not worked out here but copied from the slider on the machine's own panel,
        // so the two bars agree. Without that slider the bar over the roof keeps the value it had.
        engine::Slider* panelBar = m ? m->ProcessSlider.Get() : nullptr;
        if (working && panelBar && fill) fill->SetValue(panelBar->Value());
    }
};

// Height is the top of the model: the steam starts there and the bar hangs 0.4 above it. Both are
// children of the building and so move with it.
void ShowWork(engine::World& world, engine::GameObject& building, Processor& machine, float height) {
    engine::GameObject& vent = world.CreateObject("Steam", &building.transform());
    vent.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& steam = vent.AddComponent<engine::ParticleEmitter>();
    // Six puffs a second living 1.6 seconds make about 10 at once, which stays under the limit of
    // 16 set below.
    steam.rate = 6.0f;
    steam.lifetime = 1.6f;
    steam.startSpeed = 0.8f;
    steam.spread = 0.25f;
    steam.startSize = 0.35f;
    steam.startColor = {0.95f, 0.95f, 0.95f, 0.55f};
    steam.maxParticles = 16;
    engine::GameObject& canvas =
        MakeWorldCanvas(world, building, "WorkBar", {0.0f, height + 0.4f, 0.0f}, {160.0f, 22.0f}, 0.014f);
    engine::Slider& fill = MakeProgressSlider(world, canvas, "Progress", Fill());
    // The bar starts hidden, as for an idle machine. The component that shows it sits on the
    // building and not on this canvas, so hiding the canvas does not switch off the code that has
    // to show it again.
    canvas.SetActive(false);
    auto& shows = building.AddComponent<MachineAtWork>();
    shows.machine = &machine;
    shows.steam = &steam;
    shows.bar = canvas.Handle();
    shows.fill = &fill;
}

constexpr int kNoMachine = 8;  // the storage shed keeps a machine's place but makes nothing

// The animal houses keep their animals in their yards.
void AddAnimalsOf(engine::World& world, engine::GameObject& building, int binaKodu) {
    // These codes must agree with the binaKodu of the building kinds. A building with another code
    // gets no animals.
    constexpr int kChickenCoop = 5, kSheepPen = 6, kCowBarn = 7;
    if (binaKodu == kChickenCoop) AddAnimals(world, building, AnimalKind::Chicken);
    if (binaKodu == kSheepPen) AddAnimals(world, building, AnimalKind::Sheep);
    if (binaKodu == kCowBarn) AddAnimals(world, building, AnimalKind::Cow);
}

// A machine's panel is titled with its building's name in the player's language, and follows a switch:
// the name of the item the building is sold as, or for one never sold its English name through the texts.
void ShowBuildingName(engine::Text& label, const Item* item, const std::string& english) {
    if (item)
        ShowInLanguages(label, TextEntry{{item->ItemName, item->ItemNameTR, item->ItemNameFL}});
    else
        ShowTranslated(label, english);
}

// Every building carries its machine, saved with it; a building that makes
// something also offers "Machine" on its panel, which opens the machine's.
void AddMachine(engine::World& world, engine::GameObject& building, BuildingScript& script,
                engine::ObjectHandle canvas) {
    // The storage shed gets its Processor too, because saving and loading go through this
    // component; what a player sees of a machine is added further down, after the shed has left.
    auto& machine = building.AddComponent<Processor>();
    machine.binaKodu = script.binaKodu;
    machine.maxProcessTime = Content().MaxProcessTimeOf(script.binaKodu);
    machine.database = &Content().items;
    machine.isStarter = script.isStarter;
    // The callbacks below hold Refs and test them before use, since the building script and the
    // machine point at each other and either may be gone when the other calls.
    engine::Ref<BuildingScript> owner = &script;
    engine::Ref<Processor> inside = &machine;
    // The level is asked for at each call and not copied, so the machine sees an upgrade at once.
    // Level 1 stands in when the script is gone.
    machine.buildingLevel = [owner] { return owner ? owner->level : 1; };
    script.onLevelChanged = [inside] {
        if (inside) inside->HizGuncelle();
    };
    // What is inside goes back to the backpack first, all of it or the building stays.
    script.beforeStore = [inside] {
        // The answer tells whether the building may be stored. Without a machine there is nothing
        // to hand back, so it may. If ReturnContents fails, Leave is not reached and the machine
        // stays in service.
        if (!inside) return true;
        if (!inside->ReturnContents()) return false;
        inside->Leave();
        return true;
    };
    AddAnimalsOf(world, building, script.binaKodu);
    // The shed stops here, with its Processor and callbacks but without steam, work bar, machine
    // panel or "Open" button.
    if (script.binaKodu == kNoMachine) return;
    // The building must already carry its MeshRenderer, whose model name is looked up here. A
    // model missing from the art kit puts the steam at a height of 3.
    const engine::ModelData* model =
        Content().models.Find(building.GetComponent<engine::MeshRenderer>()->model);
    ShowWork(world, building, machine, model ? model->boundsMax.y : 3.0f);
    // The handle is looked up when the building is made, which can be long after the templates
    // were. If the canvas is gone, the building gets no machine panel.
    if (engine::GameObject* hud = canvas.Get()) {
        engine::GameObject& machinePanel = BuildProcessorPanel(world, *hud, machine);
        // Its title is the building's own name: "Juicer", not "Machine".
        if (engine::GameObject* title = FindDescendant(machinePanel, "ProcessorTitle"))
            if (auto* text = title->GetComponent<engine::Text>())
                ShowBuildingName(*text, script.buildingItem, building.Name());
    }
    // This is the building's own information panel. A building without one gets no button for its
    // machine.
    engine::GameObject* panel = building.FindChild("Panel");
    if (!panel) return;
    const engine::ObjectHandle info = panel->Handle();
    MakeButton(world, *panel, "Open", BuildingTexts::kMachine, Top(0, kPanelExtraTop, 296, 48),
               [inside, info] {
                   // Tested before the information panel is hidden, so that a missing machine does
                   // not leave the player with neither panel.
                   if (!inside) return;
                   if (engine::GameObject* shown = info.Get())
                       shown->SetActive(false);  // the machine's panel takes over
                   OpenProcessorPanel(*inside);
               });
}

// The ghost at an index belongs to the building at the same index. Ghosts are looked up by
// binaKodu, so the kinds in the content must stand in the order of their codes, starting from 0.
struct Templates {
    std::array<engine::Template, BuildingContent::kBuildings> buildings, ghosts;
    std::array<engine::Template, BuildingContent::kDecors> decors;
};

// The result is shared because the ghost hook keeps it after AddBuildings has returned.
std::shared_ptr<Templates> MakeTemplates(engine::ObjectHandle canvas) {
    auto made = std::make_shared<Templates>();
    const BuildingContent& content = Content().buildings;
    const BuildingExtra machine = [canvas](engine::World& world, engine::GameObject& building,
                                           BuildingScript& script) {
        AddMachine(world, building, script, canvas);
    };
    for (std::size_t i = 0; i < BuildingContent::kBuildings; ++i) {
        const BuildingKind& kind = content.buildings[i];
        const BuildingLook look = LookOf(kind.model);
        made->buildings[i] = BuildingTemplate(kind, look, machine);
        // The ghost is given the finished building template, so the building at this index has to
        // be filled in first.
        made->ghosts[i] = BuildingGhostTemplate(kind, look, made->buildings[i]);
    }
    for (std::size_t i = 0; i < BuildingContent::kDecors; ++i)
        made->decors[i] = DecorTemplate(content.decors[i], LookOf(content.decors[i].model));
    return made;
}

// A building from the backpack goes through the placement keeper with its
// own ghost; anything else is left to what armed ghosts before.
void ArmBuildingGhosts(std::shared_ptr<Templates> templates) {
    // The earlier hook is copied before it is replaced, so the new one can pass on items that are
    // not buildings. With no earlier hook the answer for those is false.
    auto before = Envanter::hooks.ArmGhost;
    Envanter::hooks.ArmGhost = [templates, before](const Item& item) {
        const auto* building = dynamic_cast<const Building*>(&item);
        if (!building) return before && before(item);
        const BuildingKind* kind = Content().buildings.KindOf(*building);
        BuildingKoy* placement = BuildingKoy::Instance;
        // An unknown kind or a scene without the placement keeper arms nothing and leaves the
        // keeper's present ghost alone.
        if (!kind || !placement) return false;
        placement->GhostBuild = templates->ghosts[static_cast<std::size_t>(kind->binaKodu)];
        return true;
    };
}

nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// The canvas and the scripts object must be in the scene by now, and the SaveSystem already on the
// scripts object, or the templates do not reach it.
void AddBuildings(engine::World&, PlayingScene& scene, bool placesBuildings) {
    std::shared_ptr<Templates> templates = MakeTemplates(scene.canvas->Handle());
    if (SaveSystem* saves = scene.scripts->GetComponent<SaveSystem>()) {
        // The templates are copied in index order, so a place in the list means the same building
        // here and in the save manager.
        saves->BuildTemplates.assign(templates->buildings.begin(), templates->buildings.end());
        saves->DecorTemplates.assign(templates->decors.begin(), templates->decors.end());
    }
    if (placesBuildings) ArmBuildingGhosts(templates);
}

// Gives the save system two functions for a kind: one makes a record from an object, or nullopt if
// the object is of another kind, and one puts a record back on an object.
void RegisterBuildingKinds() {
    SavedKindOf<BuildingData>() = {
        [](engine::GameObject& object, std::size_t) -> std::optional<BuildingData> {
            const auto* building = object.GetComponent<BuildingScript>();
            if (!building) return std::nullopt;
            BuildingData r;
            // The machine writes its part first and the building's own fields follow, so level,
            // code and place come from the building whatever the machine wrote.
            if (const auto* machine = object.GetComponent<Processor>()) machine->WriteTo(r);
            r.binalevel = building->level;
            r.binaKodu = building->binaKodu;
            r.position = RecordPosition(object.transform().Position());
            r.rotation = RecordRotation(object.transform().LocalRotation());
            return r;
        },
        [](engine::GameObject& object, const BuildingData& r) {
            // A level below 1 (a hand-edited file) starts the building as a new one would.
            if (auto* building = object.GetComponent<BuildingScript>())
                building->level = std::max(r.binalevel, 0);
            // The level is restored before this, so a machine that asks for it through
            // buildingLevel while reading gets the saved one.
            if (auto* machine = object.GetComponent<Processor>()) machine->ReadFrom(r);
        }};
    // A decor record holds just position, rotation and code, so the function that puts a record
    // back has no further state to set.
    SavedKindOf<DecorData>() = {[](engine::GameObject& object, std::size_t) -> std::optional<DecorData> {
                                    const auto* decor = object.GetComponent<DecorScript>();
                                    if (!decor) return std::nullopt;
                                    return DecorData{RecordPosition(object.transform().Position()),
                                                     RecordRotation(object.transform().LocalRotation()),
                                                     decor->decorKodu};
                                },
                                [](engine::GameObject&, const DecorData&) {}};
}

void RegisterBuildingDump() {
    // Handles whose object is gone, and objects without a BuildingScript, are left out. The list
    // is written even when it is empty.
    engine::StateDump::Register("binalar", [](nlohmann::json& root) {
        nlohmann::json list = nlohmann::json::array();
        for (engine::ObjectHandle handle : WorldRegistry::binalar)
            if (engine::GameObject* object = handle.Get())
                if (const auto* building = object->GetComponent<BuildingScript>()) {
                    nlohmann::json entry = {{"binaKodu", building->binaKodu},
                                            {"level", building->level},
                                            {"position", Vec(object->transform().Position())}};
                    // The machine's values are merged into the building's own entry and not nested
                    // under a key; where both use the same key, the machine's value wins.
                    if (const auto* machine = object->GetComponent<Processor>())
                        entry.update(DumpProcessor(*machine));
                    list.push_back(std::move(entry));
                }
        root["binalar"] = std::move(list);
    });
    engine::StateDump::Register("animals", [](nlohmann::json& root) { root["animals"] = DumpAnimals(); });
    engine::StateDump::Register("decors", [](nlohmann::json& root) {
        nlohmann::json list = nlohmann::json::array();
        for (engine::ObjectHandle handle : WorldRegistry::decors)
            if (engine::GameObject* object = handle.Get())
                if (const auto* decor = object->GetComponent<DecorScript>())
                    list.push_back(
                        {{"decorKodu", decor->decorKodu}, {"position", Vec(object->transform().Position())}});
        root["decors"] = std::move(list);
    });
}

}  // namespace ff
