// What every currency credit and every reward burst share: the bar pulse with
// its pick-up sound at the start of a credit, and a burst of orbs at a place.
#pragma once

#include "common/Sounds.h"
#include "engine/core/Handle.h"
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

// Moves the emitter to `place` (or leaves it where it is without one) and
// emits exactly `count` orbs there at once. More than the emitter holds are
// dropped with a warning.
void EmitOrbs(engine::ParticleEmitter* emitter, int count, const engine::Transform* place);

// Where rewards "at the player" appear: the backpack manager sits on the
// player object. nullptr while there is none.
const engine::Transform* PlayerPlace();

}  // namespace ff
