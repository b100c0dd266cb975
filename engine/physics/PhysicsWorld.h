// The collision world: Bullet behind a small interface of bodies by id.
// Bodies are static, kinematic or dynamic, solid or trigger, with a box, sphere
// or capsule shape. Every fixed step produces contact events per pair: one Enter,
// one Stay per step while the pair touches, one Exit — also when one of the two
// bodies is removed or disabled while touching (delivered with the next Step's
// events, or by TakeEvents before it). Events carry both bodies' user data so the
// scene layer can map them back to objects. Two static bodies never produce events.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>

namespace engine {

using BodyId = std::uint32_t;  // 0 is "no body"

enum class ShapeKind { Box, Sphere, Capsule };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};  // Box
    float radius = 0.5f;          // Sphere, Capsule
    float height = 2.0f;          // Capsule: total height along local Y, caps included
    glm::vec3 center{0.0f};       // offset of the shape from the body's origin, in body space
};

enum class BodyKind { Static, Kinematic, Dynamic };

struct BodyDesc {
    ShapeDesc shape;
    BodyKind kind = BodyKind::Static;
    bool isTrigger = false;       // overlaps are reported but never push anything
    bool raycastTarget = true;    // false: rays pass through it, triggers asked for or not
    float mass = 1.0f;            // Dynamic only
    bool freezeRotation = false;  // Dynamic: no angular motion (characters)
    bool useGravity = true;       // Dynamic only
    // Dynamic only, per second: the velocity left after a step shrinks by
    // e^(-linearDamping x dt). Applied after the step, so a velocity set before
    // each step is the one the body moves at, and a body let go slows down.
    float linearDamping = 0.0f;
    // Dynamic only: a body that may move further in one step than a thin wall is
    // thick (a farmer whose speed is tuned up) is swept along each step's motion
    // and stops at the first solid body in its way instead of passing through it.
    bool continuous = false;
    // How much a body holds another sliding over it, from 0 (ice) up; two bodies in
    // contact hold each other by the product of theirs. A character steered by its
    // velocity has none, so it slides along a wall it walks into at a slant.
    float friction = 0.5f;
    std::uint64_t userData = 0;  // handed back in events, ray hits and sweeps
    // Collision filtering: two bodies are tested against each other only when each
    // one's layer is in the other's mask. A pair no rule reads (a zombie's body
    // against the crops' tap boxes) then costs nothing: no contact is computed and
    // no event is sent. Rays and sweeps do not look at layers.
    std::uint32_t layer = 1;
    std::uint32_t collidesWith = ~0u;
};

// What a body's shape meets when swept along a straight line: `fraction` of the
// way it gets before touching (0 when it cannot move at all), where and what.
struct SweepHit {
    bool hit = false;
    BodyId body = 0;
    std::uint64_t userData = 0;
    float fraction = 1.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // the surface's, facing the swept body
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    bool trigger;  // true when either body is a trigger
    BodyId a, b;
    std::uint64_t userA, userB;
};

struct RayHit {
    bool hit = false;
    BodyId body = 0;
    std::uint64_t userData = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsWorld {
   public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Ids that are 0, removed or never handed out are ignored by every call; getters then
    // return zero values (origin, identity rotation, zero velocity, false).
    // AddBody logs an error and returns 0 for an unusable shape, mass or transform.
    BodyId AddBody(const BodyDesc& desc, const glm::vec3& position, const glm::quat& rotation);
    void RemoveBody(BodyId body);                // touching pairs get an Exit
    void SetEnabled(BodyId body, bool enabled);  // a disabled body is out of the world; pairs get an Exit
    bool IsEnabled(BodyId body) const;

    void SetTransform(BodyId body, const glm::vec3& position, const glm::quat& rotation);  // teleport
    void GetTransform(BodyId body, glm::vec3& position, glm::quat& rotation) const;
    void SetLinearVelocity(BodyId body, const glm::vec3& velocity);  // Dynamic only
    glm::vec3 GetLinearVelocity(BodyId body) const;
    void SetKinematic(BodyId body, bool kinematic);  // switches a Dynamic body to Kinematic and back
    bool IsKinematic(BodyId body) const;
    void SetGravity(const glm::vec3& gravity);

    // One fixed step of dt seconds; then Events() holds this step's events. A step finds
    // contacts before it moves the bodies, so its events describe the bodies as they
    // stood when it began (kinematic ones where SetTransform put them).
    void Step(float dt);
    std::span<const ContactEvent> Events() const;
    // Hands over the Exits queued by RemoveBody / SetEnabled since the last Step so the
    // scene can deliver them at once; they are then left out of the next Step's events.
    // The span is valid until the next TakeEvents or Step.
    std::span<const ContactEvent> TakeEvents();

    // Closest hit along the ray within maxDistance; triggers only when asked, and
    // never a body that is no raycast target.
    RayHit Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   bool hitTriggers = false) const;

    // Sweeps the body's own shape, unturned, from where it stands until its origin
    // is at `to`, and returns the first solid body it would touch. Triggers and the
    // body itself are left out, and so is a body it already touches and leaves or
    // slides along; `passes(userData)`, when given, names more bodies it moves through.
    SweepHit Sweep(BodyId body, const glm::vec3& to,
                   const std::function<bool(std::uint64_t userData)>& passes = nullptr) const;

    std::size_t BodyCount() const;  // bodies added and not removed, enabled or not

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
