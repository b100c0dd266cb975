// The farmer's body relaying its contacts: grounding on the ground and on
// buildings, and stopping a running dash on anything solid but ground and zombies;
// and the dash's move itself, which never carries the body into anything solid.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace ff {

class Player : public engine::Component {
   public:
    // The dash tweens the farmer's place through these. DashTo goes as far toward
    // `to` as the way is free of everything the dash does not pass (the ground and
    // zombies), so a wall stops him at its face however far a frame moves the tween.
    glm::vec3 DashPosition() const;
    void DashTo(glm::vec3 to);

    void OnCollisionEnter(engine::GameObject& other) override { Touching(other); }
    void OnCollisionStay(engine::GameObject& other) override { Touching(other); }
    void OnCollisionExit(engine::GameObject& other) override;

   private:
    static bool DashPasses(const engine::GameObject& other);
    static void Touching(engine::GameObject& other);
};

}  // namespace ff
