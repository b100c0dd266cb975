// Calls the navigation world must survive: everything before Build, settings it
// cannot build, stale or unknown handles, spawns off the ground and a full crowd.
#include <gtest/gtest.h>

#include <limits>

#include "NavTestGround.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::NavAgentId;
using engine::NavAgentParams;
using engine::NavSettings;
using engine::NavWorld;
using navtest::Ground;
using navtest::kFrame;

// With no navigation mesh, queries answer with neutral values: zero position, velocity and
// distance, and false for anything pending or found. Callers can't tell an unbuilt world from an
// agent standing at the origin, so the log line checked at the end matters.
TEST(NavWorldBeforeBuild, EveryCallIsAHarmlessNoOp) {
    LogCapture log;
    NavWorld world;
    // Filled with 7 so that the check after NearestPoint can tell an output left alone from one
    // reset to zero.
    glm::vec3 onMesh{7.0f};

    EXPECT_FALSE(world.IsBuilt());
    // The two kinds of handle fail differently. Agents report -1, because 0 is a real agent id
    // (FullCrowdRefusesAnotherAgent gets it first), while obstacles report 0.
    EXPECT_EQ(world.AddAgent({0.0f, 0.0f, 0.0f}, NavAgentParams{}), -1);
    EXPECT_EQ(world.AddBoxObstacle({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f), 0u);
    world.RemoveObstacle(1);
    world.RemoveAgent(0);
    world.SetAgentSpeed(0, 2.0f);
    world.WarpAgent(0, {1.0f, 0.0f, 1.0f});
    world.Stop(0);
    world.Update(kFrame);
    EXPECT_FALSE(world.SetDestination(0, {1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(world.AgentPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(world.AgentVelocity(0), glm::vec3(0.0f));
    EXPECT_FALSE(world.PathPending(0));
    EXPECT_FALSE(world.HasPath(0));
    EXPECT_EQ(world.RemainingDistance(0), 0.0f);
    EXPECT_FALSE(world.NearestPoint({0.0f, 0.0f, 0.0f}, 5.0f, onMesh));
    EXPECT_EQ(onMesh, glm::vec3(7.0f));
    EXPECT_FALSE(world.ObstaclesPending());
    EXPECT_EQ(world.AgentCount(), 0);
    EXPECT_TRUE(log.Contains("AddAgent before Build"));
}

// One way to break settings that are otherwise good. The function pointer takes only captureless
// lambdas, and PrintTo lets gtest print the name in place of raw bytes.
struct BadSettingsCase {
    const char* name;
    void (*spoil)(NavSettings&);
    friend void PrintTo(const BadSettingsCase& c, std::ostream* os) { *os << c.name; }
};

class NavWorldBadSettings : public testing::TestWithParam<BadSettingsCase> {};

TEST_P(NavWorldBadSettings, BuildFailsWithAReasonAndLeavesTheWorldUnbuilt) {
    NavWorld world;
    // The world starts out built and populated, so that the failing Build has something to throw
    // away. Keeping the former mesh or its agent after a failure would break the last checks.
    ASSERT_TRUE(world.Build(navtest::GroundSettings(10.0f)));
    world.AddAgent({0.0f, 0.0f, 0.0f}, NavAgentParams{});
    NavSettings settings = navtest::GroundSettings(10.0f);
    GetParam().spoil(settings);
    LogCapture log;

    EXPECT_FALSE(world.Build(settings));

    EXPECT_FALSE(world.IsBuilt());
    EXPECT_EQ(world.AgentCount(), 0);
    // Only the common prefix is compared, so each case is free to word its own reason.
    EXPECT_TRUE(log.Contains("navigation: "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavWorldBadSettings,
    testing::Values(
        BadSettingsCase{"ZeroCellSize", [](NavSettings& s) { s.cellSize = 0.0f; }},
        BadSettingsCase{"InvertedBounds", [](NavSettings& s) { std::swap(s.boundsMin, s.boundsMax); }},
        BadSettingsCase{"GroundBelowBounds", [](NavSettings& s) { s.boundsMin.y = 0.5f; }},
        BadSettingsCase{"NanRadius",
                        [](NavSettings& s) { s.agentRadius = std::numeric_limits<float>::quiet_NaN(); }},
        BadSettingsCase{"TileTooLarge", [](NavSettings& s) { s.tileCells = 300; }},
        BadSettingsCase{"NoAgents", [](NavSettings& s) { s.maxAgents = 0; }},
        BadSettingsCase{"TooManyTiles",
                        [](NavSettings& s) {
                            // Each side grows to 10000 units while the cell and tile sizes stay as
                            // they were, so it is the number of tiles that goes out of range.
                            s.boundsMin = {-5000.0f, -1.0f, -5000.0f};
                            s.boundsMax = {5000.0f, 4.0f, 5000.0f};
                        }}),
    [](const testing::TestParamInfo<BadSettingsCase>& c) { return c.param.name; });

TEST(NavWorldHandles, UnknownAndRemovedAgentHandlesAreIgnored) {
    Ground ground;
    const NavAgentId removed = ground.world.AddAgent({0.0f, 0.0f, 0.0f}, NavAgentParams{});
    const NavAgentId kept = ground.world.AddAgent({3.0f, 0.0f, 0.0f}, NavAgentParams{});
    ground.world.RemoveAgent(removed);
    LogCapture log;

    // A handle that was once good, the failure value of AddAgent, and two that were never handed
    // out. Each must be rejected before it is used as an index.
    for (const NavAgentId id : {removed, NavAgentId{-1}, NavAgentId{77}, NavAgentId{1 << 30}}) {
        EXPECT_FALSE(ground.world.SetDestination(id, {5.0f, 0.0f, 5.0f}));
        ground.world.Stop(id);
        ground.world.WarpAgent(id, {5.0f, 0.0f, 5.0f});
        ground.world.SetAgentSpeed(id, 1.0f);
        // For the first id this is a second removal. It must not lower the count again, which is
        // why exactly one agent is expected below.
        ground.world.RemoveAgent(id);
        EXPECT_EQ(ground.world.AgentPosition(id), glm::vec3(0.0f));
        EXPECT_FALSE(ground.world.HasPath(id));
        EXPECT_EQ(ground.world.RemainingDistance(id), 0.0f);
    }
    ground.world.Update(kFrame);

    EXPECT_EQ(ground.world.AgentCount(), 1);
    // A call that reached the wrong agent would show here: the warp to (5, 0, 5) alone would put
    // this one about 5.4 units from its place.
    EXPECT_LT(navtest::FlatDistance(ground.world.AgentPosition(kept), {3.0f, 0.0f, 0.0f}), 0.01f);
    EXPECT_TRUE(log.Contains("unknown agent"));
}

TEST(NavWorldHandles, RemovingAnObstacleTwiceIsReportedAndHarmless) {
    Ground ground;
    const engine::NavObstacleId box =
        ground.world.AddBoxObstacle({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f);
    // The updates between the add and the two removals give the world a chance to work on each
    // request, so the second removal does not simply cancel a queued one.
    ground.world.Update(kFrame);
    ground.world.RemoveObstacle(box);
    ground.world.Update(kFrame);
    LogCapture log;

    ground.world.RemoveObstacle(box);
    ground.world.Update(kFrame);

    EXPECT_FALSE(ground.world.ObstaclesPending());
    EXPECT_TRUE(log.Contains("already removed obstacle"));
}

TEST(NavWorldHandles, BadOrOversizedObstacleBoxIsRefused) {
    Ground ground;
    LogCapture log;
    // A box without height and a box with a NaN angle share one message, hence the count of two.
    EXPECT_EQ(ground.world.AddBoxObstacle({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, 0.0f), 0u);
    EXPECT_EQ(ground.world.AddBoxObstacle({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, std::nanf("")), 0u);
    EXPECT_EQ(log.Count("obstacle box needs"), 2);
    // Every number here is finite and positive, so the box passes the first check and is refused
    // for its size alone, with its own message.
    EXPECT_EQ(ground.world.AddBoxObstacle({0.0f, 1.0f, 0.0f}, {19.0f, 1.0f, 19.0f}, 0.3f), 0u);
    EXPECT_TRUE(log.Contains("split bigger ones"));
    // A refused box must not leave work queued.
    EXPECT_FALSE(ground.world.ObstaclesPending());
}

TEST(NavWorldAgents, SpawnFarOffTheGroundIsRefused) {
    Ground ground;
    LogCapture log;
    // A refused spawn returns -1 and takes no place in the crowd, so the count stays at zero.
    EXPECT_EQ(ground.world.AddAgent({100.0f, 0.0f, 0.0f}, NavAgentParams{}), -1);
    EXPECT_EQ(ground.world.AgentCount(), 0);
    EXPECT_TRUE(log.Contains("no walkable ground"));
}

TEST(NavWorldAgents, FullCrowdRefusesAnotherAgent) {
    NavWorld world;
    NavSettings settings = navtest::GroundSettings(10.0f);
    settings.maxAgents = 2;
    ASSERT_TRUE(world.Build(settings));
    // Ids are handed out from 0 upwards, and the test relies on these exact values.
    EXPECT_EQ(world.AddAgent({-3.0f, 0.0f, 0.0f}, NavAgentParams{}), 0);
    EXPECT_EQ(world.AddAgent({3.0f, 0.0f, 0.0f}, NavAgentParams{}), 1);
    LogCapture log;

    // This spot is as far from the centre as the two accepted ones, so the refusal comes from the
    // limit of two agents and not from missing ground.
    EXPECT_EQ(world.AddAgent({0.0f, 0.0f, 3.0f}, NavAgentParams{}), -1);

    EXPECT_EQ(world.AgentCount(), 2);
    EXPECT_TRUE(log.Contains("crowd is full"));
}
