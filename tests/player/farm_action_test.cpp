// The farm action every timed job shares: the farmer walks to the spot, the
// bar over his head fills over the work's duration and goes, and the stick
// or the job's own rule cancels either phase.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UiControls.h"
#include "player/FarmAction.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneKit.h"
#include "tests/FrameStepper.h"
#include "tests/player/TinyFarmerScene.h"

namespace ff {
namespace {

// A job that runs one farm action and remembers how it ended.
class Job : public engine::Component {
   public:
    // NotReached is also the starting value, so a result means something only once finished is
    // true.
    FarmActionResult result = FarmActionResult::NotReached;
    bool finished = false;
    // Read through the action's lambda while the job runs, so a test can clear it midway to
    // cancel.
    bool wanted = true;

    void Begin(engine::ObjectHandle spot, float seconds) { StartSequence(Run(spot, seconds)); }

   private:
    // The arguments are taken by value because the coroutine outlives the call to Begin and keeps
    // its own copies. The action is a local of the coroutine and so lives across the await, but
    // its lambda holds this, so the job must outlive the sequence.
    engine::Sequence Run(engine::ObjectHandle spot, float seconds) {
        const FarmAction action{spot, 1.0f, seconds, [this] { return wanted; }, nullptr};
        co_await WalkThenWork(action, result);
        // Reached after every ending, be it done, cancelled or not reached; result tells them
        // apart.
        finished = true;
    }
};

class FarmActionTest : public ::testing::Test {
   protected:
    static constexpr float kWorkSeconds = 0.5f;

    engine::Engine engine;
    Job* job = nullptr;
    engine::GameObject* spot = nullptr;

    // The spot is looked up only after Start, because the scene's creation function is what makes
    // it. It lies 4 m from the origin, within the 10 m the farmer is kept to.
    void SetUp() override {
        engine.scenes.Register(kFarmScene, test::TinyFarmerScene([](engine::World& world) {
                                   MakeGround(world, {20.0f, 20.0f}, "ground_farm");
                                   world.CreateObject("Spot").transform().SetPosition({4.0f, 0.0f, 0.0f});
                               }));
        ASSERT_TRUE(engine.Start(kFarmScene));
        fftest::StepFrames(engine, 10);
        job = &engine.world.FindWithTag("Scripts")->AddComponent<Job>();
        spot = engine.world.Find("Spot");
    }
    bool BarShown() const { return PlayerController::ProgressBar.Get()->ActiveSelf(); }
    float Bar() const { return PlayerController::ProgressBarSlider.Get()->Value(); }
    float ToSpot() const {
        return glm::distance(PlayerController::instance->transform().Position(),
                             spot->transform().Position());
    }
    // Runs until the work has begun (the bar shows); false if it never does.
    bool UntilWorking() {
        // Waiting for either condition lets a job that ends early stop the loop before 300 frames;
        // the bar then decides the answer.
        fftest::StepUntil(engine, 300, [this] { return BarShown() || job->finished; });
        return BarShown();
    }
};

TEST_F(FarmActionTest, TheFarmerWalksThereThenTheBarFillsOverTheDurationAndGoes) {
    job->Begin(spot->Handle(), kWorkSeconds);
    ASSERT_TRUE(UntilWorking());
    ASSERT_TRUE(BarShown());
    EXPECT_LE(ToSpot(), 1.05f) << "the work begins on arrival";
    fftest::StepSeconds(engine, kWorkSeconds * 0.5f);
    EXPECT_NEAR(Bar(), 0.5f, 0.05f);
    EXPECT_FALSE(job->finished);
    // With the first 0.25 s this makes 0.55 s against 0.5 s of work, so frame rounding cannot
    // leave the job just short of its end.
    fftest::StepSeconds(engine, kWorkSeconds * 0.5f + 0.05f);
    EXPECT_TRUE(job->finished);
    EXPECT_EQ(job->result, FarmActionResult::Done);
    EXPECT_FALSE(BarShown());
}

TEST_F(FarmActionTest, TheStickDuringTheWorkCancelsItAndTheBarGoes) {
    job->Begin(spot->Handle(), kWorkSeconds);
    ASSERT_TRUE(UntilWorking());
    fftest::StepSeconds(engine, 0.1f);
    engine.input.SetVirtualStick({1.0f, 0.0f});
    fftest::StepFrames(engine, 2);
    EXPECT_TRUE(job->finished);
    EXPECT_EQ(job->result, FarmActionResult::Cancelled);
    EXPECT_FALSE(BarShown());
}

TEST_F(FarmActionTest, AJobNoLongerWantedStopsTheWalkWhereTheFarmerStands) {
    job->Begin(spot->Handle(), kWorkSeconds);
    // The walk must still be under way here, which the assertion confirms; otherwise the test
    // would cancel the work instead of the walk.
    fftest::StepSeconds(engine, 0.2f);
    ASSERT_TRUE(Navigation::isWalking);
    job->wanted = false;
    fftest::StepFrames(engine, 2);
    EXPECT_TRUE(job->finished);
    EXPECT_EQ(job->result, FarmActionResult::Cancelled);
    EXPECT_FALSE(Navigation::isWalking);
    const glm::vec3 stopped = PlayerController::instance->transform().Position();
    // Half a second more shows that the farmer has really stopped, with up to 0.3 m of drift
    // accepted.
    fftest::StepSeconds(engine, 0.5f);
    EXPECT_LT(glm::distance(PlayerController::instance->transform().Position(), stopped), 0.3f);
    EXPECT_FALSE(BarShown()) << "no work was begun";
}

TEST_F(FarmActionTest, ASpotThatIsGoneIsNotReachedAndNothingIsWorked) {
    // From here on the spot pointer must not be used, neither by ToSpot nor to obtain a handle, so
    // the job is given an empty one.
    engine.world.Destroy(*spot);
    fftest::StepFrames(engine, 1);
    job->Begin(engine::ObjectHandle(), kWorkSeconds);
    fftest::StepFrames(engine, 2);
    // This check carries the test, since the result alone would look the same had the job never
    // run.
    EXPECT_TRUE(job->finished);
    EXPECT_EQ(job->result, FarmActionResult::NotReached);
    EXPECT_FALSE(BarShown());
}

}  // namespace
}  // namespace ff
