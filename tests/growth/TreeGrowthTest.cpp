// Saplings and fruit trees: a sapling's three stages and its turn into the
// tree it grows into, the tree's fruit cycle and its restart after a harvest,
// both restored with the time away taken off, and their places in the registry.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "GrowthTestKit.h"
#include "farming/Growth.h"

namespace ff::test {
namespace {

// Steps a small world frame by frame to just before and just after each expected change, and
// compares a script's currentStage with the stage its object shows. RunTo counts from the start of
// the test, not from the last call, so each test asks for rising times. The tests follow a new
// sapling into its tree, saves restored with time away, harvests, and the registry lists. A
// sapling makes its tree by itself, so OnlyTree fetches it from the registry, and gives null
// unless exactly one is listed.
FruitScript* OnlyTree() {
    if (WorldRegistry::fruits.size() != 1) return nullptr;
    engine::GameObject* tree = WorldRegistry::fruits[0].Get();
    return tree ? tree->GetComponent<FruitScript>() : nullptr;
}

// What a harvest does to a bearing tree before it starts the next cycle.
void Harvest(FruitScript& tree) {
    ShowStage(tree.State, 0);
    // Devam is called here both on a bearing tree with no timers and on one in mid-cycle, so it
    // has to cope with timers that are still running.
    tree.Devam();
}

// ---- a new sapling ----------------------------------------------------------------------

TEST_F(GrowthTest, ASaplingStepsEveryMinuteAndIsATreeAtItsPlaceAfterThreeWhichBearsFruitAMinuteLater) {
    // Place and turn both differ from the defaults, so a tree made at the origin or unturned would
    // fail below.
    const glm::vec3 at{4.0f, 0.0f, -2.0f};
    const glm::quat turned = glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The two step lengths differ on purpose for the sums: the sapling needs 3 × 60 = 180 s, the
    // tree 2 × 30 = 60 s more.
    SaplingScript& sapling =
        Make<SaplingScript>(Templates({.saplingBetween = 60, .treeBetween = 30}).Saplings()[0], at, turned);
    FirstFrame();
    // The first frame already counts: 180 s less one frame, cut to whole seconds, is 179, shown as
    // 2:59.
    EXPECT_EQ(Shown(sapling.Sure), "00:02:59");
    // Each change is bracketed by a tenth of a second. There is no stage 3: the third step ends in
    // the tree, so 179.9 s still shows stage 2.
    for (auto [seconds, stage] : {std::pair{59.9f, 0}, {60.1f, 1}, {119.9f, 1}, {120.1f, 2}, {179.9f, 2}}) {
        RunTo(seconds);
        EXPECT_EQ(sapling.currentStage, stage) << "at " << seconds << " s";
        EXPECT_EQ(ShownStage(sapling.State), stage) << "at " << seconds << " s";
    }
    EXPECT_TRUE(WorldRegistry::fruits.empty());

    // From here on only the tree is read; the sapling reference must not be used once its object
    // has gone.
    RunTo(180.1f);
    EXPECT_TRUE(WorldRegistry::saplings.empty()) << "the sapling has gone";
    FruitScript* tree = OnlyTree();
    ASSERT_NE(tree, nullptr) << "one tree has come";
    EXPECT_EQ(tree->gameObject().Name(), "FruitTree_plum");
    EXPECT_EQ(tree->transform().Position(), at);
    // The dot product of two unit quaternions is 1 when they are the same rotation, which allows
    // for rounding where comparing the parts would not.
    EXPECT_NEAR(glm::dot(tree->transform().Rotation(), turned), 1.0f, 1e-5f);
    EXPECT_EQ(tree->currentStage, 0);
    // The tree's own clock starts at about 180 s, so 239.9 s is still its second step and 240.2 s
    // is past its 60 s.
    RunTo(180.0f + 59.9f);
    EXPECT_EQ(tree->currentStage, 1);
    RunTo(180.0f + 60.2f);
    EXPECT_EQ(tree->currentStage, 2);
    EXPECT_EQ(ShownStage(tree->State), 2);
}

// ---- restored ----------------------------------------------------------------------------

struct RestoredSapling {
    const char* name;
    int saved;  // seconds left when saved (growTimeBetween 60: 180 in all)
    // Negative when the clock was set back; the cases expect that to count as no time away.
    int away;
    // Checked only when treeAfter is above 0, since otherwise no sapling is left to look at.
    int firstStage;
    float treeAfter;  // 0: at once
    friend void PrintTo(const RestoredSapling& c, std::ostream* os) { *os << c.name; }
};

// GoogleTest builds a new fixture for each case, so every save runs in a world of its own.
class RestoredSaplingTest : public GrowthTest, public ::testing::WithParamInterface<RestoredSapling> {};

// The time left is saved less away, and the first stage is (180 − left) ÷ 60 in whole numbers.
TEST_P(RestoredSaplingTest, ResumesAtTheStageItsTimeLeftImpliesAndBecomesATreeWhenThatTimeIsOver) {
    const RestoredSapling& c = GetParam();
    SaplingScript& sapling = NewSapling({.saplingBetween = 60});
    // Restoring comes before the first frame, so that the sapling starts from the saved time and
    // not from a whole 180 s.
    Restore(sapling, 0, c.saved, c.away);
    FirstFrame();
    if (c.treeAfter > 0.0f) {
        EXPECT_EQ(sapling.currentStage, c.firstStage);
        EXPECT_EQ(ShownStage(sapling.State), c.firstStage);
        RunTo(c.treeAfter - 0.1f);
        EXPECT_EQ(WorldRegistry::saplings.size(), 1u) << "still a sapling just before";
        EXPECT_TRUE(WorldRegistry::fruits.empty());
    }
    // With treeAfter 0 this is the first wait after the opening frame, so the tree must come
    // within a tenth of a second.
    RunTo(c.treeAfter + 0.1f);
    EXPECT_TRUE(WorldRegistry::saplings.empty());
    // Stops the test here if there is no tree, because the next line dereferences it.
    ASSERT_NE(OnlyTree(), nullptr) << "exactly one tree";
    EXPECT_EQ(OnlyTree()->currentStage, 0) << "a new tree";
    // 90 s away must be logged as "90" and −90 as "0". The whole line is compared, so a number
    // inside a longer message does not count.
    const std::string away = std::to_string(std::max(0, c.away));
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& line) {
        return line.text == away;
    })) << "the time away taken off is logged as a plain number";
}

// In the second case 100 − 600 falls below zero and must give a tree at once, not a stage. In the
// third the −90 is dropped: (180 − 100) ÷ 60 is stage 1.
INSTANTIATE_TEST_SUITE_P(Saves, RestoredSaplingTest,
                         ::testing::Values(
                             // 10 s left: (180 − 10) ÷ 60 = stage 2.
                             RestoredSapling{"HundredLeftAndNinetyAway", 100, 90, 2, 10.0f},
                             RestoredSapling{"AwayLongerThanLeft", 100, 600, 0, 0.0f},
                             // 100 s left: stage 1 with 40 s of its step to go, then one more step of 60.
                             RestoredSapling{"ClockSetBack", 100, -90, 1, 100.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RestoredTree {
    const char* name;
    int saved;  // seconds left when saved (growTimeBetween 30: 60 in all)
    int away;
    int firstStage;
    // Also 0 when the next step is the fruit itself, as with exactly one step left.
    float nextStep;  // seconds to its next stage; 0: none before the fruit
    float fruitAfter;
    friend void PrintTo(const RestoredTree& c, std::ostream* os) { *os << c.name; }
};

class RestoredTreeTest : public GrowthTest, public ::testing::WithParamInterface<RestoredTree> {};

// A tree has two steps, so the first stage is (60 − left) ÷ 30 in whole numbers; with nothing left
// that is 2, which is bearing.
TEST_P(RestoredTreeTest, ResumesAtTheStageItsTimeLeftImpliesAndBearsFruitWhenThatTimeIsOver) {
    const RestoredTree& c = GetParam();
    FruitScript& tree = NewTree({.treeBetween = 30});
    Restore(tree, 0, c.saved, c.away);
    FirstFrame();
    EXPECT_EQ(tree.currentStage, c.firstStage);
    EXPECT_EQ(ShownStage(tree.State), c.firstStage);
    if (c.nextStep > 0.0f) {
        RunTo(c.nextStep - 0.1f);
        EXPECT_EQ(tree.currentStage, c.firstStage);
        RunTo(c.nextStep + 0.1f);
        EXPECT_EQ(tree.currentStage, c.firstStage + 1);
    }
    if (c.fruitAfter > 0.0f) {
        RunTo(c.fruitAfter - 0.1f);
        EXPECT_LT(tree.currentStage, 2) << "no fruit just before";
    } else {
        EXPECT_EQ(TimersOf(tree), 0) << "bearing at once, it runs no timer";
        // A bearing tree shows the short "00:00", while a running countdown has three parts, as in
        // "00:00:59".
        EXPECT_EQ(Shown(tree.Sure), "00:00");
        EXPECT_EQ(tree.gosterge, 0);
    }
    RunTo(c.fruitAfter + 0.1f);
    EXPECT_EQ(tree.currentStage, 2);
    EXPECT_EQ(ShownStage(tree.State), 2);
}

// In the last case −5 counts as 0, so 50 s are left: 50 − 30 = 20 s to stage 1, then 30 s more to
// the fruit.
INSTANTIATE_TEST_SUITE_P(Saves, RestoredTreeTest,
                         ::testing::Values(RestoredTree{"NoTimeLeft", 0, 0, 2, 0.0f, 0.0f},
                                           // (60 − 30) ÷ 30 = stage 1, and its whole step to go.
                                           RestoredTree{"ExactlyOneStepLeft", 30, 0, 1, 0.0f, 30.0f},
                                           // 45 left: stage 0 with 15 s of its step to go.
                                           RestoredTree{"FiftyLeftAndFiveAway", 50, 5, 0, 15.0f, 45.0f},
                                           RestoredTree{"ClockSetBack", 50, -5, 0, 20.0f, 50.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the fruit cycle ---------------------------------------------------------------------

TEST_F(GrowthTest, AMatureTreeBearsFruitFromTheStartAndRunsNoTimerUntilItIsFirstHarvested) {
    FruitScript& tree = NewTree({.treeBetween = 30});
    // Set before the first frame is stepped, because the tree's opening stage is settled there.
    tree.mature = true;
    FirstFrame();
    EXPECT_EQ(tree.currentStage, 2);
    EXPECT_EQ(ShownStage(tree.State), 2);
    EXPECT_EQ(TimersOf(tree), 0);
    EXPECT_EQ(tree.gosterge, 0) << "a save keeps no time left";
    ASSERT_TRUE(tree.ProgressSlider);
    EXPECT_EQ(tree.ProgressSlider->Value(), 1.0f) << "its bar is full";
}

TEST_F(GrowthTest, AHarvestedTreeShowsItsNewCycleAtOnceAndBearsFruitAgainAfterTwoSteps) {
    FruitScript& tree = NewTree({.treeBetween = 30});
    tree.mature = true;
    // The harvest falls well after the start, so a new cycle counted from time 0 would fail the
    // checks below.
    RunTo(5.0f);
    Harvest(tree);
    // No frame is stepped after the harvest, so Devam itself must have written the new time.
    EXPECT_EQ(Shown(tree.Sure), "00:00:59") << "the cycle's 60 s less the frame it starts in";
    EXPECT_EQ(tree.currentStage, 0);
    const int harvestedAt = frames;
    // Turns seconds after the harvest into the time from the start that RunTo takes: harvested at
    // 5 s, since(30.1f) runs to about 35.1 s.
    auto since = [&](float seconds) { RunTo(static_cast<float>(harvestedAt) * fftest::kFrame + seconds); };
    since(29.9f);
    EXPECT_EQ(tree.currentStage, 0);
    since(30.1f);
    EXPECT_EQ(tree.currentStage, 1);
    EXPECT_EQ(ShownStage(tree.State), 1);
    since(59.9f);
    EXPECT_EQ(tree.currentStage, 1);
    since(60.1f);
    EXPECT_EQ(tree.currentStage, 2);
    EXPECT_EQ(Shown(tree.Sure), "00:00");
}

TEST_F(GrowthTest, AHarvestMidCycleStopsTheRunningTimersBeforeStartingTheNextCycle) {
    FruitScript& tree = NewTree({.treeBetween = 30});
    // At 45 s the tree is 15 s into its second step, with 15 s to go and both timers running.
    RunTo(45.0f);
    ASSERT_EQ(tree.currentStage, 1);
    Harvest(tree);
    // Timers left over from the old cycle would raise this count above 2.
    EXPECT_EQ(TimersOf(tree), 2) << "one stage timer and one countdown";
    const int harvestedAt = frames;
    // 20 s lies after the old step's end at 15 s and before the new one's at 30 s, so only a
    // leftover timer could have changed the stage.
    RunTo(static_cast<float>(harvestedAt) * fftest::kFrame + 20.0f);
    EXPECT_EQ(tree.currentStage, 0) << "the old cycle's step would have ended 15 s after the harvest";
}

// ---- the world registry ---------------------------------------------------------------

enum class Kind { Sapling, Tree };
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Kind; failures then print the name.
void PrintTo(Kind kind, std::ostream* os) { *os << (kind == Kind::Sapling ? "Sapling" : "FruitTree"); }

class TreeRegistryTest : public GrowthTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(TreeRegistryTest, JoinsItsListOnceHoweverOftenItIsShownAndLeavesWhenDestroyed) {
    const bool sapling = GetParam() == Kind::Sapling;
    // A reference to the registry's own list, not a copy, so the checks below see objects join and
    // leave.
    const std::vector<engine::ObjectHandle>& list = sapling ? WorldRegistry::saplings : WorldRegistry::fruits;
    engine::GameObject& object = sapling ? NewSapling().gameObject() : NewTree().gameObject();
    FirstFrame();
    // A script that joined anew at each showing would now be listed twice.
    object.SetActive(false);
    object.SetActive(true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], object.Handle());
    engine.world.Destroy(object);
    // Leaving is checked after more frames have run, not straight after Destroy.
    RunTo(1.0f);
    EXPECT_TRUE(list.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreeRegistryTest, ::testing::Values(Kind::Sapling, Kind::Tree),
                         [](const auto& p) { return p.param == Kind::Sapling ? "Sapling" : "FruitTree"; });

}  // namespace
}  // namespace ff::test
