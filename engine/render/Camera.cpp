// Camera projection in the engine's left-handed convention (+Z forward, +X right).
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Screen.h"

namespace engine {

namespace {
// Enabled cameras add themselves to one shared list, from which the main view is chosen. View and
// projection are rebuilt on each call from the transform and the current screen size, and the two
// point conversions run through their product in opposite directions. The frustum is cut from such
// a product to reject spheres that are out of sight.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    Camera* chosen = nullptr;
    // The strict comparison keeps the earliest enabled camera on equal depth, unless only the
    // later one is tagged. Null when none is enabled.
    for (Camera* c : EnabledCameras()) {
        bool deeper = !chosen || c->depth > chosen->depth;
        bool tagged = chosen && c->depth == chosen->depth && c->gameObject().CompareTag("MainCamera") &&
                      !chosen->gameObject().CompareTag("MainCamera");
        if (deeper || tagged) chosen = c;
    }
    return chosen;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// Each plane is a sum or difference of the matrix's last row and one of the
// others (clip-space -w <= x, y, z <= w), scaled so that its normal has unit length.
ViewFrustum ViewFrustum::Of(const glm::mat4& m) {
    // glm indexes column first, so the rows have to be gathered across the columns.
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    ViewFrustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        frustum.planes[2 * axis] = row[3] + row[axis];
        frustum.planes[2 * axis + 1] = row[3] - row[axis];
    }
    // With unit normals, a plane's dot product is a distance that can be compared with a radius.
    for (glm::vec4& plane : frustum.planes) plane /= glm::length(glm::vec3(plane));
    return frustum;
}

bool ViewFrustum::MaySee(const glm::vec3& centre, float radius) const {
    // Conservative: a sphere just beyond a corner may cross no single plane and still pass.
    for (const glm::vec4& plane : planes)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

glm::vec2 Camera::ScreenSize() const { return Screen::Size(); }

glm::mat4 Camera::View() const {
    glm::vec3 eye = transform().Position();
    return glm::lookAtLH(eye, eye + transform().Forward(), transform().Up());
}

float Camera::VerticalFieldOfView() const {
    glm::vec2 size = ScreenSize();
    if (size.x >= size.y) return fieldOfView;
    // Portrait: 60 degrees on 1080x1920 gives tan(30) * 1920 / 1080 = 1.026, so about 91.5 degrees
    // vertically.
    float half = std::tan(glm::radians(fieldOfView) * 0.5f) * size.y / size.x;
    return glm::degrees(2.0f * std::atan(half));
}

glm::mat4 Camera::Projection() const {
    glm::vec2 size = ScreenSize();
    return glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView()), size.x / size.y, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 clip = Projection() * View() * glm::vec4(world, 1.0f);
    float depth = glm::dot(world - transform().Position(), transform().Forward());
    // A point level with the camera has w near zero, and dividing by it would blow up.
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, depth};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    glm::vec2 size = ScreenSize();
    return {(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y, depth};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec2 size = ScreenSize();
    glm::vec2 ndc{screen.x / size.x * 2.0f - 1.0f, 1.0f - screen.y / size.y * 2.0f};
    glm::mat4 inverse = glm::inverse(Projection() * View());
    // Depth -1 is the near plane, so the ray starts there and not at the eye.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

}  // namespace engine
