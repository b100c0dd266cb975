// The farmer's contact rules and the dash's guarded move.
#include "player/Player.h"

#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"

namespace ff {

bool Player::DashPasses(const engine::GameObject& other) {
    return other.CompareTag(kTagZemin) || other.CompareTag(kTagBasicEnemy);
}

glm::vec3 Player::DashPosition() const { return transform().Position(); }

// Stopped short, the farmer stands touching what is in the way, so the next
// physics step's contact kills the dash as any other contact would.
void Player::DashTo(glm::vec3 to) {
    const glm::vec3 from = transform().Position();
    if (const engine::Collider* body = GetComponent<engine::Collider>())
        if (auto blocked = engine::Engine::Get().physics.Sweep(*body, to, DashPasses))
            to = from + (to - from) * blocked->fraction;
    transform().SetPosition(to);
}

void Player::Touching(engine::GameObject& other) {
    if (!DashPasses(other)) ButtonController::atilma.Kill();
    if (other.CompareTag(kTagZemin) || other.CompareTag(kTagBuilding)) PlayerController::isGrounded = true;
}

void Player::OnCollisionExit(engine::GameObject& other) {
    if (other.CompareTag(kTagZemin) || other.CompareTag(kTagBuilding)) PlayerController::isGrounded = false;
}

}  // namespace ff
