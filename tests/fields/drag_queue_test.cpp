// A finger dragged over the field queues work: the sickle brings in every ripe
// crop it passes, the hoe lays a row of ghosts that one Place tills in turn,
// and a seed in hand plants every free tile. What drops out of a queue on its
// way (a crop eaten or no longer ripe, a full backpack, the seeds gone), and
// the moves that cancel it, as they cancel the single action.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/Toast.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "farming/CropScript.h"
#include "farming/FieldTemplates.h"
#include "farming/Harvest.h"
#include "farming/PlantingRow.h"
#include "farming/TilledCanPlaceable.h"
#include "farming/TilledLandKoy.h"
#include "farming/WildTree.h"
#include "tests/fields/FieldTestKit.h"

namespace ff {
namespace {

// Plays a finger dragged over a small field scene, frame by frame, and checks what the harvest,
// the hoe and the seed row queue from it and what comes of that queue. Each fixture's SetUp runs
// its parent's first, since crops, tiles and tools need the running world, and then puts out one
// row of four cells at x = -2 to 1. A test drags along the row, waits on a condition, and in the
// tabled tests then disturbs the work. Handles kept from the setup tell afterwards which objects
// are left. The cancelling tests let the stick go and run on for some seconds, so that a job which
// was only paused would show itself.
constexpr int kPotatoCrop = 0, kPotatoSeeds = 0, kPotato = 10;
constexpr float kRowZ = 3.0f;

// A point on the test row at z = 3. Whole values of x are neighbouring cells, one metre apart, so
// Cell(-2) to Cell(1) covers four of them.
glm::vec3 Cell(float x) { return {x, 0.0f, kRowZ}; }

// Common ground for the sickle, hoe and seed fixtures. Its last part is public because the tables'
// functions are lambdas outside the class and could not call protected members.
class DragTest : public test::FieldTest {
   protected:
    // A finger down on the ground point `from`, moved to `to` over `seconds`, and up:
    // each step goes where the camera sees the ground then, as it follows the farmer.
    void DragWorld(glm::vec3 from, glm::vec3 to, float seconds) {
        // At least one step, so that even a drag shorter than a frame sends a move before the
        // finger lifts.
        int steps = std::max(1, static_cast<int>(seconds / fftest::kFrame));
        engine.input.QueuePointer(true, ScreenOf(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // At i == steps the mix factor is 1, so the last move lands on `to` itself. With 4
            // steps from x = -2 to 2 the moves go to -1, 0, 1 and 2. The cast keeps i / steps from
            // being a whole-number division, which would give 0 until the last step.
            engine.input.QueuePointerMove(ScreenOf(glm::mix(from, to, static_cast<float>(i) / steps)));
            Frames(1);
        }
        engine.input.QueuePointer(false, ScreenOf(to));
        Frames(1);
    }
    // Drops the depth without looking at it, unlike TapWorld, so it is meant for points in front
    // of the camera. It also needs a main camera to exist.
    glm::vec2 ScreenOf(glm::vec3 world) {
        glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A crop of that code with `left` seconds to go (0: ripe), as a save brings it back.
    engine::ObjectHandle Crop(glm::vec3 at, int left = 0) {
        engine::GameObject& crop = engine.world.Instantiate(
            CropTemplates()[static_cast<std::size_t>(kPotatoCrop)], at, glm::quat(1, 0, 0, 0));
        crop.GetComponent<CropScript>()->Restore(
            CropData{kPotatoCrop, RecordPosition(at), {0, 0, 0, 1}, 0, left});
        // A handle rather than a reference, because the crop may be harvested or eaten during the
        // test and Alive() must still be answerable then.
        return crop.Handle();
    }
    // Lays a tilled tile straight from the template, without the hoe, so the seed tests don't
    // depend on tilling.
    engine::ObjectHandle Tile(glm::vec3 at) {
        return engine.world.Instantiate(TileTemplate(TilledLandSettings{}), at, glm::quat(1, 0, 0, 0))
            .Handle();
    }
    // The progress bar is the sign that a job has really begun. A job that is only queued does not
    // satisfy the tests that wait for this.
    bool Working() const { return PlayerController::ProgressBar.Get()->ActiveSelf(); }
    // Allows 5 cm of difference, far less than the metre between cells, so a neighbouring tile
    // can't match. Handles whose object is gone are passed over.
    bool TileAt(glm::vec3 at) const {
        for (engine::ObjectHandle h : WorldRegistry::tiles)
            if (engine::GameObject* t = h.Get(); t && glm::distance(t->transform().Position(), at) < 0.05f)
                return true;
        return false;
    }

   public:
    // What the tables' happenings do.
    void Stick(glm::vec2 axes) { engine.input.SetVirtualStick(axes); }
    // The point lies at z = 1, two metres off the row, so the tap hits none of its cells.
    void TapElsewhere() { TapWorld({0.0f, 0.0f, 1.0f}); }
    void Eat(engine::ObjectHandle crop) { engine.world.Destroy(*crop.Get()); }
    // Tops the item up to one short of 25 full stacks, counting what is there already. With a
    // stack limit of 10 and 4 held it gives 250 - 1 - 4 = 245, which makes 249. This leaves room
    // for exactly one only if all 25 stacks can go to this item.
    void FillBackpackLeavingRoomForOne(int code) {
        const Item& item = *Content().items.ByCode(code);
        Give(code, 25 * item.StackLimit - 1 - CountOf(code));
    }
};

// ---- the sickle -------------------------------------------------------------------------

class HarvestRowTest : public DragTest {
   public:
    // In row order, so crops[i] stands at x = i - 2. Public for the functions in the MidRow table.
    std::vector<engine::ObjectHandle> crops;

   protected:
    void SetUp() override {
        DragTest::SetUp();
        for (float x = -2.0f; x <= 1.0f; x += 1.0f) crops.push_back(Crop(Cell(x)));
        Frames(2);
        Buttons().OrakPickle();
        Frames(1);
    }
    int Standing() const {
        int n = 0;
        for (engine::ObjectHandle c : crops) n += c.Alive() ? 1 : 0;
        return n;
    }
};

// Four ripe crops and a green one at x = 2 with 60 seconds to go, longer than the wait for the
// harvest. The drag passes all five, but one is being worked and three are queued. Each ripe crop
// brings one potato, hence 4.
TEST_F(HarvestRowTest, ADragOverARowBringsInEveryRipeCropInTurnWalkingFromOneToTheNext) {
    engine::ObjectHandle green = Crop(Cell(2.0f), 60);
    Frames(2);
    DragWorld(Cell(-2.0f), Cell(2.0f), 0.5f);
    EXPECT_EQ(Harvest::instance->Queued().size(), 3u)
        << "the first is under way, three wait, the green one not";
    float furthestEast = FarmerAt().x;
    ASSERT_TRUE(Until([&] {
        // Kept as a running maximum while waiting, so the check does not depend on where he stands
        // once the harvest is over.
        furthestEast = std::max(furthestEast, FarmerAt().x);
        return !Harvest::instance->isHarvesting;
    }));
    EXPECT_EQ(Standing(), 0);
    EXPECT_EQ(CountOf(kPotato), 4);
    EXPECT_TRUE(green.Alive()) << "a crop not ripe is no part of the row";
    EXPECT_GT(furthestEast, 0.0f) << "he walked along the row to the last one";
}

TEST_F(HarvestRowTest, ADragThatStartsOnTheJoystickStaysTheJoysticksAndHarvestsNothing) {
    engine::GameObject* stick = engine.world.Find("Joystick");
    ASSERT_NE(stick, nullptr);
    glm::vec2 from;
    ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*stick, from));
    glm::vec2 to = ScreenOf(Cell(1.0f));
    engine.input.QueuePointer(true, from);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        engine.input.QueuePointerMove(glm::mix(from, to, i / 20.0f));
        Frames(1);
    }
    // Checked while the finger is still down over the field, so a harvest begun by the moves alone
    // would be caught here. The six seconds after the release catch one begun by lifting the
    // finger over the crop at x = 1.
    EXPECT_FALSE(Harvest::instance->isHarvesting);
    EXPECT_TRUE(Harvest::instance->Queued().empty());
    engine.input.QueuePointer(false, to);
    Seconds(6.0f);
    EXPECT_EQ(Standing(), 4);
}

// What happens to the row once the first crop is being worked.
struct MidRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // scene only through the fixture they are given.
    void (*happen)(HarvestRowTest&);
    int harvested;               // potatoes brought in after it happened
    std::vector<bool> standing;  // which of the four crops are left
    bool warned;                 // the backpack's warning came up
    friend void PrintTo(const MidRow& c, std::ostream* os) { *os << c.name; }
};

class HarvestMidRowTest : public HarvestRowTest, public ::testing::WithParamInterface<MidRow> {};

// Drags over all four crops, lets the first one get under way, makes the happening happen and
// waits for the harvest to end by itself or by being cancelled. The longer limit of 40 seconds
// leaves time for the walk along the row.
TEST_P(HarvestMidRowTest, TheRowPassesOverWhatWentStopsWhenFullAndIsCancelledLikeOneHarvest) {
    const MidRow& c = GetParam();
    // Without this a warning left from before could be taken for one of this case.
    Toast::Clear();
    DragWorld(Cell(-2.0f), Cell(1.0f), 0.4f);
    ASSERT_TRUE(Until([&] { return Working(); }));
    c.happen(*this);
    // Counted after the happening, because filling the backpack adds potatoes of its own that are
    // no harvest.
    const int before = CountOf(kPotato);
    ASSERT_TRUE(Until([&] { return !Harvest::instance->isHarvesting; }, 40.0f));
    // The stick stays pushed until the harvest has stopped. Letting go and waiting four seconds
    // would show a row that takes up again.
    Stick({0.0f, 0.0f});
    Seconds(4.0f);
    EXPECT_EQ(CountOf(kPotato) - before, c.harvested);
    // An eaten crop counts as not standing, just like a harvested one; only the potato count tells
    // the two apart.
    for (std::size_t i = 0; i < crops.size(); ++i) EXPECT_EQ(crops[i].Alive(), c.standing[i]) << "crop " << i;
    EXPECT_TRUE(Harvest::instance->Queued().empty());
    const std::string* toast = Toast::Current();
    EXPECT_EQ(toast != nullptr && *toast == "Inventory is full!", c.warned);
}

INSTANTIATE_TEST_SUITE_P(
    Happenings, HarvestMidRowTest,
    ::testing::Values(MidRow{"ACropAheadIsEaten",
                             [](HarvestRowTest& fixture) { fixture.Eat(fixture.crops[2]); },
                             3,
                             {false, false, false, false},
                             false},
                      MidRow{"ACropAheadIsNoLongerRipe",
                             [](HarvestRowTest& fixture) {
                                 // Sets the crop back without removing it, so it is passed over
                                 // yet still standing: three potatoes, and crops[2] left.
                                 fixture.crops[2].Get()->GetComponent<CropScript>()->currentStage = 2;
                             },
                             3,
                             {false, false, true, false},
                             false},
                      MidRow{"TheCropBeingWorkedIsEaten",
                             [](HarvestRowTest& fixture) { fixture.Eat(fixture.crops[0]); },
                             3,
                             {false, false, false, false},
                             false},
                      // Room for the first potato only: the rest stay in the field.
                      MidRow{"TheBackpackFills",
                             [](HarvestRowTest& fixture) { fixture.FillBackpackLeavingRoomForOne(kPotato); },
                             1,
                             {false, true, true, true},
                             true},
                      MidRow{"TheStickMoves",
                             [](HarvestRowTest& fixture) {
                                 fixture.Stick({1.0f, 0.0f});
                             },
                             0,
                             {true, true, true, true},
                             false},
                      MidRow{"ATapElsewhere",
                             [](HarvestRowTest& fixture) { fixture.TapElsewhere(); },
                             0,
                             {true, true, true, true},
                             false}),
    [](const ::testing::TestParamInfo<MidRow>& p) { return std::string(p.param.name); });

// ---- the hoe ----------------------------------------------------------------------------

class HoeRowTest : public DragTest {
   public:
    TilledLandKoy& Hoe() { return *TilledLandKoy::Instance; }
    // Looked up through the handle at each call. The hoe must be out, or there is no ghost to
    // reach.
    TilledCanPlaceable& Ghost() { return *Hoe().gecici.Get()->GetComponent<TilledCanPlaceable>(); }

   protected:
    // The tap puts the ghost on the cell at x = -2, where the drags of these tests begin.
    void SetUp() override {
        DragTest::SetUp();
        Buttons().HoePickle();
        Frames(2);
        TapWorld(Cell(-2.0f));
        Frames(1);
    }
    std::vector<float> RowXs() {
        std::vector<float> xs;
        for (engine::ObjectHandle h : Hoe().Row()) xs.push_back(h.Get()->transform().Position().x);
        return xs;
    }
};

// The row holds x = -1, 0, 1 and 2, with a tree on 0. Waiting for the tile at 2 is enough, since
// it is the last in turn: by then the others must be there and the tree's cell passed over. The
// ghost ends at 2 + 1 = 3.
TEST_F(HoeRowTest, ADragLaysARowAndOnePlaceTillsItInTurnPassingOverABlockedCell) {
    engine::GameObject& stone =
        engine.world.Instantiate(WildTreeTemplate(0, "tree_oak"), Cell(0.0f), glm::quat(1, 0, 0, 0));
    Frames(2);
    DragWorld(Cell(-2.0f), Cell(2.0f), 0.1f);  // quicker than a cell a frame: no gaps even so
    Frames(3);
    EXPECT_EQ(RowXs(), (std::vector<float>{-1.0f, 0.0f, 1.0f, 2.0f})) << "the ghost's own cell is not in it";
    EXPECT_EQ(Ghost().transform().Position(), Cell(-2.0f)) << "the drag moved no ghost";
    // Index 1 is the cell at x = 0, the second one after the ghost's own.
    EXPECT_FALSE(Hoe().Row()[1].Get()->GetComponent<RowGhost>()->Free()) << "the tree blocks its cell";
    Ghost().Place();
    ASSERT_TRUE(Until([&] { return TileAt(Cell(2.0f)); }, 60.0f));
    Frames(2);
    for (float x : {-2.0f, -1.0f, 1.0f, 2.0f}) EXPECT_TRUE(TileAt(Cell(x))) << x;
    EXPECT_FALSE(TileAt(Cell(0.0f)));
    EXPECT_EQ(Ghost().transform().Position(), Cell(3.0f)) << "after the last, one step along +X as ever";
    engine.world.Destroy(stone);
}

struct HoeCancel {
    const char* name;
    void (*cancel)(HoeRowTest&);
    friend void PrintTo(const HoeCancel& c, std::ostream* os) { *os << c.name; }
};

class HoeCancelTest : public HoeRowTest, public ::testing::WithParamInterface<HoeCancel> {};

// The ghost's cell and three queued ones. The cancel comes once tilling has begun, and not even
// that first tile may appear, though 20 seconds are given for it.
TEST_P(HoeCancelTest, WhatCancelsOneTillingDropsTheRow) {
    DragWorld(Cell(-2.0f), Cell(1.0f), 0.3f);
    Frames(2);
    ASSERT_EQ(Hoe().Row().size(), 3u);
    Ghost().Place();
    ASSERT_TRUE(Until([&] { return Ghost().koyuyoring; }));
    GetParam().cancel(*this);
    Seconds(1.0f);
    Stick({0.0f, 0.0f});
    Seconds(20.0f);
    EXPECT_TRUE(Hoe().Row().empty());
    EXPECT_TRUE(WorldRegistry::tiles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HoeCancelTest,
    ::testing::Values(HoeCancel{"TheStick",
                                [](HoeRowTest& fixture) {
                                    fixture.Stick({0.0f, 1.0f});
                                }},
                      HoeCancel{"ATapElsewhere", [](HoeRowTest& fixture) { fixture.TapElsewhere(); }},
                      HoeCancel{"ANudge", [](HoeRowTest& fixture) { fixture.Ghost().Move(3); }}),
    [](const ::testing::TestParamInfo<HoeCancel>& p) { return std::string(p.param.name); });

// ---- seeds ------------------------------------------------------------------------------

class SeedRowTest : public DragTest {
   protected:
    std::vector<engine::ObjectHandle> tiles;

    void SetUp() override {
        DragTest::SetUp();
        for (float x = -2.0f; x <= 1.0f; x += 1.0f) tiles.push_back(Tile(Cell(x)));
        Frames(2);
    }
    // Selects by index 0, not by item code, so it counts on the seeds being the first thing in the
    // backpack.
    void HoldSeeds(int count) {
        Give(kPotatoSeeds, count);
        Backpack().itemSec(0);
    }
    bool Planted(std::size_t i) { return tiles[i].Get()->GetComponent<PlantSeed>()->HasCrop(); }
};

TEST_F(SeedRowTest, ASeedDragPlantsEachFreeTileInTurnWhileSeedsLast) {
    // The second tile has a crop already; two seeds for the three free ones.
    HoldSeeds(3);
    tiles[1].Get()->GetComponent<PlantSeed>()->Plant();
    ASSERT_TRUE(Until([&] { return Planted(1); }));
    ASSERT_EQ(CountOf(kPotatoSeeds), 2);
    DragWorld(Cell(-2.0f), Cell(1.0f), 0.4f);
    // Both are asked, because the queue can be empty while the last seed is still being planted.
    ASSERT_TRUE(
        Until([&] { return !PlantingRow::instance->Planting() && PlantingRow::instance->Queued().empty(); }));
    Seconds(2.0f);
    EXPECT_TRUE(Planted(0));
    EXPECT_TRUE(Planted(2));
    EXPECT_FALSE(Planted(3)) << "the seeds ran out";
    EXPECT_EQ(CountOf(kPotatoSeeds), 0);
    // One crop planted by hand and two by the drag.
    EXPECT_EQ(WorldRegistry::crops.size(), 3u) << "one crop a tile";
}

struct SeedCancel {
    const char* name;
    void (*cancel)(SeedRowTest&);
    bool firstPlanted;  // a tap elsewhere leaves the planting under way alone, as it does a single one
    friend void PrintTo(const SeedCancel& c, std::ostream* os) { *os << c.name; }
};

class SeedCancelTest : public SeedRowTest, public ::testing::WithParamInterface<SeedCancel> {};

// Four seeds for four tiles, so a tile left empty can't be put down to the seeds running out. Tile
// 0 is under way when the cancel comes and has its own expectation; the later ones must stay empty
// in either case.
TEST_P(SeedCancelTest, TheStickOrATapElsewhereDropsTheRestOfTheRow) {
    HoldSeeds(4);
    DragWorld(Cell(-2.0f), Cell(1.0f), 0.4f);
    ASSERT_TRUE(Until([&] { return Working(); }));
    GetParam().cancel(*this);
    Seconds(1.0f);
    Stick({0.0f, 0.0f});
    Seconds(10.0f);
    EXPECT_EQ(Planted(0), GetParam().firstPlanted);
    for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_FALSE(Planted(i)) << i;
    EXPECT_TRUE(PlantingRow::instance->Queued().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SeedCancelTest,
    ::testing::Values(SeedCancel{"TheStick",
                                 [](SeedRowTest& fixture) {
                                     fixture.Stick({0.0f, 1.0f});
                                 },
                                 false},
                      SeedCancel{"ATapElsewhere", [](SeedRowTest& fixture) { fixture.TapElsewhere(); },
                                 true}),
    [](const ::testing::TestParamInfo<SeedCancel>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff
