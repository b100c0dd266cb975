// The farmer's contact rules.
#include "player/Player.h"

#include "common/Tags.h"
#include "engine/scene/GameObject.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"

namespace ff {

void Player::Touching(engine::GameObject& other) {
    if (!other.CompareTag(kTagZemin) && !other.CompareTag(kTagBasicEnemy)) ButtonController::atilma.Kill();
    if (other.CompareTag(kTagZemin) || other.CompareTag(kTagBuilding)) PlayerController::isGrounded = true;
}

void Player::OnCollisionExit(engine::GameObject& other) {
    if (other.CompareTag(kTagZemin) || other.CompareTag(kTagBuilding)) PlayerController::isGrounded = false;
}

}  // namespace ff
