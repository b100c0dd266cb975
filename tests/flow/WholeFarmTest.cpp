// A whole farm through the real game and back: saved files of every kind (tiles,
// crops, saplings, fruit trees, wild trees, decor, buildings with their
// machines, a zombie, the player, the place, the exit time) loaded by the farm
// with the time away made up, saved by a pause, loaded again after a visit to
// the town, whose own world objects make the same round trip, and saved again
// the same. The kinds' own tests look at each kind closely; this one at all of
// them together.
#include <chrono>

#include "FlowTestKit.h"
#include "economy/GOLD.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {
namespace {

constexpr Rotation kTurned{0, 0.7071068f, 0, 0.7071068f};
constexpr Rotation kStraight{0, 0, 0, 1};

template <class Record>
std::vector<Record> Saved(const std::string& folder, int scene) {
    std::vector<Record> records;
    LoadList<Record>(folder, scene, [&](const Record& r) { records.push_back(r); });
    return records;
}

template <class Record>
void Save(const std::string& folder, int scene, const std::vector<Record>& records) {
    ASSERT_TRUE(SaveList<Record>(folder, scene, records));
}

class WholeFarmTest : public FlowTest {
   protected:
    const std::chrono::system_clock::time_point now{std::chrono::hours(474'100)};

    void StartAt(int scene, double secondsLater) {
        NewRun();
        engine->clock.Freeze(now);
        engine->clock.Advance(secondsLater);
        Start(scene);
        Frames(2);
    }

    // A cabbage and a carrot still growing and a potato that ripens while the app
    // is away, each on its tile; growing trees; a cannery with tomatoes to can.
    void SaveTheFarm() {
        Save<TileData>(folder, kFarmScene,
                       {{{4, 0, 4}, kStraight}, {{5, 0, 4}, kStraight}, {{6, 0, 4}, kStraight}});
        Save<CropData>(folder, kFarmScene,
                       {{4, {4, 0, 4}, kStraight, 0, 800},
                        {0, {5, 0, 4}, kStraight, 2, 20},
                        {9, {6, 0, 4}, kStraight, 0, 14000}});
        Save<SaplingData>(folder, kFarmScene, {{{-4, 0, 9}, kTurned, 1, 0, 300}});
        Save<FruitData>(folder, kFarmScene, {{{-6, 0, 9}, kStraight, 2, 1, 400}});
        Save<TreeData>(folder, kFarmScene,
                       {{{-9, 0, 6}, kStraight, 0, 1.2f}, {{-11, 0, 6}, kTurned, 1, 0.9f}});
        Save<DecorData>(folder, kFarmScene, {{{2, 0, 8}, kTurned, 3}});
        BuildingData cannery;
        cannery.binaKodu = 0;
        cannery.binalevel = 2;
        cannery.position = {10, 0, -8};
        cannery.rotation = kTurned;
        cannery.inputID = 11;
        cannery.inputcount = 4;
        cannery.outputID = 20;
        cannery.outputcount = 2;
        cannery.islemdeID = kEmptySlotCode;
        BuildingData barn;
        barn.binaKodu = 7;
        barn.binalevel = 1;
        barn.position = {-10, 0, -8};
        barn.rotation = kStraight;
        barn.inputID = barn.outputID = barn.islemdeID = kEmptySlotCode;
        Save<BuildingData>(folder, kFarmScene, {cannery, barn});
        Save<ZombieData>(folder, kFarmScene, {{{0, 0, 14}, kStraight, 20.0f, 40.0f}});
        ASSERT_TRUE(SaveSingle(folder, std::optional(WellAlongPlayer())));
        ASSERT_TRUE(SaveSingle(folder, std::optional(PlayerPosData{{5, 0, -3}, kTurned, 321})));
        ASSERT_TRUE(SaveSingle(folder, std::optional(LastData{kFarmScene, true})));
        auto exit = now - std::chrono::milliseconds(90'700);
        ASSERT_TRUE(SaveSingle(folder, std::optional(OfflineTimeData{DateTime::FromLocal(exit)})));
    }
};

TEST_F(WholeFarmTest, EveryKindComesBackWithTheTimeAwayMadeUpAndIsSavedTheSameAfterAVisitToTheTown) {
    SaveTheFarm();
    const std::vector<TileData> tiles = Saved<TileData>(folder, kFarmScene);
    const std::vector<TreeData> trees = Saved<TreeData>(folder, kFarmScene);
    const std::vector<DecorData> decors = Saved<DecorData>(folder, kFarmScene);
    const std::vector<BuildingData> buildings = Saved<BuildingData>(folder, kFarmScene);

    StartAt(kFarmScene, 0);
    EXPECT_EQ(SaveSystem::offlineTime, 90);
    EXPECT_TRUE(log->Contains("Offline: 90"));
    Send(engine::AppEvent::Pause);

    // What does not grow comes back exactly; what grows is 90 s further on.
    EXPECT_EQ(Saved<TileData>(folder, kFarmScene), tiles);
    EXPECT_EQ(Saved<TreeData>(folder, kFarmScene), trees);
    EXPECT_EQ(Saved<DecorData>(folder, kFarmScene), decors);
    std::vector<BuildingData> machines = Saved<BuildingData>(folder, kFarmScene);
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[1], buildings[1]);
    EXPECT_EQ(machines[0].binalevel, 2);
    EXPECT_EQ(machines[0].position, buildings[0].position);
    EXPECT_LT(machines[0].inputcount, 4) << "the cannery worked while the app was away";
    EXPECT_EQ(machines[0].inputcount + machines[0].outputcount, 4 + 2) << "every tomato became one can";
    std::vector<CropData> crops = Saved<CropData>(folder, kFarmScene);
    ASSERT_EQ(crops.size(), 3u);
    EXPECT_EQ(crops[0].cropKodu, 4);
    EXPECT_NEAR(crops[0].growTime, 800 - 90, 1);
    EXPECT_EQ(crops[1].position, (Position{5, 0, 4}));
    EXPECT_EQ(crops[1].growTime, 0) << "the potato ripened while the app was away";
    EXPECT_EQ(crops[1].CurrentState, 3);
    EXPECT_NEAR(crops[2].growTime, 14000 - 90, 1);
    std::vector<SaplingData> saplings = Saved<SaplingData>(folder, kFarmScene);
    ASSERT_EQ(saplings.size(), 1u);
    EXPECT_EQ(saplings[0].rotation, kTurned);
    EXPECT_NEAR(saplings[0].growTime, 300 - 90, 1);
    std::vector<FruitData> fruits = Saved<FruitData>(folder, kFarmScene);
    ASSERT_EQ(fruits.size(), 1u);
    EXPECT_EQ(fruits[0].cropKodu, 2);
    EXPECT_NEAR(fruits[0].growTime, 400 - 90, 1);
    std::vector<ZombieData> zombies = Saved<ZombieData>(folder, kFarmScene);
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(zombies[0].health, 20.0f);
    EXPECT_EQ(zombies[0].maxhealth, 40.0f);
    EXPECT_EQ(LoadSingle<OyuncuData>(folder).record, WellAlongPlayer());
    std::optional<PlayerPosData> place = LoadSingle<PlayerPosData>(folder).record;
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->position[0], 5.0f, 1e-3);
    EXPECT_NEAR(place->position[2], -3.0f, 1e-3);
    EXPECT_NEAR(place->zombieTimer, 321, 1);

    // The town: its own decor and building make the round trip, the farm's files stay as they are.
    Save<DecorData>(folder, kTownScene, {{{-2, 0, 3}, kStraight, 1}});
    const std::vector<DecorData> townDecor = Saved<DecorData>(folder, kTownScene);
    const std::vector<std::uint8_t> farmCrops = engine::ReadWholeFile(Path("Crops.crop10")).bytes;
    StartAt(kTownScene, 30);
    EXPECT_EQ(GOLD::instance->currentGOLD, WellAlongPlayer().GOLD);
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(Saved<DecorData>(folder, kTownScene), townDecor);
    EXPECT_EQ(engine::ReadWholeFile(Path("Crops.crop10")).bytes, farmCrops);
    EXPECT_EQ(LoadSingle<LastData>(folder).record->lastsession, kTownScene);

    // Back on the farm half a minute after it was left, the second round trip
    // saves the same farm again, 30 s further on.
    std::vector<CropData> cropsBefore = Saved<CropData>(folder, kFarmScene);
    StartAt(kFarmScene, 30);
    EXPECT_EQ(SaveSystem::offlineTime, 30);
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(Saved<TileData>(folder, kFarmScene), tiles);
    EXPECT_EQ(Saved<TreeData>(folder, kFarmScene), trees);
    EXPECT_EQ(Saved<DecorData>(folder, kFarmScene), decors);
    EXPECT_EQ(Saved<BuildingData>(folder, kFarmScene)[1], buildings[1]);
    EXPECT_EQ(LoadSingle<OyuncuData>(folder).record, WellAlongPlayer());
    EXPECT_EQ(Saved<ZombieData>(folder, kFarmScene).size(), 1u);
    std::vector<CropData> cropsAfter = Saved<CropData>(folder, kFarmScene);
    ASSERT_EQ(cropsAfter.size(), cropsBefore.size());
    for (std::size_t i = 0; i < cropsAfter.size(); ++i) {
        EXPECT_EQ(cropsAfter[i].position, cropsBefore[i].position);
        EXPECT_NEAR(cropsAfter[i].growTime, std::max(0, cropsBefore[i].growTime - 30), 1);
    }
}

}  // namespace
}  // namespace ff::test
