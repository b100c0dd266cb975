// Navigation glue: agents follow the crowd, obstacles carve the mesh.
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// --- Agent ------------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    hasDestination_ = false;
    stopped_ = false;
    joined_ = false;
    Engine::Get().navigation.Register(this);
}

// Returns true only when the agent holds a crowd handle. joined_ records that the attempt was
// made, not that it worked: if AddAgent returns -1, later calls return false at once instead of
// retrying and logging every step, until OnDisable clears the flag. An unbuilt mesh doesn't count
// as an attempt.
bool NavMeshAgent::EnsureAgent() {
    if (joined_) return agent_ >= 0;
    NavWorld& world = Engine::Get().navigation.World();
    if (!world.IsBuilt()) return false;  // tried again once the scene has built its mesh
    joined_ = true;
    NavAgentParams params{radius, height, speed, acceleration};
    agent_ = world.AddAgent(transform().Position(), params);
    return agent_ >= 0;
}

void NavMeshAgent::OnDisable() {
    Engine::Get().navigation.Unregister(this);
    if (agent_ >= 0) Engine::Get().navigation.World().RemoveAgent(agent_);
    agent_ = -1;
    joined_ = false;
    hasDestination_ = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!EnsureAgent()) return false;
    // The target is kept as asked, even if the call below finds no ground near it and returns
    // false.
    destination_ = target;
    NavWorld& world = Engine::Get().navigation.World();
    hasDestination_ = world.SetDestination(agent_, target);
    // Sets the speed again because Follow may have put it to 0 inside the stopping distance of the
    // previous destination; without this the agent would stay braked.
    world.SetAgentSpeed(agent_, stopped_ ? 0.0f : speed);
    return hasDestination_;
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (agent_ >= 0) Engine::Get().navigation.World().SetAgentSpeed(agent_, stopped ? 0.0f : speed);
}

// While stopped, the value is only stored; SetStopped(false) or the next SetDestination passes it
// on.
void NavMeshAgent::SetSpeed(float value) {
    speed = value;
    if (agent_ >= 0 && !stopped_) Engine::Get().navigation.World().SetAgentSpeed(agent_, speed);
}

// Halts the agent at once, since Stop also zeroes its velocities, whereas SetStopped only lowers
// the top speed and keeps the destination.
void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (agent_ >= 0) Engine::Get().navigation.World().Stop(agent_);
}

void NavMeshAgent::Warp(const glm::vec3& position) {
    if (EnsureAgent()) Engine::Get().navigation.World().WarpAgent(agent_, position);
    transform().SetPosition(position);
    hasDestination_ = false;
}

// A result of 0 also means no agent or no destination, so it doesn't prove arrival by itself.
// While the path is pending it is the direct distance, which can be shorter than the walk.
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

// Copies the crowd's position onto the object each step, so a position set elsewhere is
// overwritten; Warp moves both. Braking waits until the path is no longer pending, because the
// direct distance used until then could fall within stoppingDistance across a wall.
void NavMeshAgent::Follow(float deltaTime) {
    if (!EnsureAgent()) return;
    NavWorld& world = Engine::Get().navigation.World();
    glm::vec3 position = world.AgentPosition(agent_);
    transform().SetPosition(position);
    glm::vec3 velocity = world.AgentVelocity(agent_);
    // Keeps the turn level, and the length test below skips headings too short to give a
    // direction.
    velocity.y = 0.0f;
    if (updateRotation && glm::length(velocity) > 0.05f) {
        glm::quat facing = LookRotation(velocity);
        // The turn is scaled by time: 360 degrees per second over 0.02 s gives a limit of 7.2
        // degrees.
        transform().SetRotation(RotateTowards(transform().Rotation(), facing, angularSpeed * deltaTime));
    }
    // Inside the stopping distance the agent brakes but keeps its destination,
    // so the remaining distance still reads true.
    if (hasDestination_ && stoppingDistance > 0.0f && !PathPending() &&
        RemainingDistance() <= stoppingDistance)
        world.SetAgentSpeed(agent_, 0.0f);
}

// --- Obstacle -----------------------------------------------------------------------

void NavMeshObstacle::OnEnable() { Engine::Get().navigation.QueueObstacle(this); }

void NavMeshObstacle::OnDisable() {
    // Takes the raw pointer out of the queue first, so that a later Update can't carve for a
    // disabled obstacle.
    Engine::Get().navigation.DropObstacle(this);
    if (obstacle_) Engine::Get().navigation.World().RemoveObstacle(obstacle_);
    obstacle_ = 0;
}

void NavMeshObstacle::Refresh() {
    if (IsActiveAndEnabled()) Engine::Get().navigation.QueueObstacle(this);
}

// Replaces the old box with one at the current transform. Both requests are only queued; the mesh
// normally changes in the world update that follows.
void NavMeshObstacle::Carve() {
    NavWorld& world = Engine::Get().navigation.World();
    if (obstacle_) world.RemoveObstacle(obstacle_);
    // Half extents in world units: size 2 at scale 3 gives 3.
    glm::vec3 half = size * 0.5f * transform().LossyScale();
    glm::vec3 forward = transform().Forward();
    // Only the heading is kept, and any tilt is dropped: forward (0,0,1) gives 0, (1,0,0) gives
    // about 1.57 radians.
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

// Queues each obstacle once, so several Refresh calls before an Update lead to a single carve.
void NavigationScene::QueueObstacle(NavMeshObstacle* obstacle) {
    if (std::find(pendingObstacles_.begin(), pendingObstacles_.end(), obstacle) == pendingObstacles_.end())
        pendingObstacles_.push_back(obstacle);
}

void NavigationScene::DropObstacle(NavMeshObstacle* obstacle) {
    pendingObstacles_.erase(std::remove(pendingObstacles_.begin(), pendingObstacles_.end(), obstacle),
                            pendingObstacles_.end());
}

bool NavigationScene::AnyWalking() const {
    constexpr float kStanding = 0.01f;  // metres a second
    for (const NavMeshAgent* agent : agents_)
        if (agent->OnMesh() && glm::length(agent->Velocity()) > kStanding) return true;
    return false;
}

// The order matters: boxes are queued and agents join before the world rebuilds tiles and moves
// the crowd, and Follow comes last so that objects show this step's positions.
void NavigationScene::Update(float deltaTime) {
    for (NavMeshObstacle* obstacle : pendingObstacles_) obstacle->Carve();
    pendingObstacles_.clear();
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->EnsureAgent();
    world_.Update(deltaTime);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Follow(deltaTime);
}

}  // namespace engine
