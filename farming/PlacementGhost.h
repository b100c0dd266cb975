// What every placement ghost shares — the hoe's tile ghost and a sapling's or
// a building's: the tint that says whether it may go down here, the nudges and
// turns its buttons make, and the buttons themselves.
//
// The buttons float over the ghost on a small panel that faces the camera, as
// a cross around it: "Move3" above and "Move4" below nudge it along its own
// forward axis, "Move2" and "Move1" to the left and right along its own side
// axis, "Move0" turns it and "Place" puts it down. The centre stays open, so
// the ghost shows through and a tap there reaches the ground.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/World.h"

namespace ff {

constexpr glm::vec4 kGhostRed{1.0f, 0.0f, 0.0f, 0.5f};   // blocked
constexpr glm::vec4 kGhostCyan{0.0f, 1.0f, 1.0f, 0.5f};  // free
constexpr float kGhostNudgeSeconds = 0.3f;

// Every model of the ghost takes the colour (alpha below 1 draws it see-through).
void TintGhost(engine::GameObject& ghost, glm::vec4 colour);

// Free or blocked said by shape as well as colour, for a player who cannot tell
// cyan from red: a sign over the ghost ("GhostSign": a tick on a dark disc while
// it is free, a cross while it is blocked) and an outline on the ground around
// its volume ("GhostOutline": whole while free, dashed while blocked). The
// outline follows the ghost's trigger box, so the ghost's collider comes first.
constexpr float kGhostDash = 0.3f, kGhostDashGap = 0.2f;  // metres along the outline
void MakeGhostSigns(engine::World& world, engine::GameObject& ghost);
// Tints the ghost with `colour` and shows the signs of `free`.
void ShowGhostFree(engine::GameObject& ghost, bool free, glm::vec4 colour);

// Only ground may lie under a ghost; anything else in its volume blocks it.
bool BlocksGhost(const engine::GameObject& other);

// The one-unit step of a nudge button (1 +X, 2 -X, 3 +Z, 4 -Z) in the ghost's own
// axes, so a turned ghost moves along its turned sides; zero for any other button.
glm::vec3 NudgeOffset(const engine::Transform& ghost, int button);
// Slides the ghost by that step, or turns it to `yawDegrees`, over kGhostNudgeSeconds.
void SlideGhost(engine::Transform& ghost, glm::vec3 offset);
void TurnGhost(engine::Transform& ghost, int yawDegrees);

// Where a new ghost goes: the last touched ground point, or, when the player
// cannot see that point (it was touched in another scene, or lies far behind
// him) or it is under his feet, the whole-unit spot two metres in front of
// the farmer, which then counts as the touched point.
glm::vec3 GhostStartPoint();

// The ghost's buttons; `move(a)` is bound to "Move<a>", `place` to "Place".
void MakeGhostButtons(engine::World& world, engine::GameObject& ghost, std::function<void(int)> move,
                      std::function<void()> place);

// The same for a ghost's placing component (its Move(int) and Place()); the
// buttons do nothing once it is gone.
template <class Placeable>
void MakeGhostButtonsFor(engine::World& world, engine::GameObject& ghost, Placeable& placeable) {
    engine::Ref<Placeable> self = &placeable;
    MakeGhostButtons(
        world, ghost,
        [self](int a) {
            if (self) self->Move(a);
        },
        [self] {
            if (self) self->Place();
        });
}

}  // namespace ff
