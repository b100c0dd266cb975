// The fields across a restart: a new farm's first day, tiles and wild trees
// saved as the farm's own kinds, crops finding their tiles again, and what the
// player removed staying removed.
#include <gtest/gtest.h>

#include "common/WorldRegistry.h"
#include "farming/Chop.h"
#include "farming/PlantSeed.h"
#include "scenes/GameContent.h"
#include "tests/flow/FlowTestKit.h"

namespace ff {
namespace {

class FieldSaveTest : public test::FlowTest {
   protected:
    void StartFarm() {
        NewRun();
        Start(kFarmScene);
        Frames(5);
    }
    int CropsOnTiles() const {
        int n = 0;
        for (engine::ObjectHandle h : WorldRegistry::tiles)
            if (engine::GameObject* t = h.Get())
                if (t->GetComponent<PlantSeed>()->HasCrop()) ++n;
        return n;
    }
};

TEST_F(FieldSaveTest, ANewFarmStartsWithItsFirstDayOnceAndKeepsWhatThePlayerChanged) {
    StartFarm();
    const FirstDayContent& day = Content().farmWork.firstDay;
    ASSERT_EQ(WorldRegistry::tiles.size(), day.tiles.size());
    EXPECT_EQ(WorldRegistry::wildTrees.size(), day.trees.size());
    EXPECT_EQ(CropsOnTiles(), static_cast<int>(day.crops.size()));
    EXPECT_EQ(WorldRegistry::crops.size(), day.crops.size());

    // The player takes a tile (with its crop) away and fells a tree.
    engine::GameObject* tile = nullptr;
    for (engine::ObjectHandle h : WorldRegistry::tiles)
        if (engine::GameObject* t = h.Get(); t && t->GetComponent<PlantSeed>()->HasCrop()) tile = t;
    ASSERT_NE(tile, nullptr);
    engine->world.Destroy(*tile);
    FellTree(*WorldRegistry::wildTrees.front().Get());
    Frames(2);
    Send(engine::AppEvent::Pause);
    EXPECT_TRUE(engine::FileExists(Path("Tiles.tilecount1")));
    EXPECT_TRUE(engine::FileExists(Path("Trees.treecount1")));

    StartFarm();
    EXPECT_EQ(WorldRegistry::tiles.size(), day.tiles.size() - 1) << "no second first day";
    EXPECT_EQ(WorldRegistry::wildTrees.size(), day.trees.size() - 1);
    EXPECT_EQ(WorldRegistry::crops.size(), day.crops.size() - 1);
    EXPECT_EQ(CropsOnTiles(), static_cast<int>(day.crops.size()) - 1) << "every crop is back on its tile";
}

TEST_F(FieldSaveTest, AFarmThatSavedNoTilesYetStillSavesAnEmptyFieldAsEmpty) {
    StartFarm();
    for (engine::ObjectHandle h : WorldRegistry::tiles)
        if (engine::GameObject* t = h.Get()) engine->world.Destroy(*t);
    Frames(2);
    ASSERT_TRUE(WorldRegistry::tiles.empty());
    Send(engine::AppEvent::Pause);
    StartFarm();
    EXPECT_TRUE(WorldRegistry::tiles.empty()) << "an empty field is the player's, not a new farm";
    EXPECT_TRUE(WorldRegistry::crops.empty());
}

}  // namespace
}  // namespace ff
