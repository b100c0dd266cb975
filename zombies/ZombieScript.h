// A zombie: the list of live zombies, its current target and its choice of a
// new one, and how it reacts to what happens to the farmer and to its target
// (it eats the dead farmer, and chooses again when the farmer comes back or
// its target is destroyed). The chase, bite and wave behaviour build on this
// with the zombie work.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace ff {

class ZombieScript : public engine::Component {
   public:
    static std::vector<ZombieScript*> Zombiler;  // live zombies, in the order they came

    static constexpr float kEatSeconds = 3.0f;  // how long a zombie eats the dead farmer

    engine::ObjectHandle target;  // what this zombie walks to and bites; none when idle
    engine::Ref<engine::Animator> animator;

    // Picks the nearest target by priority: the farmer while alive, else the first
    // live world target, else the second-priority ones; none when nothing is left.
    void TargetHesapla();

    void Awake() override;
    void OnDestroy() override;

   private:
    void ListenToTheWorld();
    // A zombie that was after the farmer when he died waits 2..3 s, eats him
    // for kEatSeconds, then looks for something else.
    engine::Sequence ZombieEat();
};

}  // namespace ff
