// Scene wiring of what the player builds: the templates of the buildings and
// decor the save manager makes again, the ghost the backpack arms for a
// building (where buildings are placed: the farm and the tutorial), and the
// dump's "binalar" and "decors".
//
//   AddBuildings(world, scene, placesBuildings);  // in the farm, the town and the tutorial
//   RegisterBuildingKinds(); RegisterBuildingDump();  // once per run
#pragma once

#include "engine/scene/World.h"
#include "scenes/PlayingScene.h"

namespace ff {

void AddBuildings(engine::World& world, PlayingScene& scene, bool placesBuildings);
void RegisterBuildingKinds();
void RegisterBuildingDump();

}  // namespace ff
