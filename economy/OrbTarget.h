// Keeps a world object where a HUD bar appears on screen, so that currency
// orbs, which live in the world, fly to the bar: the object sits on the main
// camera's ray through the bar's centre, a fixed distance in front of the
// camera. Without a camera (or a bar) it stays where it was put.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class OrbTarget : public engine::Component {
   public:
    engine::ObjectHandle bar;  // the HUD element the orbs fly to
    float distance = 3.0f;     // world units in front of the camera

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }  // after the camera has followed the player

   private:
    void Follow();
};

}  // namespace ff
