// Touching the world and tilling it: where a touch lands, the rule that a
// touch on a control never reaches the world, and the hoe's ghost — its
// following, turning and stepping, the tilling and what cancels it.
#include <gtest/gtest.h>

#include "buildings/RaycastController.h"
#include "common/WorldRegistry.h"
#include "farming/TilledCanPlaceable.h"
#include "farming/TilledLandKoy.h"
#include "tests/fields/FieldTestKit.h"

namespace ff {
namespace {

using test::FieldTest;

// Checks the rounding of touched points on its own, then plays the hoe's ghost through taps, moves
// and presses of Place. Taking the hoe makes a ghost at the last touched spot; Place sends the
// farmer there, and when the work ends a tile appears and the ghost steps on by one unit.
// Selection, the ghost held by TilledLandKoy and the static canPlace flag are shared state that
// the tests read directly. Tests wait for the progress bar when they need to act during the work
// and not during the walk.
struct Rounding {
    const char* name;
    glm::vec3 touched, expected;
};

class RoundingTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundingTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RaycastController::RoundToWholeUnits(GetParam().touched), GetParam().expected);
}

// Halves go to the even side: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0, where plain rounding up
// would give 3, 4 and 1. The expected -0.0 compares equal to 0.0, so the sign of zero is not
// checked.
INSTANTIATE_TEST_SUITE_P(
    Points, RoundingTest,
    ::testing::Values(Rounding{"HalfUpToEven", {2.5f, 0.5f, 3.5f}, {2.0f, 0.0f, 4.0f}},
                      Rounding{"NegativeHalves", {-2.5f, -0.5f, -3.5f}, {-2.0f, -0.0f, -4.0f}},
                      Rounding{"NotHalves", {2.49f, 0.51f, -3.51f}, {2.0f, 1.0f, -4.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

class TillingTest : public FieldTest {
   protected:
    // Looked up afresh on each call and null while no ghost exists, because putting the hoe away
    // removes it; a pointer kept across that would be stale.
    TilledCanPlaceable* Ghost() {
        engine::GameObject* ghost = TilledLandKoy::Instance ? TilledLandKoy::Instance->gecici.Get() : nullptr;
        return ghost ? ghost->GetComponent<TilledCanPlaceable>() : nullptr;
    }
    // The button is a toggle, so this only takes the hoe when it is not already out.
    void TakeHoe() {
        Buttons().HoePickle();
        Frames(2);
    }
    std::size_t Tiles() const { return WorldRegistry::tiles.size(); }
    // Handles of destroyed tiles yield null and are skipped. The small tolerance keeps float noise
    // from hiding a match.
    bool TileAt(glm::vec3 at) const {
        for (engine::ObjectHandle h : WorldRegistry::tiles)
            if (engine::GameObject* t = h.Get(); t && glm::distance(t->transform().Position(), at) < 0.05f)
                return true;
        return false;
    }
    bool Working() const { return PlayerController::ProgressBar.Get()->ActiveSelf(); }
};

TEST_F(TillingTest, ATouchOnAControlNeverReachesTheWorld) {
    TapWorld({3.0f, 0.0f, 1.0f});
    // Sets a known touch first, so that a leak through a control would visibly change it.
    ASSERT_EQ(Selection::SecilenYer, glm::vec3(3.0f, 0.0f, 1.0f));
    engine::ObjectHandle touched = Selection::SelectedObject;
    // A finger held on the joystick, then on a button, over ground the camera sees.
    for (const char* control : {"Joystick", "ToTown"}) {
        glm::vec2 at;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*engine.world.Find(control), at)) << control;
        engine.input.QueuePointer(true, at);
        // Holds the finger for several frames, since a leak could come from the hold as well as
        // from the press or the release.
        Frames(3);
        engine.input.QueuePointer(false, at);
        Frames(1);
        EXPECT_EQ(Selection::SecilenYer, glm::vec3(3.0f, 0.0f, 1.0f)) << control;
        EXPECT_EQ(Selection::SelectedObject, touched) << control;
    }
}

TEST_F(TillingTest, TheGhostFollowsTapsAndTillsWhereItStandsThenStepsAlongX) {
    TapWorld({3.0f, 0.0f, 1.0f});
    TakeHoe();
    ASSERT_NE(Ghost(), nullptr);
    // The tap came before the hoe was taken, so the ghost starts from the remembered touch.
    EXPECT_EQ(Ghost()->transform().Position(), glm::vec3(3.0f, 0.0f, 1.0f));
    TapWorld({4.0f, 0.0f, -2.0f});
    EXPECT_EQ(Ghost()->transform().Position(), glm::vec3(4.0f, 0.0f, -2.0f));

    Ghost()->Place();
    ASSERT_TRUE(Until([&] { return Tiles() == 1; }));
    EXPECT_TRUE(TileAt({4.0f, 0.0f, -2.0f}));
    // One unit further along X, from 4 to 5, ready for the next press.
    EXPECT_EQ(Ghost()->transform().Position(), glm::vec3(5.0f, 0.0f, -2.0f));
    EXPECT_FALSE(Working());
    Ghost()->Place();  // the next tile of the row
    ASSERT_TRUE(Until([&] { return Tiles() == 2; }));
    EXPECT_TRUE(TileAt({5.0f, 0.0f, -2.0f}));
}

TEST_F(TillingTest, ATurnedGhostStillStepsAlongWorldXAndTurnsComeRoundToZero) {
    TapWorld({2.0f, 0.0f, 2.0f});
    TakeHoe();
    // Each call turns by 15 degrees: 23 x 15 = 345, and the 24th would make 360 but wraps to 0.
    for (int i = 0; i < 23; ++i) Ghost()->Move(0);
    EXPECT_EQ(Ghost()->DonmeDerecesi, 345);
    Ghost()->Move(0);
    EXPECT_EQ(Ghost()->DonmeDerecesi, 0);
    // A 25th turn leaves the ghost at an angle, without which the step below could not tell world
    // X from the ghost's own axis.
    Ghost()->Move(0);
    Seconds(0.5f);
    Ghost()->Place();
    ASSERT_TRUE(Until([&] { return Tiles() == 1; }));
    // From x = 2 to x = 3 with z unchanged. A step along an axis turned by 15 degrees would end
    // near x = 2.97, with z off by about 0.26.
    EXPECT_NEAR(Ghost()->transform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(Ghost()->transform().Position().z, 2.0f, 1e-4f);
}

enum class Interruption { Nudge, TapElsewhere, HoeAway, Stick };

struct CancelCase {
    const char* name;
    Interruption what;
};

class TillingCancelTest : public TillingTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TillingCancelTest, TillingStopsWithNoTile) {
    TapWorld({3.0f, 0.0f, 0.0f});
    TakeHoe();
    Ghost()->Place();
    // Without this wait the interruption could fall in the walk and the case would no longer test
    // a running timer.
    ASSERT_TRUE(Until([&] { return Working(); }));
    Seconds(0.5f);
    switch (GetParam().what) {
        case Interruption::Nudge:
            Ghost()->Move(3);
            break;
        case Interruption::TapElsewhere:
            TapWorld({-3.0f, 0.0f, 2.0f});
            break;
        case Interruption::HoeAway:
            Buttons().HoePickle();
            break;
        case Interruption::Stick:
            engine.input.SetVirtualStick({0.0f, 1.0f});
            break;
    }
    Frames(3);
    // Centres the stick for every case; this matters only for Stick, where the farmer would
    // otherwise keep walking.
    engine.input.SetVirtualStick({0.0f, 0.0f});
    // Time for a timer that was not really cancelled to finish and leave its tile.
    Seconds(6.0f);
    EXPECT_EQ(Tiles(), 0u);
    EXPECT_FALSE(Working());
    if (GetParam().what == Interruption::HoeAway) {
        EXPECT_EQ(Ghost(), nullptr) << "the ghost goes with the hoe";
        EXPECT_FALSE(TilledLandKoy::TilledLandMod);
    } else {
        ASSERT_NE(Ghost(), nullptr);
        // The flag must be cleared along with the work, or the surviving ghost would still count
        // as tilling.
        EXPECT_FALSE(Ghost()->koyuyoring);
    }
}

INSTANTIATE_TEST_SUITE_P(Interruptions, TillingCancelTest,
                         ::testing::Values(CancelCase{"Nudge", Interruption::Nudge},
                                           CancelCase{"TapElsewhere", Interruption::TapElsewhere},
                                           CancelCase{"HoeAway", Interruption::HoeAway},
                                           CancelCase{"Stick", Interruption::Stick}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TillingTest, OnePressTillsOneTileAtMostWhateverIsPressedMeanwhile) {
    TapWorld({6.0f, 0.0f, 5.0f});  // a walk of a second or two
    TakeHoe();
    Ghost()->Place();
    // Short enough that the farmer is still walking, so the second press meets the approach and
    // not the work.
    Seconds(0.3f);
    Ghost()->Place();  // again while the farmer is on his way
    ASSERT_TRUE(Until([&] { return Working(); }));
    Ghost()->Place();  // and while he works: refused
    // A refused press must leave the running work alone, not cancel it.
    EXPECT_TRUE(Ghost()->koyuyoring);
    ASSERT_TRUE(Until([&] { return Tiles() == 1; }));
    // The ghost has stepped on to free ground by now, so a press wrongly kept in a queue would
    // show up as a second tile.
    Seconds(8.0f);
    EXPECT_EQ(Tiles(), 1u);
}

TEST_F(TillingTest, ARedGhostRefusesAndAFreshGhostStartsFree) {
    TapWorld({3.0f, 0.0f, 0.0f});
    TakeHoe();
    Ghost()->Place();
    ASSERT_TRUE(Until([&] { return Tiles() == 1; }));
    Ghost()->Move(2);  // back onto the tile just made
    Seconds(0.5f);
    // The flag is static, shared by all ghosts and not reset by the death of one, which is why the
    // end of this test checks it again with a new ghost.
    EXPECT_FALSE(TilledCanPlaceable::canPlace);
    Ghost()->Place();
    Seconds(6.0f);
    EXPECT_EQ(Tiles(), 1u);
    // The hoe put away and taken again over free ground: the new ghost may till.
    TapWorld({-4.0f, 0.0f, -3.0f});
    // Puts the hoe away and the old ghost with it; TakeHoe then presses the same button to get a
    // new one.
    Buttons().HoePickle();
    Frames(2);
    TakeHoe();
    Seconds(0.2f);
    EXPECT_TRUE(TilledCanPlaceable::canPlace);
}

}  // namespace
}  // namespace ff
