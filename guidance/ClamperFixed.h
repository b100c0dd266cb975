// A marker that keeps the way it faced when it first came into sight while
// what carries it turns (the healing sign over the farmer as he turns in the
// bed): before its first frame it takes its world rotation, and every frame,
// after the frame's turns, it is set back to it.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace ff {

class ClamperFixed : public engine::Component {
   public:
    glm::quat Clamper{1.0f, 0.0f, 0.0f, 0.0f};  // the world rotation it holds

    void Start() override;
    void LateUpdate() override;
};

}  // namespace ff
