// Small math helpers in the engine's conventions: +Y up, +Z forward, +X right,
// angles in degrees, Euler angles applied Z, then X, then Y (yaw last), and a
// positive yaw turning +Z toward +X.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// A half-line in world space: where a camera looks through a screen point, or a physics query.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);  // each angle in [0, 360)
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
// Turns `from` toward `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float AngleBetween(const glm::quat& a, const glm::quat& b);  // degrees, 0..180
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float fromDegrees, float toDegrees);  // shortest signed difference, -180..180
float Clamp01(float v);
float InverseLerp(float a, float b, float v);

}  // namespace engine
