// Bringing crops and fruit in, and felling trees: the rewards, what a second
// start does, and what cancels.
#include <gtest/gtest.h>

#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "economy/ItemHolder.h"
#include "economy/XP.h"
#include "farming/Chop.h"
#include "farming/CropScript.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/Harvest.h"
#include "farming/WildTree.h"
#include "tests/fields/FieldTestKit.h"

namespace ff {
namespace {

// Drives the Harvest and Chop singletons against crops and trees the fixture puts into the world.
// A test keeps a handle to its object, takes out the tool with a toolbar button, selects the
// object by a tap or by writing Selection directly, and starts the work. Frames then run until the
// handle dies or enough time has passed to show that it does not. Results are read from the
// backpack count, the orb count and WorldRegistry. The tool buttons are toggles, so a second press
// puts the tool away again.
constexpr int kPotatoCrop = 0, kPotato = 10;

class HarvestChopTest : public test::FieldTest {
   protected:
    // A crop of that code made again as a save would, with `left` seconds to go (0: ripe).
    engine::GameObject& Crop(int code, glm::vec3 at, int left) {
        // The crop code doubles as the index into the templates, so it must be within their range.
        // A glm quaternion takes w first, so (1, 0, 0, 0) means no rotation.
        engine::GameObject& crop = engine.world.Instantiate(CropTemplates()[static_cast<std::size_t>(code)],
                                                            at, glm::quat(1, 0, 0, 0));
        crop.GetComponent<CropScript>()->Restore(CropData{code, RecordPosition(at), {0, 0, 0, 1}, 0, left});
        return crop;
    }
    engine::GameObject& Tree(glm::vec3 at) {
        return engine.world.Instantiate(WildTreeTemplate(0, "tree_oak"), at, glm::quat(1, 0, 0, 0));
    }
    // Skips the touch and its raycast, so a test that uses this depends only on what happens after
    // the selection.
    void Select(engine::GameObject& object) { Selection::SelectedObject = object.Handle(); }
};

TEST_F(HarvestChopTest, ARipeCropPaysItsCodePlusTwoInExperienceAndOneUnitOfProduce) {
    const int code = 3;
    engine::GameObject& crop = Crop(code, {3.0f, 0.0f, 1.0f}, 0);
    // The harvest destroys the crop, so the reference goes stale; only the handle may be asked
    // afterwards whether it still lives.
    engine::ObjectHandle handle = crop.Handle();
    Frames(2);
    Buttons().OrakPickle();
    Frames(1);
    TapWorld(crop.transform().Position() + glm::vec3(0.0f, 0.3f, 0.0f));
    ASSERT_TRUE(Harvest::instance->isHarvesting) << "a tap on a ripe crop with the sickle out harvests it";
    // Fetched while the crop still exists, because the count is checked after it is gone.
    const Item* produce = crop.GetComponent<ItemHolder>()->item;
    ASSERT_TRUE(Until([&] { return !handle.Alive(); }));
    EXPECT_FALSE(Harvest::instance->isHarvesting);
    EXPECT_EQ(CountOf(produce->ItemKodu), 1);
    // Code 3 pays 3 + 2 = 5 points, hence five orbs.
    EXPECT_EQ(XP::instance->xpParticles->Count(), code + 2) << "one orb worth 1 per point, from the farmer";
    EXPECT_TRUE(WorldRegistry::crops.empty());
}

TEST_F(HarvestChopTest, ASecondStartWhileHarvestingIsIgnored) {
    engine::GameObject& first = Crop(kPotatoCrop, {3.0f, 0.0f, 1.0f}, 0);
    engine::GameObject& second = Crop(kPotatoCrop, {-3.0f, 0.0f, 1.0f}, 0);
    engine::ObjectHandle a = first.Handle(), b = second.Handle();
    Frames(2);
    Buttons().OrakPickle();
    Select(first);
    Harvest::instance->HarvestSelected();
    Frames(1);
    // The first crop is still the selected one, so this repeats the same order; it must neither
    // restart the work nor pay twice.
    Harvest::instance->HarvestSelected();  // a held finger calls again and again
    ASSERT_TRUE(Until([&] { return !a.Alive(); }));
    // Leaves time for a wrongly queued second harvest to show up as another potato or a missing
    // second crop.
    Seconds(3.0f);
    EXPECT_TRUE(b.Alive());
    EXPECT_EQ(CountOf(kPotato), 1);
}

TEST_F(HarvestChopTest, PuttingTheSickleAwayCancelsAndTheCropStays) {
    engine::GameObject& crop = Crop(kPotatoCrop, {3.0f, 0.0f, 1.0f}, 0);
    engine::ObjectHandle handle = crop.Handle();
    Frames(2);
    Buttons().OrakPickle();
    Select(crop);
    Harvest::instance->HarvestSelected();
    // The bar shows once the work itself has begun, so the cancel below lands in the timer and not
    // in the walk.
    ASSERT_TRUE(Until([&] { return PlayerController::ProgressBar.Get()->ActiveSelf(); }));
    Buttons().OrakPickle();
    Seconds(4.0f);
    EXPECT_TRUE(handle.Alive());
    EXPECT_FALSE(Harvest::instance->isHarvesting);
    EXPECT_EQ(CountOf(kPotato), 0);
}

TEST_F(HarvestChopTest, ATreeFallsOnceAfterChoppingTimeHoweverOftenTheChopIsStarted) {
    engine::GameObject& tree = Tree({4.0f, 0.0f, 3.0f});
    engine::ObjectHandle handle = tree.Handle();
    Frames(2);
    ASSERT_EQ(WorldRegistry::wildTrees.size(), 1u);
    Buttons().AxePickle();
    Select(tree);
    // A held finger: a start on every frame, through the walk and the chopping.
    float chopped = 0.0f;
    // Latches on the first frame that shows the bar, so the walk is left out of the measured time.
    bool working = false;
    // The cap of 720 frames ends the loop if each new start reset the timer and the tree never
    // fell.
    for (int frame = 0; frame < 60 * 12 && handle.Alive(); ++frame) {
        Chop::instance->StartChopping();
        Frames(1);
        working = working || PlayerController::ProgressBar.Get()->ActiveSelf();
        if (working) chopped += fftest::kFrame;
    }
    EXPECT_FALSE(handle.Alive());
    EXPECT_NEAR(chopped, static_cast<float>(Chop::instance->choppingTime), 0.1f);
    EXPECT_TRUE(WorldRegistry::wildTrees.empty());
    Frames(2);
    // Checks the world itself as well as the registry, so no tree object by that name lingers.
    EXPECT_EQ(engine.world.Find("WildTree"), nullptr);
}

TEST_F(HarvestChopTest, TheAxeAwayOrATapElsewhereLeavesTheTreeStanding) {
    engine::GameObject& tree = Tree({4.0f, 0.0f, 3.0f});
    engine::ObjectHandle handle = tree.Handle();
    Frames(2);
    Select(tree);
    Chop::instance->StartChopping();  // no axe in hand
    Seconds(7.0f);
    EXPECT_TRUE(handle.Alive());
    EXPECT_FALSE(Chop::instance->Chopping().Alive());

    // The tree selected above is still the target; only the missing tool has changed.
    Buttons().AxePickle();
    Chop::instance->StartChopping();
    ASSERT_TRUE(Until([&] { return PlayerController::ProgressBar.Get()->ActiveSelf(); }));
    // Bare ground well away from the tree, tapped once the chopping has visibly begun.
    TapWorld({-2.0f, 0.0f, -1.0f});
    Seconds(7.0f);
    EXPECT_TRUE(handle.Alive());
}

}  // namespace
}  // namespace ff
