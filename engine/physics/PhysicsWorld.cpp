// The collision world on Bullet. Bodies live in slots addressed by BodyId (slot
// index plus a generation, so a removed body's id never names its successor).
// Every Step runs exactly one Bullet step, reads the touching pairs from the
// dispatcher's contact manifolds and lets the ContactTracker turn them into
// Enter / Stay / Exit events.
//
// Bullet normally skips static-kinematic and kinematic-kinematic pairs in the
// broadphase; the game needs those (a kinematic ghost over a building, a door
// against the player), so bodies are added with our own groups: statics only
// ignore other statics, everything else meets everything.
//
// Sections: conversions and checks · slots and bodies · PhysicsWorld calls.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------
// Conversions and checks
// ---------------------------------------------------------------------------

constexpr int kIndexBits = 20;                                // up to about a million live bodies
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;  // low bits: slot index + 1
constexpr std::uint32_t kMaxGeneration = (1u << (32 - kIndexBits)) - 1;
// Contact points this close or closer count as touching. A little above zero, so
// a body resting exactly on a surface (the farmer held at height 0 on the ground)
// touches it whatever rounding leaves between them.
constexpr btScalar kTouchDistance = 0.01f;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMovingMask = btBroadphaseProxy::AllFilter;
constexpr float kMinShapeSize = 1e-3f;  // metres; anything smaller is a typo, not a shape
// A continuous body is swept once a step moves it by more than this share of its
// thinnest radius, with a sphere of the second share: small enough that a wall it
// rests against or slides along is not taken for one in its way.
constexpr float kSweepFromShare = 0.5f;
constexpr float kSweptSphereShare = 0.9f;
// A sweep passes a surface it moves along or away from; only one it moves into
// by more than this (metres per metre of motion, a cosine) stops it.
constexpr float kHeadOnCosine = 1e-3f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsUsableRotation(const glm::quat& q) {
    const float length = glm::length(q);
    return std::isfinite(length) && length > 1e-6f;
}

bool IsUsableSize(float size) { return std::isfinite(size) && size >= kMinShapeSize; }

const char* ShapeProblem(const ShapeDesc& shape) {
    if (!IsFinite(shape.center)) return "shape center is not finite";
    switch (shape.kind) {
        case ShapeKind::Box:
            if (!IsUsableSize(shape.halfExtents.x) || !IsUsableSize(shape.halfExtents.y) ||
                !IsUsableSize(shape.halfExtents.z))
                return "box half extents must be positive";
            return nullptr;
        case ShapeKind::Sphere:
            return IsUsableSize(shape.radius) ? nullptr : "sphere radius must be positive";
        case ShapeKind::Capsule:
            if (!IsUsableSize(shape.radius)) return "capsule radius must be positive";
            if (!std::isfinite(shape.height) || shape.height < 2.0f * shape.radius)
                return "capsule height must be at least twice its radius";
            return nullptr;
    }
    return "unknown shape kind";
}

const char* DescProblem(const BodyDesc& desc, const glm::vec3& position, const glm::quat& rotation) {
    if (const char* problem = ShapeProblem(desc.shape)) return problem;
    if (desc.kind == BodyKind::Dynamic && !(std::isfinite(desc.mass) && desc.mass > 0.0f))
        return "a dynamic body needs a positive mass";
    if (!(std::isfinite(desc.linearDamping) && desc.linearDamping >= 0.0f))
        return "linear damping must be a finite number of at least 0";
    if (!(std::isfinite(desc.friction) && desc.friction >= 0.0f))
        return "friction must be a finite number of at least 0";
    if (!IsFinite(position)) return "position is not finite";
    if (!IsUsableRotation(rotation)) return "rotation is not a usable quaternion";
    return nullptr;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ShapeKind::Capsule:
            return std::make_unique<btCapsuleShape>(shape.radius, shape.height - 2.0f * shape.radius);
        case ShapeKind::Box:
            break;
    }
    auto box = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
    // Bullet keeps the box exact by shrinking its core by the margin; thin boards
    // (fences, plank floors) need a smaller margin than the default to keep a core.
    const float thinnest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    box->setMargin(std::min(box->getMargin(), 0.5f * thinnest));
    return box;
}

// Half the shape's thinnest extent: what a thin wall must beat to be passed in one step.
float ThinnestRadius(const ShapeDesc& shape) {
    if (shape.kind == ShapeKind::Box)
        return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    return shape.radius;
}

// The rigid body sits at the shape's centre so that dynamic bodies turn about
// their middle; the body origin the game sees is offset from it by -center.
btTransform BodyTransform(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& center) {
    const btTransform origin(ToBt(glm::normalize(rotation)), ToBt(position));
    return origin * btTransform(btQuaternion::getIdentity(), ToBt(center));
}

// ---------------------------------------------------------------------------
// Slots and bodies
// ---------------------------------------------------------------------------

struct Body {
    BodyId id = 0;                 // 0 while the slot is free
    std::uint32_t generation = 0;  // bumped on removal so that old ids stop matching
    BodyDesc desc;
    BodyKind kind = BodyKind::Static;  // current kind: a Dynamic body may be switched to Kinematic
    bool enabled = false;              // in the Bullet world
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
};

// A closest-hit ray that leaves out triggers unless the caller wants them.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, bool withTriggers, const std::vector<Body>& slots)
        : ClosestRayResultCallback(from, to), hitTriggers(withTriggers), slots(slots) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers && !object->hasContactResponse()) return false;
        if (!slots[static_cast<std::size_t>(object->getUserIndex())].desc.raycastTarget) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

    bool hitTriggers;
    const std::vector<Body>& slots;
};

// The first solid body a swept shape moves into: itself, triggers, the bodies the
// caller lets it pass and surfaces it leaves or slides along are not hits.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btCollisionObject& self, const btVector3& from, const btVector3& to,
                 const std::function<bool(std::uint64_t)>& passes, const std::vector<Body>& slots)
        : ClosestConvexResultCallback(from, to), me(&self), motion(to - from), passes(passes), slots(slots) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == me || !object->hasContactResponse()) return false;
        if (passes && passes(slots[static_cast<std::size_t>(object->getUserIndex())].desc.userData))
            return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(motion) >= -kHeadOnCosine * motion.length()) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const btCollisionObject* me;
    btVector3 motion;
    const std::function<bool(std::uint64_t)>& passes;
    const std::vector<Body>& slots;
};

}  // namespace

// Bullet's own group test (statics never meet statics), then the bodies' layers.
struct LayerFilter : btOverlapFilterCallback {
    explicit LayerFilter(const std::vector<Body>& bodies) : slots(bodies) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a || !b || a->getUserIndex() < 0 || b->getUserIndex() < 0) return true;
        const BodyDesc& da = slots[static_cast<std::size_t>(a->getUserIndex())].desc;
        const BodyDesc& db = slots[static_cast<std::size_t>(b->getUserIndex())].desc;
        return (da.layer & db.collidesWith) && (db.layer & da.collidesWith);
    }
    const std::vector<Body>& slots;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Body> slots;               // index = (id & kIndexMask) - 1
    std::vector<std::uint32_t> freeSlots;  // reused last-in first-out, so runs repeat exactly
    std::size_t bodyCount = 0;
    LayerFilter layerFilter{slots};
    ContactTracker contacts;
    std::vector<ContactEvent> events;        // this step's, handed out by Events()
    std::vector<ContactEvent> pendingExits;  // queued by removals until the next Step
    std::vector<ContactEvent> takenExits;    // handed out by TakeEvents()

    // Only moving bodies get their bounds refreshed each step; a farm has thousands
    // of statics that never move, and SetTransform refreshes one that does.
    Impl() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&layerFilter);
    }

    // Bullet's world walks its objects when it is destroyed, so they leave it first.
    ~Impl() {
        for (Body& body : slots)
            if (body.enabled) world.removeRigidBody(body.rigid.get());
    }

    Body* Find(BodyId id) {
        const std::uint32_t index = id & kIndexMask;
        if (index == 0 || index > slots.size()) return nullptr;
        Body& body = slots[index - 1];
        return body.id == id ? &body : nullptr;
    }
    const Body* Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }

    BodyId IdOf(const btCollisionObject& object) const {
        return slots[static_cast<std::size_t>(object.getUserIndex())].id;
    }

    Body* AllocateSlot();
    void FreeSlot(Body& body);
    void ApplyKind(Body& body) const;
    void EnterWorld(Body& body);
    void LeaveWorld(Body& body);
    ContactEvent MakeEvent(ContactPhase phase, BodyId a, BodyId b) const;
    void CollectTouchingPairs();
    void DampLeftSpeeds(float dt);
};

void PhysicsWorld::Impl::DampLeftSpeeds(float dt) {
    btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) {
        const Body& body = slots[static_cast<std::size_t>(moving[i]->getUserIndex())];
        if (body.kind != BodyKind::Dynamic || body.desc.linearDamping <= 0.0f) continue;
        moving[i]->setLinearVelocity(moving[i]->getLinearVelocity() *
                                     std::exp(-body.desc.linearDamping * dt));
    }
}

Body* PhysicsWorld::Impl::AllocateSlot() {
    std::uint32_t index = 0;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else if (slots.size() < kIndexMask) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        Log::Error("PhysicsWorld::AddBody: too many bodies");
        return nullptr;
    }
    Body& body = slots[index];
    body.id = (body.generation << kIndexBits) | (index + 1);
    ++bodyCount;
    return &body;
}

// A slot whose generation would wrap is retired for good, so stale ids stay dead.
void PhysicsWorld::Impl::FreeSlot(Body& body) {
    const auto index = static_cast<std::uint32_t>(&body - slots.data());
    body.rigid.reset();
    body.shape.reset();
    body.id = 0;
    --bodyCount;
    if (body.generation < kMaxGeneration) {
        ++body.generation;
        freeSlots.push_back(index);
    }
}

// Sets Bullet's mass, flags and gravity for the body's current kind. Moving
// bodies never sleep: a sleeping body ignores new velocities and its contacts go
// stale, so its events would stop following what happens. Statics keep Bullet's
// resting state; a pair is still checked whenever its other body is awake.
void PhysicsWorld::Impl::ApplyKind(Body& body) const {
    btRigidBody& rigid = *body.rigid;
    const bool dynamic = body.kind == BodyKind::Dynamic;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (dynamic) body.shape->calculateLocalInertia(body.desc.mass, inertia);
    rigid.setMassProps(dynamic ? body.desc.mass : 0.0f, inertia);
    rigid.updateInertiaTensor();

    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);

    const bool ownGravity = dynamic && !body.desc.useGravity;
    const int bodyFlags = rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rigid.setFlags(ownGravity ? (bodyFlags | BT_DISABLE_WORLD_GRAVITY) : bodyFlags);
    rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));  // the world sets its own when the body enters
    rigid.setAngularFactor(dynamic && body.desc.freezeRotation ? 0.0f : 1.0f);
    const bool swept = dynamic && body.desc.continuous;
    const float radius = ThinnestRadius(body.desc.shape);
    rigid.setCcdMotionThreshold(swept ? kSweepFromShare * radius : 0.0f);
    rigid.setCcdSweptSphereRadius(swept ? kSweptSphereShare * radius : 0.0f);
    if (body.kind != BodyKind::Static) rigid.setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::EnterWorld(Body& body) {
    const bool isStatic = body.kind == BodyKind::Static;
    world.addRigidBody(body.rigid.get(), isStatic ? kStaticGroup : kMovingGroup,
                       isStatic ? kStaticMask : kMovingMask);
    body.enabled = true;
}

// Touching pairs end here, not at the next step, because the other body must
// hear about it even though Bullet forgets the pair right away.
void PhysicsWorld::Impl::LeaveWorld(Body& body) {
    contacts.DropBody(body.id, [this](ContactPhase phase, BodyId a, BodyId b) {
        pendingExits.push_back(MakeEvent(phase, a, b));
    });
    world.removeRigidBody(body.rigid.get());
    body.enabled = false;
}

ContactEvent PhysicsWorld::Impl::MakeEvent(ContactPhase phase, BodyId a, BodyId b) const {
    ContactEvent event{phase, false, a, b, 0, 0};
    if (const Body* first = Find(a)) {
        event.userA = first->desc.userData;
        event.trigger = first->desc.isTrigger;
    }
    if (const Body* second = Find(b)) {
        event.userB = second->desc.userData;
        event.trigger = event.trigger || second->desc.isTrigger;
    }
    return event;
}

// A manifold lingers while two bodies are merely near each other; a pair counts
// as touching only while one of its points is at or inside the surface.
void PhysicsWorld::Impl::CollectTouchingPairs() {
    contacts.BeginStep();
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < manifold.getNumContacts() && !touching; ++p)
            touching = manifold.getContactPoint(p).getDistance() <= kTouchDistance;
        if (!touching) continue;
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (a.isStaticObject() && b.isStaticObject()) continue;
        contacts.AddTouching(IdOf(a), IdOf(b));
    }
}

// ---------------------------------------------------------------------------
// PhysicsWorld calls
// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::AddBody(const BodyDesc& desc, const glm::vec3& position, const glm::quat& rotation) {
    if (const char* problem = DescProblem(desc, position, rotation)) {
        Log::Error(std::string("PhysicsWorld::AddBody: ") + problem);
        return 0;
    }
    Body* body = impl_->AllocateSlot();
    if (!body) return 0;
    body->desc = desc;
    body->kind = desc.kind;
    body->shape = MakeShape(desc.shape);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body->shape.get());
    info.m_startWorldTransform = BodyTransform(position, rotation, desc.shape.center);
    info.m_friction = desc.friction;
    body->rigid = std::make_unique<btRigidBody>(info);
    body->rigid->setUserIndex(static_cast<int>(body - impl_->slots.data()));
    impl_->ApplyKind(*body);
    impl_->EnterWorld(*body);
    return body->id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
    Body* body = impl_->Find(id);
    if (!body) return;
    if (body->enabled) impl_->LeaveWorld(*body);
    impl_->FreeSlot(*body);
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    Body* body = impl_->Find(id);
    if (!body || body->enabled == enabled) return;
    if (enabled) {
        impl_->EnterWorld(*body);
    } else {
        impl_->LeaveWorld(*body);
    }
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
    const Body* body = impl_->Find(id);
    return body && body->enabled;
}

// A kinematic body keeps its previous step's transform, so Bullet derives its
// velocity from the move and a door or a walking character pushes crates along.
void PhysicsWorld::SetTransform(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    Body* body = impl_->Find(id);
    if (!body) return;
    if (!IsFinite(position) || !IsUsableRotation(rotation)) {
        Log::Error("PhysicsWorld::SetTransform: position or rotation is not usable");
        return;
    }
    const btTransform transform = BodyTransform(position, rotation, body->desc.shape.center);
    body->rigid->setWorldTransform(transform);
    if (body->kind != BodyKind::Kinematic) body->rigid->setInterpolationWorldTransform(transform);
    if (body->enabled) impl_->world.updateSingleAabb(body->rigid.get());
}

void PhysicsWorld::GetTransform(BodyId id, glm::vec3& position, glm::quat& rotation) const {
    const Body* body = impl_->Find(id);
    if (!body) {
        position = glm::vec3(0.0f);
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    const btTransform& transform = body->rigid->getWorldTransform();
    position = ToGlm(transform * ToBt(-body->desc.shape.center));
    rotation = ToGlm(transform.getRotation());
}

void PhysicsWorld::SetLinearVelocity(BodyId id, const glm::vec3& velocity) {
    Body* body = impl_->Find(id);
    if (!body || body->kind != BodyKind::Dynamic) return;
    if (!IsFinite(velocity)) {
        Log::Error("PhysicsWorld::SetLinearVelocity: velocity is not finite");
        return;
    }
    body->rigid->setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    const Body* body = impl_->Find(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

// Both ways the body starts at rest: a crate picked up stops falling, and one
// put down again does not fly off with the speed of the hand that carried it.
void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    Body* body = impl_->Find(id);
    if (!body || kinematic == (body->kind == BodyKind::Kinematic)) return;
    if (body->desc.kind != BodyKind::Dynamic) {
        Log::Error("PhysicsWorld::SetKinematic: only a body added as Dynamic can switch");
        return;
    }
    const bool wasEnabled = body->enabled;
    if (wasEnabled) impl_->world.removeRigidBody(body->rigid.get());
    body->kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    impl_->ApplyKind(*body);
    body->rigid->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->rigid->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->rigid->clearForces();
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    if (wasEnabled) impl_->EnterWorld(*body);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    const Body* body = impl_->Find(id);
    return body && body->kind == BodyKind::Kinematic;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("PhysicsWorld::SetGravity: gravity is not finite");
        return;
    }
    impl_->world.setGravity(ToBt(gravity));
}

// Exits queued by removals come first, then this step's events in pair order.
void PhysicsWorld::Step(float dt) {
    Impl& impl = *impl_;
    impl.events.clear();
    if (!(std::isfinite(dt) && dt > 0.0f)) {
        Log::Error("PhysicsWorld::Step: dt must be positive");
        return;
    }
    impl.events.insert(impl.events.end(), impl.pendingExits.begin(), impl.pendingExits.end());
    impl.pendingExits.clear();
    impl.world.stepSimulation(dt, 0);
    impl.DampLeftSpeeds(dt);
    impl.CollectTouchingPairs();
    impl.contacts.EndStep([&impl](ContactPhase phase, BodyId a, BodyId b) {
        impl.events.push_back(impl.MakeEvent(phase, a, b));
    });
}

std::span<const ContactEvent> PhysicsWorld::Events() const { return impl_->events; }

std::span<const ContactEvent> PhysicsWorld::TakeEvents() {
    impl_->takenExits.swap(impl_->pendingExits);
    impl_->pendingExits.clear();
    return impl_->takenExits;
}

RayHit PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             bool hitTriggers) const {
    const float length = glm::length(direction);
    if (!IsFinite(origin) || !std::isfinite(length) || length <= 0.0f || !std::isfinite(maxDistance)) {
        Log::Error("PhysicsWorld::Raycast: origin or direction is not usable");
        return {};
    }
    if (maxDistance <= 0.0f) return {};
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * (maxDistance / length));
    ClosestRay ray(from, to, hitTriggers, impl_->slots);
    impl_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return {};
    RayHit hit;
    hit.hit = true;
    hit.body = impl_->IdOf(*ray.m_collisionObject);
    hit.userData =
        impl_->slots[static_cast<std::size_t>(ray.m_collisionObject->getUserIndex())].desc.userData;
    hit.point = ToGlm(ray.m_hitPointWorld);
    const glm::vec3 normal = ToGlm(ray.m_hitNormalWorld);
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : normal;
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return hit;
}

SweepHit PhysicsWorld::Sweep(BodyId id, const glm::vec3& to,
                             const std::function<bool(std::uint64_t)>& passes) const {
    const Body* body = impl_->Find(id);
    if (!body || !body->enabled) return {};
    if (!IsFinite(to)) {
        Log::Error("PhysicsWorld::Sweep: the target is not finite");
        return {};
    }
    const auto* shape =
        static_cast<const btConvexShape*>(body->shape.get());  // every shape we make is convex
    const btTransform& from = body->rigid->getWorldTransform();
    const btTransform until = BodyTransform(to, ToGlm(from.getRotation()), body->desc.shape.center);
    if ((until.getOrigin() - from.getOrigin()).length2() <= 0.0f) return {};
    ClosestSweep sweep(*body->rigid, from.getOrigin(), until.getOrigin(), passes, impl_->slots);
    impl_->world.convexSweepTest(shape, from, until, sweep);
    if (!sweep.hasHit()) return {};
    SweepHit hit;
    hit.hit = true;
    hit.body = impl_->IdOf(*sweep.m_hitCollisionObject);
    hit.userData =
        impl_->slots[static_cast<std::size_t>(sweep.m_hitCollisionObject->getUserIndex())].desc.userData;
    hit.fraction = std::clamp(static_cast<float>(sweep.m_closestHitFraction), 0.0f, 1.0f);
    hit.point = ToGlm(sweep.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(sweep.m_hitNormalWorld));
    return hit;
}

std::size_t PhysicsWorld::BodyCount() const { return impl_->bodyCount; }

}  // namespace engine
