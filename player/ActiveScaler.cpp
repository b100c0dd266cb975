// Markers that grow as the camera zooms out.
#include "player/ActiveScaler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "player/Clamper.h"

namespace ff {

float ActiveScaler::Factor(float zoom) {
    // 1. How far the zoom is from the least to the largest markers, 0..1.
    float t = std::clamp((zoom - kLeastZoom) / kZoomSpan, 0.0f, 1.0f);
    // 2. The factor over the same stretch.
    return kLeastFactor + kFactorSpan * t;
}

glm::vec3 ActiveScaler::OpeningScale(glm::vec3 scale) {
    return scale / Factor(Clamper::kOpeningFieldOfView / Clamper::kNarrowest);
}

void ActiveScaler::Start() { beyz = transform().LocalScale(); }

void ActiveScaler::Update() { transform().SetLocalScale(beyz * Factor(Clamper::scaleFactor)); }

void ScaleWithZoom(engine::GameObject& marker) {
    marker.transform().SetLocalScale(ActiveScaler::OpeningScale(marker.transform().LocalScale()));
    marker.AddComponent<ActiveScaler>();
}

}  // namespace ff
