// Tweens: easing, delay, completion, kill and targets that go away.
#include "EngineTestKit.h"

using namespace engine;

namespace {

class TweenTest : public testkit::EngineTest {
   protected:
    GameObject& Target() { return engine.world.CreateObject("target"); }
};

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndTheDefaultEasesOut) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_GT(EaseValue(kDefaultEase, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(TweenTest, AMoveReachesItsTargetAfterItsDelayAndDurationThenCompletesOnce) {
    GameObject& t = Target();
    int completions = 0;
    engine.tweens.Move(t.transform(), {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(29);  // inside the delay
    EXPECT_FLOAT_EQ(t.transform().Position().x, 0.0f);
    Frames(31);
    EXPECT_NEAR(t.transform().Position().x, 5.0f, 0.2f);
    Frames(31);
    EXPECT_FLOAT_EQ(t.transform().Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TheStartValueIsTakenWhenTheDelayEnds) {
    GameObject& t = Target();
    engine.tweens.LocalMove(t.transform(), {4, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(10);
    t.transform().SetLocalPosition({2, 0, 0});  // moved during the delay
    Frames(20 + 30);
    EXPECT_NEAR(t.transform().LocalPosition().x, 3.0f, 0.1f);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
    GameObject& t = Target();
    int completions = 0;
    TweenHandle quiet =
        engine.tweens.Scale(t.transform(), {2, 2, 2}, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);
    quiet.Kill();
    glm::vec3 scale = t.transform().LocalScale();
    Frames(60);
    EXPECT_EQ(t.transform().LocalScale(), scale);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(quiet.IsActive());
    TweenHandle complete =
        engine.tweens.Scale(t.transform(), {3, 3, 3}, 1.0f).OnComplete([&] { ++completions; });
    complete.Kill(true);
    EXPECT_EQ(t.transform().LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject& t = Target();
    int completions = 0;
    float last = 0.0f;
    engine.tweens
        .Float(
            t.Handle(), [&] { return last; }, [&](float v) { last = v; }, 1.0f, 0.5f)
        .OnComplete([&] { ++completions; });
    Frames(5);
    engine.world.Destroy(t);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
    GameObject& t = Target();
    t.transform().SetEulerAngles({0, 350, 0});
    engine.tweens.Rotate(t.transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    float yaw = t.transform().EulerAngles().y;
    EXPECT_TRUE(yaw > 359.0f || yaw < 1.0f) << "halfway through 350 -> 10 is 0, not 180; got " << yaw;
}

TEST_F(TweenTest, UnscaledTweensMoveWhileTheGameIsStopped) {
    GameObject& t = Target();
    float value = 0.0f;
    engine.tweens
        .Float(
            t.Handle(), [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .SetUnscaled();
    engine.time.timeScale = 0.0f;
    Frames(31);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ACompletionActionCanChainTheNextTween) {
    GameObject& t = Target();
    engine.tweens.LocalMove(t.transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        engine.tweens.LocalMove(t.transform(), {1, 1, 0}, 0.1f);
    });
    Frames(20);
    EXPECT_EQ(t.transform().LocalPosition(), glm::vec3(1, 1, 0));
}

}  // namespace
