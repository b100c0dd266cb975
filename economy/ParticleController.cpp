// The orb flight and the credit on arrival.
#include "economy/ParticleController.h"

#include <algorithm>

#include "economy/CASH.h"
#include "economy/GOLD.h"
#include "economy/XP.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Moves an emitter's particles by hand and turns arrivals into currency. Update copies the live
// orbs into `particles`, steps them with Fly, calls Credit for arrivals and has WriteBack return
// the result to the emitter. The four static values are shared by all controllers: a burst sets
// them, as XP::xpPatlat does, and Credit reads them on arrival.
int ParticleController::xpCarpani = 1;
int ParticleController::GOLDCarpani = 1;
int ParticleController::GOLDCarpani2 = 1;
int ParticleController::CASHCarpani = 1;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    ParticleController::xpCarpani = ParticleController::GOLDCarpani = 1;
    ParticleController::GOLDCarpani2 = ParticleController::CASHCarpani = 1;
});
}  // namespace

void ParticleController::Start() { particleSystem = GetComponent<engine::ParticleEmitter>(); }

void ParticleController::Update() {
    engine::GameObject* goal = target.Get();
    if (!goal || !particleSystem) return;
    // The copy grows when the emitter's maximum exceeds it and never shrinks, so later frames
    // normally reuse its memory.
    if (particles.size() < static_cast<std::size_t>(particleSystem->maxParticles))
        particles.resize(static_cast<std::size_t>(particleSystem->maxParticles));
    std::span<engine::Particle> live = particleSystem->Particles();
    int count = static_cast<int>(std::min(live.size(), particles.size()));
    std::copy_n(live.begin(), count, particles.begin());

    glm::vec3 origin = particleSystem->transform().Position();
    if (!normalized) {
        for (int i = 0; i < count; ++i) particles[static_cast<std::size_t>(i)].position = origin;
        normalized = true;
    }
    glm::vec3 to = goal->transform().Position();
    // The distance is measured from the emitter, not the orb, so the speed does not fall as the
    // orb nears. With moveSpeed 5, a distance of 10 and a frame of 0.02 s, the step is 0.2: 50
    // frames, or one second.
    float step = engine::Time::DeltaTime() * moveSpeed * glm::distance(origin, to) / 5.0f;
    for (int i = 0; i < count; ++i) {
        engine::Particle& orb = particles[static_cast<std::size_t>(i)];
        if (Fly(orb, to, step)) {
            orb.age = orb.lifetime;  // its life ends now
            Credit();
        }
    }
    WriteBack(count);
}

// Steps the orb towards the goal; true when it has arrived.
bool ParticleController::Fly(engine::Particle& orb, const glm::vec3& goal, float step) const {
    glm::vec3 offset = goal - orb.position;
    float distance = glm::length(offset);
    // Landing on the goal when it is within one step prevents overshooting, and also keeps a
    // distance of 0 out of the division.
    orb.position = distance <= step ? goal : orb.position + offset * (step / distance);
    return glm::distance(orb.position, goal) < kArrivalDistance;
}

// Without a manager for the currency nothing is credited, yet the orb still ends, since Update has
// already set its age.
void ParticleController::Credit() const {
    switch (particleType) {
        case 0:
            if (XP::instance) XP::instance->XPKazan(xpCarpani);
            break;
        case 1:
            if (GOLD::instance) GOLD::instance->GOLDKazan(GOLDCarpani);
            break;
        case 2:
            if (GOLD::instance) GOLD::instance->GOLDKazan(GOLDCarpani2);
            break;
        case 3:
            if (CASH::instance) CASH::instance->CASHKazan(CASHCarpani);
            break;
        default:
            break;
    }
}

// Moved orbs go back to the emitter; arrived ones are removed from the back, so
// that the swap-with-last removal only ever moves an orb already written.
void ParticleController::WriteBack(int count) {
    // The live orbs are fetched again because Credit has run other code since the first fetch;
    // cutting count to their number keeps the copy in bounds.
    std::span<engine::Particle> live = particleSystem->Particles();
    count = std::min(count, static_cast<int>(live.size()));
    std::copy_n(particles.begin(), count, live.begin());
    for (int i = count - 1; i >= 0; --i)
        if (particles[static_cast<std::size_t>(i)].age >= particles[static_cast<std::size_t>(i)].lifetime)
            particleSystem->Kill(i);
}

}  // namespace ff
