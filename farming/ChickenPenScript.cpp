// The gate opening for the farmer.
#include "farming/ChickenPenScript.h"

#include "common/AnimatorParams.h"
#include "common/Tags.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Start fetches the gate's animator and sound source; each entry by the farmer then fires the open
// trigger, while isAnimating holds back further creaks until QuietAgain clears it.
void ChickenPenScript::Start() {
    animator = GetComponent<engine::Animator>();
    sound_ = GetComponent<engine::AudioSource>();
}

void ChickenPenScript::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag(kTagOyuncu)) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kAnimGateOpen);
    // Entries during the gap start no second timer, so they don't lengthen it.
    if (!isAnimating) {
        if (engine::AudioSource* source = sound_.Get()) source->Play();
        StartSequence(QuietAgain());
    }
    isAnimating = true;
}

engine::Sequence ChickenPenScript::QuietAgain() {
    co_await engine::WaitSeconds{kSoundGapSeconds};
    isAnimating = false;
}

}  // namespace ff
