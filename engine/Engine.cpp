// The frame, step by step.
#include "engine/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
// Sets up the engine, runs its frame in a fixed order and decides how lively that frame was.
// AdvanceTime writes the clock the later steps read; input, physics, updates, tweens, animation
// and late updates follow, then drawing. Destroyed objects and scene changes are dealt with at the
// end of the frame. The static Time functions reach the one running engine through g_engine, so
// they need an engine to exist.
Engine* g_engine = nullptr;
}

// `tweens` refers to the object tweenManager_ owns, so tweenManager_ must stay declared before it:
// members are initialised in declaration order.
Engine::Engine(const EngineConfig& config)
    : random(config.seed),
      tweenManager_(std::make_unique<TweenManager>()),
      tweens(*tweenManager_),
      config_(config) {
    if (g_engine) {
        Log::Error("A second engine was created while one runs");
        std::abort();
    }
    RunStatics::ResetAll();  // a new run: nothing of an earlier engine's run stays in the game's statics
    g_engine = this;
    if (config_.dataFolder.empty()) {
        preferences.OpenInMemory();
    } else {
        std::string error;
        if (!MakeDirectories(config_.dataFolder, &error)) Log::Error(error);
        RemoveStaleTemporaries(config_.dataFolder);  // a killed write's leftovers
        preferences.Open(config_.dataFolder);
    }
    // Physics time owed to the old scene is dropped, so the new one does not begin by catching up
    // on it.
    scenes.onSceneChanging = [this](int, int) {
        events.Reset();
        physicsAccumulator_ = 0.0;
    };
}

Engine::~Engine() {
    // The world goes first while every system it calls into still exists.
    world.DestroySceneNow(world.ActiveSceneIndex());
    // Objects may remain in scenes other than the active one. Their scene indices are gathered
    // first, so nothing is destroyed during the walk; a scene appears once per object in it.
    std::vector<int> others;
    world.ForEachObject([&](GameObject& o) { others.push_back(o.SceneIndex()); });
    for (int scene : others) world.DestroySceneNow(scene);
    // Cleared after the scenes are gone, so components can still use Engine::Get() in their
    // OnDestroy.
    g_engine = nullptr;
}

Engine& Engine::Get() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

TweenManager* TweenManager::Running() { return g_engine ? &g_engine->tweens : nullptr; }

// A null renderer is replaced by nullRenderer_, so StepDraw can call through the pointer without a
// check.
void Engine::SetRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : &nullRenderer_; }

void Engine::QueueAppEvent(AppEvent event) { appEvents_.push_back(event); }

bool Engine::Start(int sceneIndex) {
    if (!scenes.LoadScene(sceneIndex)) return false;
    // Applied at once instead of at a frame's end, so the first Frame already has its scene.
    scenes.ApplyChange(world);
    return true;
}

void Engine::Frame(float realSeconds) {
    AdvanceTime(realSeconds);
    StepInput();
    StepPhysics();
    StepUpdates();
    StepNavigation();
    StepSequences();
    StepTweens();
    StepAnimation();
    StepLateUpdates();
    StepDraw();
    NoteLiveliness();
    StepEndOfFrame();
}

void Engine::AdvanceTime(float realSeconds) {
    // A long stall counts as maxFrameTime at most, and a negative time as 0, so the clocks never
    // run backwards.
    float real = std::clamp(realSeconds, 0.0f, config_.maxFrameTime);
    time.unscaledDeltaTime = real;
    // A time scale of 0 stops game time here while the unscaled clock runs on.
    time.deltaTime = real * time.timeScale;
    time.unscaledTime += real;
    time.time += time.deltaTime;
    ++time.frameCount;
    world.Sequences().BeginFrame(time.deltaTime, time.unscaledDeltaTime);
}

void Engine::StepInput() {
    input.BeginFrame();
    // The swap lets an event queued during delivery go into the other vector: the loop's vector
    // stays unchanged and the new event waits for the next frame.
    deliveringEvents_.swap(appEvents_);
    for (AppEvent event : deliveringEvents_) DeliverAppEvent(event);
    deliveringEvents_.clear();
    mainThread.Drain(time.unscaledTime);
    scenes.AdvanceLoads();
    events.Process(input);
}

void Engine::DeliverAppEvent(AppEvent event) {
    switch (event) {
        case AppEvent::Pause:
            world.SendApplicationPause(true);
            break;
        case AppEvent::Resume:
            world.SendApplicationPause(false);
            break;
        case AppEvent::FocusLost:
            world.SendApplicationFocus(false);
            break;
        case AppEvent::FocusGained:
            world.SendApplicationFocus(true);
            break;
        case AppEvent::Quit:
            // Components are told of quitting once, even if several Quit events arrive.
            if (!quit_) world.SendApplicationQuit();
            quit_ = true;
            break;
    }
}

void Engine::StepPhysics() {
    // Starts run here so that they come before the first fixed update; StepUpdates repeats the
    // call for components added during physics.
    world.RunPendingStarts();
    // With a step of 0 the accumulator would never go down, so a step of 0 or less means no
    // physics.
    if (time.fixedDeltaTime <= 0.0f) return;
    physicsAccumulator_ += time.deltaTime;
    int steps = 0;
    time.inFixedStep = true;
    // The remainder carries over: with a fixed step of 0.02, a frame of 0.05 runs two steps and
    // leaves 0.01, and a second such frame runs three. The 1e-7 lets a sum that rounding left just
    // short of a step still count.
    while (physicsAccumulator_ + 1e-7 >= time.fixedDeltaTime && steps < config_.maxPhysicsStepsPerFrame) {
        physicsAccumulator_ -= time.fixedDeltaTime;
        ++steps;
        world.RunFixedUpdates();
        physics.Step(time.fixedDeltaTime);
    }
    time.inFixedStep = false;
    if (steps == config_.maxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;  // give up the backlog
}

void Engine::StepUpdates() {
    world.RunPendingStarts();
    world.RunUpdates();
}

void Engine::StepNavigation() { navigation.Update(time.deltaTime); }

void Engine::StepSequences() { world.Sequences().Resume(); }

void Engine::StepTweens() { tweens.Advance(time.deltaTime, time.unscaledDeltaTime); }

void Engine::StepAnimation() {
    animation.Advance(time.deltaTime);
    particles.Advance(time.deltaTime);
}

void Engine::StepLateUpdates() { world.RunLateUpdates(); }

void Engine::StepDraw() {
    renderer_->Draw(world);
    // Audio advances by unscaled time, so a time scale of 0 does not hold it.
    audio.Advance(time.unscaledDeltaTime, time.frameCount);
}

void Engine::StepEndOfFrame() {
    world.FlushDestroyed();
    scenes.ApplyChange(world);
}

// --- Liveliness -----------------------------------------------------------------------

void Engine::CountdownRuns(const Component* label) {
    // One visible label is enough for the frame. NoteLiveliness clears the flag, so a running
    // countdown has to report again every frame.
    if (label && !countdownSeen_ && ShownOnScreen(label->gameObject())) countdownSeen_ = true;
}

// The first system that says something moved this frame, or nullptr.
const char* Engine::MovingReason() {
    bool viewMoved = false;  // looked at every frame, so the next frame compares with this one
    if (const Camera* camera = Camera::Main()) {
        glm::mat4 view = camera->transform().LocalToWorld();
        float fov = camera->VerticalFieldOfView();
        // The comparison is exact, so even the smallest camera change counts as movement.
        viewMoved = view != lastView_ || fov != lastFieldOfView_;
        lastView_ = view;
        lastFieldOfView_ = fov;
    }
    if (input.Busy()) return "input";
    if (scenes.Loading() || scenes.ChangePending()) return "scene";
    // A tween that starts within one still frame counts already, so it does not start late.
    if (tweens.AnyMovingWithin(1.0f / FramePacer::kStillRate)) return "tween";
    if (particles.AnyAlive()) return "particles";
    if (navigation.AnyWalking()) return "walk";
    if (physics.TakeMoved()) return "physics";
    if (animation.AnyMoving()) return "animation";
    if (gameMoved_) return "game";
    if (viewMoved) return "camera";
    return nullptr;
}

void Engine::NoteLiveliness() {
    const char* reason = MovingReason();
    // MovingReason returns at the first reason it finds and may not have reached physics, so the
    // flag is taken here too, or it would count for the next frame.
    physics.TakeMoved();  // each frame's question is about that frame alone
    gameMoved_ = false;
    if (reason) {
        lastLiveliness_ = Liveliness::Moving;
        // Movement outranks a countdown: Ticking is noted when a countdown is the sole thing going
        // on.
        lastReason_ = reason;
    } else if (countdownSeen_) {
        lastLiveliness_ = Liveliness::Ticking;
        lastReason_ = "countdown";
    } else {
        lastLiveliness_ = Liveliness::Still;
        lastReason_ = "";
    }
    countdownSeen_ = false;
    pacing.Note(lastLiveliness_, time.unscaledDeltaTime);
}

// --- Time ----------------------------------------------------------------------------

float Time::DeltaTime() {
    const TimeState& t = Engine::Get().time;
    // Inside a fixed update this gives the fixed step, so the same movement code works in both
    // kinds of update.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Get().time.unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Get().time.fixedDeltaTime; }
float Time::TimeScale() { return Engine::Get().time.timeScale; }
// A negative scale becomes 0. The current frame's deltaTime is already worked out, so a change
// shows from the next AdvanceTime.
void Time::SetTimeScale(float scale) { Engine::Get().time.timeScale = std::max(0.0f, scale); }
double Time::SinceStart() { return Engine::Get().time.time; }
double Time::UnscaledSinceStart() { return Engine::Get().time.unscaledTime; }
std::int64_t Time::FrameCount() { return Engine::Get().time.frameCount; }

}  // namespace engine
