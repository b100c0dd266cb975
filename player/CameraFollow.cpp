// Camera follow, tilt and zombie tour.
#include "player/CameraFollow.h"

#include <algorithm>

#include "common/EnemyTargets.h"
#include "common/Sounds.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

constexpr float kTourFieldOfView = 70.0f;  // degrees
constexpr float kSecondsPerZombie = 0.75f;

void TweenMainFov(float to) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Ref<engine::Camera> ref(camera);
    engine::Engine::Get().tweens.Float(
        camera->Object(), [ref] { return ref ? ref->fieldOfView : 0.0f; },
        [ref](float v) {
            if (ref) ref->fieldOfView = v;
        },
        to, 1.0f);
}

}  // namespace

void CameraFollow::LateUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    glm::vec3 t = followed->transform().Position();
    glm::vec3 wanted{t.x - X, t.y + Y - degistiriciY, t.z - Z};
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
