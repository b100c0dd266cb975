// Putting a building from the backpack into the world: the ghost's turns and
// nudges along its own axes, the tutorial's areas, a blocked ghost refusing,
// the cancelled work, and one ghost making one building and one decrement,
// however often Place is pressed.
#include <gtest/gtest.h>

#include "buildings/BuildingKoy.h"
#include "buildings/BuildingScript.h"
#include "buildings/CanPlaceable.h"
#include "common/WorldRegistry.h"
#include "scenes/BuildingScene.h"
#include "tests/fields/FieldTestKit.h"

namespace ff::test {
namespace {

// This is an item code from the catalogue, a different numbering from the building code: once
// placed, the same juicer reports binaKodu 2.
constexpr int kJuicer = 44;

// Each test gets a new fixture, so its own engine and field. The tests drive a ghost through
// CanPlaceable, then judge the result from WorldRegistry::binalar and the backpack count.
class PlacementTest : public FieldTest {
   protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body too, so nothing below looks up
        // items in content that did not load.
        ASSERT_TRUE(Content().loaded);
        // The scene has to be registered under its name before Start asks for that name.
        engine.scenes.Register(kFarmScene, TinyFieldScene([](engine::World& world, PlayingScene& scene) {
                                   AddBuildings(world, scene, true);
                               }));
        ASSERT_TRUE(engine.Start(kFarmScene));
        Frames(5);
    }

    // The juicer chosen in the backpack and its ghost out at `at`.
    CanPlaceable& GhostAt(glm::vec3 at) {
        Give(kJuicer, 1);
        // The slot is looked up after Give, because the juicer has no slot before it. Placing a
        // building takes from the selected slot, so this choice decides what is spent.
        Backpack().itemSec(SlotOf(kJuicer));
        Selection::SecilenYer = at;
        EXPECT_TRUE(Envanter::hooks.ArmGhost(*Content().items.ByCode(kJuicer)));
        EXPECT_TRUE(Envanter::hooks.StartPlacement());
        Frames(2);
        engine::GameObject* ghost = Selection::TheGhost.Get();
        EXPECT_NE(ghost, nullptr);
        return *ghost->GetComponent<CanPlaceable>();
    }
    // Slots are compared by item pointer, which works because the backpack refers to the
    // catalogue's own objects. The first match wins, and -1 means the item is not held.
    int SlotOf(int code) {
        for (int i = 0; i < kSlotCount; ++i)
            if (Backpack().inventory->Slots[static_cast<std::size_t>(i)].item == Content().items.ByCode(code))
                return i;
        return -1;
    }
};

TEST_F(PlacementTest, TurnsGoRoundInFifteensAndANudgeFollowsTheTurnedSide) {
    CanPlaceable& ghost = GhostAt({6.0f, 0.0f, 6.0f});
    for (int i = 0; i < 5; ++i) ghost.Move(0);
    EXPECT_EQ(ghost.DonmeDerecesi, -75);
    // With the five turns above this makes 24, and 24 times -15 is -360, which must read as 0 and
    // not go on growing.
    for (int i = 0; i < 19; ++i) ghost.Move(0);
    EXPECT_EQ(ghost.DonmeDerecesi, 0) << "twenty-four turns are the whole way round";
    // One turn off zero makes the ghost's right side differ from world x; unturned, the nudge
    // below could not tell the two apart.
    ghost.Move(0);  // -15
    Seconds(0.5f);
    const glm::vec3 before = ghost.transform().Position();
    const glm::vec3 right = ghost.transform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    ghost.Move(1);
    Seconds(0.5f);
    const glm::vec3 moved = ghost.transform().Position() - before;
    EXPECT_NEAR(moved.x, right.x, 1e-3f);
    EXPECT_NEAR(moved.z, right.z, 1e-3f);
    // A nudge is one unit long, so at 15 degrees z changes by about 0.26 (the sine) and x by about
    // 0.97. A nudge along world x would leave z at 0.
    EXPECT_GT(std::abs(moved.z), 0.2f) << "along the turned side, not along world x";
}

struct ClampCase {
    int quest;
    glm::vec3 touched, placed;
};

class TutorialClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(TutorialClampTest, KeepsTheGhostInTheQuestsArea) {
    const glm::vec3 at = BuildingKoy::ClampToTutorialArea(GetParam().touched, GetParam().quest);
    EXPECT_EQ(at, GetParam().placed);
}

// Quest 3 pulls x up from 10 to 37 and z down from 80 to 57, and drops the height of 2 to 0. Quest
// 6 works from the other sides, 50 to 48 and 30 to 39. Quest 5 has no area, so the point comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(Quests, TutorialClampTest,
                         ::testing::Values(ClampCase{3, {10.0f, 2.0f, 80.0f}, {37.0f, 0.0f, 57.0f}},
                                           ClampCase{6, {50.0f, 0.0f, 30.0f}, {48.0f, 0.0f, 39.0f}},
                                           ClampCase{5, {10.0f, 0.0f, 80.0f}, {10.0f, 0.0f, 80.0f}}));

TEST_F(PlacementTest, OneGhostMakesOneBuildingAndOneDecrementHoweverOftenPlaceIsPressed) {
    CanPlaceable& ghost = GhostAt({6.0f, 0.0f, 6.0f});
    ghost.Place();
    Seconds(0.5f);
    ghost.Place();  // on the way there
    Seconds(1.0f);
    ghost.Place();
    ASSERT_TRUE(Until([] { return !WorldRegistry::binalar.empty(); }, 30.0f));
    // The wait above ends at the first building, so these extra seconds give a second one from the
    // other presses time to show up.
    Seconds(2.0f);
    EXPECT_EQ(WorldRegistry::binalar.size(), 1u);
    EXPECT_EQ(CountOf(kJuicer), 0);
    EXPECT_FALSE(Selection::TheGhost.Alive()) << "the ghost went with the placing";
    const auto* juicer = WorldRegistry::binalar[0].Get()->GetComponent<BuildingScript>();
    EXPECT_EQ(juicer->level, 1);
    EXPECT_EQ(juicer->binaKodu, 2);
}

TEST_F(PlacementTest, AGhostOverAnotherBuildingIsRedAndRefuses) {
    CanPlaceable& first = GhostAt({6.0f, 0.0f, 6.0f});
    first.Place();
    ASSERT_TRUE(Until([] { return !WorldRegistry::binalar.empty(); }, 30.0f));
    Seconds(1.0f);
    // The first juicer was spent on the first building, so GhostAt gives another; that one is the
    // unit still counted at the end.
    CanPlaceable& second = GhostAt({6.0f, 0.0f, 6.0f});
    Seconds(0.2f);
    EXPECT_FALSE(second.canPlace);
    second.Place();
    Seconds(10.0f);
    EXPECT_EQ(WorldRegistry::binalar.size(), 1u);
    EXPECT_EQ(CountOf(kJuicer), 1) << "still in the backpack";
}

TEST_F(PlacementTest, TheStickCancelsTheWorkAndTheGhostStays) {
    CanPlaceable& ghost = GhostAt({4.0f, 0.0f, 4.0f});
    ghost.Place();
    // Waiting for the progress bar makes sure the stick interrupts the work itself and not the
    // walk towards the spot.
    ASSERT_TRUE(Until([] {
        auto* bar = PlayerController::ProgressBar.Get();
        return bar && bar->ActiveSelf();
    }));
    engine.input.SetVirtualStick({0.0f, 1.0f});
    Frames(3);
    // The stick is let go again so that the long wait below shows the work stays cancelled without
    // the stick being held.
    engine.input.SetVirtualStick({0.0f, 0.0f});
    Seconds(8.0f);
    EXPECT_TRUE(WorldRegistry::binalar.empty());
    EXPECT_TRUE(Selection::TheGhost.Alive()) << "it can be placed again";
    EXPECT_EQ(CountOf(kJuicer), 1);
}

}  // namespace
}  // namespace ff::test
