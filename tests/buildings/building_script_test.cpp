// A placed building: what each level costs, the level a new, a placed and a
// loaded building starts at, levelling up with the gold it takes, and storing
// it back into the backpack (refused when the backpack, or the machine's
// contents, would not fit). Decor joins the registry as buildings do.
#include <gtest/gtest.h>

#include "buildings/BuildingScript.h"
#include "common/WorldRegistry.h"
#include "tests/economy/EconomyTestKit.h"

namespace economytest {
namespace {

using ff::BuildingScript;
using ff::WorldRegistry;

struct CostCase {
    int level, cost;
};

class LevelCostTest : public ::testing::TestWithParam<CostCase> {};

// The cost is 100 times the level up to 4, 200 times from 5 to 9 and 300 times at 10, so the step
// from level 4 to 5 goes from 400 to 1000. The table holds both sides of each jump.
TEST_P(LevelCostTest, IsAHundredALevelBelowFiveThenSteeper) {
    EXPECT_EQ(BuildingScript::CostForLevel(GetParam().level), GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCostTest,
                         ::testing::Values(CostCase{1, 100}, CostCase{2, 200}, CostCase{3, 300},
                                           CostCase{4, 400}, CostCase{5, 1000}, CostCase{6, 1200},
                                           CostCase{7, 1400}, CostCase{8, 1600}, CostCase{9, 1800},
                                           CostCase{10, 3000}));

class BuildingTest : public EconomyTest {
   protected:
    engine::GameObject* notEnoughGold = nullptr;
    engine::GameObject* noSpace = nullptr;
    engine::GameObject* info = nullptr;

    // Puts a building with its labels and panels into the world and runs one frame, so it has
    // started by the time it is returned. Level 0 stands for a building never placed before; any
    // higher level is one placed or loaded with the level it had. The fixture's panel pointers
    // follow the latest building, so after a second call they no longer show the first one's
    // panels.
    BuildingScript& Place(int level, bool starter = false) {
        engine::World& world = engine.world;
        world.BeginCreation();
        engine::GameObject& building = world.CreateObject("Cannery");
        auto& script = building.AddComponent<BuildingScript>();
        script.level = level;
        script.isStarter = starter;
        script.buildingItem = &cannery;
        // Pairs each label's name with the script field it fills, so that one loop creates the
        // text and hands it to the script.
        const std::pair<const char*, engine::Ref<engine::Text>*> labels[] = {
            {"Level1", &script.level1}, {"Cost", &script.GoldAmountForUP}};
        for (const auto& [name, into] : labels) {
            engine::GameObject& label = world.CreateObject(name, &building.transform());
            *into = &label.AddComponent<engine::Text>();
        }
        notEnoughGold = &world.CreateObject("NotEnoughGoldError", &building.transform());
        noSpace = &world.CreateObject("NoSpaceError", &building.transform());
        info = &world.CreateObject("BuildingInfo", &building.transform());
        // Both error panels start hidden, so finding one active later means the script showed it.
        for (engine::GameObject* panel : {notEnoughGold, noSpace}) panel->SetActive(false);
        script.NotEnoughGoldError = notEnoughGold->Handle();
        script.NoSpaceError = noSpace->Handle();
        script.BuildingInfo = info->Handle();
        world.EndCreation();
        Frames(1);
        return script;
    }

    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text : "(none)"; }

    // The maximum is raised well above any cost used here, so the amount given is within what the
    // purse may hold.
    void SetGold(int gold) {
        Gold().MaxGOLD = 100000;
        Gold().currentGOLD = gold;
    }
};

TEST_F(BuildingTest, ANewBuildingStartsAtOneWithItsBurstAndALoadedOneKeepsItsLevelWithout) {
    BuildingScript& fresh = Place(0);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(Shown(fresh.level1), "1");
    EXPECT_EQ(Shown(fresh.GoldAmountForUP), "100");
    EXPECT_EQ(OrbsOf("xpParticles"), 5);
    // The first building's experience is brought in before the total is read, or it could arrive
    // later and look like the second building's.
    LandAllOrbs();
    // Level and experience go into one number, so a gain shows even if it crosses a level: level 2
    // with 30 points counts as 2030.
    const int xp = Xp().currentXP + Xp().currentLevel * 1000;
    BuildingScript& loaded = Place(4);
    EXPECT_EQ(loaded.level, 4);
    EXPECT_EQ(Shown(loaded.GoldAmountForUP), "400");
    EXPECT_EQ(LiveOrbs(), 0) << "a building that had a level gives no new-building experience";
    EXPECT_EQ(Xp().currentXP + Xp().currentLevel * 1000, xp);
    EXPECT_EQ(WorldRegistry::binalar.size(), 2u);
}

TEST_F(BuildingTest, LevellingUpTakesTheCostAndShowsTheNextOne) {
    BuildingScript& building = Place(4);
    int newSpeeds = 0;
    building.onLevelChanged = [&] { ++newSpeeds; };
    // The edge of what is affordable: 400 pays for level 4 and leaves 0, so a cost equal to the
    // purse must be accepted.
    SetGold(400);  // exactly the cost
    building.LevelUp();
    EXPECT_EQ(building.level, 5);
    EXPECT_EQ(Gold().currentGOLD, 0);
    EXPECT_EQ(Shown(building.GoldAmountForUP), "1000");
    EXPECT_EQ(Shown(building.level1), "5");
    EXPECT_EQ(OrbsOf("xpParticles"), 10);
    EXPECT_EQ(newSpeeds, 1) << "the machine hears of its new level";
    EXPECT_FALSE(info->ActiveSelf()) << "the panel goes";

    // A refused level-up changes nothing but the error panel: the level stays 5 and the callback
    // count stays at 1.
    building.LevelUp();  // 1000 more, with none left
    EXPECT_EQ(building.level, 5);
    EXPECT_TRUE(notEnoughGold->ActiveSelf());
    EXPECT_EQ(newSpeeds, 1);
}

TEST_F(BuildingTest, StoringPutsItIntoTheBackpackWithItsLevelAndItShrinksAway) {
    BuildingScript& building = Place(7);
    engine::ObjectHandle handle = building.gameObject().Handle();
    building.Store();
    EXPECT_EQ(SlotAt(0).item, &cannery);
    EXPECT_EQ(SlotAt(0).Level, 7);
    EXPECT_TRUE(SlotAt(0).isFull);
    // The registry entry goes at once, while the object lives on until it has shrunk. If both
    // lasted together, the building could be saved in the backpack and on the farm.
    EXPECT_TRUE(WorldRegistry::binalar.empty()) << "a save while it shrinks must not write it too";
    Frames(20);
    EXPECT_TRUE(handle.Alive()) << "still shrinking";
    Frames(20);
    EXPECT_FALSE(handle.Alive());
}

TEST_F(BuildingTest, StoringIsRefusedWithAFullBackpackOrContentsThatWouldNotFit) {
    // Every slot is taken by carrots, so the building has nowhere to go and has to stay
    // registered.
    for (int i = 0; i < ff::kSlotCount; ++i) Fill(i, carrot, 10, true);
    BuildingScript& building = Place(2);
    building.Store();
    EXPECT_TRUE(noSpace->ActiveSelf());
    EXPECT_EQ(WorldRegistry::binalar.size(), 1u);

    SlotAt(24) = ff::Slot{};  // room for the building now
    noSpace->SetActive(false);
    // With slot 24 free, only this hook can refuse. The slot is still empty afterwards, which
    // shows that a refusal leaves no copy of the building in the backpack.
    building.beforeStore = [] { return false; };  // its machine's contents would not fit back
    building.Store();
    EXPECT_TRUE(noSpace->ActiveSelf());
    EXPECT_EQ(SlotAt(24).item, nullptr);
    // Longer than the 40 frames within which a stored building is gone, so a shrink started in
    // spite of the refusal would have destroyed it by now.
    Frames(60);
    EXPECT_TRUE(building.gameObject().Handle().Alive());
}

TEST_F(BuildingTest, AStarterBuildingLevelsAndStoresButIsNeverRegistered) {
    // A starter given level 0 also begins at 1: the 100 gold below is the price of level 1 and
    // brings it to 2.
    BuildingScript& starter = Place(0, true);
    EXPECT_TRUE(WorldRegistry::binalar.empty());
    SetGold(100);
    starter.LevelUp();
    EXPECT_EQ(starter.level, 2);
}

TEST_F(BuildingTest, DecorJoinsTheRegistryUnlessItIsTheScenesOwn) {
    engine::World& world = engine.world;
    auto& bench = world.CreateObject("Bench").AddComponent<ff::DecorScript>();
    auto& well = world.CreateObject("Well").AddComponent<ff::DecorScript>();
    // Set before the first frame runs, and that is early enough to keep the well out of the
    // registry.
    well.isStarter = true;
    Frames(1);
    ASSERT_EQ(WorldRegistry::decors.size(), 1u);
    EXPECT_EQ(WorldRegistry::decors[0], bench.gameObject().Handle());
    // Destroying a decor has to take its handle out of the registry as well, or the list would
    // keep a dead one.
    world.Destroy(bench.gameObject());
    Frames(1);
    EXPECT_TRUE(WorldRegistry::decors.empty());
}

}  // namespace
}  // namespace economytest
