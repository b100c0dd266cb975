// Navigation glue: agents follow the crowd, obstacles carve the mesh.
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// --- Agent ------------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    NavAgentParams params{radius, height, speed, acceleration};
    agent_ = Engine::Get().navigation.World().AddAgent(transform().Position(), params);
    hasDestination_ = false;
    stopped_ = false;
    Engine::Get().navigation.Register(this);
}

void NavMeshAgent::OnDisable() {
    Engine::Get().navigation.Unregister(this);
    if (agent_ >= 0) Engine::Get().navigation.World().RemoveAgent(agent_);
    agent_ = -1;
    hasDestination_ = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (agent_ < 0) return false;
    destination_ = target;
    NavWorld& world = Engine::Get().navigation.World();
    hasDestination_ = world.SetDestination(agent_, target);
    world.SetAgentSpeed(agent_, stopped_ ? 0.0f : speed);
    return hasDestination_;
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (agent_ >= 0) Engine::Get().navigation.World().SetAgentSpeed(agent_, stopped ? 0.0f : speed);
}

void NavMeshAgent::SetSpeed(float value) {
    speed = value;
    if (agent_ >= 0 && !stopped_) Engine::Get().navigation.World().SetAgentSpeed(agent_, speed);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (agent_ >= 0) Engine::Get().navigation.World().Stop(agent_);
}

void NavMeshAgent::Warp(const glm::vec3& position) {
    if (agent_ >= 0) Engine::Get().navigation.World().WarpAgent(agent_, position);
    transform().SetPosition(position);
    hasDestination_ = false;
}

float NavMeshAgent::RemainingDistance() const {
    if (agent_ < 0 || !hasDestination_) return 0.0f;
    return Engine::Get().navigation.World().RemainingDistance(agent_);
}

bool NavMeshAgent::PathPending() const {
    return agent_ >= 0 && hasDestination_ && Engine::Get().navigation.World().PathPending(agent_);
}

bool NavMeshAgent::HasPath() const {
    return agent_ >= 0 && hasDestination_ && Engine::Get().navigation.World().HasPath(agent_);
}

glm::vec3 NavMeshAgent::Velocity() const {
    return agent_ >= 0 ? Engine::Get().navigation.World().AgentVelocity(agent_) : glm::vec3(0.0f);
}

void NavMeshAgent::Follow(float deltaTime) {
    if (agent_ < 0) return;
    NavWorld& world = Engine::Get().navigation.World();
    glm::vec3 position = world.AgentPosition(agent_);
    transform().SetPosition(position);
    glm::vec3 velocity = world.AgentVelocity(agent_);
    velocity.y = 0.0f;
    if (updateRotation && glm::length(velocity) > 0.05f) {
        glm::quat facing = LookRotation(velocity);
        transform().SetRotation(RotateTowards(transform().Rotation(), facing, angularSpeed * deltaTime));
    }
    // Inside the stopping distance the agent brakes but keeps its destination,
    // so the remaining distance still reads true.
    if (hasDestination_ && stoppingDistance > 0.0f && !PathPending() && RemainingDistance() <= stoppingDistance)
        world.SetAgentSpeed(agent_, 0.0f);
}

// --- Obstacle -----------------------------------------------------------------------

void NavMeshObstacle::OnEnable() { Refresh(); }

void NavMeshObstacle::OnDisable() {
    if (obstacle_) Engine::Get().navigation.World().RemoveObstacle(obstacle_);
    obstacle_ = 0;
}

void NavMeshObstacle::Refresh() {
    NavWorld& world = Engine::Get().navigation.World();
    if (obstacle_) world.RemoveObstacle(obstacle_);
    glm::vec3 half = size * 0.5f * transform().LossyScale();
    glm::vec3 forward = transform().Forward();
    float yaw = std::atan2(forward.x, forward.z);
    obstacle_ = world.AddBoxObstacle(transform().TransformPoint(center), half, yaw);
}

// --- Scene --------------------------------------------------------------------------

void NavigationScene::Register(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationScene::Unregister(NavMeshAgent* agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavigationScene::Update(float deltaTime) {
    world_.Update(deltaTime);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Follow(deltaTime);
}

}  // namespace engine
