// Primitive tessellation for the flat-shaded art: triangle counts, outward
// faces, the sides a part chooses, and parts placed through their parent chain.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Checks the triangles made for primitive shapes and for the parts of a model. One table calls
// AppendPrimitive directly and examines count, extent and the direction of the faces. A second
// writes a part as JSON, parses it and bakes it both within its model and alone, so the side count
// is followed all the way to the mesh. The last test places a child part through its parent.
struct PrimitiveCase {
    const char* name;
    PrimitiveShape shape;
    glm::vec3 size;
    std::size_t triangles;
    glm::vec3 low, high;  // expected extent (with ten sides z reaches sin 72°)
    int sides = kDefaultRoundSides;
    int rings = kDefaultSphereRings;
    friend void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasItsTrianglesItsExtentAndFacesPointingOutward) {
    const PrimitiveCase& c = GetParam();
    MeshData mesh;
    AppendPrimitive(mesh, c.shape, c.size, glm::mat4(1.0f), {1, 0, 0, 1}, c.sides, c.rings);
    EXPECT_EQ(mesh.TriangleCount(), c.triangles);
    // The bounds start far out on the wrong side, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f), centre(0.0f);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    centre = (low + high) * 0.5f;
    // Each run of three vertices is one triangle; the mesh is read without an index list.
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        glm::vec3 faceCentre =
            (mesh.vertices[i].position + mesh.vertices[i + 1].position + mesh.vertices[i + 2].position) /
            3.0f;
        // The shapes are convex, so an outward normal points the same way as the line from the
        // middle of the extent to the face, and their dot product is positive. The small negative
        // limit leaves room for rounding.
        EXPECT_GT(glm::dot(mesh.vertices[i].normal, faceCentre - centre), -1e-4f)
            << "face " << i / 3 << " points inward";
    }
    EXPECT_NEAR(glm::length(low - c.low), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(high - c.high), 0.0f, 1e-3f);
}

// Boxes and spheres are centred on the origin, while cylinders and cones stand on y = 0, as the
// low corners show. The three-sided cylinder has radius 0.5: its corners at 120° and 240° lie at x
// = 0.5 * -0.5 = -0.25 and z = ±0.5 * 0.86603 = ±0.43301, so its extent is not symmetric in x.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box", PrimitiveShape::Box, {2, 1, 4}, 12, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        PrimitiveCase{"Cylinder",
                      PrimitiveShape::Cylinder,
                      {0.5f, 2, 0},
                      40,
                      {-0.5f, 0, -0.47553f},
                      {0.5f, 2, 0.47553f}},
        PrimitiveCase{"Cone", PrimitiveShape::Cone, {1, 1, 0}, 20, {-1, 0, -0.95106f}, {1, 1, 0.95106f}},
        PrimitiveCase{
            "Sphere", PrimitiveShape::Sphere, {1, 2, 1}, 100, {-1, -2, -0.95106f}, {1, 2, 0.95106f}},
        // The fewest cuts: corners at 0°, 120° and 240° around, a sphere of two rings is a diamond.
        PrimitiveCase{"ThreeSidedCylinder",
                      PrimitiveShape::Cylinder,
                      {0.5f, 2, 0},
                      12,
                      {-0.25f, 0, -0.43301f},
                      {0.5f, 2, 0.43301f},
                      3},
        PrimitiveCase{"FourSidedCone", PrimitiveShape::Cone, {1, 1, 0}, 8, {-1, 0, -1}, {1, 1, 1}, 4},
        PrimitiveCase{"TwoRingSphere", PrimitiveShape::Sphere, {1, 2, 1}, 8, {-1, -2, -1}, {1, 2, 1}, 4, 2}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& p) { return std::string(p.param.name); });

// ============================================================================
// A part's "sides" key, from the file to the mesh
// ============================================================================

struct SidesCase {
    const char* name;
    const char* shape;
    int sides;  // 0: the part does not say
    std::size_t triangles;
    friend void PrintTo(const SidesCase& c, std::ostream* os) { *os << c.name; }
};

// The sphere counts also fix the number of rings, which is half the sides but at least two.
// Sixteen sides give 8 rings and 2 * 16 * 7 = 224 triangles; three sides give 2 rings and 2 * 3 *
// 1 = 6. Without the key the default rings apply, so a plain sphere has 100 triangles where ten
// stated sides give 80.
class PartSides : public ::testing::TestWithParam<SidesCase> {};

TEST_P(PartSides, SetHowManyTrianglesTheBakedPartHas) {
    const SidesCase& c = GetParam();
    // The part's object is left without its closing brace so that "sides" can still be appended;
    // the brace is added in the ParseModel call.
    std::string part = std::string(R"({"name": "a", "shape": ")") + c.shape +
                       R"(", "size": [0.5, 1, 0.5], "color": "#ffffff")";
    // For 0 the key is left out altogether, which tests the default and not a stated zero.
    if (c.sides > 0) part += R"(, "sides": )" + std::to_string(c.sides);
    ModelData model;
    std::string error;
    ASSERT_TRUE(ParseModel("part", R"({"parts": [)" + part + "}]}", model, error)) << error;
    EXPECT_EQ(BakeModel(model).TriangleCount(), c.triangles);
    EXPECT_EQ(BakePart(model.parts[0]).TriangleCount(), c.triangles) << "an animated part is cut the same";
}

// A cylinder has 4 triangles a side, a cone 2, a sphere 2 a side for each ring but one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PartSides,
    ::testing::Values(SidesCase{"SphereAsBefore", "sphere", 0, 100}, SidesCase{"SphereOfThree", "sphere", 3, 6},
                      SidesCase{"SphereOfFour", "sphere", 4, 8}, SidesCase{"SphereOfTen", "sphere", 10, 80},
                      SidesCase{"SphereOfSixteen", "sphere", 16, 224},
                      SidesCase{"CylinderAsBefore", "cylinder", 0, 40},
                      SidesCase{"CylinderOfThree", "cylinder", 3, 12}, SidesCase{"CylinderOfFour", "cylinder", 4, 16},
                      SidesCase{"CylinderOfTen", "cylinder", 10, 40}, SidesCase{"ConeAsBefore", "cone", 0, 20},
                      SidesCase{"ConeOfThree", "cone", 3, 6}, SidesCase{"ConeOfFour", "cone", 4, 8},
                      SidesCase{"ConeOfTen", "cone", 10, 20}),
    [](const ::testing::TestParamInfo<SidesCase>& p) { return std::string(p.param.name); });

TEST(MeshBuilderTest, APartSitsWhereItsParentChainPutsIt) {
    ModelData model;
    ModelPart body;
    body.name = "body";
    body.position = {0, 1, 0};
    body.rotation = {0, 90, 0};
    ModelPart hand;
    hand.name = "hand";
    // The parent is an index into model.parts, so the body has to come first in the list below.
    hand.parent = 0;
    hand.position = {0, 0, 1};  // in front of the body, which faces +X after its turn
    model.parts = {body, hand};
    // The hand's own origin is carried through the chain: the body's quarter turn about Y takes
    // (0, 0, 1) to (1, 0, 0), and the body's position lifts that to (1, 1, 0).
    glm::vec3 handAt = glm::vec3(PartRestTransform(model, 1) * glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(handAt.x, 1.0f, 1e-5f);
    EXPECT_NEAR(handAt.y, 1.0f, 1e-5f);
    EXPECT_NEAR(handAt.z, 0.0f, 1e-5f);
    // Neither part sets a shape, and the default one yields 12 triangles each.
    EXPECT_EQ(BakeModel(model).TriangleCount(), 24u);
}

}  // namespace
