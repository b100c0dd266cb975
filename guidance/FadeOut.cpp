// Waiting, fading and going.
#include "guidance/FadeOut.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace ff {

void FadeOut::Start() { StartSequence(FadeAndGo()); }

engine::Sequence FadeOut::FadeAndGo() {
    // 1. The wait.
    co_await engine::WaitSeconds{delayBeforeDestroy};
    // 2. The fade, from wherever the group's opacity is.
    const float from = canvasGroup ? canvasGroup->alpha : 0.0f;
    co_await engine::Over(fadeDuration, [this, from](float, float fraction) {
        engine::Engine::Get().SomethingMoves();  // a fade no tween runs
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = glm::mix(from, 0.0f, fraction);
    });
    // 3.
    gameObject().GetWorld().Destroy(gameObject());
}

}  // namespace ff
