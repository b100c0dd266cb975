// Particle emission and simulation.
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

// Spawns particles in bursts or at a steady rate, then ages, accelerates and moves them until
// their lifetime runs out. Both Emit overloads and the rate-driven part of Simulate end in the
// same loop, so maxParticles caps them all. Dead particles are replaced by the last one, so
// indices and order change as particles die. Disabling drops the live particles but leaves the
// playing flag as it was.
void ParticleEmitter::Awake() {
    maxParticles = std::max(0, maxParticles);
    particles_.reserve(static_cast<std::size_t>(maxParticles));
}

void ParticleEmitter::OnEnable() {
    Engine::Get().particles.Register(this);
    if (playOnAwake) playing_ = true;
}

void ParticleEmitter::OnDisable() {
    Engine::Get().particles.Unregister(this);
    particles_.clear();
}

int ParticleEmitter::Emit(int count) { return Emit(count, transform().Position()); }

int ParticleEmitter::Emit(int count, const glm::vec3& worldPosition) {
    // maxParticles may have been raised since Awake, so the storage is grown before the loop.
    if (particles_.capacity() < static_cast<std::size_t>(maxParticles))
        particles_.reserve(static_cast<std::size_t>(maxParticles));
    Random& random = Engine::Get().random;
    glm::vec3 up = transform().Up();
    int made = 0;
    for (; made < count && static_cast<int>(particles_.size()) < maxParticles; ++made) {
        float angle = random.Range(0.0f, 6.2831853f);
        // Tilt away from up in radians: a spread of 0.5 gives at most 0.785, or 45 degrees.
        float tilt = random.Range(0.0f, spread) * 1.5707963f;
        glm::vec3 side = glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * std::sin(tilt);
        glm::vec3 direction = glm::normalize(up * std::cos(tilt) + side);
        Particle p;
        p.position = worldPosition;
        p.velocity = direction * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = lifetime;
        particles_.push_back(p);
    }
    return made;
}

void ParticleEmitter::Kill(int index) {
    if (index < 0 || index >= Count()) return;
    particles_[static_cast<std::size_t>(index)] = particles_.back();
    particles_.pop_back();
}

void ParticleEmitter::Simulate(float deltaTime) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The index stays put so that the particle moved into this slot is also aged and moved
            // in this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        ++i;
    }
    if (!playing_ || rate <= 0.0f) return;
    rateCarry_ += rate * deltaTime;
    int whole = static_cast<int>(rateCarry_);
    // The fraction is kept for later frames: rate 10 with steps of 0.25 s gives 2.5, so 2 are
    // emitted, then 3.
    rateCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

}  // namespace engine
