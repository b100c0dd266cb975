// Box obstacles added and removed at run time: agents route around new ones
// without entering them, take the short way again once one is gone, and turned
// boxes block the ground along their turned length; a planned path goes round
// a wall and finds no way into a closed pen.
#include <gtest/gtest.h>

#include <set>

#include "NavTestGround.h"

using engine::NavAgentId;
using engine::NavAgentParams;
using engine::NavObstacleId;
using navtest::Box;
using navtest::FlatDistance;
using navtest::Ground;
using navtest::kFrame;
using navtest::StepsToArrive;

namespace {

// The tests take a returned id of 0 to mean that the box was not accepted.
NavObstacleId AddBox(engine::NavWorld& world, const Box& box) {
    return world.AddBoxObstacle(box.center, box.halfExtents, box.yRadians);
}

// Blocked means that no walkable ground lies within 0.05 of the point. A point beyond the edge of
// the ground counts as blocked too, so callers must ask about places inside it. A box just added
// shows only after the next update.
bool IsBlocked(const engine::NavWorld& world, const glm::vec3& point) {
    glm::vec3 onMesh;
    return !world.NearestPoint(point, 0.05f, onMesh);
}

}  // namespace

// The parameter is the wall's turn about the y axis, in radians.
class NavObstacleDetour : public testing::TestWithParam<float> {};

TEST_P(NavObstacleDetour, AgentRoutesAroundAnObstacleDroppedInItsWayAndStillArrives) {
    Ground ground;
    const glm::vec3 target{10.0f, 0.0f, 0.0f};
    const NavAgentId agent = ground.world.AddAgent({-10.0f, 0.0f, 0.0f}, NavAgentParams{});
    ASSERT_TRUE(ground.world.SetDestination(agent, target));
    fftest::StepFrames(ground.world, 30);  // under way on the straight path

    const Box wall{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 4.0f}, GetParam()};
    ASSERT_NE(AddBox(ground.world, wall), 0u);
    EXPECT_TRUE(ground.world.ObstaclesPending());
    // StepUntilPathFound steps before it looks, so the path held from before the wall cannot
    // satisfy it without an update that also takes in the wall.
    ASSERT_TRUE(navtest::StepUntilPathFound(ground.world, agent, 10));
    EXPECT_FALSE(ground.world.ObstaclesPending());
    const float straight = FlatDistance(ground.world.AgentPosition(agent), target);
    // The way round must be longer than the straight line. For the square wall, going from x = -10
    // past an end at z = 4 and on to x = 10 takes at least 2 * sqrt(116), about 21.5, against 20;
    // from nearer the wall the difference grows.
    EXPECT_GT(ground.world.RemainingDistance(agent), straight + 0.5f);

    const float bodyMargin =
        NavAgentParams{}.radius * 0.5f;  // the agent's body stays out, not just its centre
    const int steps = StepsToArrive(ground.world, agent, target, 900, [&] {
        // Checked after every step, so cutting through the wall for a single frame is enough to
        // fail.
        EXPECT_FALSE(wall.ContainsFlat(ground.world.AgentPosition(agent), bodyMargin));
    });
    EXPECT_GT(steps, 0);
}

INSTANTIATE_TEST_SUITE_P(SquareAndTurned, NavObstacleDetour, testing::Values(0.0f, 0.6f),
                         [](const testing::TestParamInfo<float>& p) {
                             // Comparing floats exactly works here because the parameter is the
                             // very literal listed above, with no arithmetic done on it.
                             return std::string(p.param == 0.0f ? "Square" : "Turned");
                         });

TEST(NavObstacles, ObstacleFarAheadOnALongPathIsPlannedAroundAtOnce) {
    // Built by hand because Ground only makes squares, and this lane is 300 long and 20 wide.
    engine::NavWorld world;
    engine::NavSettings settings = navtest::GroundSettings(10.0f);
    settings.boundsMin.x = -150.0f;  // a long lane, so the obstacle lies many polygons ahead
    settings.boundsMax.x = 150.0f;
    ASSERT_TRUE(world.Build(settings));
    const glm::vec3 target{140.0f, 0.0f, 0.0f};
    const NavAgentId agent = world.AddAgent({-140.0f, 0.0f, 0.0f}, NavAgentParams{});
    ASSERT_TRUE(world.SetDestination(agent, target));
    ASSERT_TRUE(navtest::StepUntilPathFound(world, agent, 10));

    // The box reaches from z = -6 to 6 in a lane that runs from -10 to 10, so a passage 4 wide is
    // left on each side.
    AddBox(world, {{120.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 6.0f}});
    ASSERT_TRUE(navtest::StepUntilPathFound(world, agent, 10));

    // So far ahead, the detour adds little: 260 to the box and 20 beyond it become about 260.07
    // and 20.88 when passing z = 6, some 0.95 more in all. Hence the small threshold of 0.5.
    EXPECT_GT(world.RemainingDistance(agent), FlatDistance(world.AgentPosition(agent), target) + 0.5f);
}

TEST(NavObstacles, RemovingAnObstacleReopensTheStraightPath) {
    Ground ground;
    const glm::vec3 target{10.0f, 0.0f, 0.0f};
    // The wall is placed before the agent has a destination, so the first path found is already
    // the detour.
    const NavObstacleId wall = AddBox(ground.world, {{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 6.0f}});
    const NavAgentId agent = ground.world.AddAgent({-10.0f, 0.0f, 0.0f}, NavAgentParams{});
    ASSERT_TRUE(ground.world.SetDestination(agent, target));
    ASSERT_TRUE(navtest::StepUntilPathFound(ground.world, agent, 10));
    const float detour = ground.world.RemainingDistance(agent);
    // Makes sure there is a detour to lose: round an end at z = 6 the way is at least 2 *
    // sqrt(136), about 23.3, against 20.
    ASSERT_GT(detour, FlatDistance(ground.world.AgentPosition(agent), target) + 1.0f);

    ground.world.RemoveObstacle(wall);
    // The agent is given no new destination; removing the obstacle alone must lead to a new plan.
    ASSERT_TRUE(navtest::StepUntilPathFound(ground.world, agent, 10));

    const float straight = FlatDistance(ground.world.AgentPosition(agent), target);
    EXPECT_NEAR(ground.world.RemainingDistance(agent), straight, 0.05f);
    EXPECT_LT(ground.world.RemainingDistance(agent), detour - 1.0f);
}

TEST(NavObstacles, ObstacleTakesEffectOnTheNextUpdate) {
    Ground ground;
    AddBox(ground.world, {{3.0f, 1.0f, 3.0f}, {1.0f, 1.0f, 1.0f}});
    // Adding a box only queues it, so the ground under it stays walkable until the update.
    EXPECT_FALSE(IsBlocked(ground.world, {3.0f, 0.0f, 3.0f}));

    ground.world.Update(kFrame);

    EXPECT_TRUE(IsBlocked(ground.world, {3.0f, 0.0f, 3.0f}));
}

TEST(NavObstacles, TurnedObstacleBlocksTheGroundAlongItsTurnedLength) {
    Ground ground;
    const float quarterTurn = 0.785398f;  // 45 degrees: local +x runs toward (+x, -z)
    AddBox(ground.world, {{0.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 0.3f}, quarterTurn});
    ground.world.Update(kFrame);

    // This point lies 2.5 * sqrt(2), about 3.54, from the centre along the turned length, within
    // the half length of 4. The next point is its counterpart at the other end.
    EXPECT_TRUE(IsBlocked(ground.world, {2.5f, 0.0f, -2.5f}));
    EXPECT_TRUE(IsBlocked(ground.world, {-2.5f, 0.0f, 2.5f}));
    // Equally far from the centre, but across the box, where it reaches only 0.3. With the turn's
    // sign reversed, this point would be blocked and the two above free.
    EXPECT_FALSE(IsBlocked(ground.world, {2.5f, 0.0f, 2.5f}));
    EXPECT_FALSE(IsBlocked(ground.world, {4.0f, 0.0f, 0.0f}));  // where the box lay before turning
}

TEST(NavObstacles, OverheadBeamDoesNotBlockButALowOneDoes) {
    Ground ground;
    // The underside is the centre height less the half height: 3 - 0.5 = 2.5 for this beam and 1.5
    // - 0.5 = 1 for the next.
    AddBox(ground.world, {{-5.0f, 3.0f, 0.0f}, {1.0f, 0.5f, 1.0f}});  // underside above agent height
    AddBox(ground.world, {{5.0f, 1.5f, 0.0f}, {1.0f, 0.5f, 1.0f}});   // underside at head height
    ground.world.Update(kFrame);

    EXPECT_FALSE(IsBlocked(ground.world, {-5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(IsBlocked(ground.world, {5.0f, 0.0f, 0.0f}));
}

TEST(NavObstacles, HundredsOfObstaclesAddedAtOnceAllLandInOneUpdate) {
    Ground ground;
    // A set, so that an id handed out twice makes the count fall short of 200.
    std::set<NavObstacleId> ids;
    // 20 columns by 10 rows. The centres run from -18 to 16.2 on x and from -18 to 14.4 on z, all
    // inside the ground's 20, so a blocked answer below cannot come from the edge.
    for (int x = -10; x < 10; ++x)
        for (int z = -5; z < 5; ++z)
            ids.insert(AddBox(ground.world, {{x * 1.8f, 1.0f, z * 3.6f}, {0.3f, 1.0f, 0.3f}}));
    ASSERT_EQ(ids.size(), 200u);
    ASSERT_EQ(ids.count(0), 0u);

    ground.world.Update(kFrame);

    // A single update has to work through the whole queue, not just a part of it.
    EXPECT_FALSE(ground.world.ObstaclesPending());
    for (int x = -10; x < 10; ++x)
        for (int z = -5; z < 5; ++z)
            EXPECT_TRUE(IsBlocked(ground.world, {x * 1.8f, 0.0f, z * 3.6f})) << x << "," << z;
}

// ---- planned paths ---------------------------------------------------------------------

namespace {

// True when some stretch of the walk along `corners` comes within `margin` of the box.
bool PathCrosses(const std::vector<glm::vec3>& corners, const Box& box, float margin) {
    // Walks each stretch in steps of a hundredth of its length. Starting at 1 means that a path
    // with fewer than two corners has no stretch and crosses nothing.
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.01f)
            if (box.ContainsFlat(glm::mix(corners[i - 1], corners[i], t), margin)) return true;
    return false;
}

}  // namespace

TEST(NavPath, RunsStraightOverOpenGroundAndAroundAWallWithoutCrossingIt) {
    Ground ground;
    const glm::vec3 from{-10.0f, 0.0f, 0.0f}, to{10.0f, 0.0f, 0.0f};
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(ground.world.FindPath(from, to, corners));
    // An unobstructed path consists of its two ends alone; every turn on the way adds a corner.
    ASSERT_EQ(corners.size(), 2u) << "nothing in the way";
    EXPECT_LT(FlatDistance(corners.front(), from), 0.1f);
    EXPECT_LT(FlatDistance(corners.back(), to), 0.1f);

    const Box wall{{0.0f, 1.0f, 0.0f}, {0.05f, 1.0f, 4.0f}, 0.0f};  // thin as a fence
    ASSERT_NE(AddBox(ground.world, wall), 0u);
    // FindPath plans on the ground as last updated, so the wall needs one step to take effect.
    fftest::StepFrames(ground.world, 1);
    // The same vector is passed again, so the call has to replace the old corners, not add to
    // them.
    ASSERT_TRUE(ground.world.FindPath(from, to, corners));
    EXPECT_GT(corners.size(), 2u) << "it turns round an end of the wall";
    EXPECT_FALSE(PathCrosses(corners, wall, NavAgentParams{}.radius * 0.5f));
    EXPECT_LT(FlatDistance(corners.back(), to), 0.1f);
}

TEST(NavPath, IntoAClosedPenIsNotFoundAndLeadsToItsFence) {
    Ground ground;
    const float half = 4.0f;
    // Four thin boxes form a square with sides of 8 around the origin. Each runs the full length
    // from -4 to 4, so they meet at the corners and leave no gap.
    const Box sides[] = {{{0.0f, 1.0f, half}, {half, 1.0f, 0.05f}},
                         {{0.0f, 1.0f, -half}, {half, 1.0f, 0.05f}},
                         {{half, 1.0f, 0.0f}, {0.05f, 1.0f, half}},
                         {{-half, 1.0f, 0.0f}, {0.05f, 1.0f, half}}};
    for (const Box& side : sides) ASSERT_NE(AddBox(ground.world, side), 0u);
    fftest::StepFrames(ground.world, 1);
    std::vector<glm::vec3> corners;
    // False means that the goal was not reached, yet the corners are still filled with a way to
    // the nearest point that can be.
    EXPECT_FALSE(ground.world.FindPath({-12.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, corners));
    ASSERT_FALSE(corners.empty());
    // A point is outside the square when either its x or its z exceeds 4 in size, so the larger of
    // the two decides.
    EXPECT_GT(std::max(std::abs(corners.back().x), std::abs(corners.back().z)), half)
        << "the nearest it gets is outside the pen";
    // No margin here, unlike the wall test: the path is meant to end close to the fence and only
    // has to stay out of the boxes themselves.
    for (const Box& side : sides) EXPECT_FALSE(PathCrosses(corners, side, 0.0f));
}

TEST(NavPath, WithoutAGroundOrFromNowhereIsNotFound) {
    // Starts with a leftover point, so the check for emptiness shows that a failed search clears
    // what was there.
    std::vector<glm::vec3> corners{glm::vec3(1.0f)};
    // A world on which Build was not called has no ground to plan on; the search must simply fail.
    EXPECT_FALSE(engine::NavWorld().FindPath({0, 0, 0}, {1, 0, 1}, corners));
    EXPECT_TRUE(corners.empty());
    Ground ground;
    // The start is 60 beyond the edge at z = 20, while the goal is on the ground, so it is the
    // start that makes this fail.
    EXPECT_FALSE(ground.world.FindPath({0.0f, 0.0f, 80.0f}, {1.0f, 0.0f, 1.0f}, corners));
}
