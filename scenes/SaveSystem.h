// SaveSystem: the save/load manager, one in every scene.
//
// It holds the world registry (the live saveable objects of the active scene,
// by kind), loads what the scene needs while the scene is being created, saves
// the lifecycle set when the app is paused, loses focus or quits, and saves the
// player before a scene change (OyuncuSave). What each scene loads and saves,
// by its build index:
//   0 loader     loads the last-scene record; saves the set without it
//   1 farm       loads and saves everything (zombies, position, exit time too)
//   2 town       world objects, player, last scene, settings (also any index
//                that is not 0, 1, 4 or 5)
//   4 tutorial, 5 first run: nothing
// Each of the 22 save and load steps reports its name to stepJournal before it
// runs, so tests and diagnostics can see which steps ran in which order.
//
// A save set (the lifecycle set, OyuncuSave) is one transaction on disk
// (scenes/save/SaveFiles.h): a kill at any moment leaves the whole old save or
// the whole new one. Every scene begin first finishes or throws away a save
// that was cut short, then loads; files that were damaged load from the last
// good save where it is whole, and the player is told once what came back.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/OfflineTime.h"
#include "common/WorldRegistry.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "scenes/OyuncuDatalari.h"
#include "scenes/SettingsDatalari.h"
#include "scenes/save/SaveFiles.h"

namespace ff {

class SaveSystem : public engine::Component {
   public:
    static SaveSystem* instance;  // the last one created
    static int sonSahne;          // build index of the last played scene; 1 when no record
    static bool TutorBitti;       // the last-scene record's own flag (the loader reads the preference)
    // Whole seconds between the saved exit time and the last farm begin (common/OfflineTime.h).
    static inline int& offlineTime = OfflineTime::seconds;
    static bool toldSaveFailure;       // the player has heard that saves fail, since the last good one
    bool isApplicationPaused = false;  // the last pause state the app reported

    // The world registry (common/WorldRegistry.h) under the names the game knows it by.
    static inline std::vector<engine::ObjectHandle>& crops = WorldRegistry::crops;
    static inline std::vector<engine::ObjectHandle>& saplings = WorldRegistry::saplings;
    static inline std::vector<engine::ObjectHandle>& fruits = WorldRegistry::fruits;
    static inline std::vector<engine::ObjectHandle>& decors = WorldRegistry::decors;
    static inline std::vector<engine::ObjectHandle>& binalar = WorldRegistry::binalar;
    static inline std::vector<engine::ObjectHandle>& binaSlots = WorldRegistry::binaSlots;
    static inline std::vector<engine::ObjectHandle>& zombiler = WorldRegistry::zombiler;

    // Templates the load steps re-create objects from; index = the record's code (scene data).
    std::vector<engine::Template> BuildTemplates, CropTemplates, SaplingTemplates, FruitTemplates,
        DecorTemplates, ZombieTemplates;
    // The farm's own kinds: tilled land (one template) and wild trees (by tree code).
    std::vector<engine::Template> TileTemplates, TreeTemplates;
    // A farm that has never saved its tiles or its wild trees starts with the
    // scene's own field and trees; `field` and `trees` say which of them to lay
    // out, `gifts` whether a new player also gets the first day's seeds.
    std::function<void(bool field, bool trees, bool gifts)> layFirstDay;

    // The player data block: LoadPlayer makes one from the template (scene data:
    // the farm and the town set it) and fills it, LoadPlayerPos adds the place;
    // the block hands both to the managers before their first frame and goes.
    engine::Template DataBlogu;
    engine::Ref<OyuncuDatalari> dataBlogu;  // the block of the last LoadPlayer; none once it has gone

    // The settings data block: LoadSettings makes one from the template (scene
    // data: the farm and the town set it) and fills it; it hands the settings to
    // the settings panel before its first frame and stays in the scene.
    engine::Template SettingsDataBlogu;
    engine::Ref<SettingsDatalari> settingsBlogu;  // the block of the last LoadSettings; none without a file

    // Every save and load step reports its name here before it runs; empty: nobody listens.
    static inline std::function<void(std::string_view step)> stepJournal;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void OyuncuSave();  // before a scene change
    void QuitGame();    // asks the app to quit; the quit event then saves
    void Sifirla();     // resets gold and experience (a control's handler)

    // --- Save steps
    void SaveBuilding();
    void SaveCrops();
    void SaveSaplings();
    void SaveFruits();
    void SaveDecors();
    void SavePlayer();
    void SaveLast();
    void SaveSettings();
    void SaveZombies();
    void SavePlayerPos();
    void SaveOfflineTime();
    void SaveTiles();  // the farm's own kinds
    void SaveTrees();

    // --- Load steps
    void LoadLast();
    void LoadBuilding();
    void LoadCrops();
    void LoadSaplings();
    void LoadFruits();
    void LoadDecors();
    void LoadPlayer();
    void LoadZombies();
    void LoadPlayerPos();
    void LoadOfflineTime();
    void LoadSettings();
    void LoadTiles();
    void LoadTrees();

   private:
    enum class Trigger { Pause, FocusLoss, Quit };

    void LoadSceneBegin();
    void LayFirstDay();
    void TellOfDamage();
    void NoteDamage(Recovery recovery, FileState state, std::string_view word);
    void SaveLifecycleSet(Trigger trigger);
    void TellIfSavesFailed();
    bool Report(std::string_view step) const;  // false when saves are off (no data folder)
    template <class Record>
    void SaveKind(const std::vector<engine::ObjectHandle>& list);
    template <class Record>
    FileState LoadKind(const std::vector<engine::Template>& templates);  // the count file's state
    OyuncuDatalari* MakeDataBlock(const OyuncuData& record);
    OyuncuDatalari* InstantiateDataBlock() const;
    SettingsDatalari* MakeSettingsBlock(const SettingsData& record) const;
    bool HoldsPlayerBack(SingleKind kind) const;

    FileState tilesFound_ = FileState::Missing, treesFound_ = FileState::Missing;
    FileState playerFound_ = FileState::Missing;
    // Kinds whose damaged files had no good copy and whose records this scene
    // has no templates to bring back: the files are the player's only copy, so
    // this scene never saves those kinds.
    std::array<bool, kListKindCount> heldBack_{};
    // What this scene's begin found damaged, in the player's words, for the one message.
    std::vector<std::string_view> repaired_, partly_, unreadable_;
    // A player record this scene read but could not hand over (no block template):
    // the scene shows its own values, so it never saves them over the player's files.
    bool playerHeldBack_ = false;
};

}  // namespace ff
