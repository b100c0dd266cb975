// Cameras: a perspective view from an object's transform. Screen points are
// pixels of the reference screen with the origin at the top left.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// What a view takes in: the six planes of a projection times a view, between
// the near and far clips. A sphere wholly outside one of them is off the screen.
struct ViewFrustum {
    std::array<glm::vec4, 6>
        planes{};  // (inward normal, offset): a point p is inside when dot(n, p) + offset >= 0

    static ViewFrustum Of(const glm::mat4& viewProjection);
    bool MaySee(const glm::vec3& centre, float radius) const;
};

class Camera : public Component {
   public:
    // Degrees across the screen's shorter side: vertical on a landscape screen,
    // horizontal on a portrait one, so turning a phone upright shows as much
    // of the world across as it showed from top to bottom, and more above and below.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;    // world units
    float farClip = 1000.0f;  // world units
    glm::vec4 clearColor{0.53f, 0.75f, 0.92f, 1.0f};
    // A camera of a higher depth takes over the screen while it is enabled (a
    // close-up shown for a while over the view that follows the player).
    int depth = 0;

    // Of the enabled cameras of the highest depth, the one tagged "MainCamera",
    // else the first of them enabled.
    static Camera* Main();

    float VerticalFieldOfView() const;  // degrees, for the screen's shape now
    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::vec2 ScreenSize() const;
    // x, y: screen pixels; z: distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
