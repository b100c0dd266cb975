// The walk through every scene and panel, for the texts tests.
#include "tests/texts/TextsTour.h"

#include <filesystem>
#include <fstream>
#include <span>

#include "buildings/BuildingScript.h"
#include "buildings/Processor.h"
#include "buildings/ProcessorPanel.h"
#include "common/SceneIds.h"
#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "common/records/SaveRecords.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/Inventory.h"
#include "economy/OnLevelUp.h"
#include "economy/XP.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "guidance/TutorialController.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MarketScene.h"
#include "scenes/SaveSystem.h"
#include "scenes/save/SaveFiles.h"
#include "services/LocalAdOverlay.h"
#include "tests/FrameStepper.h"
#include "zombies/ZombieSpawner.h"

namespace ff::texttest {

namespace {

// Depth first, a parent before its children, so the list follows the order of the hierarchy. An
// inactive object ends its whole branch, while a text that is only disabled or empty is left out
// and its children are still looked at.
void Collect(engine::GameObject& object, std::vector<Shown>& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* text = object.GetComponent<engine::Text>();
    if (text && text->IsActiveAndEnabled() && !text->text.empty()) out.push_back({text, PathOf(object)});
    for (engine::Transform* child : object.transform().Children()) Collect(child->gameObject(), out);
}

// Depth first, the root itself not compared. Activity is not looked at, so an object in a hidden
// part of a panel is found too. Null when no descendant has the name, which TownTour relies on to
// end its count of products.
engine::GameObject* FindDescendant(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().Children()) {
        if (child->gameObject().Name() == name) return &child->gameObject();
        if (engine::GameObject* found = FindDescendant(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// One building of every kind, in two rows behind the first day's field.
std::vector<BuildingData> EveryBuilding() {
    std::vector<BuildingData> buildings;
    for (int kind = 0; kind < static_cast<int>(BuildingContent::kBuildings); ++kind) {
        BuildingData b;
        b.binaKodu = kind;
        b.binalevel = 1;
        // Columns at x = -10, -5, 0, 5 and 10, so kind 7 stands at x = 0, z = -11. The layout has
        // ten places: a kind 10 would come out at x = -10, z = -11, on top of kind 5, so more
        // kinds need a third row.
        b.position = {-10.0f + 5.0f * static_cast<float>(kind % 5), 0.0f, kind < 5 ? -6.0f : -11.0f};
        buildings.push_back(b);
    }
    return buildings;
}

// Level 1, no gold: every lock is on and every purchase and level-up is refused for gold.
OyuncuData NewPlayer() {
    OyuncuData r;
    r.envanterKodları.fill(kEmptySlotCode);
    r.Level = 1;
    r.XP = 0;
    r.MaxXP = 2;
    r.GOLD = 0;
    r.MaxGOLD = 50;
    r.Health = 100.0f;
    return r;
}

// Falls back to ItemName when the item has no name in that language, so a stop is never left
// without a name.
std::string NameOf(const Item& item, int language) {
    const std::string* name = item.NameIn(language);
    return name ? *name : item.ItemName;
}

}  // namespace

// Canvases are walked from the back of the collected list, to give the drawing order the header
// promises. The result holds bare pointers to labels, so it is to be used before further frames or
// clicks can destroy them.
std::vector<Shown> ShownTexts() {
    std::vector<engine::EventSystem::CanvasEntry> canvases;
    engine::CollectCanvases(canvases);
    std::vector<Shown> shown;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) Collect(it->canvas->gameObject(), shown);
    return shown;
}

// Climbs from the object to the root, putting each parent's name in front, so an object without a
// parent gives just its own name.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* up = object.transform().Parent(); up; up = up->Parent())
        path = up->gameObject().Name() + "/" + path;
    return path;
}

std::string SceneName(int scene) {
    switch (scene) {
        case kLoaderScene:
            return "the loader";
        case kFarmScene:
            return "the farm";
        case kTownScene:
            return "the town";
        case kTutorialScene:
            return "the tutorial";
        case kFirstRunScene:
            return "the first-run screen";
        default:
            return "scene " + std::to_string(scene);
    }
}

// Kept apart from SceneName because GoogleTest takes only letters, digits and underscores in the
// name of a parameterised case, and "the first-run screen" has spaces and a hyphen.
std::string SceneCaseName(const ::testing::TestParamInfo<int>& scene) {
    switch (scene.param) {
        case kLoaderScene:
            return "Loader";
        case kFarmScene:
            return "Farm";
        case kTownScene:
            return "Town";
        case kTutorialScene:
            return "Tutorial";
        case kFirstRunScene:
            return "FirstRun";
        default:
            return "Scene" + std::to_string(scene.param);
    }
}

// Gives, for example, "the tool bar, the farm, switched to Turkish, text at 130%, on 1280x720"; a
// size of 100 is not mentioned. The screen size is read at the time of the call and not kept in
// the stop, so call it during the run: the end of the run puts the reference size back.
std::string Stop::Where() const {
    return state + ", " + SceneName(scene) + (way == Way::Saved ? ", begun in " : ", switched to ") +
           LanguageName(language) + (textSize != 100 ? ", text at " + std::to_string(textSize) + "%" : "") +
           ", on " + std::to_string(static_cast<int>(engine::Screen::PixelSize().x)) + "x" +
           std::to_string(static_cast<int>(engine::Screen::PixelSize().y));
}

// The saves are on disk before the engine exists, and the preferences and the screen size are set
// before the scene starts, so the scene begins with all of them. The folder's path is made from
// scratch_, which must therefore stay declared before folder_. Checks here are EXPECT, since
// GoogleTest's ASSERT returns from the function and cannot be used in a constructor.
TextsRun::TextsRun(int scene, glm::ivec2 pixels, int language, Way way, int textSize)
    : folder_(scratch_ / "data"), scene_(scene), language_(language), way_(way), textSize_(textSize) {
    engine::Log::SetConsoleEcho(false);
    // Toasts are static and outlive a run, so one left by an earlier test would pass for this
    // run's.
    Toast::Clear();
    std::filesystem::create_directories(folder_);
    EXPECT_TRUE(SaveSingle<OyuncuData>(folder_, NewPlayer()));
    const std::vector<BuildingData> buildings = EveryBuilding();
    EXPECT_TRUE(SaveList<BuildingData>(folder_, kFarmScene, std::span<const BuildingData>(buildings)));
    SettingsData settings;
    settings.mainSlider = settings.musicSlider = settings.ambientSlider = settings.effectSlider = 1.0f;
    // A switched run begins in language 0, English, so that its own language can only come from
    // the switch below.
    settings.Language = way == Way::Saved ? language : 0;
    EXPECT_TRUE(SaveSingle<SettingsData>(folder_, settings));
    engine::EngineConfig config;
    config.dataFolder = folder_;
    engine_ = std::make_unique<engine::Engine>(config);
    // The developer's panel too: its texts are on screen like any other.
    engine_->preferences.SetInt(kPrefDeveloperPanel, 1);
    engine_->preferences.SetInt(kPrefTextSize, textSize);
    RegisterGame(*engine_);
    engine::Screen::SetPixelSize(pixels);
    EXPECT_TRUE(engine_->Start(scene)) << SceneName(scene);
    Frames(scene == kLoaderScene ? 1 : 5);
    // Switched through the other two languages to this one, a text left behind by a switch shows up;
    // a scene that reads no settings (the first-run screen) takes the saved language as the settings would.
    if (way == Way::Switched)
        for (int step = 1; step <= 3; ++step) Diller::ChangeLanguage((language + step) % 3);
    else if (Diller::DIL != language)
        Diller::ChangeLanguage(language);
    Frames(1);
}

// The engine is ended by hand, before the state it may still use is cleared and the screen size
// put back; left to the members' own destruction it would go after them. The scratch folder,
// declared first, is destroyed last.
TextsRun::~TextsRun() {
    Toast::Clear();
    engine_.reset();
    engine::StateDump::Clear();
    engine::Screen::SetSize(engine::Screen::kReferenceSize);
    engine::Log::SetConsoleEcho(true);
}

void TextsRun::Frames(int n) { fftest::StepFrames(*engine_, n); }
void TextsRun::Seconds(float s) { fftest::StepSeconds(*engine_, s); }

// Calls what Tour was given, so the partial tours run only from Tour: an empty std::function
// throws when called.
void TextsRun::Visit(const std::string& state) { visit_({scene_, language_, way_, state, textSize_}); }

// Presses the button directly, with no pointer involved, so a button covered by something else is
// pressed all the same. It must be active in the hierarchy, but whether it is interactable is not
// asked, which is why HudTour asks that of the sword itself. The two frames let the press take
// effect before the next stop.
bool TextsRun::Click(const std::string& name) {
    engine::GameObject* object = engine_->world.Find(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !object->ActiveInHierarchy()) {
        ADD_FAILURE() << "no button \"" << name << "\" shown in " << SceneName(scene_);
        return false;
    }
    button->Click();
    Frames(2);
    return true;
}

void TextsRun::FailTheNextSave() {
    const std::string kept = folder_ + ".kept";
    // The folder is moved aside and a plain file takes its name, so no path inside it can be
    // opened or created. The temporary stream closes at the end of its statement, so the file is
    // there before the pause.
    std::filesystem::rename(folder_, kept);
    std::ofstream(folder_) << "a file, not a folder";
    // The flag is static, so it is cleared for this failure to be told even if an earlier one
    // already was.
    SaveSystem::toldSaveFailure = false;
    engine_->QueueAppEvent(engine::AppEvent::Pause);
    // The queued pause needs this frame to be handled, and it has to be handled while the file
    // still stands in for the folder.
    Frames(1);
    // The file goes first, since a folder cannot be renamed onto an existing file. Only then is
    // the app resumed, with its saves back in place.
    std::filesystem::remove(folder_);
    std::filesystem::rename(kept, folder_);
    engine_->QueueAppEvent(engine::AppEvent::Resume);
    Frames(1);
}

// The loader and the first-run screen have one stop each. In the other scenes each part closes
// what it opened, as the next one presses buttons from the plain scene. EndTour comes last because
// it raises the level and kills the player.
void TextsRun::Tour(const std::function<void(const Stop&)>& visit) {
    visit_ = visit;
    if (scene_ == kLoaderScene) return Visit("the loader's screen");
    if (scene_ == kFirstRunScene) return Visit("the first-run screen");
    HudTour();
    BackpackTour();
    if (scene_ == kFarmScene) FarmTour();
    if (scene_ == kTownScene) TownTour();
    if (scene_ == kTutorialScene) TutorialTour();
    EndTour();
}

void TextsRun::HudTour() {
    Visit("the heads-up display");
    // Buttons that a scene may do without are looked for first, since Click records a failure for
    // a missing one.
    if (engine_->world.Find("DevPanel")) {
        Click("DevPanel");
        Visit("the developer's panel");
        Click("DevPanel");
    }
    Click("ToolsAc");
    Visit("the tool bar");
    // The tutorial hands out the sword only for its last quest.
    engine::GameObject* sword = engine_->world.Find("Sword");
    engine::Button* swordButton = sword ? sword->GetComponent<engine::Button>() : nullptr;
    if (swordButton && swordButton->IsInteractable()) {
        Click("Sword");
        Visit("the sword bar");
        Click("Attack2");
        // Short enough for the dash to be still cooling down at the stop.
        Seconds(0.3f);
        Visit("the sword bar with the dash cooling down");
        Click("Sword");
    }
    Click("ToolsKapa");
    Click("TrayButton2");
    Seconds(0.5f);
    Visit("the top tray open");
    Click("TrayButton2");
    Seconds(0.5f);
    if (engine_->world.Find("CashButton")) {
        Click("CashButton");
        Visit("the cash panel");
        Click("CashClose");
    }
    if (engine_->world.Find("SettingsButton")) {
        Click("SettingsButton");
        Seconds(0.5f);
        Visit("the settings panel");
        Click("SettingsClose");
        Seconds(0.5f);
    }
}

// The old farmer's first conversation line by line, then the finish-or-continue question.
void TextsRun::TutorialTour() {
    auto* tutorial = static_cast<TutorialController*>(Tutorial::instance);
    // A null instance stays null through the cast and is caught here. The assertion leaves only
    // this method, and Tour goes on to EndTour.
    ASSERT_NE(tutorial, nullptr);
    for (std::size_t line = 0; line <= tutorial->QuotesAll[0]->size(); ++line) {
        tutorial->QuoteSayisiArtir();
        Seconds(3.0f);  // the whole line typed
        Visit("the old farmer's line " + std::to_string(line + 1));
    }
    Click("FinishTutorial");
    Seconds(0.5f);
    Visit("the finish-or-continue question");
    Click("No");
}

// The farmer walks (is put) into the zone of that name; false where the scene has none.
bool TextsRun::StepInto(const std::string& zoneName) {
    engine::GameObject* zone = engine_->world.Find(zoneName);
    auto* trigger = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    if (!trigger) return false;
    // The collider's centre is local to the zone, so it is turned into world space first; only x
    // and z are kept and the farmer stays on the ground. The second that follows gives the trigger
    // time to notice him.
    glm::vec3 at = zone->transform().TransformPoint(trigger->shape.center);
    PlayerController::instance->transform().SetPosition({at.x, 0.0f, at.z});
    Seconds(1.0f);
    return true;
}

// Every item of the catalogue in the backpack, 25 at a time, each chosen with its sell card open.
void TextsRun::BackpackTour() {
    Envanter* envanter = Envanter::Instance;
    ASSERT_NE(envanter, nullptr);
    const std::vector<const Item*>& items = Content().items.items;
    for (std::size_t first = 0; first < items.size(); first += kSlotCount) {
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            // The index wraps round so that the last page is full as well. With 60 items and 25
            // slots, the third page starts at 50: slots 0 to 9 hold items 50 to 59 and slots 10 to
            // 24 hold items 0 to 14 again, which the loop below does not visit.
            const Item* item = items[(first + i) % items.size()];
            // Half a stack, but at least one: a limit of 99 gives 49, and a limit of 1 would give
            // 0 without the max.
            envanter->inventory->Slots[i] = {item, std::max(1, item->StackLimit / 2), 0, false};
        }
        Click("InventoryButton");
        for (std::size_t i = 0; i < kSlotCount && first + i < items.size(); ++i) {
            // Named in language 0 whatever the run's language, so a stop has the same name in
            // every run.
            const std::string name = NameOf(*items[first + i], 0);
            Click("Slot" + std::to_string(i));
            Visit("the backpack with " + name + "'s information");
            Click("Sell");
            Visit("the backpack with " + name + "'s sell card");
            // The card is closed without selling, so slot i still holds the item its stop is named
            // after.
            Click("SellClose");
        }
        Click("EnvanterKapat");
    }
}

void TextsRun::FarmTour() {
    // A tile of the first day's field, tapped.
    if (!WorldRegistry::tiles.empty())
        if (engine::GameObject* tile = WorldRegistry::tiles.front().Get())
            if (engine::GameObject* panel = tile->FindChild("Panel")) {
                // The panel is switched on directly instead of by a tap, and off again so that it
                // does not show at later stops.
                panel->SetActive(true);
                Frames(1);
                Visit("a tile's panel");
                panel->SetActive(false);
            }
    // A crop of the first day's field, tapped: its countdown.
    if (!WorldRegistry::crops.empty())
        if (engine::GameObject* crop = WorldRegistry::crops.front().Get())
            if (engine::GameObject* panel = crop->FindChild("Panel")) {
                panel->SetActive(true);
                Frames(1);
                Visit("a crop's panel");
                panel->SetActive(false);
            }
    // A juicer from the backpack placed with the mallet: its ghost, and the placement's cancel.
    Envanter* envanter = Envanter::Instance;
    envanter->inventory->Slots[0] = {Content().items.ByCode(44), 1, 1, true};
    Click("ToolsAc");
    Click("Mallet");
    Click("ToolsKapa");
    Click("InventoryButton");
    Click("Slot0");
    Click("Place");
    Frames(5);
    Visit("a juicer's ghost");
    // The juicer is not placed, so the count of buildings checked further down still holds.
    Click("Cancel");
    // The hoe's ghost with its buttons.
    Click("ToolsAc");
    Click("Hoe");
    Frames(3);
    Visit("the hoe's ghost");
    Click("Hoe");
    Click("ToolsKapa");
    // Seeds planted with no tile chosen.
    envanter->inventory->Slots[0] = {Content().items.ByCode(9), 5, 0, false};
    Click("InventoryButton");
    Click("Slot0");
    Click("Use");
    Visit("the toast of seeds with no tile to go in");
    // Cleared so that the check after the failed save cannot be met by this toast.
    Toast::Clear();
    Frames(1);
    // Asked first because Click would record a failure if using the seeds had already closed the
    // backpack.
    if (engine_->world.Find("EnvanterEkrani")) Click("EnvanterKapat");
    // Saves that cannot be written.
    FailTheNextSave();
    EXPECT_NE(Toast::Current(), nullptr) << "the failed save is told";
    Visit("the toast of saves that fail");
    Toast::Clear();
    Frames(1);
    // Every building's panel with its two warnings, and its machine; the backpack full and no gold.
    for (std::size_t i = 0; i < kSlotCount; ++i)
        envanter->inventory->Slots[i] = {Content().items.ByCode(19), 1, 0, false};
    // A copy, because frames run inside the loop and the registry's own list may change meanwhile.
    // A handle whose building is gone gives null and is skipped.
    std::vector<engine::ObjectHandle> buildings = WorldRegistry::binalar;
    EXPECT_EQ(buildings.size(), BuildingContent::kBuildings) << "every kind stands on the farm";
    for (engine::ObjectHandle handle : buildings) {
        engine::GameObject* building = handle.Get();
        auto* script = building ? building->GetComponent<BuildingScript>() : nullptr;
        if (!script) continue;
        const std::string name = building->Name();
        engine::GameObject* panel = script->BuildingInfo.Get();
        ASSERT_NE(panel, nullptr) << name;
        panel->SetActive(true);
        Frames(1);
        Visit(name + "'s panel");
        // Refused because the new player has no gold and nothing before this earns any. Storing is
        // refused in turn by the full backpack, so the building still stands for its machine's
        // stops.
        script->LevelUp();
        Frames(1);
        Visit(name + "'s panel with too little gold for the next level");
        script->Store();
        Frames(1);
        Visit(name + "'s panel with no room in the backpack to store it");
        panel->SetActive(false);
        if (auto* machine = building->GetComponent<Processor>(); machine && machine->panel.Get()) {
            OpenProcessorPanel(*machine);
            Frames(1);
            Visit(name + "'s machine");
            // Searched under this machine's own panel, since a search of the whole world by name
            // could return another machine's slot.
            if (engine::GameObject* slot = FindDescendant(*machine->panel.Get(), "PSlot0")) {
                slot->GetComponent<engine::Button>()->Click();
                Frames(1);
                Visit(name + "'s machine with wheat chosen");
            }
            machine->panel.Get()->SetActive(false);
            Frames(1);
        }
    }
    // The bed, asleep in it, and the wardrobe's display with a new look chosen.
    if (StepInto("BedZone")) {
        Visit("by the bed");
        Click("Sleep");
        Seconds(1.0f);
        Visit("asleep in the bed");
        Click("WakeUp");
        Seconds(1.0f);
    }
    if (StepInto("WardrobeZone")) {
        Visit("by the wardrobe");
        Click("WardrobeButton");
        Seconds(0.5f);
        Visit("the wardrobe's display");
        Click("Select");
        Frames(2);
        Visit("the wardrobe's display with a new look chosen");
        Click("WardrobeClose");
        Seconds(0.5f);
    }
    // A wave on the farm.
    if (ZombieSpawner* spawner = ZombieSpawner::instance) {
        spawner->ZombieSpawnla();
        Seconds(8.0f);  // past the camera's tour of the zombies
        Visit("a wave on");
    }
    DamageTheSaveAndBeginAgain();
}

// The farm begun again on a save damaged in each way the player is told of: kinds
// with a last good copy, one without, and the player's file without one.
void TextsRun::DamageTheSaveAndBeginAgain() {
    // One save would not do: the run began with only the player, the buildings and the settings on
    // disk, so crops, trees and tiles have no earlier file to keep until the second pause.
    for (int save = 0; save < 2; ++save) {  // the second save leaves last good copies
        engine_->QueueAppEvent(engine::AppEvent::Pause);
        Frames(1);
        engine_->QueueAppEvent(engine::AppEvent::Resume);
        Frames(1);
    }
    const std::filesystem::path folder(folder_);
    // All four files are overwritten with something unreadable. Crops and trees keep their copies
    // under "previous", while the loop after this takes those of the tiles and the player away.
    for (const char* name : {"Crops.cropcount1", "Trees.treecount1", "Tiles.tilecount1", "Player.player"})
        std::ofstream(folder / name) << "not a save";
    for (const char* name : {"Tiles.tilecount1", "Player.player"})
        std::filesystem::remove(folder / "previous" / name);
    // Cleared so that the toast checked after the start can only come from loading the damaged
    // files.
    Toast::Clear();
    // The same engine starts the scene again, so objects and pointers taken from the farm before
    // this are not to be used afterwards; EndTour reads the instances afresh.
    EXPECT_TRUE(engine_->Start(kFarmScene));
    Frames(2);
    EXPECT_NE(Toast::Current(), nullptr) << "the damage is told";
    // Each wait is a little longer than a toast lasts, so the next message has its turn. Fewer
    // than three ends the loop without a failure, and the limit keeps it from going on for ever.
    for (int told = 1; Toast::Current() && told <= 3; ++told) {
        Visit("message " + std::to_string(told) + " of a damaged save");
        Seconds(Toast::kSeconds + 0.1f);
    }
}

void TextsRun::TownTour() {
    // Each shop with each of its products chosen; then its two warnings, with every product open.
    for (const char* shop : kShopPanels) {
        engine::GameObject* panel = ShopPanel(shop);
        ASSERT_NE(panel, nullptr) << shop;
        OpenShop(*panel);
        Frames(1);
        Visit(std::string("the ") + shop + " as it opens");
        // Counts up to the first missing number: with Product0 to Product5 there are six stops,
        // and the search for Product6 ends the loop. The names start again in each shop, so the
        // search stays inside this shop's panel.
        for (int i = 0;; ++i) {
            engine::GameObject* product = FindDescendant(*panel, "Product" + std::to_string(i));
            if (!product) break;
            product->GetComponent<engine::Button>()->Click();
            Frames(1);
            Visit(std::string("the ") + shop + " with product " + std::to_string(i) + " chosen");
        }
    }
    Click("ShopClose");
    // Written straight into the field, not earned through XPKazan as in EndTour, and before the
    // shops are opened again with their products unlocked.
    XP::instance->currentLevel = 20;
    Envanter* envanter = Envanter::Instance;
    for (const char* shop : kShopPanels) {
        OpenShop(*ShopPanel(shop));
        Frames(1);
        GOLD::instance->currentGOLD = 0;
        Click("SatinAl");
        Visit(std::string("the ") + shop + " with too little gold");
        // Gold is now plentiful, so the only thing left to refuse the purchase is room: every slot
        // is filled.
        GOLD::instance->currentGOLD = GOLD::instance->MaxGOLD = 100000;
        for (std::size_t i = 0; i < kSlotCount; ++i)
            envanter->inventory->Slots[i] = {Content().items.ByCode(19), 30, 0, true};
        Click("SatinAl");
        Visit(std::string("the ") + shop + " with the backpack full");
        Click("ShopClose");
    }
    // Put back because EndTour counts from the current level, and from 20 it would pass over the
    // earlier level-up screens.
    XP::instance->currentLevel = 1;
    GOLD::instance->currentGOLD = 0;
    // A talk with each shopkeeper, from the greeting to the answers.
    for (const ShopkeeperContent& keeper : Content().shopkeepers) {
        glm::vec3 at = keeper.TalkZoneCentre();
        PlayerController::instance->transform().SetPosition({at.x, 0.0f, at.z});
        Seconds(1.0f);
        // Click has already recorded the failure, so only this shopkeeper is left out.
        if (!Click("Talk")) continue;
        engine::GameObject* answers = nullptr;
        // The answers are looked up anew at each check, as they may not exist until the talk gets
        // to them. The wait is bounded and its result is not tested here; if they never come, the
        // stop is still made with what is shown.
        fftest::StepUntil(*engine_, 1200, [&] {
            answers = engine_->world.Find("Answers");
            return answers && answers->ActiveInHierarchy();
        });
        Visit("the talk with " + keeper.name);
        Click("Leave");
        Seconds(1.0f);
    }
}

void TextsRun::EndTour() {
    // Each level up to the last with an unlock list.
    for (int level = XP::instance->currentLevel; level < OnLevelUp::kListedLevels; ++level) {
        // Gives exactly what is missing, so each pass gains one level: at level 1 with 0 of 2,
        // that is 2. If the last listed level were 5, a player of level 1 would go through four
        // passes and see the screens of levels 2 to 5.
        XP::instance->XPKazan(XP::instance->MaxXP - XP::instance->currentXP);
        Frames(2);
        Visit("the level-up screen of level " + std::to_string(XP::instance->currentLevel));
        Click("LevelClose");
    }
    // Far more than the 100 health a new player has, so one blow is enough.
    PlayerController::instance->HasarYe(1000000);
    Seconds(2.5f);
    Visit("the death screen");
    // What the local ads SDK puts on the screen: its banner, and each full-screen ad counting down and at its
    // end.
    OpenBannerStrip(AdPosition::Top);
    Frames(1);
    Visit("the ads' banner");
    for (AdOverlayKind kind : {AdOverlayKind::Interstitial, AdOverlayKind::Rewarded}) {
        const std::string name = kind == AdOverlayKind::Interstitial ? "an interstitial ad" : "a rewarded ad";
        // The ad is given 2 seconds: the first stop comes at 0.5, with 1.5 still to count, and the
        // second at 2.5, past the end.
        engine::ObjectHandle overlay = OpenAdOverlay(kind, 2.0f, nullptr, nullptr);
        Seconds(0.5f);
        Visit(name + " counting down");
        Seconds(2.0f);
        Visit(name + " at its end");
        // Removed here without pressing anything on it, so that the next ad is shown alone.
        engine_->world.Destroy(overlay);
        Frames(1);
    }
}

}  // namespace ff::texttest
