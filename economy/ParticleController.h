// Flies a currency emitter's orbs to their bar and credits each on arrival.
//
// One sits on each of the four orb emitters. Every frame every live orb steps
// straight towards `target` by frame time x moveSpeed x D / 5, where D is the
// distance from the emitter (where its last burst came out) to the target, so
// with moveSpeed 5 a burst arrives in about a second from any distance. An orb
// closer than 0.1 to the target credits one orb's value to its currency and
// dies. The value is the class-wide multiplier of its type, read on arrival:
// orbs of an earlier burst still in flight credit the latest burst's value.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"

namespace ff {

class ParticleController : public engine::Component {
   public:
    engine::ObjectHandle target;  // placed at the bar on screen
    float moveSpeed = 5.0f;       // flight speed scale: a burst takes 5 / moveSpeed seconds to arrive
    engine::ParticleEmitter* particleSystem = nullptr;  // the emitter it sits on, taken at start
    std::vector<engine::Particle> particles;            // working copy, sized once to the emitter's maximum
    bool normalized = false;  // the one-time snap of live orbs to the emitter has happened
    int particleType = 0;     // 0 experience, 1 gold (whole fives), 2 gold (remainder), 3 cash

    static int xpCarpani, GOLDCarpani, GOLDCarpani2, CASHCarpani;  // one orb's value, by type

    static constexpr float kArrivalDistance = 0.1f;  // metres from the target at which an orb has arrived

    void Start() override;
    void Update() override;

   private:
    bool Fly(engine::Particle& orb, const glm::vec3& goal, float step) const;
    void Credit() const;
    void WriteBack(int count);
};

}  // namespace ff
