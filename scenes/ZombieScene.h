// Scene wiring of the zombies: the zombie's template (the wave spawner makes
// them from it, the save manager makes saved ones again from it), its saved
// kind, and the dump's "zombies".
//
//   AddZombies(world, scene);                 // the farm and the tutorial
//   RegisterZombieKind(); RegisterZombieDump();  // once, when the game is put together
#pragma once

#include "engine/scene/World.h"
#include "scenes/PlayingScene.h"

namespace ff {

engine::Template ZombieTemplate();

// Gives the scene's save manager the zombie template (always its first).
void AddZombies(engine::World& world, PlayingScene& scene);

// A saved zombie comes back where it stood, turned as it was, with its health.
void RegisterZombieKind();

// The dump's "zombies": each one's position, health, maxHealth, target and state.
void RegisterZombieDump();

}  // namespace ff
