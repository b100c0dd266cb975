// Frame time. Scaled time (delta, fixed delta, the time since start) follows the
// global time scale; unscaled time is for UI that must move while the game is
// slowed or stopped.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;          // seconds: scaled duration of this frame
    float unscaledDeltaTime = 0.0f;  // seconds: real duration of this frame
    float fixedDeltaTime = 0.02f;    // seconds: scaled duration of one physics step
    float timeScale = 1.0f;          // game seconds per real second
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static access for gameplay code, reading the running engine's clock.
class Time {
   public:
    static float DeltaTime();  // inside a physics step this is the fixed step, as gameplay code expects
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double SinceStart();
    static double UnscaledSinceStart();
    static std::int64_t FrameCount();
};

}  // namespace engine
