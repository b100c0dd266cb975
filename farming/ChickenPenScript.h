// ChickenPenScript: the gate of an animal pen. When the farmer walks up to it
// the gate swings open (the animator's "GateOpen" trigger, every time) and
// creaks; the creak sounds at most once a second, however often he steps in
// and out. Anything else that walks up is ignored. Every pen's gate has one,
// the chicken coop's, the sheep pen's and the cow barn's alike.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace ff {

class ChickenPenScript : public engine::Component {
   public:
    static constexpr float kSoundGapSeconds = 1.0f;

    engine::Ref<engine::Animator> animator;  // the gate's own, taken before its first frame
    bool isAnimating = false;                // the gate sound played less than a second ago

    void Start() override;
    void OnTriggerEnter(engine::GameObject& other) override;

   private:
    engine::Sequence QuietAgain();
    engine::Ref<engine::AudioSource> sound_;  // the gate's source, holding its sound
};

}  // namespace ff
