// The main camera's zoom: the buttons step the field of view by 5 degrees,
// kept above 22 and below 68, and publish the zoom for the marker scale.
#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace ff {

class Clamper : public engine::Component {
   public:
    static float scaleFactor;  // field of view / 27

    engine::TweenHandle hamle;  // the running zoom
    engine::Ref<engine::Camera> cam;

    void CameraFov(bool artir);  // true zooms in

    void Awake() override;
};

}  // namespace ff
