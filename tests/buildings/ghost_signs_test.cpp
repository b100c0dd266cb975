// A placement ghost says free or blocked without colour: a tick or a cross over
// it, and an outline on the ground around it, whole while it may go down and
// dashed while something is in the way. The hoe's tile ghost, a building's and
// a sapling's, each over free ground, then over a rock, then free again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "buildings/BuildingKoy.h"
#include "engine/physics/Collider.h"
#include "farming/PlacementGhost.h"
#include "farming/TilledLandKoy.h"
#include "scenes/BuildingScene.h"
#include "tests/fields/FieldTestKit.h"

namespace ff::test {
namespace {

constexpr int kJuicer = 44, kAppleSapling = 49;
constexpr glm::vec3 kSpot{6.0f, 0.0f, 6.0f};

struct GhostKind {
    const char* name;
    std::function<engine::GameObject*(FieldTest&)> bringOut;  // the ghost out at kSpot
};

class GhostSignsTest : public FieldTest, public ::testing::WithParamInterface<GhostKind> {
   protected:
    void SetUp() override {
        ASSERT_TRUE(Content().loaded);
        engine.scenes.Register(kFarmScene, TinyFieldScene([](engine::World& world, PlayingScene& scene) {
                                   AddBuildings(world, scene, true);
                               }));
        ASSERT_TRUE(engine.Start(kFarmScene));
        Frames(5);
    }

   public:
    // The item chosen in the backpack and its ghost armed and out.
    engine::GameObject* FromBackpack(int code) {
        Give(code, 1);
        for (int i = 0; i < kSlotCount; ++i)
            if (Backpack().inventory->Slots[static_cast<std::size_t>(i)].item == Content().items.ByCode(code))
                Backpack().itemSec(i);
        Selection::SecilenYer = kSpot;
        EXPECT_TRUE(Envanter::hooks.ArmGhost(*Content().items.ByCode(code)));
        EXPECT_TRUE(Envanter::hooks.StartPlacement());
        Frames(2);
        return Selection::TheGhost.Get();
    }
    engine::GameObject* HoeGhost() {
        Selection::SecilenYer = kSpot;
        Buttons().HoePickle();
        Frames(2);
        return TilledLandKoy::Instance ? TilledLandKoy::Instance->gecici.Get() : nullptr;
    }
};

// What the ghost's signs say now, and the number of strokes of its outline.
struct Signs {
    bool tick = false, cross = false, solid = false, dashed = false;
    int strokes = 0;
};

Signs SignsOf(engine::GameObject& ghost) {
    Signs signs;
    if (engine::GameObject* sign = ghost.FindChild("GhostSign"))
        if (engine::GameObject* disc = sign->FindChild("Sign"))
            if (auto* image = disc->GetComponent<engine::Image>(); image && disc->ActiveInHierarchy()) {
                signs.tick = image->mark == engine::Image::Mark::Tick;
                signs.cross = image->mark == engine::Image::Mark::Cross;
            }
    if (engine::GameObject* outline = ghost.FindChild("GhostOutline"))
        for (engine::Transform* part : outline->transform().Children()) {
            if (!part->gameObject().ActiveInHierarchy()) continue;
            (part->gameObject().Name() == "Solid" ? signs.solid : signs.dashed) = true;
            signs.strokes = static_cast<int>(part->Children().size());
        }
    return signs;
}

TEST_P(GhostSignsTest, ATickAndAWholeOutlineWhileFreeACrossAndADashedOneWhileBlocked) {
    engine::GameObject* ghost = GetParam().bringOut(*this);
    ASSERT_NE(ghost, nullptr);
    Seconds(0.2f);
    Signs free = SignsOf(*ghost);
    EXPECT_TRUE(free.tick && !free.cross) << "free: a tick";
    EXPECT_TRUE(free.solid && !free.dashed) << "free: the outline whole";
    EXPECT_EQ(free.strokes, 4) << "one stroke a side";

    // A rock where the ghost stands.
    engine::GameObject& rock = engine.world.CreateObject("Rock");
    rock.transform().SetPosition(ghost->transform().Position());
    rock.AddComponent<engine::Collider>().shape =
        engine::Collider::Box({0.6f, 1.0f, 0.6f}, {0.0f, 0.5f, 0.0f});
    Seconds(0.3f);
    Signs blocked = SignsOf(*ghost);
    EXPECT_TRUE(blocked.cross && !blocked.tick) << "blocked: a cross";
    EXPECT_TRUE(blocked.dashed && !blocked.solid) << "blocked: the outline dashed";
    EXPECT_GE(blocked.strokes, 8) << "at least two dashes a side";

    engine.world.Destroy(rock);
    Seconds(0.3f);
    Signs again = SignsOf(*ghost);
    EXPECT_TRUE(again.tick && again.solid) << "free again once the rock is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Ghosts, GhostSignsTest,
    ::testing::Values(
        GhostKind{"Hoe", [](FieldTest& fixture) { return static_cast<GhostSignsTest&>(fixture).HoeGhost(); }},
        GhostKind{
            "Building",
            [](FieldTest& fixture) { return static_cast<GhostSignsTest&>(fixture).FromBackpack(kJuicer); }},
        GhostKind{"Sapling",
                  [](FieldTest& fixture) {
                      return static_cast<GhostSignsTest&>(fixture).FromBackpack(kAppleSapling);
                  }}),
    [](const ::testing::TestParamInfo<GhostKind>& p) { return std::string(p.param.name); });

// The dashes of a side are whole, spread from corner to corner with gaps between.
TEST(GhostOutline, DashesRunFromCornerToCornerWithGaps) {
    engine::Engine engine;
    engine.scenes.Register(0, {"Empty", [](engine::World&) {}, {}});
    ASSERT_TRUE(engine.Start(0));
    engine::GameObject& ghost = engine.world.CreateObject("Ghost");
    auto& volume = ghost.AddComponent<engine::Collider>();
    volume.shape = engine::Collider::Box({2.7f, 1.0f, 1.7f}, {0.0f, 0.5f, 0.0f});
    volume.isTrigger = true;
    MakeGhostSigns(engine.world, ghost);
    ShowGhostFree(ghost, false, kGhostRed);
    engine::GameObject* dashed = ghost.FindChild("GhostOutline")->FindChild("Dashed");
    ASSERT_NE(dashed, nullptr);
    // The outline stands 15 cm outside the 2.7 x 1.7 m box: its long sides run x from -1.5 to 1.5 at z = -1 and 1.
    float lowest = 1e9f, highest = -1e9f, covered = 0.0f;
    int onOneSide = 0;
    for (engine::Transform* stroke : dashed->transform().Children()) {
        const glm::vec3 at = stroke->LocalPosition(), size = stroke->LocalScale();
        if (std::fabs(at.z + 1.0f) > 1e-3f || size.x < size.z) continue;  // the near long side alone
        ++onOneSide;
        lowest = std::min(lowest, at.x - size.x * 0.5f);
        highest = std::max(highest, at.x + size.x * 0.5f);
        covered += size.x;
    }
    EXPECT_GE(onOneSide, 2);
    EXPECT_NEAR(lowest, -1.5f, 0.05f) << "a dash at the first corner";
    EXPECT_NEAR(highest, 1.5f, 0.05f) << "and one at the last";
    EXPECT_LT(covered, 3.0f * 0.8f) << "gaps between them";
    EXPECT_GT(covered, 3.0f * 0.4f) << "dashes, not dots";
}

}  // namespace
}  // namespace ff::test
