// Scene layouts prepared part by part, the generated pieces and the scatter
// source for scenery (reading the layout files is SceneLayoutFile.cpp).
#include "scenes/SceneLayout.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace ff {

SceneLayout::SceneLayout(std::vector<LayoutPart> parts)
    : parts_(std::move(parts)), prepared_(parts_.size()), ready_(parts_.size(), false) {}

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

void Create(engine::World& world, engine::Transform* parent, const Placement& p) {
    engine::GameObject& object = world.CreateObject(p.name, parent);
    object.transform().SetLocalPosition(p.position);
    object.transform().SetLocalEulerAngles({0.0f, p.yaw, 0.0f});
    object.transform().SetLocalScale(p.scale);
    object.AddComponent<engine::MeshRenderer>().model = p.model;
    if (p.obstacle == glm::vec3(0.0f)) return;
    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = p.obstacle;
    obstacle.center = {0.0f, p.obstacle.y * 0.5f, 0.0f};  // standing on the ground
}

}  // namespace

void SceneLayout::Build(engine::World& world, engine::Transform* parent) {
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        Prepare(part);
        for (const Placement& p : prepared_[part]) Create(world, parent, p);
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
constexpr float kFencePiece = 2.0f;
constexpr float kGateWidth = 4.0f;

void AddFence(std::vector<Placement>& out, glm::vec3 at, float yaw) {
    out.push_back({"Fence" + std::to_string(out.size()), kFenceModel, at, yaw});
}
}  // namespace

void LayFenceSquare(std::vector<Placement>& out, float half) {
    int pieces = static_cast<int>(2.0f * half / kFencePiece);
    for (int i = 0; i < pieces; ++i) {
        float along = -half + kFencePiece * (static_cast<float>(i) + 0.5f);
        AddFence(out, {along, 0.0f, half}, 0.0f);
        AddFence(out, {half, 0.0f, along}, 90.0f);
        AddFence(out, {-half, 0.0f, along}, 90.0f);
        if (std::abs(along) > kGateWidth * 0.5f) AddFence(out, {along, 0.0f, -half}, 0.0f);
    }
    out.push_back({"Gate", kGateModel, {0.0f, 0.0f, -half}, 0.0f});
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
        out.push_back(
            {ring.model + std::to_string(i), ring.model, at, source.Range(0.0f, 360.0f), glm::vec3(size)});
    }
}

void Lay(std::vector<Placement>& out, const LayoutPiece& piece) {
    if (const auto* single = std::get_if<Placement>(&piece)) out.push_back(*single);
    if (const auto* fence = std::get_if<FenceSquare>(&piece)) LayFenceSquare(out, fence->half);
    if (const auto* ring = std::get_if<ScatterRing>(&piece)) LayScatterRing(out, *ring);
}

}  // namespace ff
