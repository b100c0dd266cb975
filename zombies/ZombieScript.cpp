// A zombie's list entry and its target choice.
#include "zombies/ZombieScript.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "player/PlayerController.h"
#include "zombies/EnemyTargets.h"

namespace ff {

std::vector<ZombieScript*> ZombieScript::Zombiler;

namespace {

engine::ObjectHandle Nearest(const std::vector<engine::ObjectHandle>& list, glm::vec3 from) {
    engine::ObjectHandle best;
    float bestDistance = 0.0f;
    for (engine::ObjectHandle handle : list) {
        engine::GameObject* object = handle.Get();
        if (!object || object->IsDestroyed()) continue;
        float d = glm::distance(object->transform().Position(), from);
        if (!best || d < bestDistance) best = handle, bestDistance = d;
    }
    return best;
}

}  // namespace

void ZombieScript::TargetHesapla() {
    PlayerController* player = PlayerController::instance;
    if (player && !player->isDead && PlayerController::Oyuncu) {
        target = PlayerController::Oyuncu;
        return;
    }
    glm::vec3 here = transform().Position();
    target = Nearest(EnemyTargets::targets, here);
    if (!target) target = Nearest(EnemyTargets::targets2, here);
}

void ZombieScript::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    Zombiler.push_back(this);
}

void ZombieScript::OnDestroy() { std::erase(Zombiler, this); }

}  // namespace ff
