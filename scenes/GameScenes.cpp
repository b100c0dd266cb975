// Scene wiring: which build index builds what, and the scene flow's part of
// the state dump (the loader's target, the save manager's flags, the language).
#include "scenes/GameScenes.h"

#include "buildings/RaycastController.h"
#include "common/Diller.h"
#include "common/PlayerChoices.h"
#include "common/SettingsFace.h"
#include "common/Toast.h"
#include "engine/Engine.h"
#include "engine/runner/StateDump.h"
#include "farming/FieldWiring.h"
#include "scenes/AdsScene.h"
#include "scenes/BedroomScene.h"
#include "scenes/BuildingScene.h"
#include "scenes/EconomyScene.h"
#include "scenes/FieldScene.h"
#include "scenes/HelpScreen.h"
#include "scenes/MarketScene.h"
#include "scenes/PlayerScene.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneLoader.h"
#include "scenes/SettingsScene.h"
#include "scenes/ShopkeeperScene.h"
#include "scenes/WaveScene.h"
#include "scenes/ZombieScene.h"

namespace ff {

namespace {

// Hands the game to an engine: RegisterGame files five scene definitions under their ids and then
// registers the writers of the state dump. Each definition is wrapped first, so that the player's
// choices are applied whenever its builder runs. The writers registered here read static state and
// instance pointers at the moment they are called, so they must cope with a scene in which an
// instance is absent.
void RegisterFlowDump() {
    engine::StateDump::Register("SceneLoader", [](nlohmann::json& root) {
        root["SceneLoader"] = {{"toLoad", SceneLoader::toLoad}, {"Yuklendi", SceneLoader::Yuklendi}};
    });
    engine::StateDump::Register("SaveSystem", [](nlohmann::json& root) {
        nlohmann::json paused = nullptr;  // no save manager in the scene
        // The key is written either way: null without an instance, otherwise true or false.
        if (SaveSystem::instance) paused = SaveSystem::instance->isApplicationPaused;
        root["SaveSystem"] = {{"sonSahne", SaveSystem::sonSahne},
                              {"TutorBitti", SaveSystem::TutorBitti},
                              {"offlineTime", SaveSystem::offlineTime},
                              {"isApplicationPaused", paused}};
    });
    engine::StateDump::Register("Diller", [](nlohmann::json& root) {
        nlohmann::json diller = {{"DIL", Diller::DIL}};
        // Both the instance and its label must exist. Unlike the paused flag above, absence shows
        // here as a missing key, not as null.
        if (Diller::Instance && Diller::Instance->SecimEkrani)
            diller["SecimEkrani"] = Diller::Instance->SecimEkrani->text;
        root["Diller"] = diller;
    });
    engine::StateDump::Register("toast", [](nlohmann::json& root) {
        const std::string* text = Toast::Current();
        // Both branches are made json so that the conditional has a single type; a null pointer
        // from Current becomes a null "toast".
        root["toast"] = text ? nlohmann::json(*text) : nlohmann::json(nullptr);
    });
}

// Every scene begins with the player's text size and hand.
engine::SceneDefinition WithPlayerChoices(engine::SceneDefinition scene) {
    // The old builder is moved into the closure before the closure is assigned over it, so the
    // inner call reaches the scene's own builder and not this wrapper. The choices come first so
    // that widgets made by that builder can already use them.
    scene.build = [build = std::move(scene.build)](engine::World& world) {
        ApplyPlayerChoices();
        build(world);
    };
    // Only `build` is replaced; the rest of the definition passes through as it came.
    return scene;
}

}  // namespace

void RegisterGame(engine::Engine& engine) {
    // A scene added to this list needs the same wrapper, or it would be built without applying the
    // choices.
    engine.scenes.Register(kLoaderScene, WithPlayerChoices(LoaderScene()));
    engine.scenes.Register(kFarmScene, WithPlayerChoices(FarmScene()));
    engine.scenes.Register(kTownScene, WithPlayerChoices(TownScene()));
    engine.scenes.Register(kTutorialScene, WithPlayerChoices(TutorialScene()));
    engine.scenes.Register(kFirstRunScene, WithPlayerChoices(FirstRunScene()));
    SettingsFace::ApplyFrameCap();  // the long-play cap holds from the first frame, the loader's too
    RegisterFlowDump();
    RegisterEconomyDump();
    RegisterMarketDump();
    RegisterPlayerDump();
    RegisterFieldDump();
    RegisterFieldKinds();
    RegisterFieldDumps();
    RegisterSelectionDump();
    RegisterShopkeeperDump();
    RegisterBuildingKinds();
    RegisterBuildingDump();
    RegisterZombieKind();
    RegisterZombieDump();
    RegisterWaveDump();
    RegisterHelpDump();
    RegisterSettingsDump();
    RegisterBedroomDump();
    RegisterTutorialDump();
    RegisterAdsDump();
}

}  // namespace ff
