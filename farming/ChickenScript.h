// ChickenScript: an animal wandering its pen for as long as it exists. It walks
// to a waypoint chosen at random, then either pecks (3 s) or stands idle
// (5.5 s), equally likely, pauses a second and walks on. Chickens, sheep and
// cows all live by it; only their models, speeds and clips differ.
//
// `tavuk` is the animal's walker: a pen is cut out of the navigation mesh, so
// the animal walks straight between the waypoints of its yard on its own (see
// YardWalker). Waypoints are in the animal's parent space, the pen's frame.
// With no waypoints at all the animal stays on its spot and pecks and idles there.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "farming/YardWalker.h"

namespace ff {

class ChickenScript : public engine::Component {
   public:
    static constexpr float kPeckSeconds = 3.0f;
    static constexpr float kIdleSeconds = 5.5f;
    static constexpr float kPauseSeconds = 1.0f;
    static constexpr float kArrivedWithin = 0.1f;  // metres left at which a walk is over

    std::vector<glm::vec3> waypoints;  // points of the yard, in the pen's frame
    engine::Ref<YardWalker> tavuk;
    engine::Ref<engine::Animator> animator;
    bool isEating = false;

    // A draw of 0..1 below one half pecks; the rest idles.
    static bool PecksOn(float draw) { return draw < 0.5f; }

    void Start() override;

   private:
    engine::Sequence Wander();
    glm::vec3 RandomWaypoint() const;
    void SetBool(const char* parameter, bool value);
};

}  // namespace ff
