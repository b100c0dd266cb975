// TilledLandKoy: the hoe's tilled-land placement mode; while enabled, a ghost plot follows the touched ground.
// The farmer's tool buttons switch it on and off; the mode publishes itself so
// that the walk-to-target can watch its ghost.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class TilledLandKoy : public engine::Component {
   public:
    static TilledLandKoy* Instance;
    engine::ObjectHandle gecici;  // the ghost being placed

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ff
