// MainHouse: the farmhouse's door opens as the farmer walks up to it and
// closes as he walks away, with its creak; the door's button, when the house
// has one, grows in beside it and shrinks away again.
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ff {

class MainHouse : public engine::Component {
   public:
    engine::ObjectHandle Buton;               // shown at the door while the farmer is there; may be none
    engine::Ref<engine::Animator> animator;   // the house's: "OnDoorOpen", "OnDoorClose"
    engine::Ref<engine::AudioSource> source;  // the door's sound

    // The door's clips and rules for the house's animator.
    static std::shared_ptr<const engine::AnimatorController> DoorClips();

    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    engine::TweenHandle buttonTween_;
};

}  // namespace ff
