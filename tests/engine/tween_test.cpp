// Tweens: easing, delay, completion, kill and targets that go away.
#include "EngineTestKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

using namespace engine;

namespace {

// Frames in these tests last 1/60 s, so 30 frames are half a second. Checks at the end of a tween
// often run one extra frame, because summed float frame times can fall just short of the duration.
class TweenTest : public testkit::EngineTest {
   protected:
    // Creates a new object on each call, so a test keeps the reference instead of calling again.
    GameObject& Target() { return engine.world.CreateObject("target"); }
};

// Holds one field for each value type that the field tweens are tried with, all starting at zero.
struct Gauge : Component {
    float level = 0.0f;
    glm::vec2 offset{0.0f};
    glm::vec3 tint{0.0f};
    glm::vec4 color{0.0f};
};
struct Dial : Gauge {};  // fields reached through the class that declares them

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndTheDefaultEasesOut) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-5f);
    }
    // Being past the midpoint at half time means a fast start and a slow finish.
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
    // Sixty frames make 1.0 s: 0.5 s of delay and half of the move, so x is near 5. The tolerance
    // of 0.2 covers about one frame of travel (10/60).
    Frames(31);
    EXPECT_NEAR(t.transform().Position().x, 5.0f, 0.2f);
    // The tween ends at 1.5 s, which is frame 90. Frame 91 is past it even with rounding.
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
    // Sixty frames in total put the tween halfway from 2 to 4, at 3. A start value taken at
    // creation would give 2 instead.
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
    // Runs well past the original end, so a tween that was still alive would change the scale or
    // complete.
    Frames(60);
    EXPECT_EQ(t.transform().LocalScale(), scale);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(quiet.IsActive());
    TweenHandle complete =
        engine.tweens.Scale(t.transform(), {3, 3, 3}, 1.0f).OnComplete([&] { ++completions; });
    // No frame has run since this tween was created, so the final scale and the completion both
    // come from this call.
    complete.Kill(true);
    EXPECT_EQ(t.transform().LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject& t = Target();
    int completions = 0;
    float last = 0.0f;
    // The getter and setter touch only a local variable. The handle is what ties the tween to the
    // object, so destroying the object must end it.
    engine.tweens
        .Float(
            t.Handle(), [&] { return last; }, [&](float v) { last = v; }, 1.0f, 0.5f)
        .OnComplete([&] { ++completions; });
    Frames(5);
    engine.world.Destroy(t);
    // The tween would have finished at frame 30, so a completion would show up by now.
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
    // The angle may read just below 360 or just above 0 for the same direction, so both sides are
    // accepted.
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
    // Real time goes on at 1/60 s a frame, so 31 frames pass the 0.5 s duration although scaled
    // time stands still.
    Frames(31);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ACompletionActionCanChainTheNextTween) {
    GameObject& t = Target();
    // The second tween is created from inside the completion of the first, so the tween list must
    // accept additions at that moment. Two tweens of six frames each fit well within the 20 frames
    // run below.
    engine.tweens.LocalMove(t.transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        engine.tweens.LocalMove(t.transform(), {1, 1, 0}, 0.1f);
    });
    Frames(20);
    EXPECT_EQ(t.transform().LocalPosition(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, AFieldTweenMovesEachValueTypeFromWhatTheFieldHoldsWhenItBegins) {
    Dial& dial = Target().AddComponent<Dial>();
    Ref<Dial> ref(&dial);
    // The member pointers belong to Gauge while the reference is to a Dial, so To must accept a
    // base class field. The loop holds copies of the handles, and setting ease and delay on a copy
    // must reach the tween itself.
    for (TweenHandle h : {To(ref, &Gauge::level, 4.0f, 0.5f), To(ref, &Gauge::offset, {2.0f, -2.0f}, 0.5f),
                          To(ref, &Gauge::tint, {1.0f, 2.0f, 3.0f}, 0.5f),
                          To(ref, &Gauge::color, {1.0f, 1.0f, 1.0f, 1.0f}, 0.5f)})
        h.SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(10);
    dial.level = 2.0f;  // changed during the delay: the tween starts from here
    dial.color = glm::vec4(0.5f);
    // Frame 15 ends the delay and frame 30 is halfway. The level goes from 2 to 4 and reads 3, the
    // color from 0.5 to 1 and reads 0.75, and the untouched fields are halfway from zero.
    Frames(5 + 15);
    EXPECT_NEAR(dial.level, 3.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dial.offset, glm::vec2(1.0f, -1.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dial.tint, glm::vec3(0.5f, 1.0f, 1.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dial.color, glm::vec4(0.75f)), 0.0f, 1e-4f);
    Frames(16);  // the second half, and a frame for the sum of float frame times
    // Compared exactly, because a finished tween must leave the target value itself and no rounded
    // sum.
    EXPECT_EQ(dial.level, 4.0f);
    EXPECT_EQ(dial.offset, glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(dial.tint, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(dial.color, glm::vec4(1.0f));
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, AGetterAndSetterTweenGoesThroughTheSetterSoItsRulesAndListenersApply) {
    Slider& slider = Target().AddComponent<Slider>();
    // Below the tween's end value of 1, so the last part of the tween runs into the setter's
    // limit.
    slider.maxValue = 0.8f;
    std::vector<float> heard;
    slider.onValueChanged = [&](float v) { heard.push_back(v); };
    int completions = 0;
    To(Ref<Slider>(&slider), &Slider::Value, &Slider::SetValue, 1.0f, 0.5f).OnComplete([&] {
        ++completions;
    });
    Frames(31);
    ASSERT_GE(heard.size(), 2u) << "the listener hears the bar move";
    // Strictly rising values also show that the listener is not called again while the value is
    // held at 0.8.
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_GT(heard[i], heard[i - 1]);
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f) << "the setter's limit holds";
    EXPECT_FLOAT_EQ(heard.back(), 0.8f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AFieldTweenEndsSilentlyWhenItsObjectGoesAndAGoneComponentGetsNone) {
    GameObject& target = Target();
    Ref<Gauge> gauge(&target.AddComponent<Gauge>());
    int completions = 0;
    TweenHandle h = To(gauge, &Gauge::level, 1.0f, 0.5f).OnComplete([&] { ++completions; });
    Frames(5);
    // Only the Ref is used from here on, since it can tell that its component is gone.
    engine.world.Destroy(target);
    Frames(60);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
    // A tween on a gone component yields an inactive handle and adds nothing to the active count.
    EXPECT_FALSE(To(gauge, &Gauge::level, 1.0f, 0.5f).IsActive());
    EXPECT_EQ(engine.tweens.ActiveCount(), 0);
}

}  // namespace
