// Zoom steps of the main camera.
#include "player/Clamper.h"

#include <string>

#include "common/Sounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

namespace ff {

float Clamper::scaleFactor = 1.0f;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Clamper::scaleFactor = 1.0f; });
}  // namespace

namespace {

constexpr float kStep = 5.0f;     // degrees of field of view per press
constexpr float kWidest = 63.0f;  // degrees: at or above it the view zooms out no further
constexpr float kZoomSeconds = 0.3f;

}  // namespace

void Clamper::Awake() {
    cam = GetComponent<engine::Camera>();
    if (cam) scaleFactor = cam->fieldOfView / kNarrowest;
}

void Clamper::CameraFov(bool artir) {
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    float now = camera->fieldOfView;
    bool accepted = artir ? now > kNarrowest : now < kWidest;
    if (accepted) {
        hamle.Kill();
        hamle =
            engine::To(cam, &engine::Camera::fieldOfView, artir ? now - kStep : now + kStep, kZoomSeconds);
        artir ? Sounds::ButonKapa() : Sounds::ButonAc();
        scaleFactor = camera->fieldOfView / kNarrowest;
    }
    engine::Log::Info(std::to_string(scaleFactor));
}

}  // namespace ff
