// Scene layouts prepared part by part and the objects they make (with the solid
// pieces' colliders and navigation obstacles); reading the layout files is
// SceneLayoutFile.cpp, the generated pieces and the scatter source SceneryPieces.cpp.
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

}  // namespace ff
