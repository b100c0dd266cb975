// Planting on a tile and taking it away: the walk and the timer, the seed
// read again at the end, one crop per tile, and what cancels.
#include <gtest/gtest.h>

#include "common/WorldRegistry.h"
#include "farming/CropScript.h"
#include "tests/fields/FieldTestKit.h"

namespace ff {
namespace {

// Exercises PlantSeed on a single tile that SetUp puts into the world. A test fills the backpack,
// picks a slot and calls Plant, which sends the farmer over, runs a timer under the progress bar
// and only then makes the crop and takes the seed. Waiting for the bar separates the walk from the
// timer, so a test can choose which of the two it disturbs. Results are read from the tile's crop
// handle, the backpack counts and WorldRegistry.
constexpr int kPotatoSeeds = 0, kTomatoSeeds = 1, kPotato = 10;

class PlantingTest : public test::FieldTest {
   protected:
    // A plain pointer into an object the world owns; it must not be used once the tile has been
    // destroyed.
    PlantSeed* tile = nullptr;

    void SetUp() override {
        // The base comes first, since the tile below needs its engine and world.
        FieldTest::SetUp();
        TilledLandSettings settings;
        engine::GameObject& made =
            engine.world.Instantiate(TileTemplate(settings), {3.0f, 0.0f, 1.0f}, glm::quat(1, 0, 0, 0));
        tile = made.GetComponent<PlantSeed>();
        Frames(2);
    }
    // Takes a slot number, not an item code; slots fill in the order of the Give calls.
    void Select(int slot) { Backpack().itemSec(slot); }
    engine::GameObject* CropOnTile() { return tile->Crop().Get(); }
    // Opens the tile's panel by hand and runs a frame so the button's state can catch up before it
    // is read. The panel stays open, and each call moves the game on by one frame.
    bool PlantOffered() {
        engine::GameObject* panel = tile->gameObject().FindChild("Panel");
        panel->SetActive(true);
        Frames(1);
        return tile->plantButton.Get()->ActiveSelf();
    }
};

TEST_F(PlantingTest, TheSelectedSeedGrowsOnTheTileAndLeavesTheBackpack) {
    Give(kPotatoSeeds, 2);
    Select(0);
    tile->Plant();
    ASSERT_TRUE(Until([&] { return CropOnTile() != nullptr; }));
    EXPECT_EQ(CountOf(kPotatoSeeds), 1);
    const CropScript* crop = CropOnTile()->GetComponent<CropScript>();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(CropOnTile()->transform().Parent(), &tile->transform()) << "it goes with the tile";
    EXPECT_EQ(WorldRegistry::crops.size(), 1u);
    // The farmer started elsewhere, so standing this close shows that he walked to the tile before
    // planting.
    EXPECT_LE(glm::distance(FarmerAt(), tile->transform().Position()), 0.6f);
}

TEST_F(PlantingTest, ATileCarriesOneCropAtMost) {
    Give(kPotatoSeeds, 5);
    Select(0);
    EXPECT_TRUE(PlantOffered());
    tile->Plant();
    Frames(2);
    EXPECT_FALSE(PlantOffered()) << "not while the farmer is on his way";
    tile->Plant();  // a second press meanwhile
    ASSERT_TRUE(Until([&] { return CropOnTile() != nullptr; }));
    Seconds(2.0f);
    EXPECT_FALSE(PlantOffered()) << "not while a crop grows here";
    tile->Plant();
    Seconds(3.0f);
    EXPECT_EQ(WorldRegistry::crops.size(), 1u);
    // Three presses in all, yet one seed spent: 5 - 1 = 4.
    EXPECT_EQ(CountOf(kPotatoSeeds), 4);
}

TEST_F(PlantingTest, TheSeedIsReadAgainWhenThePlantingEnds) {
    Give(kPotatoSeeds, 3);  // slot 0
    Give(kTomatoSeeds, 3);  // slot 1
    Give(kPotato, 1);       // slot 2: no seed
    Select(0);
    tile->Plant();
    // With the bar up the planting has started on potato seeds, so the change of slot below falls
    // between start and end.
    ASSERT_TRUE(Until([&] { return PlayerController::ProgressBar.Get()->ActiveSelf(); }));
    Select(1);
    ASSERT_TRUE(Until([&] { return CropOnTile() != nullptr; }));
    // Tomato seeds drop from 3 to 2 while potato seeds stay at 3: the slot selected at the end
    // decides both the crop and the seed that is paid.
    EXPECT_EQ(CountOf(kTomatoSeeds), 2);
    EXPECT_EQ(CountOf(kPotatoSeeds), 3);
    EXPECT_NE(CropOnTile()->Name().find("tomato"), std::string::npos) << CropOnTile()->Name();

    // A slot that no longer holds a seed when the timer ends plants nothing.
    engine::Engine::Get().world.Destroy(*CropOnTile());
    // Lets the removal go through, so the tile is empty and takes a new planting.
    Frames(2);
    Select(0);
    tile->Plant();
    ASSERT_TRUE(Until([&] { return PlayerController::ProgressBar.Get()->ActiveSelf(); }));
    Select(2);
    Seconds(2.0f);
    EXPECT_EQ(CropOnTile(), nullptr);
    EXPECT_EQ(CountOf(kPotato), 1);
    EXPECT_EQ(CountOf(kPotatoSeeds), 3);
}

TEST_F(PlantingTest, WithoutASeedSelectedTheBackpackOpens) {
    Give(kPotato, 1);
    // The slot is filled, but with produce, so having any item selected is not enough to plant.
    Select(0);
    tile->Plant();
    Frames(2);
    EXPECT_TRUE(Backpack().EnvanterEkrani.Get()->ActiveSelf());
    EXPECT_EQ(CropOnTile(), nullptr);
}

TEST_F(PlantingTest, TheStickDuringTheTimerPlantsNothingAndSpendsNothing) {
    Give(kPotatoSeeds, 1);
    Select(0);
    tile->Plant();
    ASSERT_TRUE(Until([&] { return PlayerController::ProgressBar.Get()->ActiveSelf(); }));
    engine.input.SetVirtualStick({1.0f, 0.0f});
    Frames(3);
    // Released before the wait, to show that letting go of the stick does not resume the planting.
    engine.input.SetVirtualStick({0.0f, 0.0f});
    Seconds(2.0f);
    EXPECT_EQ(CropOnTile(), nullptr);
    EXPECT_EQ(CountOf(kPotatoSeeds), 1);
}

TEST_F(PlantingTest, RemovingATileTakesItsCropWithIt) {
    Give(kPotatoSeeds, 1);
    Select(0);
    tile->Plant();
    ASSERT_TRUE(Until([&] { return CropOnTile() != nullptr; }));
    tile->Destroy();
    // Waits on the registry and not on the tile pointer, which is stale once the tile is gone.
    ASSERT_TRUE(Until([&] { return WorldRegistry::tiles.empty(); }));
    Frames(2);
    EXPECT_TRUE(WorldRegistry::crops.empty());
}

}  // namespace
}  // namespace ff
