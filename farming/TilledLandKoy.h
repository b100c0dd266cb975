// TilledLandKoy: the hoe's tilled-land placement mode; while enabled, a ghost
// plot follows the touched ground. The farmer's tool buttons switch it on and
// off through the published tool modes, and the walk-to-target watches its ghost.
#pragma once

#include "common/ToolModes.h"

namespace ff {

class TilledLandKoy : public ModeKeeperOf<TilledLandKoy, FarmMode::TilledLand> {
   public:
    static inline TilledLandKoy*& Instance = instance;
};

}  // namespace ff
