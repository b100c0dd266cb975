// BuildingKoy: the placement mode for what the backpack puts into the world
// (today a sapling; the buildings come later). Switched on, it makes the
// chosen ghost at the touched point and makes it follow new taps; switched off
// it ends the mode and leaves the ghost to whoever ends the placement. The
// farmer's buttons switch it off through the published tool modes, and the
// walk watches its ghost.
#pragma once

#include <glm/glm.hpp>

#include "common/ToolModes.h"
#include "engine/scene/World.h"

namespace ff {

class BuildingKoy : public ModeKeeperOf<BuildingKoy, FarmMode::Building> {
   public:
    static inline BuildingKoy*& Instance = instance;

    engine::Template GhostBuild;  // the ghost to place; tagged "TreeGhost" for a sapling
    glm::vec3 geciciyer{0.0f};    // the ground point the ghost last followed
    int buildI = 0;               // the scene the mode was switched on in

    // The tutorial's plot of the running quest (3: saplings, 6: the juicer) keeps the ghost, on the ground.
    static glm::vec3 ClampToTutorialArea(glm::vec3 at, int quest);

    void OnEnable() override;
    void Update() override;
};

}  // namespace ff
