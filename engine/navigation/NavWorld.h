// Navigation: a Recast/Detour tile-cache navigation mesh over the flat ground,
// with box obstacles (buildings, trees, the house) added and removed at run time,
// and a DetourCrowd of agents that steer around obstacles and each other.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

using NavObstacleId = std::uint32_t;  // 0 is "none"
using NavAgentId = std::int32_t;      // -1 is "none"

struct NavSettings {
    glm::vec3 boundsMin{-50.0f, -1.0f,
                        -50.0f};  // walkable ground is the rectangle at y = 0 inside these bounds
    glm::vec3 boundsMax{50.0f, 4.0f, 50.0f};
    float cellSize = 0.3f;       // world units per voxel column
    float cellHeight = 0.2f;     // world units per voxel layer
    float agentRadius = 0.4f;    // world units; obstacles are widened by this
    float agentHeight = 2.0f;    // world units
    float agentMaxClimb = 0.4f;  // world units
    int tileCells = 48;          // tile edge in cells
    int maxAgents = 128;
    int maxObstacles = 1024;
};

struct NavAgentParams {
    float radius = 0.4f;        // world units
    float height = 2.0f;        // world units
    float speed = 3.5f;         // world units per second
    float acceleration = 8.0f;  // world units per second squared
};

class NavWorld {
   public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Builds the mesh of the ground; false (with a log line) when Recast fails.
    // Building again drops every agent and obstacle; after a failed Build the world
    // is unbuilt. Until a Build succeeds every call is a harmless no-op (getters
    // return zeros and false, AddAgent -1, AddBoxObstacle 0).
    bool Build(const NavSettings& settings);
    bool IsBuilt() const;

    // Obstacles take effect during the next Update calls (the tile cache rebuilds
    // the touched tiles); yRadians turns the box about the vertical axis.
    NavObstacleId AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yRadians);
    void RemoveObstacle(NavObstacleId obstacle);
    bool ObstaclesPending() const;  // true while some obstacle change is not yet in the mesh

    // Agent handles of removed agents (or never added) are ignored: getters return
    // zeros and false, the other calls log an error and do nothing.

    NavAgentId AddAgent(const glm::vec3& position, const NavAgentParams& params);  // -1 when full or off-mesh
    void RemoveAgent(NavAgentId agent);
    void SetAgentSpeed(NavAgentId agent, float speed);
    // Moves the agent to the ground point nearest to position; it keeps its handle
    // and goes on to its destination. Nothing happens (but a log line) without ground near.
    void WarpAgent(NavAgentId agent, const glm::vec3& position);
    // Asks for a path to the point of the mesh nearest to target; false if there is none.
    // A target up to 2 units beside the ground (4 above or below) is clamped onto it;
    // further away the call returns false and the agent keeps its old destination.
    bool SetDestination(NavAgentId agent, const glm::vec3& target);
    void Stop(NavAgentId agent);  // drops the destination and brakes

    glm::vec3 AgentPosition(NavAgentId agent) const;
    glm::vec3 AgentVelocity(NavAgentId agent) const;
    bool PathPending(NavAgentId agent) const;  // a path is asked for but not yet found
    bool HasPath(NavAgentId agent) const;
    // Length of the remaining path to the destination along the corridor; 0 without a destination.
    // While the path is pending it is the straight-line distance to the destination; when
    // the destination cannot be reached it is the path to the nearest reachable point.
    float RemainingDistance(NavAgentId agent) const;

    // The corners of the shortest walk over the mesh from `from` to `to` (each put on
    // the mesh as a spawn point and a destination are), both ends included. False
    // when either has no ground near it, or when no walk reaches `to`; then the
    // corners lead as near to it as the mesh goes.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;

    // Nearest point on the mesh within `searchRadius`, or false.
    bool NearestPoint(const glm::vec3& point, float searchRadius, glm::vec3& onMesh) const;

    void Update(float dt);  // obstacle changes, then the crowd; dt <= 0 does nothing
    int AgentCount() const;

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
