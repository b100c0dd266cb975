// Places as the save records hold them — a world position as float[3] and a
// rotation as the quaternion x, y, z, w in float[4] — to and from the
// engine's vector and quaternion.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "common/records/SaveRecords.h"

namespace ff {

inline glm::vec3 PositionOf(const Position& p) { return {p[0], p[1], p[2]}; }

// A zero or broken quaternion (a hand-edited or foreign file) is taken as no rotation.
inline glm::quat RotationOf(const Rotation& r) {
    glm::quat q(r[3], r[0], r[1], r[2]);
    float length = glm::length(q);
    if (!std::isfinite(length) || length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q / length;
}

inline Position RecordPosition(const glm::vec3& p) { return {p.x, p.y, p.z}; }
inline Rotation RecordRotation(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace ff
