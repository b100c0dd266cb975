// Putting a sapling from the backpack into the ground: its ghost (the
// sapling's own look, see-through, tagged "TreeGhost"), armed when the
// backpack's information panel shows a sapling, and the start of the
// placement that the panel's "Place" asks for.
#pragma once

#include <string>

#include "engine/scene/World.h"

namespace ff {

class Sapling;

// The ghost of a sapling wearing `model`, which plants `sapling`.
engine::Template SaplingGhostTemplate(const std::string& model, engine::Template sapling);

// Gives the placement keeper the ghost of `sapling`; false when the scene has
// no placement or no sapling of that kind.
bool ArmSaplingGhost(const Sapling& sapling);

// Starts placing the sapling or building of the selected backpack slot with
// the armed ghost: every tool put away, the cancel button shown, the ghost at
// the touched point. False when nothing is armed or the slot holds neither.
bool StartPlacement();

}  // namespace ff
