// The nearest zombie's sound and the arrow toward it.
#include "zombies/ZombiSesKontrolcusu.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/RunStatics.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"

namespace ff {

std::vector<engine::Ref<engine::AudioSource>> ZombiSesKontrolcusu::zombieSources;

namespace {

[[maybe_unused]] const bool kReset =
    engine::RunStatics::Add([] { ZombiSesKontrolcusu::zombieSources.clear(); });

// A source whose zombie is gone, or going at the end of this frame, is not heard any more.
engine::AudioSource* Live(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.Get();
    return s && !s->gameObject().IsDestroyed() ? s : nullptr;
}

}  // namespace

// In list order, so that of two zombies at the same distance the one heard
// already keeps the sound, and with none heard yet the earlier one takes it.
void ZombiSesKontrolcusu::Update() {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    for (const engine::Ref<engine::AudioSource>& ref : zombieSources) {
        engine::AudioSource* source = Live(ref);
        if (!source) continue;
        engine::AudioSource* nearest = Live(enyakin);
        if (!nearest) {
            Select(*source);
            continue;
        }
        if (!farmer || source == nearest) continue;
        glm::vec3 at = farmer->transform().Position();
        float d = glm::distance(source->transform().Position(), at);
        if (d < glm::distance(nearest->transform().Position(), at)) {
            nearest->SetMute(true);
            Select(*source);
        }
    }
}

void ZombiSesKontrolcusu::Select(engine::AudioSource& source) {
    enyakin = &source;
    source.SetMute(false);
    if (ZombieArrow* arrow = b.Get()) arrow->target = source.gameObject().Handle();
}

void ZombieArrow::LateUpdate() {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    engine::GameObject* followed = target.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!farmer || !followed || !camera) return;
    glm::vec3 from = camera->WorldToScreenPoint(farmer->transform().Position());
    glm::vec3 to = camera->WorldToScreenPoint(followed->transform().Position());
    glm::vec2 way{to.x - from.x, to.y - from.y};
    if (glm::length(way) < 1e-3f) return;
    // The arrow's picture points up: turn it from up toward the way.
    float degrees = glm::degrees(std::atan2(-way.x, way.y));
    transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace ff
