// Health of the world objects zombies can hurt (buildings, trees, crops):
// the hurt flash, the bar, destruction at 0, and the registration in the
// zombies' target lists by priority. Also the registry of every health bar.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "common/EnemyTargets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class HealthScript : public engine::Component {
   public:
    static inline std::vector<engine::Ref<engine::Slider>>& healthBars = HealthBars::healthBars;

    engine::Ref<engine::Slider> HealthBar;
    float Health = 100.0f;
    float MaxHealth = 100.0f;
    int prio = 0;  // 0: first zombie targets, 1: second, other: never targeted
    std::vector<engine::Ref<engine::MeshRenderer>> renderer;
    std::vector<engine::Ref<engine::MeshRenderer>> rendererSkinless;

    void HasarYe(int yenecek);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

   private:
    engine::Sequence ColorTransition(const std::vector<engine::Ref<engine::MeshRenderer>>& meshes,
                                     glm::vec4 from, glm::vec4 to, float duration);
};

// A health component on `object` with its bar floating `barHeight` over it,
// shown from the start at full health; `prio` as HealthScript::prio.
HealthScript& AddHealth(engine::GameObject& object, int prio, float barHeight);

// A small health bar over a world object (a zombie's too), at full.
engine::Slider& MakeHealthBar(engine::GameObject& object, float height);

// Tweens a health bar's value; the tween belongs to the bar's object.
engine::TweenHandle TweenBar(engine::Ref<engine::Slider> bar, float to, float duration);

}  // namespace ff
