// What a scene change saves: LoadThatScene through the loader, SahneyiDegistir directly.
#include "FlowTestKit.h"
#include "common/Tags.h"

namespace ff::test {
namespace {

using SceneChangeTest = FlowTest;

// Presses controls in real scenes and compares the save steps they set off, in order, with what
// each way of leaving should save. TakeSteps hands over the recorded steps and empties the record,
// so a test calls it once after Start to drop the load steps. Saves run during the press or call
// itself, while the scene changes in a later frame, so steps are checked before stepping on. The
// last suite follows the tutorial's done mark across a restart of the app.
TEST_F(SceneChangeTest, FinishingTheTutorialSavesNothingAndGoesThroughTheLoaderToTheFarm) {
    Start(kTutorialScene);
    Frames(1);
    Press("FinishTutorial");  // asks first
    Frames(1);
    EXPECT_EQ(Active(), kTutorialScene);
    Press("Yes");
    EXPECT_TRUE(TakeSteps().empty());
    Frames(1);
    EXPECT_EQ(Active(), kLoaderScene);
    EXPECT_EQ(engine->preferences.GetInt("TutorBitti"), 1);
    EXPECT_TRUE(RunUntilScene(kFarmScene));
}

TEST_F(SceneChangeTest, LoadThatSceneFromTheFarmSavesTheWholeFarmThenTheSettingsASecondTime) {
    Start(kFarmScene);
    // The test adds a loader of its own so that it can call LoadThatScene directly, without a
    // button.
    SceneLoader& loader = engine->world.CreateObject("Loader").AddComponent<SceneLoader>();
    // Drops the steps recorded while the farm was loading, so that only the saves of the change
    // are compared.
    TakeSteps();
    loader.LoadThatScene(kTownScene);
    EXPECT_EQ(TakeSteps(), Join({{"SavePlayer", "SaveBuilding", "SaveTiles", "SaveCrops", "SaveSaplings",
                                  "SaveFruits", "SaveTrees", "SaveDecors"},
                                 kFarmOnlySaves,
                                 {"SaveSettings", "SaveSettings"}}));
    EXPECT_EQ(SaveFiles().count("LastScene.lastscene"), 0u) << "a scene change never writes the last scene";
    // The target is kept in a static member because the change passes through the loader scene,
    // which has to know where to go next.
    EXPECT_EQ(SceneLoader::toLoad, kTownScene);
}

TEST_F(SceneChangeTest, QuitGameClosesTheAppAndTheQuitSavesTheFarm) {
    Start(kFarmScene);
    TakeSteps();
    // Only asks for the quit; the saves appear after the next frame. Unlike a scene change, they
    // include SaveLast, and the settings are written both before and after the farm's own steps.
    SaveSystem::instance->QuitGame();
    EXPECT_TRUE(TakeSteps().empty()) << "the save comes with the quit event";
    Frames(1);
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(TakeSteps(),
              Join({kWorldSaves, {"SaveLast", "SaveSettings"}, kFarmOnlySaves, {"SaveSettings"}}));
}

struct DirectCase {
    const char* name;
    int scene;
    const char* control;
    int opens;
    // The exact steps in order; an empty list means that leaving saves nothing.
    Steps saves;
    friend void PrintTo(const DirectCase& c, std::ostream* os) { *os << c.name; }
};

class DirectChangeTest : public FlowTest, public ::testing::WithParamInterface<DirectCase> {};

// The steps are taken right after the press, before the frame that opens the next scene, so none
// of that scene's loads can mix in. Leaving the town writes only the player and the settings, and
// the first-run scene writes nothing.
TEST_P(DirectChangeTest, AControlChangesSceneAtOnceAfterSavingThePlayer) {
    const DirectCase& c = GetParam();
    Start(c.scene);
    Frames(1);
    TakeSteps();
    Press(c.control);
    EXPECT_EQ(TakeSteps(), c.saves);
    // One frame is enough for a direct change; a detour would show the loader as the active scene
    // here.
    Frames(1);
    EXPECT_EQ(Active(), c.opens) << "no loader in between";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DirectChangeTest,
    ::testing::Values(DirectCase{"FarmToTown", kFarmScene, "ToTown", kTownScene,
                                 Join({{"SavePlayer", "SaveBuilding", "SaveTiles", "SaveCrops",
                                        "SaveSaplings", "SaveFruits", "SaveTrees", "SaveDecors"},
                                       kFarmOnlySaves,
                                       {"SaveSettings"}})},
                      DirectCase{
                          "TownToFarm", kTownScene, "ToFarm", kFarmScene, {"SavePlayer", "SaveSettings"}},
                      DirectCase{"SkipTutorial", kFirstRunScene, "SkipTutorial", kFarmScene, {}},
                      DirectCase{"StartTutorial", kFirstRunScene, "Start", kTutorialScene, {}}),
    [](const ::testing::TestParamInfo<DirectCase>& p) { return std::string(p.param.name); });

TEST_F(SceneChangeTest, TheFirstRunChoicesSetTheLanguageAndTheSkinPreference) {
    Start(kFirstRunScene);
    Press("Lang2");
    Press("Skin3");
    EXPECT_EQ(Diller::DIL, 2);
    // The default of -1 keeps a missing preference apart from skin 0.
    EXPECT_EQ(engine->preferences.GetInt("SkinCode", -1), 3);
}

}  // namespace
}  // namespace ff::test

namespace ff::test {
namespace {

// Finishing the tutorial and skipping it both mark it done for good: the next
// start of the app goes to the farm, not to the first-run screen again.
struct DoneCase {
    const char* name;
    // From the first-run screen: the presses in each scene it opens; the last of each leaves it.
    std::vector<std::vector<std::string>> presses;
    friend void PrintTo(const DoneCase& c, std::ostream* os) { *os << c.name; }
};

class TutorialDoneTest : public FlowTest, public ::testing::WithParamInterface<DoneCase> {};

// Plays the first run to its end by one of the two ways, then restarts. The app must open on the
// loader again and reach the farm by itself, guided by the stored preference.
TEST_P(TutorialDoneTest, TheNextStartOpensTheFarmNotTheFirstRunScreen) {
    NewRun();
    Start(kLoaderScene);
    ASSERT_TRUE(RunUntilScene(kFirstRunScene)) << "a first start shows the first-run screen";
    for (const std::vector<std::string>& scene : GetParam().presses) {
        for (const std::string& control : scene) {
            // A frame before each press lets the previous one take effect: "Yes" can be pressed
            // only after FinishTutorial has opened its question.
            Frames(1);
            Press(control);
        }
        Frames(1);
        const std::string& last = scene.back();
        // The scene counts as left once its last control is gone from the world, within 240
        // frames; a negative result means that it never went.
        ASSERT_TRUE(fftest::StepUntil(*engine, 240, [&] { return engine->world.Find(last) == nullptr; }) >= 0)
            << last << " left its scene";
    }
    ASSERT_TRUE(RunUntilScene(kFarmScene));
    EXPECT_EQ(engine->preferences.GetInt(kPrefTutorBitti), 1);

    NewRun();  // the player closes the app and opens it again
    Start(kLoaderScene);
    bool sawFirstRun = false;
    EXPECT_GE(fftest::StepUntil(*engine, 240,
                                [&] {
                                    // Remembers a visit to the first-run scene even if the farm
                                    // follows, since the wait itself ends only at the farm.
                                    sawFirstRun = sawFirstRun || Active() == kFirstRunScene;
                                    return Active() == kFarmScene;
                                }),
              0)
        << "still in scene " << Active();
    EXPECT_FALSE(sawFirstRun);
}

// Skipping takes one press in one scene. Finishing passes through two: Start opens the tutorial,
// where FinishTutorial and then Yes end it.
INSTANTIATE_TEST_SUITE_P(Ways, TutorialDoneTest,
                         ::testing::Values(DoneCase{"Skipped", {{"SkipTutorial"}}},
                                           DoneCase{"Finished", {{"Start"}, {"FinishTutorial", "Yes"}}}),
                         [](const ::testing::TestParamInfo<DoneCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace ff::test
