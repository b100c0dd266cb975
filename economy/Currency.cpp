// The bar pulse with its pick-up sound, and the orb bursts of the currencies.
#include "economy/Currency.h"

#include <string>

#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"

namespace ff {

namespace {

constexpr float kPulseScale = 1.2f;  // times the bar's own size
constexpr float kPulseHalf = 0.1f;   // seconds up, and again back down

// Moves the emitter to `place` (or leaves it where it is without one) and
// emits exactly `count` orbs there at once. More than the emitter holds are
// dropped with a warning.
void EmitOrbs(engine::ParticleEmitter* emitter, int count, const engine::Transform* place) {
    if (!emitter) return;
    if (!emitter->Enabled()) emitter->SetEnabled(true);
    if (place) emitter->transform().SetPosition(place->Position());
    emitter->Play();
    int made = emitter->Emit(count);
    if (made < count)
        engine::Log::Warning("Orb emitter " + emitter->gameObject().Name() +
                             " full: " + std::to_string(count - made) + " orbs dropped");
}

// Rewards "at the player" appear where the backpack manager is: it sits on the player object.
const engine::Transform* PlayerPlace() {
    return Envanter::Instance ? &Envanter::Instance->transform() : nullptr;
}

}  // namespace

void PulseBar(engine::TweenHandle& gecici, engine::ObjectHandle bar, Sounds::ClipField clip) {
    gecici.Kill(false);
    if (engine::GameObject* object = bar.Get()) {
        engine::TweenManager& tweens = engine::Engine::Get().tweens;
        gecici = tweens.Scale(object->transform(), glm::vec3(kPulseScale), kPulseHalf).OnComplete([bar] {
            if (engine::GameObject* o = bar.Get())
                engine::Engine::Get().tweens.Scale(o->transform(), glm::vec3(1.0f), kPulseHalf);
        });
    }
    Sounds::PlayOrbs(clip);
}

void BurstAt(const engine::Ref<engine::ParticleEmitter>& emitter, int partikulSayisi, int& carpani, int value,
             const engine::Transform& mekan) {
    carpani = value;
    EmitOrbs(emitter.Get(), partikulSayisi, &mekan);
}

void BurstAtPlayer(const engine::Ref<engine::ParticleEmitter>& emitter, int partikulSayisi) {
    EmitOrbs(emitter.Get(), partikulSayisi, PlayerPlace());
}

}  // namespace ff
