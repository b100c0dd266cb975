// GateSwing: turns a pen gate's leaf open and shut as its animator says. The
// pens' models keep still as a whole, so the leaf is an object of its own,
// hinged at its origin. While the gate's "Swing" clip runs the leaf turns open
// into the yard, away from the farmer standing at it; near the clip's end it
// closes again. It eases at a steady rate, so a gate opened again while
// still swinging goes on from where it is instead of jumping.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class GateSwing : public engine::Component {
   public:
    static constexpr const char* kSwingClip = "Swing";
    static constexpr float kSwingSeconds = 3.0f;  // the clip: open, held, then shut
    static constexpr float kShutFrom = 0.75f;     // through the clip at which it closes again
    static constexpr float kOpenDegrees = 100.0f;
    static constexpr float kDegreesPerSecond = 220.0f;

    engine::ObjectHandle leaf;  // the swinging part, hinged at its origin

    float Angle() const { return angle_; }  // 0 shut, kOpenDegrees open

    void Update() override;

   private:
    float angle_ = 0.0f;
};

}  // namespace ff
