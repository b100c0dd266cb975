// Growing on show and shrinking on hide, from whatever scale the control has.
#include "guidance/ShowScale.h"

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace ff {

void ShowScale::OnEnable() { ScaleTo(1.0f, kGrowSeconds); }

void ShowScale::OnDisable() { ScaleTo(0.0f, kShrinkSeconds); }

void ShowScale::ScaleTo(float scale, float seconds) {
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!tweens || gameObject().IsDestroyed()) return;
    running_.Kill();
    running_ = tweens->Scale(transform(), glm::vec3(scale), seconds);
}

}  // namespace ff
