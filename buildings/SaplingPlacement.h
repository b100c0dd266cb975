// Putting a sapling from the backpack into the ground: its ghost (the
// sapling's own look, see-through, tagged "TreeGhost") and the backpack
// screen's "PlaceSapling" button, shown while the selected slot holds a
// sapling, which closes the screen and starts the placement.
#pragma once

#include <string>

#include "engine/scene/World.h"

namespace ff {

class Sapling;

// The ghost of a sapling wearing `model`, which plants `sapling`.
engine::Template SaplingGhostTemplate(const std::string& model, engine::Template sapling);

// Starts placing the sapling of the selected backpack slot: every tool put
// away, the cancel button shown, the ghost at the touched point. False when
// the slot holds no sapling or the scene has no placement.
bool StartSaplingPlacement();

// The button on the backpack screen `screen`.
void MakeSaplingPlaceButton(engine::World& world, engine::GameObject& screen);

}  // namespace ff
