// YardWalker: how an animal gets about inside its pen. A pen is a building, and
// a building is an obstacle cut out of the navigation mesh, so there is no mesh
// inside the yard for an agent to stand on. The animal walks on its own instead:
// straight from where it stands to the waypoint it was sent to, turning to face
// where it goes. Waypoints lie in the yard, and the yard is a fenced rectangle,
// so a straight walk between two of them never leaves it.
//
// It answers the few questions the wandering asks of an agent, in the animal's
// parent space (the pen's own frame), so a pen that is turned or moved takes
// its animals and their walks with it.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace ff {

class YardWalker : public engine::Component {
   public:
    float speed = 0.8f;           // metres a second
    float angularSpeed = 270.0f;  // degrees a second it turns toward where it walks

    // The point to walk to, in the parent's space.
    void SetDestination(glm::vec3 localTarget);
    // A straight walk is known at once: there is never a path to wait for.
    bool PathPending() const { return false; }
    // Metres left to the destination on the ground; 0 without one.
    float RemainingDistance() const;

    void Update() override;

   private:
    void TurnToward(glm::vec2 direction, float dt);

    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
};

}  // namespace ff
