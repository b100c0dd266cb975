// How crowd agents walk on open ground: reaching destinations, path state,
// remaining distance, keeping apart, stopping, warping and off-ground targets.
#include <gtest/gtest.h>

#include "NavTestGround.h"

using engine::NavAgentId;
using engine::NavAgentParams;
using navtest::FlatDistance;
using navtest::Ground;
using navtest::kFrame;
using navtest::StepsToArrive;

TEST(NavAgentMovement, WalksAcrossOpenGroundWithShrinkingRemainingDistance) {
    Ground ground;
    const glm::vec3 target{10.0f, 0.0f, 4.0f};
    const NavAgentId agent = ground.world.AddAgent({-10.0f, 0.0f, -3.0f}, NavAgentParams{});
    ASSERT_TRUE(ground.world.SetDestination(agent, target));
    // The path is found during an update, so the first distance worth comparing is read after one.
    ground.world.Update(kFrame);
    float previous = ground.world.RemainingDistance(agent);

    const int steps = StepsToArrive(ground.world, agent, target, 600, [&] {
        const float remaining = ground.world.RemainingDistance(agent);
        // The distance may grow by up to 0.05 in a step, which leaves room for small corrections
        // in steering but not for walking away from the target.
        EXPECT_LE(remaining, previous + 0.05f);
        EXPECT_NEAR(ground.world.AgentPosition(agent).y, 0.0f, 0.05f);
        previous = remaining;
    });

    // StepsToArrive gives -1 when the agent has not arrived within the 600 steps, and the checks
    // below would then mean nothing.
    ASSERT_GT(steps, 0);
    // Arrival counts from 0.5 away, while the checks below ask for 0.1, so the agent needs these
    // further frames to close the gap.
    fftest::StepFrames(ground.world, 120);  // let it settle on the spot
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(agent), target), 0.1f);
    EXPECT_LT(ground.world.RemainingDistance(agent), 0.1f);
}

TEST(NavAgentMovement, PathIsPendingFromSetDestinationUntilTheNextUpdate) {
    Ground ground;
    const NavAgentId agent = ground.world.AddAgent({0.0f, 0.0f, 0.0f}, NavAgentParams{});
    // Accepting a destination only files the request. Until an update has run, the agent reports a
    // pending path and no found one.
    ASSERT_TRUE(ground.world.SetDestination(agent, {8.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(ground.world.PathPending(agent));
    EXPECT_FALSE(ground.world.HasPath(agent));

    ground.world.Update(kFrame);

    EXPECT_FALSE(ground.world.PathPending(agent));
    EXPECT_TRUE(ground.world.HasPath(agent));
}

TEST(NavAgentMovement, RemainingDistanceOnOpenGroundIsTheStraightLine) {
    Ground ground;
    const glm::vec3 target{12.0f, 0.0f, -9.0f};
    const NavAgentId agent = ground.world.AddAgent({-6.0f, 0.0f, 5.0f}, NavAgentParams{});
    EXPECT_EQ(ground.world.RemainingDistance(agent), 0.0f);  // no destination yet
    ASSERT_TRUE(ground.world.SetDestination(agent, target));
    ASSERT_TRUE(navtest::StepUntilPathFound(ground.world, agent, 5));

    // Measured from where the agent stands now, since it may have moved while the path was being
    // found. The full way from its start would be sqrt(18² + 14²), about 22.8.
    const float straight = FlatDistance(ground.world.AgentPosition(agent), target);
    EXPECT_NEAR(ground.world.RemainingDistance(agent), straight, 0.05f);
}

TEST(NavAgentMovement, TwoAgentsSentThroughEachOthersSpotKeepApart) {
    Ground ground;
    const NavAgentParams params;
    const glm::vec3 west{-6.0f, 0.0f, 0.0f};
    const glm::vec3 east{6.0f, 0.0f, 0.2f};
    const NavAgentId a = ground.world.AddAgent(west, params);
    const NavAgentId b = ground.world.AddAgent(east, params);
    // Each is sent to the other's starting spot, so both walk the same line in opposite directions
    // and have to give way to pass.
    ASSERT_TRUE(ground.world.SetDestination(a, east));
    ASSERT_TRUE(ground.world.SetDestination(b, west));

    float closest = 1e9f;
    // Runs a fixed number of steps instead of using StepsToArrive, which follows one agent and
    // would stop before the other had arrived.
    for (int step = 0; step < 900; ++step) {
        ground.world.Update(kFrame);
        closest =
            std::min(closest, FlatDistance(ground.world.AgentPosition(a), ground.world.AgentPosition(b)));
    }

    // Two bodies touch when their centres are two radii apart; the factor 0.8 allows a slight
    // overlap in passing. With a radius of 0.5, for example, the centres would have to stay more
    // than 0.8 apart.
    EXPECT_GT(closest, 2.0f * params.radius * 0.8f);
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(a), east), 0.5f);
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(b), west), 0.5f);
}

TEST(NavAgentMovement, StopDropsTheDestinationAndBrakes) {
    Ground ground;
    const NavAgentId agent = ground.world.AddAgent({-10.0f, 0.0f, 0.0f}, NavAgentParams{});
    ASSERT_TRUE(ground.world.SetDestination(agent, {10.0f, 0.0f, 0.0f}));
    fftest::StepFrames(ground.world, 60);
    // Proves the agent was really moving, as otherwise the low speed checked at the end would say
    // nothing about braking.
    ASSERT_GT(glm::length(ground.world.AgentVelocity(agent)), 1.0f);

    ground.world.Stop(agent);
    // Taken straight after Stop with no update between, so the last check measures how far the
    // agent still slides while braking.
    const glm::vec3 stoppedAt = ground.world.AgentPosition(agent);
    fftest::StepFrames(ground.world, 60);

    EXPECT_FALSE(ground.world.HasPath(agent));
    EXPECT_EQ(ground.world.RemainingDistance(agent), 0.0f);
    EXPECT_LT(glm::length(ground.world.AgentVelocity(agent)), 0.01f);
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(agent), stoppedAt), 0.05f);
}

TEST(NavAgentMovement, WarpKeepsTheHandleAndTheDestination) {
    Ground ground;
    const NavAgentId first = ground.world.AddAgent({-5.0f, 0.0f, 0.0f}, NavAgentParams{});
    const NavAgentId agent = ground.world.AddAgent({-5.0f, 0.0f, 5.0f}, NavAgentParams{});
    const glm::vec3 target{10.0f, 0.0f, 10.0f};
    ASSERT_TRUE(ground.world.SetDestination(agent, target));
    ground.world.RemoveAgent(first);  // frees the lower crowd slot, which the warp then takes

    ground.world.WarpAgent(agent, {5.0f, 0.0f, -5.0f});
    // Added after the warp so that it can take the crowd slot the warped agent has left. A handle
    // that merely named a slot would now be shared by both agents.
    const NavAgentId newcomer = ground.world.AddAgent({-15.0f, 0.0f, -15.0f}, NavAgentParams{});

    EXPECT_NE(newcomer, agent);
    // Three agents were added and one removed; the warp must not count as a further one.
    EXPECT_EQ(ground.world.AgentCount(), 2);
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(agent), {5.0f, 0.0f, -5.0f}), 0.01f);
    EXPECT_LT(FlatDistance(ground.world.AgentPosition(newcomer), {-15.0f, 0.0f, -15.0f}), 0.01f);
    // The destination is not set again after the warp, so arriving shows that it was carried over
    // to the new position.
    EXPECT_GT(StepsToArrive(ground.world, agent, target, 600), 0);
}

TEST(NavAgentMovement, DestinationFarOffTheGroundIsRefusedAndTheOldOneKept) {
    Ground ground;
    const NavAgentId agent = ground.world.AddAgent({0.0f, 0.0f, 0.0f}, NavAgentParams{});
    const glm::vec3 target{5.0f, 0.0f, 0.0f};
    ASSERT_TRUE(ground.world.SetDestination(agent, target));

    // The ground ends 20 from the middle, so this point has no ground anywhere near it.
    EXPECT_FALSE(ground.world.SetDestination(agent, {500.0f, 0.0f, 500.0f}));

    // No update has run yet, so the first request must still be waiting: the refused call may not
    // cancel it.
    EXPECT_TRUE(ground.world.PathPending(agent));
    EXPECT_GT(StepsToArrive(ground.world, agent, target, 300), 0);
}

TEST(NavAgentMovement, DestinationJustPastTheEdgeIsClampedOntoTheGround) {
    Ground ground(20.0f);
    const NavAgentId agent = ground.world.AddAgent({10.0f, 0.0f, 0.0f}, NavAgentParams{});

    // One unit past the edge at x = 20 is still accepted, unlike a point hundreds of units away.
    ASSERT_TRUE(ground.world.SetDestination(agent, {21.0f, 0.0f, 0.0f}));
    fftest::StepFrames(ground.world, 300);

    // The crowd keeps an agent's body off the rim, so it halts a little short of the clamped point.
    const glm::vec3 at = ground.world.AgentPosition(agent);
    EXPECT_GT(at.x, 19.0f);
    EXPECT_LE(at.x, 20.0f);
    // Shows that the distance is counted to the clamped point. At x = 20 or less the agent is at
    // least 1 away from the requested x = 21, so a value under 0.5 cannot refer to that.
    EXPECT_LT(ground.world.RemainingDistance(agent), 0.5f);
}
