// Navigation on scene objects: agents that walk their object over the
// navigation mesh, and obstacles (buildings, trees, the house) that carve it
// while they are shown. The navigation scene owns the mesh of the active scene.
// Agents and obstacles join the mesh when first needed (a destination, the next
// navigation step), so values set right after adding the component count.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/navigation/NavWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
   public:
    float speed = 3.5f;           // world units per second
    float acceleration = 8.0f;    // world units per second squared
    float angularSpeed = 360.0f;  // degrees per second the object turns toward where it walks
    float radius = 0.4f;          // world units
    float height = 2.0f;          // world units
    float stoppingDistance = 0.0f;  // world units short of the destination at which it stops
    bool updateRotation = true;

    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return destination_; }
    void SetStopped(bool stopped);
    bool IsStopped() const { return stopped_; }
    void ResetPath();
    void Warp(const glm::vec3& position);
    void SetSpeed(float value);

    float RemainingDistance() const;
    bool PathPending() const;
    bool HasPath() const;
    glm::vec3 Velocity() const;
    bool OnMesh() const { return agent_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

   private:
    friend class NavigationScene;
    void Follow(float deltaTime);  // moves the object to where the crowd put its agent
    bool EnsureAgent();            // joins the crowd at the object's position
    NavAgentId agent_ = -1;
    bool joined_ = false;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool stopped_ = false;
};

class NavMeshObstacle : public Component {
   public:
    glm::vec3 size{1.0f};  // box, in the object's local axes (scaled by its scale)
    glm::vec3 center{0.0f};

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();  // after moving or resizing the object

   private:
    friend class NavigationScene;
    void Carve();
    NavObstacleId obstacle_ = 0;
};

class NavigationScene {
   public:
    NavWorld& World() { return world_; }
    bool Build(const NavSettings& settings) { return world_.Build(settings); }
    void Update(float deltaTime);  // the crowd, then every agent's object

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void QueueObstacle(NavMeshObstacle* obstacle);
    void DropObstacle(NavMeshObstacle* obstacle);
    std::size_t AgentCount() const { return agents_.size(); }
    bool AnyWalking() const;  // an agent on its way somewhere

   private:
    NavWorld world_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> pendingObstacles_;
};

}  // namespace engine
