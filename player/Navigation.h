// The walk-to-target driver: timed farm actions ask it to walk the farmer to a
// spot with the navigation agent and poll `yeterinceYakin` to learn that the
// farmer has arrived. Any stick input, or a placement ghost that moves, cancels.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Navigation : public engine::Component {
   public:
    static Navigation* instance;
    static bool yeterinceYakin;  // the last walk arrived close enough
    static bool isWalking;       // a walk is in progress
    static float kalanMesafe;    // arrival distance, metres; callers set it before each walk

    engine::Ref<engine::NavMeshAgent> OyuncuAgent;  // on the farmer, disabled between walks
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Animator> animator;

    // Walks toward where `Target` stands now; each call starts its own walk.
    void MoveTo(engine::ObjectHandle Target);
    // Ends every walk where the farmer stands (a job that no longer wants him there).
    void Stop();

    void Awake() override;
    void OnDestroy() override;

   private:
    engine::Sequence HedefeYuru(engine::ObjectHandle Target);
    bool Cancelled(glm::vec3 ghost) const;
    void SetRunning(bool running);
};

}  // namespace ff
