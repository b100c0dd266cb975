// What each scene loads while it is being created, in which order, and the
// offline seconds the farm's begin works out.
#include <chrono>

#include "FlowTestKit.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {
namespace {

// Starts scenes and compares the load steps they record with the expected list, then checks two
// results of loading: the offline seconds and the objects re-created from records. Loading happens
// inside Start, so files, scene registrations and the static offlineTime must be set before it,
// and most checks need no frame. The offline time comes from the saved exit time when there is one
// and otherwise keeps its earlier value.
constexpr int kUnnamedScene = 7;  // no rule names it: it loads like the town

struct BeginCase {
    const char* name;
    int scene;
    Steps loads;
    friend void PrintTo(const BeginCase& c, std::ostream* os) { *os << c.name; }
};

class SceneBeginTest : public FlowTest, public ::testing::WithParamInterface<BeginCase> {};

// The steps are compared as an ordered list, so an extra, missing or swapped step fails. A frame
// count of 0 shows that the loads were done inside Start.
TEST_P(SceneBeginTest, ASceneBeginRunsItsLoadStepsInOrderBeforeTheFirstFrame) {
    NewRun();
    engine->scenes.Register(
        kUnnamedScene,
        {"Unnamed", [](engine::World& w) { w.CreateObject("Scripts").AddComponent<SaveSystem>(); }, {}});
    Start(GetParam().scene);
    EXPECT_EQ(TakeSteps(), GetParam().loads);
    EXPECT_EQ(engine->time.frameCount, 0);
}

// The farm puts zombies, player position and offline time between the world and the settings, so
// LoadSettings comes last in both lists.
const Steps kTownLoads = Join({{"LoadLast"}, kWorldLoads, {"LoadSettings"}});

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneBeginTest,
    ::testing::Values(BeginCase{"Loader", kLoaderScene, {"LoadLast"}},
                      BeginCase{"Farm", kFarmScene,
                                Join({{"LoadLast"},
                                      kWorldLoads,
                                      {"LoadZombies", "LoadPlayerPos", "LoadOfflineTime", "LoadSettings"}})},
                      BeginCase{"Town", kTownScene, kTownLoads},
                      BeginCase{"Unnamed", kUnnamedScene, kTownLoads},
                      BeginCase{"Tutorial", kTutorialScene, {}}, BeginCase{"FirstRun", kFirstRunScene, {}}),
    [](const ::testing::TestParamInfo<BeginCase>& p) { return std::string(p.param.name); });

// ---- offline time ------------------------------------------------------------------------

class OfflineTimeTest : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(OfflineTimeTest, AFarmBeginWithoutAnExitTimeKeepsTheLastOfflineTimeAndLogsIt) {
    NewRun();
    // A static value, so it stands for what an earlier farm visit left behind. The cases 0 and 37
    // show that neither is replaced when no exit time is on disk.
    SaveSystem::offlineTime = GetParam();
    Start(kFarmScene);
    EXPECT_EQ(SaveSystem::offlineTime, GetParam());
    EXPECT_TRUE(log->Contains("Offline: " + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Previous, OfflineTimeTest, ::testing::Values(0, 37),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::to_string(p.param) + "Seconds";
                         });

struct ExitCase {
    const char* name;
    int agoMilliseconds;  // negative: the exit time lies in the future (a clock set back counts as none)
    int offline;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class OfflineSecondsTest : public FlowTest, public ::testing::WithParamInterface<ExitCase> {};

// Worked through the cases: 90,700 ms is 90.7 s and gives 90; -400 ms is -0.4 s and gives 0, where
// rounding down would give -1; -2,500 ms gives 0 and not -2, since time never counts backwards.
TEST_P(OfflineSecondsTest, OfflineTimeIsTheWholeSecondsSinceTheExitTimeTruncatedTowardZero) {
    NewRun();
    engine->clock.Freeze(engine->clock.Now());  // the scene's start takes no wall-clock time
    // Taking away a negative amount puts the exit time ahead of now.
    auto exit = engine->clock.Now() - std::chrono::milliseconds(GetParam().agoMilliseconds);
    SaveSingle<OfflineTimeData>(folder, OfflineTimeData{DateTime::FromLocal(exit)});
    Start(kFarmScene);
    EXPECT_EQ(SaveSystem::offlineTime, GetParam().offline);
    EXPECT_TRUE(log->Contains("Offline: " + std::to_string(GetParam().offline)));
}

INSTANTIATE_TEST_SUITE_P(Exits, OfflineSecondsTest,
                         ::testing::Values(ExitCase{"AMinuteAndAHalfAgo", 90'700, 90},
                                           ExitCase{"JustAhead", -400, 0},
                                           ExitCase{"ClockSetBack", -2'500, 0}),
                         [](const ::testing::TestParamInfo<ExitCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(FlowTest, LeavingTheFarmStoresTheExitTimeTheNextFarmBeginCountsFrom) {
    Start(kFarmScene);
    Press("ToTown");
    Frames(1);
    ASSERT_EQ(Active(), kTownScene);
    // Only the time away counts: 90.7 s is cut to 90, and the 0.7 leaves room for up to 0.3 s more
    // before the result would be 91.
    engine->clock.Advance(90.7);
    Press("ToFarm");
    Frames(1);
    ASSERT_EQ(Active(), kFarmScene);
    EXPECT_EQ(SaveSystem::offlineTime, 90);
}

// With ten templates the valid codes are 0 to 9. The records use 2, then 10 and -1, the nearest
// codes outside on either side, so one object comes back and the bad records do not stop the load.
TEST_F(FlowTest, LoadingRecreatesEachRecordFromTheTemplateOfItsCodeAndSkipsCodesOutsideTheTemplates) {
    NewRun();
    engine->scenes.Register(
        kUnnamedScene,
        {"Unnamed",
         [](engine::World& w) {
             SaveSystem& saves = w.CreateObject("Scripts").AddComponent<SaveSystem>();
             for (int code = 0; code < 10; ++code)
                 saves.CropTemplates.push_back({"Crop" + std::to_string(code), [](engine::GameObject&) {}});
         },
         {}});
    std::vector<CropData> crops(3);
    crops[0].cropKodu = 2;
    crops[0].position = {4.0f, 0.0f, -3.0f};
    crops[1].cropKodu = 10;
    crops[2].cropKodu = -1;
    ASSERT_TRUE(SaveList<CropData>(folder, kUnnamedScene, std::span<const CropData>(crops)));
    Start(kUnnamedScene);
    int made = 0;
    // rfind with position 0 matches only at the start of the name, so this counts objects of any
    // crop code, including one built from a wrong template.
    engine->world.ForEachObject(
        [&](engine::GameObject& o) { made += o.Name().rfind("Crop", 0) == 0 ? 1 : 0; });
    EXPECT_EQ(made, 1);
    engine::GameObject* crop = engine->world.Find("Crop2");
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->transform().Position(), glm::vec3(4.0f, 0.0f, -3.0f));
}

}  // namespace
}  // namespace ff::test
