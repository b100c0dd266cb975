// The endless wander: walk, arrive, peck or idle, pause.
#include "farming/ChickenScript.h"

#include "common/AnimatorParams.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Runs one animal as a single coroutine, launched by Start, whose loop has no exit. Each round
// hands the walker a random waypoint, polls until it arrives, then holds one of two animator
// states for a fixed time. A missing walker or animator only skips its own step.
void ChickenScript::Start() { StartSequence(Wander()); }

engine::Sequence ChickenScript::Wander() {
    for (;;) {
        // 1. Walk (a walker lost with its object leaves the animal standing where it is).
        YardWalker* walker = tavuk.Get();
        if (walker) walker->SetEnabled(true);
        // The loop clears isEating before it comes round, so this branch runs only when other code
        // has set the flag; it then looks again each second.
        if (isEating) {
            co_await engine::WaitSeconds{kPauseSeconds};
            continue;
        }
        if (walker) walker->SetDestination(RandomWaypoint());
        SetBool(kAnimAnimalWalking, true);
        co_await engine::WaitUntil([this] {
            // Looked up on every poll, since the walker may be destroyed during the wait.
            const YardWalker* w = tavuk.Get();
            return !w || (!w->PathPending() && w->RemainingDistance() < kArrivedWithin);
        });
        // 2. Arrived.
        SetBool(kAnimAnimalWalking, false);
        if (PecksOn(engine::Engine::Get().random.Value())) {
            isEating = true;
            SetBool(kAnimAnimalEating, true);
            co_await engine::WaitSeconds{kPeckSeconds};
            // 3. After pecking.
            SetBool(kAnimAnimalEating, false);
            isEating = false;
        } else {
            SetBool(kAnimAnimalIdle, true);
            co_await engine::WaitSeconds{kIdleSeconds};
            // 4. After idling.
            SetBool(kAnimAnimalIdle, false);
        }
        co_await engine::WaitSeconds{kPauseSeconds};
    }
}

glm::vec3 ChickenScript::RandomWaypoint() const {
    if (waypoints.empty()) return transform().LocalPosition();
    int count = static_cast<int>(waypoints.size());
    return waypoints[static_cast<std::size_t>(engine::Engine::Get().random.Range(0, count))];
}

void ChickenScript::SetBool(const char* parameter, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(parameter, value);
}

}  // namespace ff
