// Scene layouts prepared part by part, the objects they make (with the solid
// pieces' colliders and navigation obstacles), the generated pieces and the
// scatter source for scenery (reading the layout files is SceneLayoutFile.cpp).
#include "scenes/SceneLayout.h"

#include <algorithm>
#include <cmath>

#include "common/Tags.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelData.h"
#include "engine/scene/World.h"

namespace ff {

const char* SolidTag(Solid solid) {
    switch (solid) {
        case Solid::Tree:
            return kTagTree;
        case Solid::Building:
            return kTagBuilding;
        case Solid::None:
        case Solid::Prop:
            break;
    }
    return nullptr;
}

SceneLayout::SceneLayout(std::vector<LayoutPart> parts, const engine::ModelLibrary& artKit)
    : parts_(std::move(parts)), artKit_(&artKit), prepared_(parts_.size()), ready_(parts_.size(), false) {}

std::vector<std::function<void()>> SceneLayout::PreparationSteps() {
    std::vector<std::function<void()>> steps;
    for (std::size_t part = 0; part < parts_.size(); ++part) steps.push_back([this, part] { Prepare(part); });
    return steps;
}

std::vector<Placement> SceneLayout::Placements(std::size_t part) const {
    std::vector<Placement> out;
    for (const LayoutPiece& piece : parts_[part]) Lay(out, piece);
    return out;
}

void SceneLayout::Prepare(std::size_t part) {
    if (ready_[part]) return;
    prepared_[part] = Placements(part);
    ready_[part] = true;
}

std::size_t SceneLayout::PreparedParts() const {
    std::size_t count = 0;
    for (bool ready : ready_) count += ready ? 1 : 0;
    return count;
}

namespace {

struct Box {
    glm::vec3 size{0.0f};
    glm::vec3 center{0.0f};
};

// The box a solid piece stops the farmer with, in its object's own axes: the one
// the layout gives, standing on the ground, or the model's footprint.
Box ColliderOf(const Placement& p, const engine::ModelLibrary& artKit) {
    if (p.collider != glm::vec3(0.0f)) return {p.collider, {0.0f, p.collider.y * 0.5f, 0.0f}};
    const engine::ModelData* model = artKit.Find(p.model);
    if (!model) return {glm::vec3(1.0f), {0.0f, 0.5f, 0.0f}};  // the layout check makes this unreachable
    return {model->footprintMax - model->footprintMin, (model->footprintMin + model->footprintMax) * 0.5f};
}

void Create(engine::World& world, engine::Transform* parent, const Placement& p,
            const engine::ModelLibrary& artKit) {
    engine::GameObject& object = world.CreateObject(p.name, parent);
    object.transform().SetLocalPosition(p.position);
    object.transform().SetLocalEulerAngles({0.0f, p.yaw, 0.0f});
    object.transform().SetLocalScale(p.scale);
    auto& look = object.AddComponent<engine::MeshRenderer>();
    look.model = p.model;
    look.castShadow = p.shadow;
    Box carved{p.obstacle, {0.0f, p.obstacle.y * 0.5f, 0.0f}};  // standing on the ground
    if (p.solid != Solid::None) {
        if (const char* tag = SolidTag(p.solid)) object.SetTag(tag);
        const Box box = ColliderOf(p, artKit);
        object.AddComponent<engine::Collider>().shape = engine::Collider::Box(box.size, box.center);
        if (p.obstacle == glm::vec3(0.0f)) carved = box;
    }
    if (carved.size == glm::vec3(0.0f)) return;
    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = carved.size;
    obstacle.center = carved.center;
}

}  // namespace

void SceneLayout::Build(engine::World& world, engine::Transform* parent) {
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        Prepare(part);
        for (const Placement& p : prepared_[part]) Create(world, parent, p, *artKit_);
        prepared_[part].clear();
        ready_[part] = false;
    }
}

// A 32-bit linear congruential step (Numerical Recipes constants): fully
// specified, so the scenery is identical everywhere.
float ScatterSource::Range(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

// ---- pieces several scenes lay out -------------------------------------------------

namespace {
constexpr float kFenceSegment = 1.0f;  // the art kit's fence and gate are this long

void AddFence(std::vector<Placement>& out, glm::vec3 at, float yaw, float length) {
    Placement p{"Fence" + std::to_string(out.size()), kFenceModel, at, yaw, {length, 1.0f, 1.0f}};
    p.solid = Solid::Prop;
    out.push_back(std::move(p));
}

void AddGate(std::vector<Placement>& out, const char* name, glm::vec3 at, float yaw, float length) {
    Placement p{name, kGateModel, at, yaw, {length, 1.0f, 1.0f}};
    p.solid = Solid::Prop;
    out.push_back(std::move(p));
}
}  // namespace

// An even number of segments to a side, each stretched a little if the side is
// not a whole number of metres, so that the corners close and the gate's two
// leaves take the middle pair of the near side.
void LayFenceSquare(std::vector<Placement>& out, float half) {
    const int pairs = std::max(1, static_cast<int>(std::lround(half / kFenceSegment)));
    const int segments = 2 * pairs;
    const float length = 2.0f * half / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float along = -half + length * (static_cast<float>(i) + 0.5f);
        AddFence(out, {along, 0.0f, half}, 0.0f, length);
        AddFence(out, {half, 0.0f, along}, 90.0f, length);
        AddFence(out, {-half, 0.0f, along}, 90.0f, length);
        if (i != pairs - 1 && i != pairs) AddFence(out, {along, 0.0f, -half}, 0.0f, length);
    }
    AddGate(out, "GateLeft", {-length * 0.5f, 0.0f, -half}, 0.0f, length);
    AddGate(out, "GateRight", {length * 0.5f, 0.0f, -half}, 180.0f, length);
}

void LayScatterRing(std::vector<Placement>& out, const ScatterRing& ring) {
    ScatterSource source(ring.seed);
    for (int i = 0; i < ring.count; ++i) {
        float along = source.Range(-ring.outer, ring.outer);
        float across = source.Range(ring.inner, ring.outer);
        int side = static_cast<int>(source.Range(0.0f, 4.0f)) % 4;
        glm::vec3 at = side == 0   ? glm::vec3(along, 0.0f, across)
                       : side == 1 ? glm::vec3(along, 0.0f, -across)
                       : side == 2 ? glm::vec3(across, 0.0f, along)
                                   : glm::vec3(-across, 0.0f, along);
        float size = source.Range(ring.minScale, ring.maxScale);
        Placement p{ring.model + std::to_string(i), ring.model, at, source.Range(0.0f, 360.0f),
                    glm::vec3(size)};
        p.solid = ring.solid;
        p.collider = ring.collider;
        p.shadow = ring.shadow;
        out.push_back(std::move(p));
    }
}

void Lay(std::vector<Placement>& out, const LayoutPiece& piece) {
    if (const auto* single = std::get_if<Placement>(&piece)) out.push_back(*single);
    if (const auto* fence = std::get_if<FenceSquare>(&piece)) LayFenceSquare(out, fence->half);
    if (const auto* ring = std::get_if<ScatterRing>(&piece)) LayScatterRing(out, *ring);
}

}  // namespace ff
