// Physics glue between scene objects and the collision world.
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

// --- Collider ---------------------------------------------------------------------

ShapeDesc Collider::Box(glm::vec3 size, glm::vec3 center) {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    // Boxes are described by half extents, so a size of (2, 4, 2) is stored as (1, 2, 1).
    s.halfExtents = size * 0.5f;
    s.center = center;
    return s;
}

ShapeDesc Collider::Sphere(float radius, glm::vec3 center) {
    ShapeDesc s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

ShapeDesc Collider::Capsule(float radius, float height, glm::vec3 center) {
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.center = center;
    return s;
}

void Collider::OnEnable() { Engine::Get().physics.Add(this); }

void Collider::OnDisable() { Engine::Get().physics.Remove(this); }

// If OnDisable has already taken the body out, this call changes nothing, because Remove returns
// early once body_ is 0.
void Collider::OnDestroy() { Engine::Get().physics.Remove(this); }

// Removing the body sends Exit to the objects it was touching, and Add only queues the collider,
// so the new body appears at the next step, raycast or sweep. An inactive collider is skipped,
// since OnEnable will queue it anyway.
void Collider::RebuildBody() {
    if (!IsActiveAndEnabled()) return;
    PhysicsScene& physics = Engine::Get().physics;
    physics.Remove(this);
    physics.Add(this);
}

// --- Rigidbody --------------------------------------------------------------------

void Rigidbody::Awake() {
    collider_ = GetComponent<Collider>();
    // A rigidbody added to a collider that already has its (static) body turns it into a moving one.
    if (collider_ && collider_->body_) collider_->RebuildBody();
}

// The flag is stored even without a body; MakeBody reads it later and applies it when the body is
// created.
void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (collider_ && collider_->body_)
        Engine::Get().physics.World().SetKinematic(collider_->body_, kinematic);
}

glm::vec3 Rigidbody::Velocity() const {
    return collider_ && collider_->body_ ? Engine::Get().physics.World().GetLinearVelocity(collider_->body_)
                                         : glm::vec3(0.0f);
}

// Without a body the velocity is not remembered, so a call made while the collider is still queued
// has no effect.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (collider_ && collider_->body_)
        Engine::Get().physics.World().SetLinearVelocity(collider_->body_, velocity);
}

// --- Scene ------------------------------------------------------------------------

void PhysicsScene::Add(Collider* c) {
    // A collider is queued at most once and never while it has a body, so repeated calls cannot
    // give it two bodies. Creation waits for MakePendingBodies, which lets shape, layer and
    // transform still be set after enabling.
    if (c->body_ || std::find(pending_.begin(), pending_.end(), c) != pending_.end()) return;
    pending_.push_back(c);
}

void PhysicsScene::MakePendingBodies() {
    for (std::size_t i = 0; i < pending_.size(); ++i) MakeBody(pending_[i]);
    pending_.clear();
}

// Turns the collider's current settings into a world body. Without a Rigidbody the description
// keeps its default kind; with one it becomes dynamic and takes mass, damping and the other motion
// settings from it. Later changes to these fields reach the world only through a rebuild.
void PhysicsScene::MakeBody(Collider* c) {
    BodyDesc desc;
    desc.shape = c->shape;
    // The shape grows with its object, and so does its offset: a box standing on the
    // ground under a tree scaled up stays standing on the ground.
    desc.shape.halfExtents *= c->transform().LossyScale();
    // With a half height of 1, a center at y = 1 and a scale of 3, both become 3, so the bottom
    // stays at y = 0.
    desc.shape.center *= c->transform().LossyScale();
    desc.isTrigger = c->isTrigger;
    desc.raycastTarget = c->raycastTarget;
    desc.friction = c->friction;
    desc.layer = c->layer;
    desc.collidesWith = c->collidesWith;
    // The body carries a packed handle instead of a pointer, so events and query hits can check
    // whether the object still exists.
    desc.userData = c->gameObject().Handle().Pack();
    c->rigidbody_ = c->GetComponent<Rigidbody>();
    if (Rigidbody* rb = c->rigidbody_) {
        desc.kind = BodyKind::Dynamic;
        desc.mass = rb->mass;
        desc.useGravity = rb->useGravity;
        desc.freezeRotation = rb->freezeRotation;
        desc.linearDamping = rb->drag;
        desc.continuous = rb->continuous;
    }
    // Recording the pose handed to the world keeps the next PushTransforms from sending it again.
    c->syncedPosition_ = c->transform().Position();
    c->syncedRotation_ = c->transform().Rotation();
    c->body_ = world_.AddBody(desc, c->syncedPosition_, c->syncedRotation_);
    if (c->rigidbody_ && c->rigidbody_->IsKinematic()) world_.SetKinematic(c->body_, true);
    colliders_.push_back(c);
}

// Also takes the collider out of the queue, so one that is disabled before its body was made does
// not get one later.
void PhysicsScene::Remove(Collider* c) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), c), pending_.end());
    if (!c->body_) return;
    BodyId body = c->body_;
    // Tell the other side now, while this object still exists.
    for (std::size_t i = 0; i < touching_.size();) {
        Pair pair = touching_[i];
        if (pair.a != body && pair.b != body) {
            ++i;
            continue;
        }
        // The pair is forgotten before the handlers run, so an Exit that the world reports later
        // for the same pair is ignored by Deliver and not sent twice.
        touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(i));
        touchingKeys_.erase(pair.Key());
        BodyId otherBody = pair.a == body ? pair.b : pair.a;
        for (Collider* other : colliders_)
            if (other->body_ == otherBody)
                SendToObject(other->gameObject(), c->gameObject(), ContactPhase::Exit, pair.trigger);
    }
    world_.RemoveBody(body);
    c->body_ = 0;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

void PhysicsScene::PushTransforms() {
    for (Collider* c : colliders_) {
        glm::vec3 position = c->transform().Position();
        glm::quat rotation = c->transform().Rotation();
        // Exact comparison is enough because the synced values were read from this same transform.
        // A difference means something other than the simulation moved the object, and the body is
        // then placed there.
        if (position == c->syncedPosition_ && rotation == c->syncedRotation_) continue;
        world_.SetTransform(c->body_, position, rotation);
        c->syncedPosition_ = position;
        c->syncedRotation_ = rotation;
    }
}

void PhysicsScene::PullTransforms() {
    for (Collider* c : colliders_) {
        // Only dynamic bodies write back to their objects; static and kinematic ones are driven by
        // their transforms through PushTransforms.
        if (!c->rigidbody_ || c->rigidbody_->IsKinematic()) continue;
        glm::vec3 position;
        glm::quat rotation;
        world_.GetTransform(c->body_, position, rotation);
        constexpr float kAtRest = 1e-4f;  // metres a step; a body settled on the ground stays under it
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. The limit corresponds to a turn of roughly 0.16 degrees in one step.
        if (glm::distance(position, c->syncedPosition_) > kAtRest ||
            std::abs(glm::dot(rotation, c->syncedRotation_)) < 1.0f - 1e-6f)
            moved_ = true;
        c->transform().SetPositionAndRotation(position, rotation);
        // Read back from the transform instead of copying the values just set, so rounding in the
        // conversion cannot look like an outside move to the next PushTransforms.
        c->syncedPosition_ = c->transform().Position();
        c->syncedRotation_ = c->transform().Rotation();
    }
}

// The order matters: queued bodies must exist before the step, moves made by game code go in
// before simulating, and results come out before events are delivered, so handlers see the new
// positions.
void PhysicsScene::Step(float dt) {
    MakePendingBodies();
    PushTransforms();
    world_.Step(dt);
    PullTransforms();
    for (const ContactEvent& event : world_.Events()) Deliver(event);
}

void PhysicsScene::Deliver(const ContactEvent& event) {
    // Sorting the two ids gives one key per pair whichever way round the world reports it: bodies
    // 7 and 3 are stored as 3 and 7.
    Pair pair{std::min(event.a, event.b), std::max(event.a, event.b), event.trigger};
    const bool known = touchingKeys_.count(pair.Key()) != 0;
    if (event.phase == ContactPhase::Enter) {
        if (known) return;
        touching_.push_back(pair);
        touchingKeys_.insert(pair.Key());
    } else {
        if (!known) return;  // already ended when a body left the world
        if (event.phase == ContactPhase::Exit) {
            touching_.erase(std::find(touching_.begin(), touching_.end(), pair));
            touchingKeys_.erase(pair.Key());
        }
    }
    // An earlier handler may have destroyed either object. The pair bookkeeping above is already
    // done by then, so only the messages are dropped.
    GameObject* a = ObjectHandle::Unpack(event.userA).Get();
    GameObject* b = ObjectHandle::Unpack(event.userB).Get();
    if (!a || !b) return;
    SendToObject(*a, *b, event.phase, event.trigger);
    SendToObject(*b, *a, event.phase, event.trigger);
}

void PhysicsScene::SendToObject(GameObject& to, GameObject& other, ContactPhase phase, bool trigger) {
    const auto& components = to.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Checked right before each call, so a component switched off by an earlier handler in
        // this loop gets no message.
        if (!c.IsActiveAndEnabled()) continue;
        switch (phase) {
            case ContactPhase::Enter:
                trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(other);
                break;
            case ContactPhase::Stay:
                trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(other);
                break;
            case ContactPhase::Exit:
                trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(other);
                break;
        }
    }
}

std::optional<RaycastHit> PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
    MakePendingBodies();
    PushTransforms();  // a ray sees objects where they are now, not where the last step left them
    RayHit hit = world_.Raycast(origin, direction, maxDistance, hitTriggers);
    if (!hit.hit) return std::nullopt;
    GameObject* object = ObjectHandle::Unpack(hit.userData).Get();
    // A hit on a body whose object no longer exists counts as a miss; nothing behind it is
    // searched.
    if (!object) return std::nullopt;
    return RaycastHit{object, hit.point, hit.normal, hit.distance};
}

std::optional<ColliderSweepHit> PhysicsScene::Sweep(const Collider& collider, const glm::vec3& to,
                                                    bool (*passes)(const GameObject&)) {
    // Runs before the body check so that a collider enabled just now can already be swept.
    MakePendingBodies();
    if (!collider.body_) return std::nullopt;
    PushTransforms();  // from where the object is now
    std::function<bool(std::uint64_t)> passed;
    // With no filter the function stays empty; otherwise bodies whose object is gone are rejected
    // before the caller's test sees them.
    if (passes)
        passed = [passes](std::uint64_t user) {
            GameObject* other = ObjectHandle::Unpack(user).Get();
            return other && passes(*other);
        };
    SweepHit hit = world_.Sweep(collider.body_, to, passed);
    if (!hit.hit) return std::nullopt;
    GameObject* object = ObjectHandle::Unpack(hit.userData).Get();
    if (!object) return std::nullopt;
    return ColliderSweepHit{object, hit.fraction, hit.point, hit.normal};
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, bool hitTriggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, hitTriggers);
}

}  // namespace engine
