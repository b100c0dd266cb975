// SaveSystem: when each scene loads and saves, and the steps that read and write
// the save files through scenes/save.
//
// Sections: scene begin · app events and scene changes · list kinds ·
// single files. The order of the steps in the first two sections is the
// game's contract with the player's files; the steps themselves only move
// records between the files and the live objects.
#include "scenes/SaveSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/Diller.h"
#include "common/Texts.h"
#include "common/Toast.h"
#include "common/records/RecordTransform.h"
#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayerRecord.h"
#include "scenes/SettingsRecord.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

SaveSystem* SaveSystem::instance = nullptr;
int SaveSystem::sonSahne = 0;
bool SaveSystem::TutorBitti = false;
bool SaveSystem::toldSaveFailure = false;

namespace {
// What a run learnt of the player's files goes with the run (the offline seconds
// go back with common/OfflineTime). The step journal is a listener a test or a
// diagnostic installs, not run state, so it stays.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    SaveSystem::instance = nullptr;
    SaveSystem::sonSahne = 0;
    SaveSystem::TutorBitti = false;
    SaveSystem::toldSaveFailure = false;
});
}  // namespace

namespace {

int ActiveScene() { return engine::Engine::Get().scenes.ActiveSceneIndex(); }

// What the player calls each kind and single file, for the message about a damaged save.
constexpr std::array<std::string_view, kListKindCount> kKindWords = {
    "buildings", "crops", "saplings", "fruit trees", "decorations", "zombies", "tilled land", "trees"};
constexpr std::array<std::string_view, 5> kSingleWords = {"backpack and progress", "farmer's place",
                                                          "time away", "last scene", "settings"};
constexpr std::string_view kRepaired = "Damaged save restored from its backup: {0}.";
constexpr std::string_view kPartly = "Damaged save partly recovered: {0}.";
constexpr std::string_view kUnreadable = "Damaged save could not be read: {0}.";

// The sentence with its words ("crops, trees") in the language of the moment; empty for no words.
std::string Sentence(std::string_view sentence, const std::vector<std::string_view>& words) {
    if (words.empty()) return {};
    std::string listed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) listed += ", ";
        listed += Tr(words[i]);
    }
    return FillIn(Tr(sentence), std::span(&listed, 1));
}
const std::string& Folder() { return engine::Engine::Get().DataFolder(); }
bool LoadsAndSavesNothing(int scene) { return scene == kTutorialScene || scene == kFirstRunScene; }

// Which template a record re-creates: its own code, except a zombie, which
// always comes back as the first zombie template.
int TemplateCodeOf(const BuildingData& r) { return r.binaKodu; }
int TemplateCodeOf(const CropData& r) { return r.cropKodu; }
int TemplateCodeOf(const SaplingData& r) { return r.cropKodu; }
int TemplateCodeOf(const FruitData& r) { return r.cropKodu; }
int TemplateCodeOf(const DecorData& r) { return r.decorKodu; }
int TemplateCodeOf(const ZombieData&) { return 0; }
int TemplateCodeOf(const TileData&) { return 0; }
int TemplateCodeOf(const TreeData& r) { return r.treeKodu; }

// The record of the registered object at `index`, described by its kind's own
// folder. None for an object that has gone, or of a kind that registered no
// way to describe it: then the save of that kind writes nothing and keeps the old files.
template <class Record>
std::optional<Record> DescribeObject(const std::vector<engine::ObjectHandle>& list, std::size_t index) {
    engine::GameObject* object = list[index].Get();
    if (!object || !SavedKindOf<Record>().Registered()) return std::nullopt;
    return SavedKindOf<Record>().describe(*object, index);
}

// Whole seconds from `exit` to now on the local wall clock, truncated toward
// zero; negative when the clock was set back (the caller counts that as none).
int SecondsSince(const DateTime& exit) {
    DateTime now = DateTime::FromLocal(engine::Engine::Get().clock.Now());
    std::int64_t seconds = (now.ticks - exit.ticks) / DateTime::kTicksPerSecond;
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The seconds to the next wave: the running countdown's; a scene without a
// wave controller keeps the countdown already on disk.
int ZombieTimerToSave(const std::string& folder) {
    if (ZombieSpawner::instance) return ZombieSpawner::instance->zombieCooldown;
    if (!engine::FileExists(SingleFilePath(folder, SingleKind::PlayerPos))) return 0;
    SingleLoad<PlayerPosData> loaded = LoadSingle<PlayerPosData>(folder);
    return loaded.record ? loaded.record->zombieTimer : 0;
}

}  // namespace

// ---- scene begin ---------------------------------------------------------------------

// A save the app was killed in the middle of is finished or thrown away before
// anything is read, so every load step sees one whole save.
void SaveSystem::Awake() {
    instance = this;
    if (Folder().empty()) engine::Log::Warning("SaveSystem: no data folder, so nothing is loaded or saved");
    if (!LoadsAndSavesNothing(ActiveScene())) RecoverSaves(Folder());
    LoadSceneBegin();
    TellOfDamage();
}

void SaveSystem::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Runs while the scene is being created, so every object re-created here and
// every data block sees the same offline time before its first frame.
void SaveSystem::LoadSceneBegin() {
    int scene = ActiveScene();
    if (LoadsAndSavesNothing(scene)) return;
    LoadLast();
    if (scene == kLoaderScene) return;
    LoadBuilding();
    LoadTiles();  // before the crops, which find their tiles again
    LoadCrops();
    LoadSaplings();
    LoadFruits();
    LoadTrees();
    LoadDecors();
    LoadPlayer();
    if (scene == kFarmScene) {
        LoadZombies();
        LoadPlayerPos();
        LoadOfflineTime();
        engine::Log::Info("Offline: " + std::to_string(offlineTime));
    }
    LoadSettings();
    LayFirstDay();
}

// Once per scene begin, without stopping play: which damaged files came back
// from the last good save, which came back in part, and which could not; one
// message after the other, so each has the whole strip.
void SaveSystem::TellOfDamage() {
    for (const auto& [sentence, words] : {std::pair{kRepaired, &repaired_}, std::pair{kPartly, &partly_},
                                          std::pair{kUnreadable, &unreadable_}})
        if (std::string text = Sentence(sentence, *words); !text.empty()) Toast::ShowInTurn(std::move(text));
}

void SaveSystem::NoteDamage(Recovery recovery, FileState state, std::string_view word) {
    if (recovery == Recovery::LastGoodCopy) repaired_.push_back(word);
    if (recovery == Recovery::WhatWasLeft) partly_.push_back(word);
    if (recovery == Recovery::None && state == FileState::Damaged) unreadable_.push_back(word);
}

// Only a kind that was never saved starts over: one whose count file is there
// but damaged keeps the player's files and is not saved over (see SaveKind).
// The gift goes to a new player only: a farm saved before it had fields
// gets the field, but its backpack stays as it was.
void SaveSystem::LayFirstDay() {
    bool field = tilesFound_ == FileState::Missing && !TileTemplates.empty();
    bool trees = treesFound_ == FileState::Missing && !TreeTemplates.empty();
    bool gifts = field && playerFound_ == FileState::Missing;
    if (layFirstDay && (field || trees)) layFirstDay(field, trees, gifts);
}

// ---- app events and scene changes ------------------------------------------------------

void SaveSystem::OnApplicationPause(bool pause) {
    if (pause)
        SaveLifecycleSet(Trigger::Pause);
    else
        engine::Log::Info("Uygulama devam ediyor.");
    isApplicationPaused = pause;
}

// A pause already saved; losing focus while paused would only write the same again.
void SaveSystem::OnApplicationFocus(bool focus) {
    if (!focus && !isApplicationPaused) SaveLifecycleSet(Trigger::FocusLoss);
}

void SaveSystem::OnApplicationQuit() { SaveLifecycleSet(Trigger::Quit); }

void SaveSystem::SaveLifecycleSet(Trigger trigger) {
    int scene = ActiveScene();
    if (LoadsAndSavesNothing(scene)) return;
    TakeWriteFailure();     // this set's writes are the ones to tell about
    SaveSet set(Folder());  // every file of the set is replaced together
    SaveBuilding();
    SaveTiles();
    SaveCrops();
    SaveSaplings();
    SaveFruits();
    SaveTrees();
    SaveDecors();
    SavePlayer();
    if (scene != kLoaderScene) SaveLast();
    if (trigger != Trigger::FocusLoss) SaveSettings();
    if (scene == kFarmScene) {
        SaveZombies();
        SavePlayerPos();
        SaveOfflineTime();
    }
    SaveSettings();
    set.Commit();
    TellIfSavesFailed();
}

// Never writes the last-scene record: the next start opens the scene the app
// was last paused, left or quit in, not the one a scene change passed through.
void SaveSystem::OyuncuSave() {
    int scene = ActiveScene();
    if (LoadsAndSavesNothing(scene)) return;
    TakeWriteFailure();
    SaveSet set(Folder());
    SavePlayer();
    if (scene == kFarmScene) {
        SaveBuilding();
        SaveTiles();
        SaveCrops();
        SaveSaplings();
        SaveFruits();
        SaveTrees();
        SaveDecors();
        SaveZombies();
        SavePlayerPos();
        SaveOfflineTime();
    }
    SaveSettings();
    set.Commit();
    TellIfSavesFailed();
}

// A save set that could not write (an unwritable data folder, a full disk)
// would otherwise look like one that did, and the progress would be gone at
// the next start. The player hears of it once, without play stopping; every
// later save tries again, and after one that works a new failure is told again.
void SaveSystem::TellIfSavesFailed() {
    std::string reason = TakeWriteFailure();
    if (reason.empty()) {
        toldSaveFailure = false;
        return;
    }
    if (toldSaveFailure) return;
    toldSaveFailure = true;
    // The system's reason is told in the player's language where the texts know it.
    const std::string reasonShown(Tr(reason));
    Toast::Show(FillIn(Tr("Progress can't be saved: {0}"), std::span(&reasonShown, 1)));
}

void SaveSystem::QuitGame() { engine::Engine::Get().RequestQuit(); }

// Experience 0 of 2 at level 1 and gold 0 of 50, both bars redrawn; it
// touches no file, the backpack, the world or cash, and saves nothing itself.
void SaveSystem::Sifirla() {
    Report("Sifirla");
    ResetProgress();
}

bool SaveSystem::Report(std::string_view step) const {
    if (stepJournal) stepJournal(step);
    return !Folder().empty();
}

// ---- list kinds ------------------------------------------------------------------------

template <class Record>
void SaveSystem::SaveKind(const std::vector<engine::ObjectHandle>& list) {
    int scene = ActiveScene();
    ListKind kind = ListKindOf<Record>();
    if (heldBack_[static_cast<std::size_t>(kind)]) {
        engine::Log::Warning("Not saving " + CountFilePath(Folder(), kind, scene) +
                             ": its files were damaged and this scene could not bring their objects back");
        return;
    }
    SaveList<Record>(Folder(), scene, list.size(),
                     [&](std::size_t i) { return DescribeObject<Record>(list, i); });
}

template <class Record>
FileState SaveSystem::LoadKind(const std::vector<engine::Template>& templates) {
    engine::World& world = engine::Engine::Get().world;
    ListLoadReport report = LoadList<Record>(Folder(), ActiveScene(), [&](const Record& record) {
        int code = TemplateCodeOf(record);
        if (code < 0 || code >= static_cast<int>(templates.size())) return;
        const engine::Template& templ = templates[static_cast<std::size_t>(code)];
        if (!templ) return;
        // The object registers itself as it wakes; its kind then gives it the
        // record's state before its first frame.
        engine::GameObject& made =
            world.Instantiate(templ, PositionOf(record.position), RotationOf(record.rotation));
        if (const SavedKind<Record>& kind = SavedKindOf<Record>(); kind.restore) kind.restore(made, record);
    });
    auto kind = static_cast<std::size_t>(ListKindOf<Record>());
    NoteDamage(report.recovery, report.countFile, kKindWords[kind]);
    // Saving now would write the scene's empty list over the only copy of what was read.
    if (report.recovery != Recovery::None && report.loaded > 0 && templates.empty()) heldBack_[kind] = true;
    return report.countFile;
}

// Buildings and their machines are saved as pairs, so the two lists must agree.
void SaveSystem::SaveBuilding() {
    if (!Report("SaveBuilding")) return;
    if (binalar.size() != binaSlots.size()) {
        engine::Log::Error("Not saving buildings: " + std::to_string(binalar.size()) + " buildings but " +
                           std::to_string(binaSlots.size()) + " machines are registered");
        return;
    }
    SaveKind<BuildingData>(binalar);
}
void SaveSystem::SaveCrops() {
    if (Report("SaveCrops")) SaveKind<CropData>(crops);
}
void SaveSystem::SaveSaplings() {
    if (Report("SaveSaplings")) SaveKind<SaplingData>(saplings);
}
void SaveSystem::SaveFruits() {
    if (Report("SaveFruits")) SaveKind<FruitData>(fruits);
}
void SaveSystem::SaveDecors() {
    if (Report("SaveDecors")) SaveKind<DecorData>(decors);
}
void SaveSystem::SaveZombies() {
    if (Report("SaveZombies")) SaveKind<ZombieData>(zombiler);
}

void SaveSystem::SaveTiles() {
    if (Report("SaveTiles")) SaveKind<TileData>(WorldRegistry::tiles);
}
void SaveSystem::SaveTrees() {
    if (Report("SaveTrees")) SaveKind<TreeData>(WorldRegistry::wildTrees);
}

void SaveSystem::LoadBuilding() {
    if (Report("LoadBuilding")) LoadKind<BuildingData>(BuildTemplates);
}
void SaveSystem::LoadCrops() {
    if (Report("LoadCrops")) LoadKind<CropData>(CropTemplates);
}
void SaveSystem::LoadSaplings() {
    if (Report("LoadSaplings")) LoadKind<SaplingData>(SaplingTemplates);
}
void SaveSystem::LoadFruits() {
    if (Report("LoadFruits")) LoadKind<FruitData>(FruitTemplates);
}
void SaveSystem::LoadDecors() {
    if (Report("LoadDecors")) LoadKind<DecorData>(DecorTemplates);
}
void SaveSystem::LoadZombies() {
    if (Report("LoadZombies")) LoadKind<ZombieData>(ZombieTemplates);
}
void SaveSystem::LoadTiles() {
    if (Report("LoadTiles")) tilesFound_ = LoadKind<TileData>(TileTemplates);
}
void SaveSystem::LoadTrees() {
    if (Report("LoadTrees")) treesFound_ = LoadKind<TreeData>(TreeTemplates);
}

// ---- single files ----------------------------------------------------------------------

// The player record gathers the backpack, the currencies and the farmer; the
// step writes only in a scene that has the backpack and the currencies, so a
// scene without them (the loader) never replaces the player's file with an empty one.
void SaveSystem::SavePlayer() {
    if (!Report("SavePlayer") || HoldsPlayerBack(SingleKind::Player)) return;
    std::optional<OyuncuData> record = DescribePlayer(Folder());
    if (record) SaveSingle<OyuncuData>(Folder(), record);
}

// The place of the player object, the one carrying the backpack; a scene
// without one keeps the saved place.
void SaveSystem::SavePlayerPos() {
    if (!Report("SavePlayerPos") || HoldsPlayerBack(SingleKind::PlayerPos)) return;
    const engine::Transform* player = PlayerPlace();
    if (!player) return;
    SaveSingle<PlayerPosData>(Folder(),
                              PlayerPosData{RecordPosition(SavedPlayerPosition(*player)),
                                            RecordRotation(player->Rotation()), ZombieTimerToSave(Folder())});
}

bool SaveSystem::HoldsPlayerBack(SingleKind kind) const {
    if (!playerHeldBack_) return false;
    engine::Log::Warning("Not saving " + SingleFilePath(Folder(), kind) +
                         ": the saved player was not applied when this scene began");
    return true;
}

void SaveSystem::SaveLast() {
    if (!Report("SaveLast")) return;
    SaveSingle<LastData>(Folder(), LastData{ActiveScene(), TutorBitti});
}

void SaveSystem::SaveOfflineTime() {
    if (!Report("SaveOfflineTime")) return;
    SaveSingle<OfflineTimeData>(Folder(),
                                OfflineTimeData{DateTime::FromLocal(engine::Engine::Get().clock.Now())});
}

void SaveSystem::SaveSettings() {
    if (!Report("SaveSettings")) return;
    SaveSingle<SettingsData>(Folder(), DescribeSettings(Folder()));
}

// A missing or damaged record still leaves a scene to open: the farm.
void SaveSystem::LoadLast() {
    if (!Report("LoadLast")) {
        sonSahne = kFarmScene;
        return;
    }
    SingleLoad<LastData> loaded = LoadSingle<LastData>(Folder());
    NoteDamage(loaded.recovery, loaded.state, kSingleWords[static_cast<std::size_t>(SingleKind::LastScene)]);
    if (!loaded.record) {
        sonSahne = kFarmScene;
        return;
    }
    sonSahne = loaded.record->lastsession;
    TutorBitti = loaded.record->tutorBitti;
}

void SaveSystem::LoadPlayer() {
    dataBlogu = nullptr;
    if (!Report("LoadPlayer")) return;
    SingleLoad<OyuncuData> loaded = LoadSingle<OyuncuData>(Folder());
    playerFound_ = loaded.state;
    NoteDamage(loaded.recovery, loaded.state, kSingleWords[static_cast<std::size_t>(SingleKind::Player)]);
    if (loaded.record) dataBlogu = MakeDataBlock(*loaded.record);
}

// The record's skinKodu stays unused: the block takes the skin from the preference.
OyuncuDatalari* SaveSystem::MakeDataBlock(const OyuncuData& record) {
    OyuncuDatalari* block = InstantiateDataBlock();
    if (!block) {
        playerHeldBack_ = true;
        return nullptr;
    }
    block->envanterKodları = record.envanterKodları;
    block->envanterLevelleri = record.envanterLevelleri;
    block->envanterMiktarlari = record.envanterMiktarlari;
    block->envanterDoluMu = record.envanterDoluMu;
    block->XPa = record.XP;
    block->MaxXP = record.MaxXP;
    block->Level = record.Level;
    block->GOLDa = record.GOLD;
    block->MaxGOLD = record.MaxGOLD;
    block->Health = record.Health;
    block->isDead = record.isDead;
    block->kesh = record.CASH;
    return block;
}

namespace {
// A data block made from its template, or none with a log line saying why the
// the saved values are not applied (`unapplied`): the scene has no such block, or it lacks its part.
template <class Block>
Block* InstantiateBlock(const engine::Template& blockTemplate, const char* kind, const char* part,
                        const char* unapplied) {
    const std::string notApplied = std::string(", so ") + unapplied;
    if (!blockTemplate) {
        engine::Log::Error(std::string("SaveSystem: this scene has no ") + kind + notApplied);
        return nullptr;
    }
    engine::World& world = engine::Engine::Get().world;
    engine::GameObject& object =
        world.Instantiate(blockTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* block = object.GetComponent<Block>()) return block;
    engine::Log::Error("SaveSystem: the " + std::string(kind) + " '" + blockTemplate.name + "' has no " +
                       part + notApplied);
    world.Destroy(object);
    return nullptr;
}
}  // namespace

// The block wakes as it is made, but acts only in its Start, so the values
// filled in after this call (and by LoadPlayerPos) are the ones it hands over.
OyuncuDatalari* SaveSystem::InstantiateDataBlock() const {
    return InstantiateBlock<OyuncuDatalari>(DataBlogu, "player data block", "OyuncuDatalari",
                                            "the saved player is not applied");
}

// The place belongs with the player record; without a block there is nothing to place.
void SaveSystem::LoadPlayerPos() {
    if (!Report("LoadPlayerPos")) return;
    SingleLoad<PlayerPosData> loaded = LoadSingle<PlayerPosData>(Folder());
    NoteDamage(loaded.recovery, loaded.state, kSingleWords[static_cast<std::size_t>(SingleKind::PlayerPos)]);
    OyuncuDatalari* block = dataBlogu.Get();
    if (!loaded.record || !block) return;
    block->position = loaded.record->position;
    block->rotation = loaded.record->rotation;
    block->zombieTimer = loaded.record->zombieTimer;
    block->zombieTimerLoaded = true;
    block->positionLoaded = true;
}

// A missing exit time leaves offlineTime as it was. A clock set back since the
// exit counts as no time away: growth and machines never run backwards.
void SaveSystem::LoadOfflineTime() {
    if (!Report("LoadOfflineTime")) return;
    SingleLoad<OfflineTimeData> loaded = LoadSingle<OfflineTimeData>(Folder());
    NoteDamage(loaded.recovery, loaded.state,
               kSingleWords[static_cast<std::size_t>(SingleKind::OfflineTime)]);
    if (loaded.record) offlineTime = std::max(0, SecondsSince(loaded.record->cikisSaati));
}

// The language takes effect at once so that every text created in this scene
// begin already shows it; the volumes and switches wait for the settings block.
void SaveSystem::LoadSettings() {
    settingsBlogu = nullptr;
    if (!Report("LoadSettings")) return;
    SingleLoad<SettingsData> read = LoadSingle<SettingsData>(Folder());
    NoteDamage(read.recovery, read.state, kSingleWords[static_cast<std::size_t>(SingleKind::Settings)]);
    std::optional<SettingsData> loaded = std::move(read.record);
    if (!loaded) return;
    Diller::DIL = loaded->Language;
    settingsBlogu = MakeSettingsBlock(*loaded);
}

SettingsDatalari* SaveSystem::MakeSettingsBlock(const SettingsData& record) const {
    auto* block = InstantiateBlock<SettingsDatalari>(
        SettingsDataBlogu, "settings data block", "SettingsDatalari", "the saved settings are not applied");
    if (!block) return nullptr;
    block->mainSlider = record.mainSlider;
    block->musicSlider = record.musicSlider;
    block->ambientSlider = record.ambientSlider;
    block->effectSlider = record.effectSlider;
    block->ON = record.ON;
    block->HON = record.HON;
    block->Dil = record.Language;
    return block;
}

}  // namespace ff
