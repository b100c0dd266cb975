// The tutorial scene (4): a small fenced farm (assets/layouts/tutorial.json,
// laid about the middle that assets/tutorial/farm.json gives) where the old
// farmer's quests take the player through the first actions: the tile plot,
// the new tiles, a field of ripe tomatoes, the sapling plot, an orange tree
// bearing fruit, a cow barn, the juicer's plot and the zombie wave. It loads
// and saves nothing; its end marks the tutorial done and goes to the farm
// through the loader.
#include <nlohmann/json.hpp>

#include "buildings/BuildingScript.h"
#include "buildings/Processor.h"
#include "common/ShownBriefly.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/World.h"
#include "farming/CropScript.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "guidance/NPCScript.h"
#include "guidance/RotatorClamper.h"
#include "guidance/ShowPop2.h"
#include "guidance/TutorialController.h"
#include "player/PlayerController.h"
#include "scenes/BuildingScene.h"
#include "scenes/FarmWork.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayingScene.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneLoader.h"
#include "scenes/TalkingCharacter.h"
#include "scenes/TutorialHud.h"
#include "scenes/WaveScene.h"
#include "scenes/ZombieScene.h"

namespace ff {

namespace {

constexpr glm::vec2 kGroundSize{60.0f, 60.0f};
// The layout's 28 m fence keeps the farmer in; the bound only catches him on its line.
constexpr int kFarmerBound = 14;
constexpr int kCowBarn = 7;            // the building code of the cow barn
constexpr float kArrowHeight = 3.3f;   // over the farmer's head, above his bars
constexpr float kArrowPlate = 90.0f;   // canvas pixels of the arrow's tap plate
constexpr float kArrowSize = 1.6f;     // times the art kit's arrow: it reads from the camera's height
constexpr float kCurrencyRing = 6.0f;  // how far the currency bars' highlight stands out

SceneLayout& Layout() { return Scenery(kTutorialLayout); }
const TutorialFarm& Farm() { return Content().tutorialFarm; }

// ---- the farm's fixed content ------------------------------------------------------------

// The farmer starts before the old farmer and keeps to the fence about the farm's middle.
void PlaceThePlayer(engine::GameObject& farmer) {
    farmer.transform().SetPosition(Farm().playerStart);
    if (auto* controller = farmer.GetComponent<PlayerController>()) {
        controller->Xmin = static_cast<int>(Farm().centre.x) - kFarmerBound;
        controller->Xmax = static_cast<int>(Farm().centre.x) + kFarmerBound;
        controller->Zmin = static_cast<int>(Farm().centre.z) - kFarmerBound;
        controller->Zmax = static_cast<int>(Farm().centre.z) + kFarmerBound;
    }
}

// Ripe tomatoes on their tiles, the farm's own: never saved, never counted in the world's lists.
void LayTheTomatoes(engine::World& world, SaveSystem& saves) {
    const engine::Template* tomato = CropTemplateNamed("tomato");
    if (saves.TileTemplates.empty() || !tomato) return;
    for (glm::vec2 at : Farm().tomatoes) {
        engine::GameObject& tile =
            world.Instantiate(saves.TileTemplates[0], {at.x, 0.0f, at.y}, glm::quat(1, 0, 0, 0));
        engine::GameObject& crop = world.Instantiate(*tomato, tile.transform().Position(),
                                                     tile.transform().Rotation(), &tile.transform());
        if (auto* script = crop.GetComponent<CropScript>()) {
            script->isStarter = true;
            script->Restore(CropData{script->cropKodu, RecordPosition(crop.transform().Position()),
                                     RecordRotation(crop.transform().LocalRotation()), 0, 0});
        }
    }
}

void PlantTheOrangeTree(engine::World& world) {
    const engine::Template* orange = FruitTemplateNamed("orange");
    if (!orange) return;
    engine::GameObject& tree = world.Instantiate(*orange, Farm().orangeTree, glm::quat(1, 0, 0, 0));
    if (auto* script = tree.GetComponent<FruitScript>())
        script->Restore(FruitData{RecordPosition(Farm().orangeTree), RecordRotation(glm::quat(1, 0, 0, 0)),
                                  script->fruitKodu, FruitScript::kSteps, 0});
}

// The cow barn stands built, level 1, its machine waiting for wheat.
void BuildTheCowBarn(engine::World& world, SaveSystem& saves) {
    if (static_cast<int>(saves.BuildTemplates.size()) <= kCowBarn) return;
    engine::GameObject& barn =
        world.Instantiate(saves.BuildTemplates[kCowBarn], Farm().cowBarn,
                          glm::quat(glm::radians(glm::vec3(0.0f, Farm().cowBarnYaw, 0.0f))));
    if (auto* script = barn.GetComponent<BuildingScript>()) {
        script->isStarter = true;
        script->level = 1;
    }
    if (auto* machine = barn.GetComponent<Processor>()) machine->isStarter = true;
}

// ---- the guide --------------------------------------------------------------------------

engine::GameObject& MakeSpot(engine::World& world, int quest, glm::vec3 at) {
    engine::GameObject& spot = world.CreateObject("QuestSpot" + std::to_string(quest));
    spot.transform().SetPosition(at);
    return spot;
}

RotatorClamper& MakeArrow(engine::World& world, engine::GameObject& farmer) {
    engine::GameObject& arrow = world.CreateObject("Arrow", &farmer.transform());
    arrow.transform().SetLocalPosition({0.0f, kArrowHeight, 0.0f});
    arrow.transform().SetLocalScale(glm::vec3(kArrowSize));
    auto& look = arrow.AddComponent<engine::MeshRenderer>();
    look.model = "guide_arrow";
    look.castShadow = false;
    auto& clamper = arrow.AddComponent<RotatorClamper>();
    // A tap on the arrow answers with a sound rather than walking the farmer under it.
    engine::GameObject& plate =
        MakeWorldCanvas(world, arrow, "ArrowPlate", glm::vec3(0.0f), {kArrowPlate, kArrowPlate}, 0.012f);
    MakePanelButton(world, plate, "SoundButton", Fill(), UiStyle::kClear, 0.0f,
                    [&clamper] { clamper.SoundButton(); });
    return clamper;
}

engine::GameObject& MakeRing(engine::World& world, glm::vec3 at) {
    engine::GameObject& ring = world.CreateObject("Cember");
    ring.transform().SetPosition(at + glm::vec3(0.0f, 0.01f, 0.0f));
    auto& look = ring.AddComponent<engine::MeshRenderer>();
    look.model = "quest_ring";
    look.castShadow = false;
    return ring;
}

// The wave's zombies are what the arrow points at while the farmer fights them.
class ArrowToTheWave : public engine::Component {
   public:
    engine::Ref<RotatorClamper> arrow;
    static constexpr int kWaveQuest = 8;

    void Update() override {
        Tutorial* tutorial = Tutorial::instance;
        RotatorClamper* pointing = arrow.Get();
        const engine::GameObject* farmer = PlayerController::Oyuncu.Get();
        if (!tutorial || tutorial->GorevSayisi != kWaveQuest || !pointing || !farmer) return;
        engine::GameObject* nearest = nullptr;
        float best = 0.0f;
        for (engine::ObjectHandle handle : WorldRegistry::zombiler)
            if (engine::GameObject* zombie = handle.Get()) {
                float d = glm::distance(zombie->transform().Position(), farmer->transform().Position());
                if (!nearest || d < best) nearest = zombie, best = d;
            }
        if (nearest) pointing->target = nearest->Handle();
    }
};

// A light ring round a currency bar, that shows with the tutorial's XPGOLDE.
engine::GameObject* CurrencyHighlight(engine::World& world, engine::GameObject& canvas, const char* bar,
                                      const char* name) {
    engine::GameObject* shown = canvas.FindChild(bar);
    if (!shown) return nullptr;
    engine::Image& ring = MakePanel(world, *shown, name, Fill(-kCurrencyRing), UiStyle::kClear,
                                    UiStyle::kButtonCorner + kCurrencyRing, false);
    ring.outlineWidth = UiStyle::kChosenRingWidth;
    ring.outlineColor = UiStyle::kChosenRing;
    // It goes by itself too: a talk with the farmer stops the tutorial's own hiding of it.
    ring.gameObject().AddComponent<ShownBriefly>().seconds = TutorialController::kCurrencySeconds;
    ring.gameObject().SetActive(false);
    return &ring.gameObject();
}

// ---- the heads-up layout ----------------------------------------------------------------

// The instruction strip takes the top left under the finish button, so on a
// landscape screen the farmer's talk button comes down to just above the
// joystick, under the strip; the developer's tuning panel, which opens in the
// same place, hides the strip while it is open.
constexpr glm::vec2 kTalkSize{240.0f, 64.0f};
constexpr float kTalkAboveTheStick = 252.0f;

class GivesWayTo : public engine::Component {
   public:
    engine::ObjectHandle shown, other;
    void LateUpdate() override {
        engine::GameObject* strip = shown.Get();
        const engine::GameObject* panel = other.Get();
        const bool free = !panel || !panel->ActiveInHierarchy();
        if (strip && strip->ActiveSelf() != free) strip->SetActive(free);
    }
};

UiPlace CentredPivot(UiPlace place) {
    place.pivot = {0.5f, 0.5f};
    place.offset += glm::vec2(place.size.x, place.size.y) * 0.5f;
    return place;
}

void MakeRoomForTheStrip(engine::GameObject& talk) {
    PlaceByShape(talk, CentredPivot(BottomLeft(8, kTalkAboveTheStick, kTalkSize.x, kTalkSize.y)),
                 CentredPivot(BottomLeft(8, 268, 240, 72)));
}

// ---- the controller's wiring --------------------------------------------------------------

TutorialController& AddTheOldFarmer(engine::World& world, PlayingScene& scene, engine::GameObject& farmer,
                                    SceneLoader& loader) {
    TutorialController& tutorial = scene.scripts->AddComponent<TutorialController>();
    tutorial.texts = &Content().tutorial;
    tutorial.database = &Content().items;
    tutorial.loadThatScene = [&loader](int to) { loader.LoadThatScene(to); };
    tutorial.AnaCanvas = scene.canvas->Handle();
    NPCScript& npc =
        AddTalkingCharacter(world, {"OldFarmer", "old_farmer", Farm().oldFarmer, Farm().oldFarmerYaw});
    TutorialDialogue dialogue = MakeTutorialDialogue(world, [&tutorial] { tutorial.QuoteSayisiArtir(); });
    npc.AraCanvas = dialogue.canvas->Handle();
    npc.Answers = dialogue.answers->Handle();
    npc.konusma = dialogue.typed;
    engine::GameObject& talk = MakeTalkButton(world, scene, [&tutorial] { tutorial.QuoteSayisiArtir(); });
    MakeRoomForTheStrip(talk);
    npc.Butonu = talk.Handle();
    tutorial.NPC = &npc;
    tutorial.NPCCanvas = dialogue.canvas->Handle();
    tutorial.Borvik = dialogue.name;
    tutorial.targets.push_back(npc.gameObject().Handle());
    for (std::size_t i = 0; i < Farm().spots.size(); ++i)
        tutorial.targets.push_back(MakeSpot(world, static_cast<int>(i), Farm().spots[i]).Handle());
    RotatorClamper& arrow = MakeArrow(world, farmer);
    tutorial.Arrow = &arrow;
    scene.scripts->AddComponent<ArrowToTheWave>().arrow = &arrow;
    tutorial.Cember = MakeRing(world, Farm().oldFarmer).Handle();
    return tutorial;
}

void WireTheButtons(TutorialController& tutorial, engine::GameObject& canvas) {
    auto find = [&canvas](const char* name) {
        engine::GameObject* found = canvas.FindChild(name);
        return found ? found->Handle() : engine::ObjectHandle{};
    };
    tutorial.Hoe = find("Hoe");
    tutorial.Sword = find("Sword");
    tutorial.Axe = find("Axe");
    tutorial.Orak = find("Orak");
    tutorial.Mallet = find("Mallet");
}

void AddTheScreens(engine::World& world, PlayingScene& scene, TutorialController& tutorial) {
    tutorial.ShortInfo = &MakeInstructionStrip(world, *scene.canvas);
    if (engine::GameObject* developer = scene.canvas->FindChild("DeveloperPanel")) {
        auto& way = scene.canvas->AddComponent<GivesWayTo>();
        way.shown = tutorial.ShortInfo->transform().Parent()->gameObject().Handle();
        way.other = developer->Handle();
    }
    FinishPanel finish = MakeFinishPanel(world);
    finish.pop->loadThatScene = tutorial.loadThatScene;
    tutorial.finish = finish.question;
    tutorial.yes = finish.yes;
    tutorial.no = finish.no;
    // Under the currency bars, clear of the top tray's tab in the middle of the top edge.
    const engine::ObjectHandle panel = finish.panel->Handle();
    MakeButton(world, SafeAreaOf(world, *scene.canvas), "FinishTutorial", "Finish tutorial",
               TopLeft(0, 188, 240, 56), [panel] {
                   if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
               });
    if (engine::GameObject* ring = CurrencyHighlight(world, *scene.canvas, "XPBar", "XPHighlight"))
        tutorial.XP = ring->Handle();
    if (engine::GameObject* ring = CurrencyHighlight(world, *scene.canvas, "GOLDBar", "GOLDHighlight"))
        tutorial.GOLD = ring->Handle();
    QuestBanner banner = MakeQuestBanner(world, [&tutorial] { tutorial.XPGOLDE(); });
    tutorial.QuestCompletedCanvas = banner.canvas->Handle();
    tutorial.QuestCompletedWhite = banner.white->Handle();
    tutorial.QuestCompletedBlack = banner.black->Handle();
    tutorial.QuestCompletedText = banner.text;
}

void BuildTutorialScene(engine::World& world) {
    const glm::vec3 centre = Farm().centre;
    MakeOutdoorPlace(world, kGroundSize, Layout(), centre + glm::vec3(0.0f, 14.0f, -14.0f), centre);

    PlayingScene scene = BeginPlayingScene(world, false);
    SceneLoader& loader = scene.scripts->AddComponent<SceneLoader>();
    // The town button exists but starts hidden: the quests keep the player on
    // this farm, and only cancelling a placement brings the button back.
    MakeSceneChangeButton(world, scene, "ToTown", "Town", kTownScene).SetActive(false);
    engine::GameObject& farmer = AddFarmer(world, scene, "ToTown", kFarmerBound);
    PlaceThePlayer(farmer);
    AddFarmWork(world, scene, farmer);
    AddSaplingPlanting();  // quest 3 plants a sapling; before the buildings, whose ghosts are armed over it
    AddBuildings(world, scene, true);
    AddZombies(world, scene);
    AddWaves(world, scene, Farm().zombieSpawns);  // the zombie quest starts its wave
    // No wave comes on the clock here, so its countdown waits out of sight until the quest's wave.
    if (engine::GameObject* countdown = scene.canvas->FindChild("Chains")) countdown->SetActive(false);
    SaveSystem& saves = *scene.scripts->GetComponent<SaveSystem>();
    LayTheTomatoes(world, saves);
    PlantTheOrangeTree(world);
    BuildTheCowBarn(world, saves);
    TutorialController& tutorial = AddTheOldFarmer(world, scene, farmer, loader);
    WireTheButtons(tutorial, *scene.canvas);
    AddTheScreens(world, scene, tutorial);
}

// ---- dump ---------------------------------------------------------------------------------

nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

bool Shown(engine::ObjectHandle h) {
    engine::GameObject* o = h.Get();
    return o && o->ActiveInHierarchy();
}

bool Pressable(engine::ObjectHandle h) {
    engine::GameObject* o = h.Get();
    const auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable;
}

nlohmann::json ArrowTarget(const TutorialController& tutorial) {
    const RotatorClamper* arrow = tutorial.Arrow.Get();
    engine::GameObject* target = arrow ? arrow->target.Get() : nullptr;
    if (!target) return nullptr;
    return {{"name", target->Name()}, {"position", Vec(target->transform().Position())}};
}

void DumpTutorial(nlohmann::json& root) {
    const auto* tutorial = dynamic_cast<const TutorialController*>(Tutorial::instance);
    if (!tutorial) return;
    const engine::GameObject* ring = tutorial->Cember.Get();
    const RotatorClamper* arrow = tutorial->Arrow.Get();
    root["Tutorial"] = {
        {"GorevSayisi", tutorial->GorevSayisi},
        {"QuoteSayisi", tutorial->QuoteSayisi},
        {"GorevProgressi", tutorial->GorevProgressi},
        {"verildi", tutorial->verildi},
        {"arrowTarget", ArrowTarget(*tutorial)},
        {"arrowShown", arrow && arrow->gameObject().ActiveInHierarchy()},
        {"cemberShown", ring && ring->ActiveInHierarchy()},
        {"cember", ring ? Vec(ring->transform().Position()) : nlohmann::json(nullptr)},
        {"ShortInfo",
         tutorial->ShortInfo ? nlohmann::json(tutorial->ShortInfo->text) : nlohmann::json(nullptr)},
        {"Borvik", tutorial->Borvik ? nlohmann::json(tutorial->Borvik->text) : nlohmann::json(nullptr)},
        {"message", tutorial->NPC ? nlohmann::json(tutorial->NPC->message) : nlohmann::json(nullptr)},
        {"bannerShown", Shown(tutorial->QuestCompletedCanvas)},
        {"dialogueShown", Shown(tutorial->NPCCanvas)},
        {"finish", tutorial->finish ? nlohmann::json(tutorial->finish->text) : nlohmann::json(nullptr)},
        {"pressable",
         {{"Hoe", Pressable(tutorial->Hoe)},
          {"Sword", Pressable(tutorial->Sword)},
          {"Axe", Pressable(tutorial->Axe)},
          {"Orak", Pressable(tutorial->Orak)},
          {"Mallet", Pressable(tutorial->Mallet)}}}};
}

}  // namespace

engine::SceneDefinition TutorialScene() {
    return {"Tutorial", BuildTutorialScene, Layout().PreparationSteps()};
}

void RegisterTutorialDump() { engine::StateDump::Register("Tutorial", DumpTutorial); }

}  // namespace ff
