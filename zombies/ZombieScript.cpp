// A zombie's list entries, its target choice and its reactions to the world.
#include "zombies/ZombieScript.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "common/AnimatorParams.h"
#include "common/EnemyTargets.h"
#include "common/WorldEvents.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "player/PlayerController.h"

namespace ff {

std::vector<ZombieScript*> ZombieScript::Zombiler;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { ZombieScript::Zombiler.clear(); });
}  // namespace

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
    LiveZombies::objects.push_back(gameObject().Handle());
    ListenToTheWorld();
}

void ZombieScript::OnDestroy() {
    std::erase(Zombiler, this);
    std::erase(LiveZombies::objects, gameObject().Handle());
    WorldEvents::farmerDied.Disconnect(this);
    WorldEvents::farmerRespawned.Disconnect(this);
    WorldEvents::targetGone.Disconnect(this);
}

void ZombieScript::ListenToTheWorld() {
    WorldEvents::farmerDied.Connect(this, [this] { StartSequence(ZombieEat()); });
    WorldEvents::farmerRespawned.Connect(this, [this] { TargetHesapla(); });
    WorldEvents::targetGone.Connect(this, [this](engine::ObjectHandle gone) {
        if (target == gone) TargetHesapla();
    });
}

engine::Sequence ZombieScript::ZombieEat() {
    if (!target || target != PlayerController::Oyuncu) co_return;
    co_await engine::WaitSeconds{engine::Engine::Get().random.Range(2.0f, 3.0f)};
    if (animator) {
        animator->SetBool(kAnimIsEating, true);
        animator->SetBool(kAnimIsAttacking, false);
    }
    co_await engine::WaitSeconds{kEatSeconds};
    if (animator) animator->SetBool(kAnimIsEating, false);
    TargetHesapla();
}

}  // namespace ff
