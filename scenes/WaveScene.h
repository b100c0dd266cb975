// The zombie waves in a scene: the spawner with its spawn points outside the
// fence, its countdown and wave panel on the heads-up canvas, the arrow to
// the nearest zombie and the zombie camera button; and their part of the state dump.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/World.h"
#include "scenes/PlayingScene.h"

namespace ff {

// In the farm the countdown sends the waves; in the tutorial the quest does.
// `spawnPoints`: where the zombies come from, when the scene has points of its
// own; none: the farm's, outside its fence.
void AddWaves(engine::World& world, PlayingScene& scene, const std::vector<glm::vec3>& spawnPoints = {});

// A zombie's wave health: its maximum and current health, and a full bar.
void GiveWaveHealth(engine::GameObject& zombie, float health);

// "ZombieSpawner": zombieCooldown, waveAktif, maxZombies and the counter's text.
void RegisterWaveDump();

}  // namespace ff
