// BuildingKoy: the building placement mode; while enabled, the chosen building's ghost follows the touched ground.
// The farmer's tool buttons switch it on and off; the mode publishes itself so
// that the walk-to-target can watch its ghost.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class BuildingKoy : public engine::Component {
   public:
    static BuildingKoy* Instance;
    engine::ObjectHandle gecici;  // the ghost being placed

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ff
