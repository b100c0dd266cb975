// The objects of tilled land: the tile the hoe makes (with its planting panel)
// and the hoe's ghost, built as templates from the field settings.
#pragma once

#include <string>

#include "engine/scene/World.h"

namespace ff {

struct TilledLandSettings {
    std::string model = "tilled";           // the tile's look
    std::string ghostModel = "ghost_tile";  // the hoe ghost's: the tint multiplies it, so it is pale
    int BuildTime = 5;                      // seconds of tilling one tile
    int plantTime = 1;                      // seconds of planting one seed
};

// A tile: its model, a trigger the camera's ray hits (a hair under 1 m, so the
// hoe's ghost beside it stays free), the planting actions and the panel
// "Panel" with "Plant" and "Remove"; it joins the registry's tiles.
engine::Template TileTemplate(const TilledLandSettings& settings);
// The hoe's ghost, which makes `tile` where it tills.
engine::Template TilledGhostTemplate(const TilledLandSettings& settings, engine::Template tile);

// One of the row of ghosts a drag lays beyond the hoe's ghost: the ghost's
// look, a trigger the same size, and its own free or blocked tint (RowGhost).
engine::Template TilledRowGhostTemplate(const TilledLandSettings& settings);

// The panel a tile, a crop or a tree shows when tapped: a small canvas over
// the object that faces the camera, hidden until world selection shows it.
engine::GameObject& MakeFieldPanel(engine::World& world, engine::GameObject& holder, float height,
                                   glm::vec2 size);

}  // namespace ff
