// The farmer's contact rules.
#include "player/Player.h"

#include "engine/scene/GameObject.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"

namespace ff {

void Player::Touching(engine::GameObject& other) {
    if (!other.CompareTag("Zemin") && !other.CompareTag("BasicEnemy")) ButtonController::atilma.Kill();
    if (other.CompareTag("Zemin") || other.CompareTag("Building")) PlayerController::isGrounded = true;
}

void Player::OnCollisionExit(engine::GameObject& other) {
    if (other.CompareTag("Zemin") || other.CompareTag("Building")) PlayerController::isGrounded = false;
}

}  // namespace ff
