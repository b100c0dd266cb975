// What pausing, losing focus and quitting save, by scene, and which files that writes.
#include "FlowTestKit.h"
#include "common/Toast.h"

namespace ff::test {
namespace {

using engine::AppEvent;

// Fourteen steps: eight for the world, two, three for the farm alone and one more. SaveSettings
// stands in it twice, and the comparison counts repeats. The kit's lists are defined earlier in
// this unit, so they are ready when this one is built.
const Steps kFarmPauseSet =
    Join({kWorldSaves, {"SaveLast", "SaveSettings"}, kFarmOnlySaves, {"SaveSettings"}});
// Thirteen steps: the pause set without its first SaveSettings.
const Steps kFarmFocusSet = Join({kWorldSaves, {"SaveLast"}, kFarmOnlySaves, {"SaveSettings"}});

struct LifecycleCase {
    const char* name;
    int scene;
    std::vector<AppEvent> events;
    // The steps expected from the events together, in their exact order; an empty list means that
    // nothing may be saved.
    Steps saves;
    bool pausedAfter;
    // GoogleTest finds this by its argument type and prints the case's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class LifecycleSaveTest : public FlowTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleSaveTest, AppEventsRunTheSaveSetOfTheSceneInOrder) {
    const LifecycleCase& c = GetParam();
    Start(c.scene);
    Frames(1);
    // Starting the scene writes to the same journal, so those steps are dropped and what follows
    // comes from the events.
    TakeSteps();
    // Send runs a frame after each event, so two events are handled one by one and not in the same
    // frame.
    for (AppEvent event : c.events) Send(event);
    EXPECT_EQ(TakeSteps(), c.saves);
    ASSERT_NE(SaveSystem::instance, nullptr);
    EXPECT_EQ(SaveSystem::instance->isApplicationPaused, c.pausedAfter);
}

// The order of events matters. Losing focus after a pause adds no steps, while losing focus first
// and then pausing runs both sets, 13 + 14 = 27 steps. Quitting saves as a pause does but leaves
// the paused flag false. The loader has no SaveLast, and the tutorial and first-run scenes save
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Events, LifecycleSaveTest,
    ::testing::Values(
        LifecycleCase{"FarmPause", kFarmScene, {AppEvent::Pause}, kFarmPauseSet, true},
        LifecycleCase{"FarmQuit", kFarmScene, {AppEvent::Quit}, kFarmPauseSet, false},
        LifecycleCase{"FarmFocusLoss", kFarmScene, {AppEvent::FocusLost}, kFarmFocusSet, false},
        LifecycleCase{"FarmFocusGained", kFarmScene, {AppEvent::FocusGained}, {}, false},
        LifecycleCase{"FarmResume", kFarmScene, {AppEvent::Pause, AppEvent::Resume}, kFarmPauseSet, false},
        LifecycleCase{
            "FocusLossWhilePaused", kFarmScene, {AppEvent::Pause, AppEvent::FocusLost}, kFarmPauseSet, true},
        LifecycleCase{"FocusLossThenPause",
                      kFarmScene,
                      {AppEvent::FocusLost, AppEvent::Pause},
                      Join({kFarmFocusSet, kFarmPauseSet}),
                      true},
        LifecycleCase{"TownPause",
                      kTownScene,
                      {AppEvent::Pause},
                      Join({kWorldSaves, {"SaveLast", "SaveSettings", "SaveSettings"}}),
                      true},
        LifecycleCase{"LoaderPause",
                      kLoaderScene,
                      {AppEvent::Pause},
                      Join({kWorldSaves, {"SaveSettings", "SaveSettings"}}),
                      true},
        LifecycleCase{"TutorialPause", kTutorialScene, {AppEvent::Pause}, {}, true},
        LifecycleCase{"FirstRunPause", kFirstRunScene, {AppEvent::Pause}, {}, true},
        LifecycleCase{"FirstRunQuit", kFirstRunScene, {AppEvent::Quit}, {}, false}),
    [](const ::testing::TestParamInfo<LifecycleCase>& p) { return std::string(p.param.name); });

// The data folder is a path under a plain file, so every write fails as on a
// broken or full disk until the test makes it a folder.
TEST_F(FlowTest, SavesThatFailAreToldOnceWithoutStoppingPlayAndToldAgainAfterOneWorks) {
    const std::string blocker = folder + "/blocked";
    ASSERT_TRUE(engine::WriteFileAtomically(blocker, std::string_view("a file, not a folder")).ok);
    // NewRun reads runFolder when it makes the engine, so this must be set before Start.
    runFolder = blocker + "/data";
    Toast::Clear();
    // This flag and the toast are static and outlive a single test, so both are put back before
    // the run.
    SaveSystem::toldSaveFailure = false;
    Start(kFarmScene);
    Frames(1);
    Send(AppEvent::Pause);
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(*Toast::Current(), "Progress can't be saved: Not a directory");
    EXPECT_EQ(nlohmann::json(engine::StateDump::Build())["toast"],
              "Progress can't be saved: Not a directory");
    EXPECT_EQ(Active(), kFarmScene) << "play goes on";

    // With the old message cleared, a null toast after the next pause proves that no second one
    // was raised. The log line then shows that the save was tried and failed again.
    Toast::Clear();
    Send(AppEvent::Resume);
    Send(AppEvent::Pause);
    EXPECT_EQ(Toast::Current(), nullptr) << "told once";
    EXPECT_TRUE(log->Contains("Could not save " + runFolder)) << "but it tried again";

    // The plain file goes and a real folder takes its place under the same path, so the running
    // game can save without being told of a new folder.
    std::filesystem::remove(blocker);
    std::filesystem::create_directories(runFolder);
    Send(AppEvent::Resume);
    Send(AppEvent::Pause);
    EXPECT_EQ(Toast::Current(), nullptr);
    // A missing toast alone could also mean a silent failure, so the file itself is checked.
    EXPECT_TRUE(std::filesystem::exists(runFolder + "/Player.player"));
    // The path is now a folder with saves in it, which takes remove_all. The plain file written
    // next makes each save fail again.
    std::filesystem::remove_all(blocker);
    ASSERT_TRUE(engine::WriteFileAtomically(blocker, std::string_view("blocked again")).ok);
    Send(AppEvent::Resume);
    Send(AppEvent::Pause);
    EXPECT_NE(Toast::Current(), nullptr) << "a new failure after a good save is told again";
    Toast::Clear();
}

TEST_F(FlowTest, ResumingOnlyLogsThatTheAppGoesOn) {
    Start(kFarmScene);
    Send(AppEvent::Pause);
    TakeSteps();
    Send(AppEvent::Resume);
    EXPECT_TRUE(TakeSteps().empty());
    // The log capture starts with the run, so the count covers the pause as well as the resume.
    EXPECT_EQ(log->Count("Uygulama devam ediyor."), 1);
}

struct FilesCase {
    const char* name;
    int scene;
    std::set<std::string> files;
    friend void PrintTo(const FilesCase& c, std::ostream* os) { *os << c.name; }
};

class PauseFilesTest : public FlowTest, public ::testing::WithParamInterface<FilesCase> {};

TEST_P(PauseFilesTest, APauseWritesTheFilesOfItsSceneAndNoOthers) {
    // A first day's field and trees would add a file for each record. The bare farm keeps the
    // expected set down to count files and single files.
    if (GetParam().scene == kFarmScene) SaveABareFarm();
    Start(GetParam().scene);
    Send(AppEvent::Pause);
    EXPECT_EQ(SaveFiles(), GetParam().files);
}

// The scene number is the end of each name, so the farm's tile count is "Tiles.tilecount1". The
// enemies' count is not among these, since the farm alone writes it.
std::set<std::string> CountFiles(int scene) {
    std::set<std::string> names;
    for (const char* kind : {"Buildings.buildcount", "Tiles.tilecount", "Crops.cropcount", "Saplings.saplingcount",
                             "Fruits.fruitcount", "Trees.treecount", "Decors.decorcount"})
        names.insert(kind + std::to_string(scene));
    return names;
}

// The set is taken by value, so the caller's own set is unchanged; a name already in it is not
// added twice.
std::set<std::string> With(std::set<std::string> names, std::initializer_list<const char*> more) {
    for (const char* name : more) names.insert(name);
    return names;
}

// The loader's pause reports a SavePlayer step, yet no Player.player is expected there: a step in
// the journal does not prove that a file was written.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PauseFilesTest,
    ::testing::Values(FilesCase{"Loader", kLoaderScene, With(CountFiles(0), {"Settings.settings"})},
                      FilesCase{"Farm", kFarmScene,
                                With(CountFiles(1),
                                     {"Enemies.enemycount1", "LastScene.lastscene", "Offlinetime.offlinetime",
                                      "Player.player", "Playerpos.playerpos", "Settings.settings"})},
                      FilesCase{
                          "Town", kTownScene,
                          With(CountFiles(2), {"LastScene.lastscene", "Player.player", "Settings.settings"})},
                      FilesCase{"Tutorial", kTutorialScene, {}}, FilesCase{"FirstRun", kFirstRunScene, {}}),
    [](const ::testing::TestParamInfo<FilesCase>& p) { return std::string(p.param.name); });

TEST_F(FlowTest, TheSettingsFileCarriesTheLanguageIntoTheNextRun) {
    Start(kFarmScene);
    Diller::DIL = 2;
    Send(AppEvent::Pause);
    NewRun();
    // The language is static. Without this check, a value of 2 left over in memory would pass for
    // one read from the settings file.
    ASSERT_EQ(Diller::DIL, 0);
    Start(kTownScene);
    EXPECT_EQ(Diller::DIL, 2);
}

}  // namespace
}  // namespace ff::test
