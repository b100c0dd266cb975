// The guide arrow turning away from its target.
#include "guidance/RotatorClamper.h"

#include "common/Sounds.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace ff {

void RotatorClamper::SoundButton() { Sounds::ButonAc(); }

void RotatorClamper::Start() {
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    cam = main->gameObject().Handle();
    a = main->transform().Rotation();
    transform().SetRotation(a);
}

void RotatorClamper::LateUpdate() {
    engine::GameObject* from = (z ? target : cam).Get();
    if (!from) return;
    const glm::vec3 away = transform().Position() - from->transform().Position();
    // Standing on the point itself it keeps the way it was turned.
    if (glm::dot(away, away) < 1e-8f) return;
    transform().SetRotation(engine::LookRotation(glm::normalize(away)));
}

}  // namespace ff
