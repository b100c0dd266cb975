// SahneDegistir: a control's direct scene change — save the player, then open
// the target scene at once, without the loader (the farm's way to the town and back).
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class SahneDegistir : public engine::Component {
   public:
    int targetScene = 1;  // build index the control opens, set with the control

    void SahneyiDegistir(int sahne);
};

}  // namespace ff
