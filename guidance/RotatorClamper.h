// The tutorial's 3D guide arrow (and, with `z` off, a plate that faces the
// camera). Every frame it turns its forward axis along the line from its
// target to itself, away from the target: the arrow's model points the other
// way (its tip at -Z), so the tip faces what it points at.
//
//   arrow.target = spot.Handle();   // the tutorial, or the nearest zombie in the wave
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class RotatorClamper : public engine::Component {
   public:
    glm::quat a{1.0f, 0.0f, 0.0f, 0.0f};  // the camera's rotation, taken before the first frame
    engine::ObjectHandle cam;             // the main camera
    engine::ObjectHandle target;          // what it points at
    bool z = true;                        // true: orient by `target`; false: by `cam`

    // The menu-open sound, for a tap on the arrow.
    void SoundButton();

    void Start() override;
    // After the frame's walking, so it points from where the farmer is now.
    void LateUpdate() override;
};

}  // namespace ff
