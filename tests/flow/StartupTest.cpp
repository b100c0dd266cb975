// Which scene the loader opens, and how its slider moves while it does.
#include "FlowTestKit.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {
namespace {

// One start of the app: what is stored before it and the scene it should end in.
struct StartCase {
    const char* name;
    int tutorBittiPreference;  // -1: no preference
    int lastScene;             // -1: no last-scene record
    bool recordFlag;           // the record's own tutorBitti flag
    int opens;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class LoaderChoiceTest : public FlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LoaderChoiceTest, TheLoaderOpensTheFirstRunSceneUntilTheTutorialIsDoneAndThenTheLastScene) {
    const StartCase& c = GetParam();
    NewRun();
    // Preference and record are written before Start, because the loader has already read the
    // record by the time Start returns. A -1 writes nothing, so a missing value is tested as
    // missing.
    if (c.tutorBittiPreference >= 0) engine->preferences.SetInt("TutorBitti", c.tutorBittiPreference);
    if (c.lastScene >= 0) SaveSingle<LastData>(folder, LastData{c.lastScene, c.recordFlag});
    Start(kLoaderScene);
    EXPECT_EQ(TakeSteps(), Steps{"LoadLast"}) << "the loader scene reads the last-scene record only";
    ASSERT_TRUE(RunUntilScene(c.opens)) << "still in scene " << Active();
    // The record is read even when it does not decide the scene: with the tutorial not done and
    // the town recorded, the first-run scene opens, yet sonSahne is the town. Without a record it
    // is 1.
    EXPECT_EQ(SaveSystem::sonSahne, c.lastScene >= 0 ? c.lastScene : 1);
    EXPECT_TRUE(SceneLoader::Yuklendi);
    EXPECT_TRUE(log->Contains(c.recordFlag ? "True" : "False")) << "the record's flag is logged";
}

// Only a preference of exactly 1 counts as done: 2 still opens the first-run scene, and so does a
// record whose own flag is true when the preference is absent.
INSTANTIATE_TEST_SUITE_P(
    Starts, LoaderChoiceTest,
    ::testing::Values(StartCase{"FirstStartWithNothing", -1, -1, false, kFirstRunScene},
                      StartCase{"TutorialDoneWithoutRecord", 1, -1, false, kFarmScene},
                      StartCase{"TutorialDoneLastInTown", 1, kTownScene, true, kTownScene},
                      StartCase{"TutorialNotDoneLastInTown", -1, kTownScene, true, kFirstRunScene},
                      StartCase{"PreferenceOtherThanOne", 2, kFarmScene, false, kFirstRunScene}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

using LoaderTest = FlowTest;

TEST_F(LoaderTest, ReturningToTheLoaderDuringARunOpensWhatLoadThatSceneAskedForNotTheLastScene) {
    NewRun();
    engine->preferences.SetInt("TutorBitti", 1);
    // The record names the town and the later request the farm, so the scene that opens shows
    // which of the two was followed.
    SaveSingle<LastData>(folder, LastData{kTownScene, false});
    Start(kLoaderScene);
    ASSERT_TRUE(RunUntilScene(kTownScene));
    SceneLoader& loader = engine->world.CreateObject("Loader").AddComponent<SceneLoader>();
    loader.LoadThatScene(kFarmScene);
    Frames(1);
    EXPECT_EQ(Active(), kLoaderScene);
    ASSERT_TRUE(RunUntilScene(kFarmScene));
    EXPECT_EQ(SaveSystem::sonSahne, kTownScene) << "read again, but not used";
    EXPECT_EQ(SceneLoader::toLoad, kFarmScene);
}

// The slider fills over 0.3 s, the first step taken at once, then drops to the
// load's progress: the farm prepares in five steps (its layout's parts), one per frame.
TEST_F(LoaderTest, TheSliderFillsInThreeTenthsOfASecondThenFollowsTheLoad) {
    NewRun();
    engine->preferences.SetInt("TutorBitti", 1);
    Start(kLoaderScene);
    // The slider goes away with the loader scene, so this reference turning empty is what ends the
    // loop below; the limit of 20 ends it if the load never finishes.
    engine::Ref<engine::Slider> slider(engine->world.Find("LoadingSlider")->GetComponent<engine::Slider>());
    ASSERT_EQ(slider.Get(), SceneLoader::instance->loadingSlider.Get());
    const float dt = 0.125f;
    std::vector<float> seen;
    while (slider && seen.size() < 20) {
        Frames(1, dt);
        // Asked again because the frame just run may have opened the farm and taken the slider
        // with it.
        if (slider) seen.push_back(slider->Value());
    }
    // At 0.125 s a frame the fill reads about 0.417, 0.833, then 1.25 held at 1. The load follows
    // from 0/5 to 4/5; 5/5 is never seen, as the farm has opened by then.
    std::vector<float> expected = {dt / 0.3f, 2 * dt / 0.3f, 1.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(Active(), kFarmScene);
}

}  // namespace
}  // namespace ff::test
