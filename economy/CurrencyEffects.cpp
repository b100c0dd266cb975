// Bar pulse, pick-up sound and orb bursts.
#include "economy/CurrencyEffects.h"

#include <string>

#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"

namespace ff {

namespace {
// Gives a credit its visible and audible feedback and throws reward orbs. The bar's pulse is two
// tweens chained by a completion callback, while the sound plays even when the bar no longer
// exists. Bursts go to an emitter handed in by the caller, at a position such as the one
// PlayerPlace returns.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseHalf = 0.1f;  // seconds up, and again back down
}  // namespace

void PulseBar(engine::TweenHandle& gecici, engine::ObjectHandle bar, Sounds::ClipField clip) {
    gecici.Kill(false);
    if (engine::GameObject* object = bar.Get()) {
        engine::TweenManager& tweens = engine::Engine::Get().tweens;
        gecici = tweens.Scale(object->transform(), glm::vec3(kPulseScale), kPulseHalf).OnComplete([bar] {
            // The handle is resolved again because the bar can disappear during the first 0.1 s.
            if (engine::GameObject* o = bar.Get())
                engine::Engine::Get().tweens.Scale(o->transform(), glm::vec3(1.0f), kPulseHalf);
        });
    }
    Sounds::PlayOrbs(clip);
}

void EmitOrbs(engine::ParticleEmitter* emitter, int count, const engine::Transform* place) {
    if (!emitter) return;
    if (!emitter->Enabled()) emitter->SetEnabled(true);
    if (place) emitter->transform().SetPosition(place->Position());
    emitter->Play();
    // Asking for 30 when 25 are made logs 5 dropped.
    int made = emitter->Emit(count);
    if (made < count)
        engine::Log::Warning("Orb emitter " + emitter->gameObject().Name() +
                             " full: " + std::to_string(count - made) + " orbs dropped");
}

const engine::Transform* PlayerPlace() {
    return Envanter::Instance ? &Envanter::Instance->transform() : nullptr;
}

}  // namespace ff
