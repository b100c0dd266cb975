// How fast the window loop draws: the pacer's rate for what the frames were
// like, and the engine's answer, frame by frame, to "did anything move": each
// system asked in a tiny scene of a camera, a label and what the case adds.
#include <functional>

#include "EngineTestKit.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

using namespace engine;

namespace {

// ---- the pacer ------------------------------------------------------------------------

struct Frames {
    // The same for the whole stretch; a case strings several stretches together to describe a
    // change.
    Liveliness liveliness;
    float seconds;  // of frames of 1/60 s each
};

struct PacerCase {
    const char* name;
    // Zero means not given: a display of 0 counts as 60, and a cap of 0 sets no limit.
    float display, cap;
    std::vector<Frames> frames;
    float rate;
};

class Pacer : public ::testing::TestWithParam<PacerCase> {};

// Feeds the stretches to the pacer in order and checks only the rate it has settled on after the
// last frame.
TEST_P(Pacer, RunsAtTheRateWhatTheFramesShowedAsks) {
    const PacerCase& c = GetParam();
    FramePacer pacer;
    pacer.SetDisplayRate(c.display);
    pacer.SetCap(c.cap);
    // Each stretch is turned into single frames, because the pacer is told about one frame at a
    // time: 0.4 s of stillness is about 24 notes.
    for (const Frames& f : c.frames)
        for (int i = 0; i < fftest::FramesIn(f.seconds); ++i) pacer.Note(f.liveliness, fftest::kFrame);
    EXPECT_FLOAT_EQ(pacer.Rate(), c.rate);
}

constexpr auto kMoving = Liveliness::Moving, kTicking = Liveliness::Ticking, kStill = Liveliness::Still;

// The lower of display and cap wins while things move: 60 with a cap of 30 gives 30, and 24 with
// the same cap stays 24. The still stretches of 0.4 s and 0.6 s lie on either side of the pacer's
// grace time, so the first keeps the rate and the second drops it. Changing that time may call for
// new lengths here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pacer,
    ::testing::Values(
        PacerCase{"MovingRunsAtTheDisplaysRate", 144, 0, {{kMoving, 1}}, 144},
        PacerCase{"ADisplayThatDoesNotSayCountsAsSixty", 0, 0, {{kMoving, 1}}, 60},
        PacerCase{"TheCapHoldsMovingAtThirty", 60, 30, {{kMoving, 1}}, 30},
        PacerCase{"ACapAboveTheDisplayLeavesItsRate", 24, 30, {{kMoving, 1}}, 24},
        PacerCase{"AShortPauseKeepsTheRate", 60, 0, {{kMoving, 1}, {kStill, 0.4f}}, 60},
        PacerCase{
            "StillnessDropsToTheLowRate", 60, 0, {{kMoving, 1}, {kStill, 0.6f}}, FramePacer::kStillRate},
        PacerCase{"ACountdownInViewKeepsTheTickingRate",
                  60,
                  0,
                  {{kMoving, 1}, {kTicking, 5}},
                  FramePacer::kTickingRate},
        PacerCase{
            "TheCountdownGoneItDropsFurther", 60, 0, {{kTicking, 5}, {kStill, 0.6f}}, FramePacer::kStillRate},
        PacerCase{"OneMovingFrameBringsTheRateBackAtOnce", 60, 0, {{kStill, 5}, {kMoving, 0.02f}}, 60},
        PacerCase{"ACappedStillScreenStillDrops", 60, 30, {{kStill, 1}}, FramePacer::kStillRate}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- what the engine asks its systems ---------------------------------------------------

// Runs a countdown on its label every frame, as the game's countdowns do.
class Countdown : public Component {
   public:
    Ref<Text> label;
    // Reported anew each frame; the text itself is not touched, so the ticking seen by the engine
    // comes from this call.
    void Update() override { Engine::Get().CountdownRuns(label.Get()); }
};

// Turns its object a little every frame: motion no engine system knows of.
class Turner : public Component {
   public:
    // Left false on the camera, whose turning counts as movement without it, and set to true on
    // the wheel.
    bool says = false;  // says so to the engine
    void Update() override {
        transform().Rotate({0.0f, 1.0f, 0.0f});
        if (says) Engine::Get().SomethingMoves();
    }
};

// Public throughout, since the lambdas in the table work on the scene from outside the class.
class LivelyScene : public testkit::EngineTest {
   public:
    using testkit::EngineTest::engine;
    // Built by member initialisers, which is possible because the base class has already made the
    // engine. The camera is declared first and so is made before the canvas.
    GameObject& camera = MakeCamera();
    GameObject& hud = MakeCanvas("Hud", CanvasMode::ScreenSpace);

    GameObject& MakeCamera() {
        Screen::SetPixelSize({1280, 720});
        GameObject& o = engine.world.CreateObject("Camera");
        o.SetTag("MainCamera");
        o.AddComponent<Camera>();
        return o;
    }
    // A screen-space canvas fills the screen, while a world-space one gets a fixed size of 100 by
    // 40 and stands at the given position, which is how the cases place it in or out of view.
    GameObject& MakeCanvas(const char* name, CanvasMode mode, glm::vec3 at = {}) {
        GameObject& o = engine.world.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<Canvas>().mode = mode;
        auto& rect = o.AddComponent<RectTransform>();
        if (mode == CanvasMode::ScreenSpace)
            rect.Fill();
        else
            rect.sizeDelta = {100.0f, 40.0f};
        return o;
    }
    Text& Label(GameObject& canvas) {
        GameObject& o = engine.world.CreateObject("Clock", &canvas.transform());
        o.AddComponent<RectTransform>().Fill();
        Text& text = o.AddComponent<Text>();
        text.text = "09:59";
        return text;
    }
    // The countdown sits on an object of its own, so it keeps running and reporting when the label
    // is hidden.
    void CountdownOn(Text& label) {
        engine.world.CreateObject("Wave").AddComponent<Countdown>().label = &label;
    }
    Animator& AnimatorPlaying(AnimationClipDef clip) {
        auto controller = std::make_shared<AnimatorController>();
        controller->clips = {std::move(clip)};
        // Reads the name from the stored clip, because the parameter has just been moved from.
        controller->defaultClip = controller->clips[0].name;
        Animator& animator = engine.world.CreateObject("Walker").AddComponent<Animator>();
        animator.controller = controller;
        return animator;
    }
};

struct SceneCase {
    const char* name;
    // Runs on the finished scene before its first frame.
    std::function<void(LivelyScene&)> add;
    Liveliness expected;
};

// What each case adds to the scene, and how lively its frames are after a settling second.
std::vector<SceneCase> SceneCases();

class LivelinessOf : public LivelyScene, public ::testing::WithParamInterface<SceneCase> {};

// The settling second lets the bustle of a new scene die down and lets short one-off things end.
// Comparing names and not values makes a failure readable, and the reason tells what kept the
// scene lively.
TEST_P(LivelinessOf, TheEngineSeesWhatMoves) {
    GetParam().add(*this);
    Frames(60);
    EXPECT_STREQ(LivelinessName(engine.LastLiveliness()), LivelinessName(GetParam().expected))
        << "kept by: " << engine.LastLivelinessReason();
}

// Called while the tests are being registered, so the entries only describe their scenes; the
// lambdas run later, each with the scene of its own test.
std::vector<SceneCase> SceneCases() {
    using L = LivelyScene;
    return {
        {"NothingIsStill", [](L&) {}, kStill},
        {"ACountdownOnTheHudTicks", [](L& t) { t.CountdownOn(t.Label(t.hud)); }, kTicking},
        {"ACountdownOnAHiddenPanelIsStill",
         [](L& t) {
             Text& label = t.Label(t.hud);
             t.CountdownOn(label);
             // Only the label is hidden. The countdown still reports it each frame, so the
             // stillness must come from the label being out of sight.
             label.gameObject().SetActive(false);
         },
         kStill},
        {"ACountdownOverACropInFrontOfTheCameraTicks",
         [](L& t) {
             // The camera keeps its starting place and direction, so z = 10 is in front of it and
             // z = -10, in the next case, is behind.
             t.CountdownOn(t.Label(t.MakeCanvas("Panel", CanvasMode::WorldSpace, {0, 0, 10})));
         },
         kTicking},
        {"ACountdownBehindTheCameraIsStill",
         [](L& t) {
             t.CountdownOn(t.Label(t.MakeCanvas("Panel", CanvasMode::WorldSpace, {0, 0, -10})));
         },
         kStill},
        {"ACountdownFarOffToTheSideIsStill",
         [](L& t) {
             // At 200 to the side and only 10 deep, the panel's width of 100 still leaves it at
             // least 100 away from the line of sight.
             t.CountdownOn(t.Label(t.MakeCanvas("Panel", CanvasMode::WorldSpace, {200, 0, 10})));
         },
         kStill},
        {"ATweenMoves",
         [](L& t) {
             // Lasts 10 s, so it is still under way when the settling second ends.
             t.engine.tweens.Move(t.engine.world.CreateObject("Orb").transform(), {5, 0, 0}, 10.0f);
         },
         kMoving},
        {"ATweenWaitingOutALongDelayIsStill",
         [](L& t) {
             // The move itself would take 1 s, but after 60 frames the tween is still waiting out
             // its 30 s delay.
             t.engine.tweens.Move(t.engine.world.CreateObject("Orb").transform(), {5, 0, 0}, 1.0f)
                 .SetDelay(30.0f);
         },
         kStill},
        {"ARunningClipMoves",
         [](L& t) {
             t.AnimatorPlaying({"Run", 0.6f, true, {}});
         },
         kMoving},
        {"AnIdleClipRests",
         [](L& t) {
             // Loops as the running clip does, but has the trailing flag set, and its frames count
             // as still.
             t.AnimatorPlaying({"Idle", 2.0f, true, {}, true});
         },
         kStill},
        {"AOneOffClipAtItsEndIsStill",
         [](L& t) {
             // The clip is over after 0.5 s and does not loop, so it has stopped well before the
             // check at one second.
             t.AnimatorPlaying({"Death", 0.5f, false, {}});
         },
         kStill},
        {"LiveParticlesMove",
         [](L& t) {
             auto& emitter = t.engine.world.CreateObject("Sparks").AddComponent<ParticleEmitter>();
             // Outlasts the settling second, so the three particles are still alive at the check.
             emitter.lifetime = 30.0f;
             emitter.Emit(3);
         },
         kMoving},
        {"AHeldKeyMoves", [](L& t) { t.engine.input.QueueKey("w", true); }, kMoving},
        {"TheControllerStickMoves",
         [](L& t) {
             // Set once and not brought back to the centre, so it is still pushed over when the
             // check comes.
             t.engine.input.SetVirtualStick({0.5f, 0.0f});
         },
         kMoving},
        {"ATurningCameraMoves", [](L& t) { t.camera.AddComponent<Turner>(); }, kMoving},
        {"WhatTheGameSaysMovesMoves",
         [](L& t) { t.engine.world.CreateObject("Wheel").AddComponent<Turner>().says = true; }, kMoving},
    };
}

INSTANTIATE_TEST_SUITE_P(Scenes, LivelinessOf, ::testing::ValuesIn(SceneCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LivelyScene, InputBringsTheRateBackAtOnceAndStillnessDropsItAgain) {
    engine.pacing.SetDisplayRate(60.0f);
    // One second without any change is longer than the grace time, so the scene begins at the low
    // rate.
    Frames(60);
    ASSERT_FLOAT_EQ(engine.pacing.Rate(), FramePacer::kStillRate);
    engine.input.QueuePointer(true, {640, 360});
    Frames(1);
    EXPECT_FLOAT_EQ(engine.pacing.Rate(), 60.0f) << "the frame the finger comes down";
    engine.input.QueuePointer(false, {640, 360});
    // Stops two frames short of the grace time, counted from the lift queued above, so the full
    // rate must still hold.
    Frames(fftest::FramesIn(FramePacer::kGraceSeconds) - 2);
    EXPECT_FLOAT_EQ(engine.pacing.Rate(), 60.0f) << "just after the finger lifts";
    // Takes the count to two frames past the grace time. The margin on both sides keeps the test
    // from hanging on the exact frame of the drop.
    Frames(4);
    EXPECT_FLOAT_EQ(engine.pacing.Rate(), FramePacer::kStillRate);
}

}  // namespace
