// TilledLandKoy: the hoe's tilled-land placement mode. While it is enabled a
// ghost tile stands on the ground and follows the player's taps; the ghost
// itself (TilledCanPlaceable) tills where it stands. The farmer's tool buttons
// switch the mode on and off through the published tool modes, and the walk
// watches its ghost.
#pragma once

#include <glm/glm.hpp>

#include "common/ToolModes.h"
#include "engine/scene/World.h"

namespace ff {

class TilledLandKoy : public ModeKeeperOf<TilledLandKoy, FarmMode::TilledLand> {
   public:
    static inline TilledLandKoy*& Instance = instance;
    static bool TilledLandMod;  // hoe placement is on: a tap on a crop or tree opens no panel

    int buildI = 0;                // the scene the mode was switched on in
    engine::Template TilledGhost;  // the ghost (carries TilledCanPlaceable)
    glm::vec3 onceki{0.0f};        // the touched point seen on the previous frame

    // Keeps the ghost inside the tutorial's tile plot (x 55.5..59.5, z 48..49, on the ground).
    static glm::vec3 ClampToTutorialPlot(glm::vec3 at);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace ff
