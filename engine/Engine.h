// The engine: owns the world and every engine system, and runs one frame as a
// fixed list of named steps (see ARCHITECTURE.md for why the order is this):
//
//   1. input          — queued pointer/key events, app events, main-thread callbacks, UI events
//   2. physics steps  — zero or more fixed steps: FixedUpdate, world step, contact events
//   3. updates        — Start for new components, then Update
//   4. navigation     — the crowd walks, agents move their objects
//   5. sequences      — timed sequences whose wait is over resume
//   6. tweens         — value animations advance
//   7. animation      — animators and particles advance; clip events fire
//   8. late updates   — LateUpdate (cameras follow what moved)
//   9. draw           — the renderer draws; audio voices advance
//      (then the frame's liveliness goes to the frame pacer: did anything move?)
//  10. end of frame   — deferred destruction, then a pending scene change
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class TweenManager;

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

struct EngineConfig {
    std::string dataFolder;  // empty: preferences stay in memory
    std::uint64_t seed = 1;
    float maxFrameTime = 0.25f;       // seconds; longer frames are cut to this (a debugger stop, a slow disk)
    int maxPhysicsStepsPerFrame = 8;  // fixed steps; a longer backlog is dropped
};

class Engine {
   public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();  // the running engine; there is one at a time
    static bool Exists();

    // Builds the first scene at once, so that the first frame already runs in it.
    bool Start(int sceneIndex);
    // Runs one frame that lasted `realSeconds`.
    void Frame(float realSeconds);

    // App events, delivered in the input step of the next frame in the order queued.
    void QueueAppEvent(AppEvent event);
    void RequestQuit() { QueueAppEvent(AppEvent::Quit); }  // like the player closing the app
    bool QuitRequested() const { return quit_; }

    // Liveliness (see engine/core/FramePacing.h). After each frame the engine asks
    // its systems whether anything moved or the player gave input; the game adds
    // what only it knows of.
    // A countdown whose text `label` shows ran this frame: while the label can be
    // seen, a screen where nothing else changes keeps the ticking rate. None: no effect.
    void CountdownRuns(const Component* label);
    // The game moved something this frame that no engine system moves for it.
    void SomethingMoves() { gameMoved_ = true; }
    Liveliness LastLiveliness() const { return lastLiveliness_; }
    const char* LastLivelinessReason() const { return lastReason_; }  // what kept the frame lively
    FramePacer pacing;

    const EngineConfig& Config() const { return config_; }
    const std::string& DataFolder() const { return config_.dataFolder; }
    RenderStats LastRenderStats() const { return renderer_->Stats(); }
    void SetRenderer(Renderer* renderer);  // nullptr: the null renderer

    // Systems, in dependency order (destroyed in reverse).
    TimeState time;
    Random random;
    Input input;
    Preferences preferences;
    WallClock clock;
    MainThreadQueue mainThread;
    AudioSystem audio;
    PhysicsScene physics;
    NavigationScene navigation;

   private:
    // Behind a pointer, so that only the code that animates values includes
    // the tween header: a change there rebuilds that code, not the whole game.
    std::unique_ptr<TweenManager> tweenManager_;

   public:
    TweenManager& tweens;
    AnimationSystem animation;
    ParticleSystem particles;
    EventSystem events;
    World world;
    SceneManager scenes;

   private:
    void AdvanceTime(float realSeconds);
    void StepInput();
    void StepPhysics();
    void StepUpdates();
    void StepNavigation();
    void StepSequences();
    void StepTweens();
    void StepAnimation();
    void StepLateUpdates();
    void StepDraw();
    void StepEndOfFrame();
    void DeliverAppEvent(AppEvent event);
    void NoteLiveliness();
    const char* MovingReason();

    EngineConfig config_;
    NullRenderer nullRenderer_;
    Renderer* renderer_ = &nullRenderer_;
    std::vector<AppEvent> appEvents_;
    std::vector<AppEvent> deliveringEvents_;
    double physicsAccumulator_ = 0.0;
    bool quit_ = false;
    bool gameMoved_ = false, countdownSeen_ = false;
    Liveliness lastLiveliness_ = Liveliness::Moving;
    const char* lastReason_ = "start";
    glm::mat4 lastView_{0.0f};  // the main camera's world matrix and field of view last frame
    float lastFieldOfView_ = 0.0f;
};

}  // namespace engine
