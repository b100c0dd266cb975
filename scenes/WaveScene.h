// The zombie waves in a scene: the spawner with its spawn points outside the
// fence, its countdown and wave panel on the heads-up canvas, the arrow to
// the nearest zombie and the zombie camera button; and their part of the state dump.
#pragma once

#include "engine/scene/World.h"
#include "scenes/PlayingScene.h"

namespace ff {

// In the farm the countdown sends the waves; in the tutorial the quest does.
// The spawn points stand about `centre`, the middle of the scene's fence.
void AddWaves(engine::World& world, PlayingScene& scene, glm::vec3 centre = glm::vec3(0.0f));

// A zombie's wave health: its maximum and current health, and a full bar.
void GiveWaveHealth(engine::GameObject& zombie, float health);

// "ZombieSpawner": zombieCooldown, waveAktif, maxZombies and the counter's text.
void RegisterWaveDump();

}  // namespace ff
