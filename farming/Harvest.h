// Harvest: the sickle's harvest mode; while enabled, a tap on a ripe crop harvests it.
// The farmer's tool buttons switch it on and off; the mode publishes itself so
// that the walk-to-target can watch its ghost.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class Harvest : public engine::Component {
   public:
    static Harvest* instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ff
