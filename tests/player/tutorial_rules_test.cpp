// The rules of the tool buttons that differ in the tutorial: the hoe's
// tilled-land placement and the town button. Each case builds a tiny scene
// under the farm's or the tutorial's build index with the real farmer wiring
// and a town button, and nothing else.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "farming/TilledLandKoy.h"
#include "player/ButtonController.h"
#include "scenes/GameScenes.h"
#include "tests/FrameStepper.h"
#include "tests/player/TinyFarmerScene.h"

namespace ff {
namespace {

// Runs each case twice, with the scene's build index as the test parameter. SetUp starts a fresh
// engine on the same tiny scene under that index, so a difference between the two runs comes from
// the index alone. The cases then call the button handlers directly and check the placement state
// or whether the town button is active.
class TutorialRulesTest : public ::testing::TestWithParam<int> {
   protected:
    void SetUp() override {
        engine.scenes.Register(GetParam(), test::TinyFarmerScene());
        ASSERT_TRUE(engine.Start(GetParam()));
        fftest::StepFrames(engine, 1);
        buttons = ButtonController::instance;
        ASSERT_NE(buttons, nullptr);
        town = engine.world.Find("ToTown");
        ASSERT_NE(town, nullptr);
    }
    bool InTutorial() const { return GetParam() == kTutorialScene; }
    // A missing instance counts as not placing, so this can be asked before the hoe is first used.
    bool Placing() const { return TilledLandKoy::Instance && TilledLandKoy::Instance->Enabled(); }

    engine::Engine engine;
    ButtonController* buttons = nullptr;
    engine::GameObject* town = nullptr;
};

// On the farm placement is already off before Pickleme, so the last check tells something new only
// in the tutorial.
TEST_P(TutorialRulesTest, TheHoeStartsTilledLandPlacementAndOnlyTheFarmStopsItWhenTheHoeIsPutAway) {
    ASSERT_FALSE(Placing());
    buttons->HoePickle();
    EXPECT_TRUE(buttons->hoeAcik);
    EXPECT_TRUE(Placing());
    buttons->HoePickle();
    EXPECT_FALSE(buttons->hoeAcik);
    EXPECT_EQ(Placing(), InTutorial()) << "putting the hoe away leaves placement on in the tutorial only";
    buttons->Pickleme();
    EXPECT_FALSE(Placing()) << "putting every tool away ends placement everywhere";
}

// The town button is hidden again before the second call; otherwise the farm run would pass on
// what Standart had shown.
TEST_P(TutorialRulesTest, TheStandardAndClosedToolBarsShowTheTownButtonOutsideTheTutorialOnly) {
    town->SetActive(false);
    buttons->Standart();
    EXPECT_EQ(town->ActiveSelf(), !InTutorial());
    town->SetActive(false);
    buttons->ToolsKapaa();
    EXPECT_EQ(town->ActiveSelf(), !InTutorial());
}

TEST_P(TutorialRulesTest, HidingEveryButtonKeepsTheTutorialsTownButtonAsItWas) {
    town->SetActive(true);
    buttons->HepsiniKapat();
    EXPECT_EQ(town->ActiveSelf(), InTutorial());
}

// Hidden by hand after the placement starts, so only CancelButton can have brought it back.
TEST_P(TutorialRulesTest, CancellingAPlacementShowsTheTownButtonInEveryScene) {
    buttons->BirSeyKoyulacak();
    town->SetActive(false);
    buttons->CancelButton();
    EXPECT_TRUE(town->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(FarmAndTutorial, TutorialRulesTest, ::testing::Values(kFarmScene, kTutorialScene),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // Any index but the tutorial's is named Farm; a third scene needs its
                             // own name, as GoogleTest requires unique ones.
                             return param.param == kTutorialScene ? std::string("Tutorial")
                                                                  : std::string("Farm");
                         });

}  // namespace
}  // namespace ff
