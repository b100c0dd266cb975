// Colliders and rigid bodies on scene objects, and the physics scene that ties
// them to the collision world. A collider alone is static; with a Rigidbody on
// its object it is kinematic or dynamic. Contact and trigger events reach every
// active component of both objects; a collider that is hidden or destroyed while
// touching sends its Exit to the other object at once, while both still exist.
// Bodies are made at the next physics step (or ray cast) after a collider is
// enabled, so the shape, trigger flag and rigidbody set up right after adding
// the components are the ones that count.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
   public:
    ShapeDesc shape;
    bool isTrigger = false;
    // False: rays pass through it, so a zone that only notices who walks in lets
    // a tap reach the ground or the object under it.
    bool raycastTarget = true;
    float friction = 0.5f;             // BodyDesc::friction
    std::uint32_t layer = 1;           // BodyDesc::layer
    std::uint32_t collidesWith = ~0u;  // BodyDesc::collidesWith

    static ShapeDesc Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
    static ShapeDesc Sphere(float radius, glm::vec3 center = glm::vec3(0.0f));
    static ShapeDesc Capsule(float radius, float height, glm::vec3 center = glm::vec3(0.0f));

    BodyId Body() const { return body_; }
    void RebuildBody();  // after changing shape, isTrigger or the rigidbody settings

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

   private:
    friend class PhysicsScene;
    friend class Rigidbody;
    BodyId body_ = 0;
    Rigidbody* rigidbody_ = nullptr;  // on the same object, looked up when the body is made
    glm::vec3 syncedPosition_{0.0f};  // where the world last saw the object
    glm::quat syncedRotation_{1, 0, 0, 0};
};

class Rigidbody : public Component {
   public:
    float mass = 1.0f;  // kilograms
    bool useGravity = true;
    bool freezeRotation = true;
    float drag = 0.0f;  // per second: how fast the speed it is left with dies away (BodyDesc::linearDamping)
    bool continuous = false;  // swept along each step's motion, so it cannot pass through a thin wall

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);

    void Awake() override;

   private:
    Collider* collider_ = nullptr;
    bool kinematic_ = false;
};

struct RaycastHit {
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The first solid object a collider's body would touch moving to a place.
struct ColliderSweepHit {
    GameObject* object = nullptr;
    float fraction = 0.0f;  // of the way from where the object is to where it was sent
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

class PhysicsScene {
   public:
    PhysicsWorld& World() { return world_; }

    // One fixed step: push moved objects into the world, step it, pull the
    // moving bodies back into their objects, then deliver this step's events.
    void Step(float dt);

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      bool hitTriggers = false);
    // A ray through a screen point comes from Camera::ScreenPointToRay.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000.0f, bool hitTriggers = false);

    // What stops `collider`'s object on a straight move of its origin to `to`, turned
    // as it is (PhysicsWorld::Sweep): none when the way is free. Objects for which
    // `passes` says true are moved through. None either for a collider that is not enabled.
    std::optional<ColliderSweepHit> Sweep(const Collider& collider, const glm::vec3& to,
                                          bool (*passes)(const GameObject& other) = nullptr);

    std::size_t ColliderCount() const { return colliders_.size(); }
    // Whether a body moved its object in the steps since the last call (a knock-back,
    // a fall); bodies at rest on the ground do not count.
    bool TakeMoved() { return std::exchange(moved_, false); }

   private:
    friend class Collider;
    struct Pair {
        BodyId a, b;
        bool trigger;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
        std::uint64_t Key() const { return (static_cast<std::uint64_t>(a) << 32) | b; }
    };

    void Add(Collider* collider);     // the body is made by the next MakePendingBodies
    void Remove(Collider* collider);  // sends Exit for its touching pairs first
    void MakePendingBodies();
    void MakeBody(Collider* collider);
    void PushTransforms();
    void PullTransforms();
    void Deliver(const ContactEvent& event);
    void SendToObject(GameObject& to, GameObject& other, ContactPhase phase, bool trigger);

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;  // with a body
    std::vector<Collider*> pending_;    // enabled, body not made yet
    bool moved_ = false;
    std::vector<Pair> touching_;  // pairs whose Enter went out and whose Exit has not, in that order
    // The same pairs by Key(): every step reports each touching pair again, and a crowd
    // (a wave round the farmer) touches in hundreds of pairs, too many to look up one by one.
    std::unordered_set<std::uint64_t> touchingKeys_;
};

}  // namespace engine
