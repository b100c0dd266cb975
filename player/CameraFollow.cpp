// Camera follow, tilt and zombie tour.
#include "player/CameraFollow.h"

#include <algorithm>

#include "common/EnemyTargets.h"
#include "common/Sounds.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

constexpr float kTourFieldOfView = 70.0f;  // degrees
constexpr float kSecondsPerZombie = 0.75f;

void TweenMainFov(float to) {
    if (engine::Camera* camera = engine::Camera::Main())
        engine::To(engine::Ref<engine::Camera>(camera), &engine::Camera::fieldOfView, to, 1.0f);
}

}  // namespace

glm::vec3 CameraFollow::Wanted(const engine::GameObject& followed) const {
    glm::vec3 t = followed.transform().Position();
    float drop = degistiriciY + (degistiriciY != 0.0f ? lowViewDrop : 0.0f);
    return {t.x - X, t.y + Y - drop, t.z - Z};
}

// A loaded game puts the farmer at his saved place before the first frame; the
// camera starts there too rather than gliding over from where the scene was built.
void CameraFollow::Start() {
    if (engine::GameObject* followed = target.Get()) transform().SetPosition(Wanted(*followed));
}

void CameraFollow::LateUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    glm::vec3 wanted = Wanted(*followed);
    glm::vec3 at = transform().Position();
    float share = std::clamp(smoothing * engine::Time::DeltaTime(), 0.0f, 1.0f);
    transform().SetPosition(at + (wanted - at) * share);
}

void CameraFollow::aciDegistir() {
    auto& tweens = engine::Engine::Get().tweens;
    if (degistiriciY != 0.0f) {
        tweens.Rotate(transform(), {45.0f, 45.0f, 0.0f}, 1.0f);
        degistiriciY = 0.0f;
        Sounds::ButonKapa();
    } else {
        tweens.Rotate(transform(), {12.0f, 45.0f, 0.0f}, 1.0f);
        degistiriciY = 4.0f;
        Sounds::ButonAc();
    }
}

void CameraFollow::ZombieGoster() {
    if (engine::Camera* camera = engine::Camera::Main()) eski = camera->fieldOfView;
    TweenMainFov(kTourFieldOfView);
    StartSequence(Tour());
}

engine::Sequence CameraFollow::Tour() {
    // By index: zombies that die during the tour leave the list, and new ones join its end.
    for (std::size_t i = 0; i < LiveZombies::objects.size(); ++i) {
        target = LiveZombies::objects[i];
        co_await engine::WaitSeconds{kSecondsPerZombie};
    }
    target = PlayerController::Oyuncu;
    TweenMainFov(eski);
}

void CameraFollow::ZombieGosterme() {
    TweenMainFov(eski);
    StopAllSequences();
    target = PlayerController::Oyuncu;
}

}  // namespace ff
