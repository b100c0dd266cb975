// The pens' yards, their animals, fences and gates.
#include "farming/Pens.h"

#include <array>
#include <memory>

#include "common/AnimatorParams.h"
#include "common/SourceEkleyici.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/ChickenPenScript.h"
#include "farming/ChickenScript.h"
#include "farming/GateSwing.h"
#include "farming/YardWalker.h"

namespace ff {

namespace {

// ---- the yards ----------------------------------------------------------------------
// Each pen is small and drawn by hand, so its yard is laid out here with its
// model: the waypoints keep an animal's length off the fence and clear of what
// stands in the yard (the hen house's ramp and feeder, the sheep's hay rack and
// trough, the cows' trough against the barn), and since every yard is a
// rectangle, a straight walk between two waypoints stays inside it.

// The coop's run, 4 x 4 m; the hen house stands on legs at the back left.
constexpr std::array kCoopWaypoints = {glm::vec3{0.7f, 0.0f, 0.55f},  glm::vec3{1.1f, 0.0f, 1.0f},
                                       glm::vec3{1.3f, 0.0f, -0.7f},  glm::vec3{-1.2f, 0.0f, 1.2f},
                                       glm::vec3{0.0f, 0.0f, 1.45f},  glm::vec3{0.3f, 0.0f, -0.2f},
                                       glm::vec3{-1.3f, 0.0f, 0.55f}, glm::vec3{0.9f, 0.0f, -1.5f}};
// The sheep's grass, 4.5 x 4.5 m; the shelter with its hay rack at the back, the trough along the right.
constexpr std::array kSheepWaypoints = {glm::vec3{-1.4f, 0.0f, 1.4f}, glm::vec3{0.2f, 0.0f, 1.3f},
                                        glm::vec3{1.3f, 0.0f, 0.6f},  glm::vec3{-1.0f, 0.0f, -0.7f},
                                        glm::vec3{0.8f, 0.0f, -0.6f}, glm::vec3{-0.3f, 0.0f, 0.3f},
                                        glm::vec3{1.2f, 0.0f, 1.55f}};
// The cows' paddock in front of the barn, 4.8 x 3.5 m.
constexpr std::array kCowWaypoints = {glm::vec3{-1.0f, 0.0f, 2.9f}, glm::vec3{1.2f, 0.0f, 3.0f},
                                      glm::vec3{0.0f, 0.0f, 3.7f}, glm::vec3{-1.2f, 0.0f, 3.6f},
                                      glm::vec3{1.1f, 0.0f, 3.75f}};

const YardLayout kCoop{"chicken",     4, 0.8f, {-2.0f, -2.0f}, {2.0f, 2.0f}, 0.25f, {-0.5f, 0.0f, 2.0f},
                       kCoopWaypoints};
const YardLayout kSheepPen{
    "sheep", 3, 0.7f, {-2.25f, -2.25f}, {2.25f, 2.25f}, 0.6f, {-0.5f, 0.0f, 2.25f}, kSheepWaypoints};
const YardLayout kCowPaddock{"cow",        2, 0.6f, {-2.4f, 1.5f}, {2.4f, 5.0f}, 1.1f, {-0.5f, 0.0f, 5.0f},
                             kCowWaypoints};

// ---- the animals ----------------------------------------------------------------------

std::shared_ptr<const engine::AnimatorController> AnimalClips(std::string_view eating) {
    using engine::AnimatorRule;
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips = {{"Idle", 2.0f, true, {}, true},
                {"Walk", 0.6f, true, {}},
                {std::string(eating), 0.5f, true, {}},
                {"LookAround", ChickenScript::kIdleSeconds, true, {}}};
    c->rules = {{AnimatorRule::When::BoolTrue, kAnimAnimalWalking, "Walk"},
                {AnimatorRule::When::BoolTrue, kAnimAnimalEating, std::string(eating)},
                {AnimatorRule::When::BoolTrue, kAnimAnimalIdle, "LookAround"}};
    c->defaultClip = "Idle";
    return c;
}

// A chicken pecks at the ground; sheep and cows graze with their heads down.
std::shared_ptr<const engine::AnimatorController> ClipsFor(AnimalKind kind) {
    static const auto pecking = AnimalClips("Peck");
    static const auto grazing = AnimalClips("Graze");
    return kind == AnimalKind::Chicken ? pecking : grazing;
}

const char* NameOf(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Chicken:
            return "Chicken";
        case AnimalKind::Sheep:
            return "Sheep";
        case AnimalKind::Cow:
            return "Cow";
    }
    return "Animal";
}

void AddAnimal(engine::World& world, engine::GameObject& pen, AnimalKind kind, int index) {
    const YardLayout& yard = YardOf(kind);
    engine::GameObject& animal = world.CreateObject(NameOf(kind), &pen.transform());
    // They start on different waypoints, facing different ways.
    animal.transform().SetLocalPosition(
        yard.waypoints[static_cast<std::size_t>(index) % yard.waypoints.size()]);
    animal.transform().SetLocalEulerAngles({0.0f, 137.0f * static_cast<float>(index), 0.0f});
    animal.AddComponent<engine::MeshRenderer>().model = std::string(yard.animalModel);
    auto& animator = animal.AddComponent<engine::Animator>();
    animator.controller = ClipsFor(kind);
    auto& walker = animal.AddComponent<YardWalker>();
    walker.speed = yard.speed;
    walker.SetEnabled(false);  // the wander switches it on
    auto& chicken = animal.AddComponent<ChickenScript>();
    chicken.waypoints.assign(yard.waypoints.begin(), yard.waypoints.end());
    chicken.tavuk = &walker;
    chicken.animator = &animator;
}

// ---- the fence -------------------------------------------------------------------------

constexpr float kFenceHeight = 1.0f;
constexpr float kFenceThickness = 0.12f;

// Solid to the farmer, out of the way of taps: a tap on the pen reaches the building.
void AddFenceSide(engine::World& world, engine::GameObject& fence, glm::vec3 centre, glm::vec3 size) {
    engine::GameObject& side = world.CreateObject("FenceSide", &fence.transform());
    side.SetTag(kTagBuilding);
    auto& collider = side.AddComponent<engine::Collider>();
    collider.shape = engine::Collider::Box(size, centre);
    collider.raycastTarget = false;
}

void AddFence(engine::World& world, engine::GameObject& pen, const YardLayout& yard) {
    engine::GameObject& fence = world.CreateObject("Fence", &pen.transform());
    const glm::vec2 lo = yard.fenceMin, hi = yard.fenceMax, mid = (lo + hi) * 0.5f, span = hi - lo;
    const float y = kFenceHeight * 0.5f, t = kFenceThickness;
    AddFenceSide(world, fence, {mid.x, y, hi.y}, {span.x + t, kFenceHeight, t});  // the gate's side
    AddFenceSide(world, fence, {mid.x, y, lo.y}, {span.x + t, kFenceHeight, t});
    AddFenceSide(world, fence, {lo.x, y, mid.y}, {t, kFenceHeight, span.y + t});
    AddFenceSide(world, fence, {hi.x, y, mid.y}, {t, kFenceHeight, span.y + t});
}

// ---- the gate ----------------------------------------------------------------------------

constexpr float kGateWidth = 1.0f;
constexpr const char* kGateSound = "Gate";  // the hinges creak and the latch knocks
// The farmer is near the gate from 1.5 m out in front of it; he need not come in.
constexpr glm::vec3 kGateZoneSize{1.8f, 2.0f, 1.5f};

std::shared_ptr<const engine::AnimatorController> GateClips() {
    using engine::AnimatorRule;
    static const auto clips = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->clips = {{"Shut", 1.0f, true, {}, true},
                    {GateSwing::kSwingClip, GateSwing::kSwingSeconds, false, {}}};
        c->rules = {{AnimatorRule::When::Trigger, kAnimGateOpen, GateSwing::kSwingClip}};
        c->defaultClip = "Shut";
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return clips;
}

void AddGate(engine::World& world, engine::GameObject& pen, const YardLayout& yard) {
    engine::GameObject& gate = world.CreateObject("Gate", &pen.transform());
    gate.transform().SetLocalPosition(yard.gateHinge);
    auto& zone = gate.AddComponent<engine::Collider>();
    zone.shape = engine::Collider::Box(kGateZoneSize,
                                       {kGateWidth * 0.5f, kGateZoneSize.y * 0.5f, kGateZoneSize.z * 0.5f});
    zone.isTrigger = true;
    zone.raycastTarget = false;
    gate.AddComponent<engine::Animator>().controller = GateClips();
    gate.AddComponent<engine::AudioSource>().clip = engine::Engine::Get().audio.Clip(kGateSound);
    gate.AddComponent<SourceEkleyici>();  // the creak follows the effects volume
    gate.AddComponent<ChickenPenScript>();
    engine::GameObject& leaf = world.CreateObject("GateLeaf", &gate.transform());
    leaf.AddComponent<engine::MeshRenderer>().model = "gate_leaf";
    gate.AddComponent<GateSwing>().leaf = leaf.Handle();
}

}  // namespace

const YardLayout& YardOf(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Chicken:
            return kCoop;
        case AnimalKind::Sheep:
            return kSheepPen;
        case AnimalKind::Cow:
            return kCowPaddock;
    }
    return kCoop;
}

void AddAnimals(engine::World& world, engine::GameObject& pen, AnimalKind kind) {
    const YardLayout& yard = YardOf(kind);
    for (int i = 0; i < yard.animals; ++i) AddAnimal(world, pen, kind, i);
    AddFence(world, pen, yard);
    AddGate(world, pen, yard);
}

nlohmann::json DumpAnimals() {
    nlohmann::json animals = nlohmann::json::array();
    engine::World* world = engine::World::Current();
    if (!world) return animals;
    world->ForEachObject([&](engine::GameObject& o) {
        if (o.IsDestroyed() || !o.GetComponent<ChickenScript>()) return;
        const auto* look = o.GetComponent<engine::MeshRenderer>();
        const auto* animator = o.GetComponent<engine::Animator>();
        const char* state = "idle";
        if (animator && animator->GetBool(kAnimAnimalWalking))
            state = "walking";
        else if (animator && animator->GetBool(kAnimAnimalEating))
            state = "eating";
        glm::vec3 at = o.transform().Position();
        animals.push_back({{"kind", look ? look->model : std::string()},
                           {"position", {at.x, at.y, at.z}},
                           {"state", state}});
    });
    return animals;
}

}  // namespace ff
