// A zombie's part that the farmer's side talks to: the list of live zombies,
// the zombie's current target and its choice of a new one. The chase, bite
// and wave behaviour build on this with the zombie work.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace ff {

class ZombieScript : public engine::Component {
   public:
    static std::vector<ZombieScript*> Zombiler;  // live zombies, in the order they came

    engine::ObjectHandle target;  // what this zombie walks to and bites; none when idle
    engine::Ref<engine::Animator> animator;

    // Picks the nearest target by priority: the farmer while alive, else the first
    // live world target, else the second-priority ones; none when nothing is left.
    void TargetHesapla();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ff
