// Popping up on show, gone at once on hide.
#include "guidance/ShowPop.h"

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"

namespace ff {

void ShowPop::OnEnable() {
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!tweens) return;
    das.Kill();
    das = tweens->Scale(transform(), glm::vec3(kPoppedScale), kPopSeconds);
}

// The pop is left running: shown again, the panel pops on from where it has got to.
void ShowPop::OnDisable() {
    if (!gameObject().IsDestroyed()) transform().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace ff
