// The small screen effects: ShowPop pops to half size, hides at once and, shown
// again while it pops, starts again from where it has got to; FadeOut waits,
// fades and removes its object 0.9 seconds after its first frame with the
// defaults; ActivateTimer shows its two objects ten seconds on; ClamperFixed
// keeps its world rotation while its parent turns; ActiveScaler follows the
// zoom between its bounds (1.038873 and 1.7).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "guidance/ActivateTimer.h"
#include "guidance/ClamperFixed.h"
#include "guidance/FadeOut.h"
#include "guidance/ShowPop.h"
#include "player/ActiveScaler.h"
#include "player/Clamper.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

// Gives a test its own engine, in which it builds a few bare objects, attaches one effect and
// steps time by hand to read scale, alpha, rotation or activity at chosen moments. An object is
// fully set up before the first frame is stepped, and the timed waits are counted on from there.
// Where an effect has a deadline, the checks stand just before and just after it.
class ScreenEffects : public ::testing::Test {
   protected:
    engine::Engine engine;

    engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
        return engine.world.CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
};

TEST_F(ScreenEffects, ShowPopPopsToHalfSizeAndIsGoneAtOnceWhenHidden) {
    engine::GameObject& panel = Make("Panel");
    panel.transform().SetLocalScale(glm::vec3(0.0f));
    panel.AddComponent<ShowPop>();
    Frames(1);
    Seconds(ShowPop::kPopSeconds / 2.0f);
    const float midway = panel.transform().LocalScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    Seconds(ShowPop::kPopSeconds);
    EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, 0.5f) << "half size, not full";
    panel.SetActive(false);
    // No frame is stepped after hiding, so the zero scale has to be set within SetActive itself.
    EXPECT_EQ(panel.transform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(ScreenEffects, ShownAgainWhileItPopsShowPopStartsAgainFromWhereItHasGot) {
    engine::GameObject& panel = Make("Panel");
    panel.transform().SetLocalScale(glm::vec3(0.0f));
    ShowPop& pop = panel.AddComponent<ShowPop>();
    Frames(1);
    Seconds(0.1f);
    panel.SetActive(false);
    Seconds(0.05f);
    const float reached = panel.transform().LocalScale().x;  // the pop ran on while it was hidden
    panel.SetActive(true);
    // Kept apart so that the checks below ask about the pop begun by this second showing.
    const engine::TweenHandle second = pop.das;
    Frames(1);
    EXPECT_GE(panel.transform().LocalScale().x, reached) << "from where it had got, not from 0";
    // By then the first pop is 0.1 + 0.05 + 0.2 = 0.35 seconds old, not counting single frames,
    // but the second only 0.2.
    Seconds(0.2f);  // the first pop would have ended by now
    EXPECT_TRUE(second.IsActive());
    EXPECT_LT(panel.transform().LocalScale().x, 0.5f) << "a whole pop from the second showing";
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, 0.5f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(ScreenEffects, FadeOutWithItsDefaultsRemovesItsObjectNineTenthsOfASecondAfterItsFirstFrame) {
    engine::GameObject& note = Make("Note");
    FadeOut& fade = note.AddComponent<FadeOut>();
    engine::CanvasGroup& group = note.AddComponent<engine::CanvasGroup>();
    fade.canvasGroup = &group;
    // The object is destroyed during the test, so its end is asked of a handle; the reference
    // would dangle.
    const engine::ObjectHandle handle = note.Handle();
    Frames(1);  // its first frame
    Seconds(0.2f - fftest::kFrame);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f) << "the wait comes first";
    // This reaches 0.55 seconds, midway between the end of the wait at 0.2 and the removal at 0.9,
    // hence an alpha near 0.5.
    Seconds(0.35f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f) << "halfway through the fade";
    // Stops two frames short of 0.9 seconds, counting the first frame; the three frames after that
    // carry the clock one frame past it.
    Seconds(0.9f - 0.55f - 2.0f * fftest::kFrame);
    EXPECT_TRUE(handle.Alive());
    Seconds(3.0f * fftest::kFrame);
    EXPECT_FALSE(handle.Alive()) << "gone 0.9 seconds on";
}

TEST_F(ScreenEffects, ActivateTimerShowsItsTwoObjectsTenSecondsOn) {
    engine::GameObject& holder = Make("Hints");
    engine::GameObject& one = Make("One", &holder);
    engine::GameObject& two = Make("Two", &holder);
    one.SetActive(false);
    two.SetActive(false);
    auto& timer = holder.AddComponent<ActivateTimer>();
    timer.one = one.Handle();
    timer.two = two.Handle();
    Frames(1);
    // Checking 0.1 seconds before the delay and 0.1 after it pins the moment without depending on
    // the exact frame.
    Seconds(ActivateTimer::kDelay - 0.1f);
    EXPECT_FALSE(one.ActiveSelf());
    EXPECT_FALSE(two.ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(one.ActiveSelf());
    EXPECT_TRUE(two.ActiveSelf());
}

TEST_F(ScreenEffects, ClamperFixedKeepsItsWorldRotationWhileItsParentTurns) {
    engine::GameObject& farmer = Make("Farmer");
    engine::GameObject& sign = Make("Sign", &farmer);
    sign.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    sign.AddComponent<ClamperFixed>();
    Frames(1);
    const glm::quat held = sign.transform().Rotation();
    engine.tweens.Rotate(farmer.transform(), {0.0f, 170.0f, 0.0f}, 0.5f);
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; 0.99999 allows a drift of about half a degree.
        EXPECT_GT(std::abs(glm::dot(sign.transform().Rotation(), held)), 0.99999f) << "frame " << i;
    }
    // Without this the test would also pass if the parent had stood still.
    EXPECT_GT(farmer.transform().EulerAngles().y, 100.0f) << "the parent did turn";
}

// The middle case is the midpoint of both ranges: zoom 1.610231 lies halfway from 1.038873 to
// 2.181589, and its factor 1.369437 halfway from 1.038873 to 1.7.
TEST(ActiveScalerFactor, FollowsTheZoomBetweenItsBounds) {
    struct Case {
        float zoom, factor;
    };
    for (Case c : {Case{0.5f, 1.038873f}, Case{1.038873f, 1.038873f}, Case{1.6102310f, 1.3694366f},
                   Case{2.181589f, 1.7f}, Case{3.0f, 1.7f}})
        EXPECT_NEAR(ActiveScaler::Factor(c.zoom), c.factor, 1e-5f) << c.zoom;
}

TEST_F(ScreenEffects, ActiveScalerScalesItsOwnScaleByTheFactorOfTheZoomEveryFrame) {
    engine::GameObject& marker = Make("Marker");
    marker.transform().SetLocalScale({2.0f, 1.0f, 0.5f});
    marker.AddComponent<ActiveScaler>();
    Clamper::scaleFactor = 0.9f;  // zoomed in past the smallest markers
    Frames(1);
    EXPECT_NEAR(marker.transform().LocalScale().x, 2.0f * 1.038873f, 1e-5f) << "never below 1.038873";
    Clamper::scaleFactor = 2.5f;
    Frames(1);
    // Scaling the previous frame's result instead would give 2 * 1.038873 * 1.7, about 3.53, not
    // 3.4.
    EXPECT_NEAR(marker.transform().LocalScale().x, 2.0f * 1.7f, 1e-5f);
    EXPECT_NEAR(marker.transform().LocalScale().z, 0.5f * 1.7f, 1e-5f)
        << "of its own scale, not of the last frame's";
}

}  // namespace
}  // namespace ff
