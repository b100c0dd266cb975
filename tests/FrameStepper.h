// Stepping time in tests: the engine, a physics world or a navigation world run
// N frames, or as many frames as make S seconds, or until something holds. The
// game's frame time and the rounding of seconds to frames live here only, so
// every test area counts time the same way.
#pragma once

#include <cmath>

namespace fftest {

inline constexpr float kFrame = 1.0f / 60.0f;  // the game's frame time

// Steps anything the tests step: engine::Engine (Frame), engine::PhysicsWorld
// (Step) or engine::NavWorld (Update), `frames` times.
template <class Clocked>
void StepFrames(Clocked& clocked, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
        if constexpr (requires { clocked.Frame(dt); })
            clocked.Frame(dt);
        else if constexpr (requires { clocked.Step(dt); })
            clocked.Step(dt);
        else
            clocked.Update(dt);
    }
}

// The whole frames of dt nearest to `seconds`.
inline int FramesIn(float seconds, float dt = kFrame) { return static_cast<int>(std::lround(seconds / dt)); }

template <class Clocked>
void StepSeconds(Clocked& clocked, float seconds, float dt = kFrame) {
    StepFrames(clocked, FramesIn(seconds, dt), dt);
}

// Steps frames until `done()` holds, asking before every frame: the frames it
// took (0 if it held already), or -1 when maxFrames went by without it.
template <class Clocked, class Done>
int StepUntil(Clocked& clocked, int maxFrames, Done&& done) {
    for (int frames = 0;; ++frames) {
        if (done()) return frames;
        if (frames == maxFrames) return -1;
        StepFrames(clocked, 1);
    }
}

}  // namespace fftest
