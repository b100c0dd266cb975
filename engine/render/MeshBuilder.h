// Flat-shaded triangle meshes built from the art kit's primitives. Pure CPU
// work, so it is tested without a GPU; the renderer uploads the result.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ModelData.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

struct MeshData {
    std::vector<MeshVertex> vertices;  // three per triangle: each face has its own normal
    std::size_t TriangleCount() const { return vertices.size() / 3; }
};

// Appends one primitive, transformed by `transform`, in one colour. Round shapes have
// `sides` around (3..16); a sphere has `rings` from pole to pole (2 or more).
void AppendPrimitive(MeshData& mesh, PrimitiveShape shape, const glm::vec3& size, const glm::mat4& transform,
                     const glm::vec4& color, int sides = kDefaultRoundSides, int rings = kDefaultSphereRings);

// A part's rest transform in model space (its chain of parents applied).
glm::mat4 PartRestTransform(const ModelData& model, int partIndex);
// A part's own local transform (position and rotation relative to its parent).
glm::mat4 PartLocalTransform(const ModelPart& part);

// The whole model at rest as one mesh (static objects: crops, fences, buildings).
MeshData BakeModel(const ModelData& model);
// One part alone, in the part's own space (animated characters move parts one by one).
MeshData BakePart(const ModelPart& part);

}  // namespace engine
