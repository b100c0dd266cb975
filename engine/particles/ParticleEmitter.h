// Particle emitters: bursts of particles at a position, plus a steady rate while
// playing. Live particles are plain data that gameplay code may read and move
// (the currency orbs fly to their bars that way). Storage is reserved up to the
// emitter's maximum, so emitting and simulating never allocate.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Slots.h"
#include "engine/scene/Component.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};  // world units
    glm::vec3 velocity{0.0f};  // world units per second
    glm::vec4 color{1.0f};
    float size = 0.2f;      // world units across
    float age = 0.0f;       // seconds since emission
    float lifetime = 1.0f;  // seconds; the particle dies when age reaches it
};

class ParticleEmitter : public Component {
   public:
    int maxParticles = 256;   // alive at once
    float lifetime = 1.0f;    // seconds
    float startSpeed = 2.0f;  // world units per second
    float spread = 1.0f;      // 0: along the emitter's up; 1: any direction in the upper hemisphere
    float gravity = 0.0f;     // world units per second squared, downward
    float startSize = 0.2f;   // world units across
    glm::vec4 startColor{1.0f};
    float rate = 0.0f;  // particles per second while playing
    bool playOnAwake = false;

    // A burst at the emitter, or at a world position. Returns how many were made
    // (fewer when the emitter is full).
    int Emit(int count);
    int Emit(int count, const glm::vec3& worldPosition);
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Clear() { particles_.clear(); }

    std::span<Particle> Particles() { return particles_; }
    int Count() const { return static_cast<int>(particles_.size()); }
    void Kill(int index);  // removes one particle now (the last takes its place)

    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

   private:
    std::vector<Particle> particles_;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
};

// Moves every enabled emitter's particles once per frame.
class ParticleSystem : public RegisteredList<ParticleEmitter> {
   public:
    void Advance(float deltaTime) {
        ForEach([=](ParticleEmitter& e) { e.Simulate(deltaTime); });
    }
    // A live particle, or an emitter that keeps making them.
    bool AnyAlive() {
        bool alive = false;
        ForEach(
            [&](ParticleEmitter& e) { alive = alive || e.Count() > 0 || (e.IsPlaying() && e.rate > 0.0f); });
        return alive;
    }
};

}  // namespace engine
