// Primitive tessellation: boxes, low-poly spheres, cylinders and cones with
// one normal per face, which is what gives the art its flat-shaded look.
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Turns primitives into loose triangles appended to a mesh. Each shape function computes corners
// in its own space and passes them through Triangle, which applies the matrix and gives the three
// vertices one shared normal. Baking a model chains the part transforms up to the root and appends
// every part to one mesh, while baking a single part leaves its placement to the caller.
constexpr float kTau = 6.28318530718f;

void Triangle(MeshData& mesh, const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec4& color) {
    glm::vec3 wa = glm::vec3(m * glm::vec4(a, 1.0f));
    glm::vec3 wb = glm::vec3(m * glm::vec4(b, 1.0f));
    glm::vec3 wc = glm::vec3(m * glm::vec4(c, 1.0f));
    // Taken from the transformed corners, so the normal stays perpendicular to the face even under
    // uneven scaling. Its direction follows the corner order, so swapping two corners turns the
    // face inside out.
    glm::vec3 n = glm::cross(wb - wa, wc - wa);
    float length = glm::length(n);
    if (length < 1e-12f) return;  // degenerate (a cone's tip ring)
    n /= length;
    mesh.vertices.push_back({wa, n, color});
    mesh.vertices.push_back({wb, n, color});
    mesh.vertices.push_back({wc, n, color});
}

// Winding: counter-clockwise seen from outside, in the engine's left-handed view
// that is clockwise on screen; the renderer culls accordingly.
void Quad(MeshData& mesh, const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec4& color) {
    Triangle(mesh, m, a, b, c, color);
    Triangle(mesh, m, a, c, d, color);
}

void Box(MeshData& mesh, const glm::mat4& m, glm::vec3 size, const glm::vec4& color) {
    // Size is the full extent and the box is centred on its origin, unlike the round shapes that
    // stand on theirs.
    glm::vec3 h = size * 0.5f;
    glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                      {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    Quad(mesh, m, p[0], p[3], p[2], p[1], color);  // -z
    Quad(mesh, m, p[5], p[6], p[7], p[4], color);  // +z
    Quad(mesh, m, p[4], p[7], p[3], p[0], color);  // -x
    Quad(mesh, m, p[1], p[2], p[6], p[5], color);  // +x
    Quad(mesh, m, p[3], p[7], p[6], p[2], color);  // +y
    Quad(mesh, m, p[4], p[0], p[1], p[5], color);  // -y
}

glm::vec3 Ring(float radius, float y, int i, int sides) {
    // i == sides comes back round to the start angle, which lets the last side close the ring.
    float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// Cylinders and cones stand on their base at the origin, along +Y.
void Round(MeshData& mesh, const glm::mat4& m, float radius, float height, float topRadius, int sides,
           const glm::vec4& color) {
    glm::vec3 bottom{0, 0, 0}, top{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        glm::vec3 b0 = Ring(radius, 0, i, sides), b1 = Ring(radius, 0, i + 1, sides);
        glm::vec3 t0 = Ring(topRadius, height, i, sides), t1 = Ring(topRadius, height, i + 1, sides);
        // A cylinder side takes four triangles (two for the wall, one for each cap), a cone side
        // two: with 8 sides, 32 against 16.
        if (topRadius > 0.0f) {
            Quad(mesh, m, b0, t0, t1, b1, color);
            Triangle(mesh, m, top, t1, t0, color);
        } else {
            Triangle(mesh, m, b0, top, b1, color);
        }
        Triangle(mesh, m, bottom, b0, b1, color);
    }
}

void Sphere(MeshData& mesh, const glm::mat4& m, glm::vec3 radii, int sides, int rings, const glm::vec4& color) {
    auto point = [&](int ring, int side) {
        // Ring 0 is the bottom pole, because y is -cos(polar), and the last ring is the top one.
        float polar = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
        float a = kTau * static_cast<float>(side) / static_cast<float>(sides);
        return glm::vec3(std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a)) * radii;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // At a pole two of the four corners meet, so one triangle fills the cell. In all 2 *
            // sides * (rings - 1) triangles: 8 sides and 5 rings give 64.
            if (r == 0) Triangle(mesh, m, a, b, c, color);
            else if (r == rings - 1) Triangle(mesh, m, a, b, d, color);
            else Quad(mesh, m, a, b, c, d, color);
        }
}

}  // namespace

void AppendPrimitive(MeshData& mesh, PrimitiveShape shape, const glm::vec3& size, const glm::mat4& transform,
                     const glm::vec4& color, int sides, int rings) {
    // What size means depends on the shape: full extents for a box, radii for a sphere, and radius
    // in x with height in y for a cylinder or cone, where z is ignored. The zero top radius is
    // what selects the cone in Round.
    switch (shape) {
        case PrimitiveShape::Box: Box(mesh, transform, size, color); break;
        case PrimitiveShape::Sphere: Sphere(mesh, transform, size, sides, rings, color); break;
        case PrimitiveShape::Cylinder: Round(mesh, transform, size.x, size.y, size.x, sides, color); break;
        case PrimitiveShape::Cone: Round(mesh, transform, size.x, size.y, 0.0f, sides, color); break;
    }
}

glm::mat4 PartLocalTransform(const ModelPart& part) {
    // Rotation applies first, then the move, so a part turns about its own origin.
    return glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(EulerToQuat(part.rotation));
}

glm::mat4 PartRestTransform(const ModelData& model, int partIndex) {
    const ModelPart& part = model.parts[static_cast<std::size_t>(partIndex)];
    glm::mat4 local = PartLocalTransform(part);
    // Recurses until a negative parent. The index is not checked, and a cycle among the parents
    // would never end.
    return part.parent >= 0 ? PartRestTransform(model, part.parent) * local : local;
}

MeshData BakeModel(const ModelData& model) {
    MeshData mesh;
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        AppendPrimitive(mesh, part.shape, part.size, PartRestTransform(model, static_cast<int>(i)), part.color,
                        part.sides, part.rings);
    }
    return mesh;
}

MeshData BakePart(const ModelPart& part) {
    MeshData mesh;
    // The identity leaves out the part's position and rotation, so the matrix it is drawn with
    // must supply them.
    AppendPrimitive(mesh, part.shape, part.size, glm::mat4(1.0f), part.color, part.sides, part.rings);
    return mesh;
}

}  // namespace engine
