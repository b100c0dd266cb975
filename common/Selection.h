// The selection state every farm action reads: where the player last touched
// the ground, what was last touched, the one open info panel, and the ghost
// being placed. World selection writes the first three and the tool buttons
// and placement write the ghost; they sit here because farming, the buildings
// and the farmer's buttons all read them, and none of those may include the others.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace ff {

struct Selection {
    static glm::vec3 SecilenYer;                 // the last touched ground point, in whole units
    static engine::ObjectHandle SelectedObject;  // the last touched object; none after a ground touch
    static engine::ObjectHandle geciciCanvas;    // the one open info panel, or none
    static engine::ObjectHandle TheGhost;        // the building ghost being placed, or none
    // Presses that went down on the world so far: work a drag queued ends when a new one comes.
    static std::uint32_t WorldPresses;
};

}  // namespace ff
