// Scene wiring of the farm work: world selection, the hoe's tilled land, the
// sickle's harvest, the axe's chopping, and the dust, soil, bark and leaves
// the farmer's tool strikes throw up.
//
//   AddFarmWork(world, scene, farmer);  // after AddFarmer, in the farm, the town and the tutorial
//
// It puts RaycastController, Chop and the keepers' settings on the scene's
// script object (Harvest and TilledLandKoy are already there, switched off),
// Event and its four emitters on the farmer, and gives the save manager the
// templates of the farm's own kinds (tiles, wild trees).
#pragma once

#include "engine/scene/World.h"
#include "scenes/PlayingScene.h"

namespace ff {

void AddFarmWork(engine::World& world, PlayingScene& scene, engine::GameObject& farmer);
// A new farm's first day (farming/FirstDay.h), laid out by the save manager
// when the farm has never saved its tiles or its trees.
void AddFirstDay(PlayingScene& scene);
// The backpack's sapling placement (the farm only: saplings grow on the farm).
void AddSaplingPlanting();

}  // namespace ff
