// Scenery that stops the farmer: a solid layout piece becomes a static box
// (fitted to its model's footprint or given by the layout) with the tag the
// game's rules look for, and carves the navigation mesh; a piece walked
// through gets neither. In the shipped scenes no planned walk crosses a solid
// piece, and none leads out of the closed fence.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FlowTestKit.h"
#include "common/Tags.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/GameContent.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"

namespace ff::test {
namespace {

// ---- one piece ---------------------------------------------------------------------------

struct PieceCase {
    const char* name;
    Placement piece;
    const char* tag;         // "Untagged" for none
    bool stops;              // has a collider
    glm::vec3 colliderSize;  // in the object's axes, before its scale
    glm::vec3 colliderCenter;
    glm::vec3 carved;  // the obstacle's size; zero for none
    bool shadow;
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

Placement Piece(const char* model, Solid solid, glm::vec3 collider = glm::vec3(0.0f), glm::vec3 obstacle = {},
                float size = 1.0f, bool shadow = true) {
    Placement p{"Piece", model, {2.0f, 0.0f, 3.0f}, 90.0f, glm::vec3(size), obstacle};
    p.solid = solid;
    p.collider = collider;
    p.shadow = shadow;
    return p;
}

class OnePiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(OnePiece, IsAsSolidAsItsEntrySays) {
    const PieceCase& c = GetParam();
    engine::Engine engine;
    MakeGround(engine.world, {20.0f, 20.0f}, "ground_farm");
    SceneLayout({{c.piece}}, Content().models).Build(engine.world);
    fftest::StepFrames(engine, 2);
    engine::GameObject* piece = engine.world.Find("Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Tag(), c.tag);
    EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->castShadow, c.shadow);
    auto* box = piece->GetComponent<engine::Collider>();
    ASSERT_EQ(box != nullptr, c.stops);
    auto* obstacle = piece->GetComponent<engine::NavMeshObstacle>();
    ASSERT_EQ(obstacle != nullptr, c.carved != glm::vec3(0.0f));
    for (int axis = 0; obstacle && axis < 3; ++axis) EXPECT_NEAR(obstacle->size[axis], c.carved[axis], 0.01f);
    if (!box) return;
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody>(), nullptr) << "static";
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box->shape.halfExtents[axis] * 2.0f, c.colliderSize[axis], 0.01f) << "axis " << axis;
        EXPECT_NEAR(box->shape.center[axis], c.colliderCenter[axis], 0.01f) << "axis " << axis;
    }
    // And it is there in the world: a ray down onto its middle meets its top,
    // scaled with the piece, and the ground itself carries on beside it.
    glm::vec3 middle = piece->transform().TransformPoint(c.colliderCenter);
    auto top = engine.physics.Raycast(middle + glm::vec3(0.0f, 20.0f, 0.0f), {0, -1, 0}, 40.0f);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->object, piece);
    EXPECT_NEAR(top->point.y, c.colliderSize.y * c.piece.scale.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, OnePiece,
    ::testing::Values(
        PieceCase{"ABuildingWithItsOwnBox",
                  Piece("farmhouse", Solid::Building, {5.2f, 5.4f, 4.2f}, {8.0f, 5.0f, 6.0f}),
                  kTagBuilding,
                  true,
                  {5.2f, 5.4f, 4.2f},
                  {0.0f, 2.7f, 0.0f},
                  {8.0f, 5.0f, 6.0f},
                  true},
        PieceCase{"ATreeFittedToItsTrunkAndGrownWithItsScale",
                  Piece("tree_oak", Solid::Tree, {}, {}, 1.5f),
                  kTagTree,
                  true,
                  {0.64f, 4.6f, 0.64f},
                  {0.0f, 2.3f, 0.0f},
                  {0.64f, 4.6f, 0.64f},
                  true},
        PieceCase{"APropFittedOffItsOrigin",
                  Piece("rock", Solid::Prop),
                  "Untagged",
                  true,
                  {1.51f, 0.77f, 1.26f},
                  {0.135f, 0.385f, 0.05f},
                  {1.51f, 0.77f, 1.26f},
                  true},
        PieceCase{"GrassWalkedThrough", Piece("grass", Solid::None), "Untagged", false, {}, {}, {}, true},
        PieceCase{"AFarHillWithoutAShadow",
                  Piece("tree_pine", Solid::None, {}, {}, 1.0f, false),
                  "Untagged",
                  false,
                  {},
                  {},
                  {},
                  false}),
    [](const ::testing::TestParamInfo<PieceCase>& c) { return std::string(c.param.name); });

// ---- the shipped scenes ---------------------------------------------------------------------

// A solid piece's box as seen from above, in world space.
struct FlatBox {
    glm::vec3 center;
    glm::vec2 half;
    glm::vec3 right, forward;  // its turned x and z axes
    std::string name;

    bool Contains(glm::vec3 p) const {
        glm::vec3 d = p - center;
        return std::abs(glm::dot(d, right)) < half.x && std::abs(glm::dot(d, forward)) < half.y;
    }
};

std::vector<FlatBox> SolidPieces(engine::World& world) {
    std::vector<FlatBox> boxes;
    world.ForEachObject([&](engine::GameObject& o) {
        auto* box = o.GetComponent<engine::Collider>();
        if (!box || box->isTrigger || o.CompareTag(kTagZemin) || o.GetComponent<engine::Rigidbody>()) return;
        const engine::Transform& t = o.transform();
        glm::vec3 half = box->shape.halfExtents * t.LossyScale();
        glm::vec3 right = t.Right(), forward = t.Forward();
        boxes.push_back({t.TransformPoint(box->shape.center), {half.x, half.z}, right, forward, o.Name()});
    });
    return boxes;
}

struct Walk {
    glm::vec3 from, to;
    bool reaches;
};

struct SceneWalks {
    const char* name;
    int scene;
    std::vector<Walk> walks;
};

void PrintTo(const SceneWalks& c, std::ostream* out) { *out << c.name; }

class PlannedWalks : public FlowTest, public ::testing::WithParamInterface<SceneWalks> {};

TEST_P(PlannedWalks, GoRoundEverySolidPieceAndNeverOutOfTheFence) {
    const SceneWalks& c = GetParam();
    Start(c.scene);
    Frames(3);  // the obstacles are carved in the first navigation steps
    std::vector<FlatBox> solids = SolidPieces(engine->world);
    ASSERT_GT(solids.size(), 10u);
    engine::NavWorld& nav = engine->navigation.World();
    for (const Walk& walk : c.walks) {
        std::vector<glm::vec3> corners;
        EXPECT_EQ(nav.FindPath(walk.from, walk.to, corners), walk.reaches)
            << "from " << walk.from.x << "," << walk.from.z << " to " << walk.to.x << "," << walk.to.z;
        ASSERT_FALSE(corners.empty());
        for (std::size_t i = 1; i < corners.size(); ++i)
            for (float t = 0.0f; t <= 1.0f; t += 0.005f) {
                glm::vec3 at = glm::mix(corners[i - 1], corners[i], t);
                for (const FlatBox& solid : solids)
                    ASSERT_FALSE(solid.Contains(at))
                        << "the walk to " << walk.to.x << "," << walk.to.z << " crosses " << solid.name;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PlannedWalks,
    ::testing::Values(
        SceneWalks{"Farm",
                   kFarmScene,
                   {{{0, 0, 10}, {0, 0, 21}, true},        // round the farmhouse to its back
                    {{-3, 0, 21}, {3, 0, 21}, true},       // behind it, between the house and the fence
                    {{-20, 0, -20}, {22, 0, 22}, true},    // across the field
                    {{0, 0, 0}, {0, 0, -27}, false},       // out through the shut gate
                    {{0, 0, 0}, {27, 0, 0}, false},        // out through the fence
                    {{-27, 0, -27}, {27, 0, 27}, true}}},  // outside, among the trees and rocks
        // The tutorial's farm is laid about (48, 48): from where the player starts.
        SceneWalks{"Tutorial",
                   kTutorialScene,
                   {{{44, 0, 44}, {48, 0, 61}, true},     // round the farmhouse to its back
                    {{44, 0, 44}, {48, 0, 68}, false}}},  // out through the fence
        SceneWalks{
            "Town",
            kTownScene,
            {{{-8, 0, 2}, {-8, 0, 10}, true}, {{-16, 0, 6}, {16, 0, 6}, true}}}),  // past the row of stalls
    [](const ::testing::TestParamInfo<SceneWalks>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ff::test
