// Which harvest is quest progress: in the tutorial a crop counts only while
// quest 2 (the tomatoes) runs and fruit only while quest 4 (the orange) runs.
#include <gtest/gtest.h>

#include "common/Selection.h"
#include "common/records/RecordTransform.h"
#include "farming/CropScript.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/Harvest.h"
#include "tests/tutorial/TutorialTestKit.h"

namespace ff::test {
namespace {

// Harvests one ripe plant per case and checks whether the tutorial's progress count moves. Each
// case brings the controller to its quest, grows a crop or a tree through Ripe, and cuts it with
// the sickle through the same Harvest instance the scene uses. The two constants have the same
// value but index different template lists.
constexpr int kTomatoCrop = 1, kOrangeTree = 1;

struct HarvestCase {
    const char* name;
    int quest;
    bool fruit;  // a fruit tree, else a crop
    // The four cases pair both kinds of plant with both quests, so each quest is seen to take one
    // kind and refuse the other.
    bool counts;
};

class HarvestQuestTest : public TutorialTest, public ::testing::WithParamInterface<HarvestCase> {
   protected:
    engine::GameObject& Ripe(bool fruit, glm::vec3 at) {
        if (fruit) {
            engine::GameObject& tree =
                engine.world.Instantiate(FruitTemplates()[kOrangeTree], at, {1, 0, 0, 0});
            // Restoring a record with the growth at kSteps skips the waiting. Both rotations are
            // the identity: Instantiate takes w first, the record holds it last.
            tree.GetComponent<FruitScript>()->Restore(
                FruitData{RecordPosition(at), {0, 0, 0, 1}, kOrangeTree, FruitScript::kSteps, 0});
            return tree;
        }
        engine::GameObject& crop = engine.world.Instantiate(CropTemplates()[kTomatoCrop], at, {1, 0, 0, 0});
        crop.GetComponent<CropScript>()->Restore(
            CropData{kTomatoCrop, RecordPosition(at), {0, 0, 0, 1}, 0, 0});
        return crop;
    }
};

TEST_P(HarvestQuestTest, AHarvestCountsOnlyInItsOwnQuest) {
    const HarvestCase& c = GetParam();
    // Moves the quest number on without conversations or work, from 0 to 2 or 4.
    for (int q = 0; q < c.quest; ++q) tutorial->GorevSayisiArtir();
    engine::GameObject& ripe = Ripe(c.fruit, {2.0f, 0.0f, 2.0f});
    Frames(2);
    ButtonController::instance->OrakPickle();
    Selection::SelectedObject = ripe.Handle();
    Harvest::instance->HarvestSelected();
    ASSERT_TRUE(Harvest::instance->isHarvesting);
    // Cleared once the harvest is under way, so only its completion can raise the count.
    tutorial->GorevProgressi = 0.0f;
    Seconds(6.0f);
    // Without this a harvest still running would pass for one that does not count.
    ASSERT_FALSE(Harvest::instance->isHarvesting);
    EXPECT_EQ(tutorial->GorevProgressi, c.counts ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Quests, HarvestQuestTest,
                         ::testing::Values(HarvestCase{"TomatoInQuest2", 2, false, true},
                                           HarvestCase{"FruitInQuest2", 2, true, false},
                                           HarvestCase{"FruitInQuest4", 4, true, true},
                                           HarvestCase{"TomatoInQuest4", 4, false, false}),
                         [](const ::testing::TestParamInfo<HarvestCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ff::test
