// A control of the group on its way out is one whose hiding animation still
// runs; finishing that animation runs its end, which hides it.
#include "guidance/ShownAlone.h"

#include "engine/tween/Tween.h"

namespace ff {

void ShownAlone::OnEnable() {
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!tweens) return;
    for (engine::ObjectHandle other : group) {
        engine::GameObject* control = other.Get();
        if (control && control != &gameObject() && control->ActiveSelf()) tweens->KillAllOf(other, true);
    }
}

}  // namespace ff
