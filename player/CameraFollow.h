// The camera rig: follows its target with a fixed offset and exponential
// smoothing, tilts between the 45 and 12 degree views, and tours the live
// zombies one by one for the wave controller's camera button.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace ff {

class CameraFollow : public engine::Component {
   public:
    engine::ObjectHandle target;  // normally the farmer
    float degistiriciY = 0.0f;    // metres the rig is lowered by: 0, or 4 in the low view
    // Metres: the rig stands X and Z back from its target and Y above it.
    float X = 10.0f, Y = 14.14f, Z = 10.0f;
    // World units the low view comes down besides degistiriciY, so that looking
    // out at 12 degrees the farmer still stands in the middle of the screen,
    // over the camera tray, rather than at its bottom edge.
    float lowViewDrop = 0.0f;
    float smoothing = 5.0f;  // per second: a frame closes this x frame time of the way to the rig's place
    float eski = 40.0f;      // degrees: the field of view before a zombie tour

    void aciDegistir();
    void ZombieGoster();
    void ZombieGosterme();

    void Start() override;
    void LateUpdate() override;

   private:
    glm::vec3 Wanted(const engine::GameObject& followed) const;
    engine::Sequence Tour();
};

}  // namespace ff
