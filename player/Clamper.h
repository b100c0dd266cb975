// The main camera's zoom: the buttons step the field of view by 5 degrees,
// kept above 22 and below 68, and publish the zoom for the marker scale.
#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace ff {

class Clamper : public engine::Component {
   public:
    static float scaleFactor;                   // field of view / 27
    static constexpr float kNarrowest = 27.0f;  // degrees: at or below it the view zooms in no further
    static constexpr float kOpeningFieldOfView = 40.0f;  // degrees: the main camera's view as a scene opens

    engine::TweenHandle hamle;  // the running zoom
    engine::Ref<engine::Camera> cam;

    void CameraFov(bool artir);  // true zooms in

    void Awake() override;
};

}  // namespace ff
