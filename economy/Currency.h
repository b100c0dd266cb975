// What the three currency managers (GOLD, XP, CASH) have in common, kept in one
// place so that they cannot drift apart:
//   - each is its class's `instance` from its creation until it is destroyed;
//   - each credit starts with the bar's pulse (`gecici`) and the pick-up sound;
//   - each reward is a burst of orbs at a place or at the player, and a burst
//     at a place sets the class-wide value its emitter's orbs credit on arrival.
// What differs — the fields the design names for each bar, what a credit does to
// the amounts, how the bar is redrawn — stays with each manager.
#pragma once

#include "common/Sounds.h"
#include "engine/core/Handle.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace ff {

// Stops the bar's running pulse without completing it, scales the bar to 1.2
// over 0.1 s and back to 1 over 0.1 s (`gecici` keeps the first half), and
// plays the clip on the sound player's orb channel.
void PulseBar(engine::TweenHandle& gecici, engine::ObjectHandle bar, Sounds::ClipField clip);

// A burst of `partikulSayisi` orbs at `mekan`, each worth `value` when it
// arrives: `carpani` is the emitter's class-wide multiplier, set even for a
// burst of none, and read by every orb of that emitter still in flight.
void BurstAt(const engine::Ref<engine::ParticleEmitter>& emitter, int partikulSayisi, int& carpani, int value,
             const engine::Transform& mekan);

// A burst at the player (where the backpack manager sits), worth whatever the
// emitter's multiplier is now; at the emitter's last place while there is no player.
void BurstAtPlayer(const engine::Ref<engine::ParticleEmitter>& emitter, int partikulSayisi);

template <typename Manager>
class Currency : public engine::Component {
   public:
    static inline Manager* instance = nullptr;  // the scene's manager while it lives
    engine::TweenHandle gecici;                 // the running bar pulse

    void Awake() override {
        [[maybe_unused]] static const bool registered = engine::RunStatics::Add([] { instance = nullptr; });
        instance = static_cast<Manager*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

   protected:
    // The start of every credit, before any amount changes.
    void PulseAndSound(engine::ObjectHandle bar, Sounds::ClipField clip) { PulseBar(gecici, bar, clip); }
};

}  // namespace ff
