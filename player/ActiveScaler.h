// A marker over the world (a health bar, the bars over the farmer) that grows
// as the camera zooms out, so that it still reads when the view is widest:
// every frame its scale is its own scale times a factor that follows the zoom
// value Clamper::scaleFactor, from 1.038873 at a zoom value of 1.038873 and
// below up to 1.7 at 2.181589 and above. It sits beside the zoom it follows,
// below the parts that make such markers (a crop's or a zombie's health bar).
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace ff {

class ActiveScaler : public engine::Component {
   public:
    static constexpr float kLeastZoom = 1.038873f;  // the zoom value at and below which markers are least
    static constexpr float kZoomSpan = 1.142716f;   // from there to the zoom value of the largest markers
    static constexpr float kLeastFactor = 1.038873f;
    static constexpr float kFactorSpan = 0.6611271f;  // up to 1.7

    glm::vec3 beyz{1.0f};  // the object's own local scale, taken before its first frame

    // The factor for a zoom value.
    static float Factor(float zoom);
    // A marker made at `scale` that shows at that scale in the camera's opening view.
    static glm::vec3 OpeningScale(glm::vec3 scale);

    void Start() override;
    void Update() override;
};

// Gives `marker` an ActiveScaler, sizing it so it keeps its present size in the opening view.
void ScaleWithZoom(engine::GameObject& marker);

}  // namespace ff
