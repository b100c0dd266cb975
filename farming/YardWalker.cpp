// Walking straight to a point of the yard and turning to face the way.
#include "farming/YardWalker.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

glm::vec2 Ground(glm::vec3 p) { return {p.x, p.z}; }

// The yaw (degrees about +Y) that looks along a ground direction; the models face +Z.
float YawOf(glm::vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

// The signed shortest turn from one yaw to another, in -180..180.
float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace

void YardWalker::SetDestination(glm::vec3 localTarget) {
    destination_ = localTarget;
    hasDestination_ = true;
}

float YardWalker::RemainingDistance() const {
    if (!hasDestination_) return 0.0f;
    return glm::distance(Ground(transform().LocalPosition()), Ground(destination_));
}

void YardWalker::Update() {
    if (!hasDestination_) return;
    const float dt = engine::Time::DeltaTime();
    glm::vec3 at = transform().LocalPosition();
    glm::vec2 toGo = Ground(destination_) - Ground(at);
    float left = glm::length(toGo);
    if (left <= 0.0f) return;
    glm::vec2 direction = toGo / left;
    float step = std::min(left, speed * dt);
    at.x += direction.x * step;
    at.z += direction.y * step;
    transform().SetLocalPosition(at);
    TurnToward(direction, dt);
}

// The yaw is read from where the animal faces: Euler angles of a turn past 90
// degrees may come back as a roll and pitch of 180.
void YardWalker::TurnToward(glm::vec2 direction, float dt) {
    glm::vec3 facing = transform().LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float yaw = YawOf(Ground(facing));
    float turn = TurnBetween(yaw, YawOf(direction));
    float most = angularSpeed * dt;
    transform().SetLocalEulerAngles({0.0f, yaw + std::clamp(turn, -most, most), 0.0f});
}

}  // namespace ff
