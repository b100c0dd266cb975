// BuildingKoy: the building placement mode; while enabled, the chosen
// building's ghost follows the touched ground. The farmer's buttons switch it
// off through the published tool modes, and the walk-to-target watches its ghost.
#pragma once

#include "common/ToolModes.h"

namespace ff {

class BuildingKoy : public ModeKeeperOf<BuildingKoy, FarmMode::Building> {
   public:
    static inline BuildingKoy*& Instance = instance;
};

}  // namespace ff
