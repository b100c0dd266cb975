// Contact events: one Enter, a Stay per touching step and one Exit per pair;
// which kinds of pairs are reported at all; the Exits a body owes its partners
// when it is removed or disabled; and a stable order between identical runs.
#include <algorithm>
#include <regex>
#include <vector>

#include "tests/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

// --- a body moving through a trigger zone ----------------------------------

class TriggerCrossing : public ::testing::TestWithParam<BodyKind> {};

// StepAndTrace adds one letter per step for the pair: E for Enter, S for Stay, X for Exit, or a
// dot for no event. The whole crossing can then be matched as one string.
TEST_P(TriggerCrossing, ReportsOneEnterAStayForEveryTouchingStepAndOneExit) {
    PhysicsWorld world;
    // The zone carries user value 70 and the mover 90. Checking the sum of 160 proves that both
    // values arrive without depending on which body is reported as a and which as b.
    const BodyId zone = world.AddBody(BoxDesc(BodyKind::Static, glm::vec3(1.0f), true, 70), {}, kIdentity);
    const glm::vec3 start(-3.0f, 0.0f, 0.0f);
    const glm::vec3 velocity(5.0f, 0.0f, 0.0f);  // 0.1 m per step
    const BodyId mover = world.AddBody(FloatingCube(GetParam(), false, 90), start, kIdentity);
    // This moves only the dynamic body. A kinematic one ignores velocities, so the loop places it
    // by hand along the same path.
    world.SetLinearVelocity(mover, velocity);

    std::string trace;
    for (int step = 1; step <= 60; ++step) {
        // The position is worked out from the start each time, not added up, so rounding does not
        // build up over 60 steps.
        if (GetParam() == BodyKind::Kinematic)
            world.SetTransform(mover, start + velocity * (kStep * step), kIdentity);
        StepAndTrace(world, zone, mover, trace);
        for (const ContactEvent& event : world.Events()) {
            EXPECT_TRUE(event.trigger);
            EXPECT_EQ(event.userA + event.userB, 160u);
        }
    }
    // The cube's centre is inside the zone's reach (|x| < 1.5) for about 30 steps.
    ASSERT_TRUE(std::regex_match(trace, std::regex(R"(\.+ES+X\.+)"))) << trace;
    // The pattern settles the order and the single Enter and Exit; this count settles the
    // duration. From x = -3 at 0.1 m per step, steps 16 to 44 lie strictly inside the reach, and
    // the edges at 15 and 45 may fall either way, hence the tolerance of one.
    const auto stays = std::count(trace.begin(), trace.end(), 'S');
    EXPECT_NEAR(static_cast<double>(stays), 29.0, 1.0) << trace;
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing, ::testing::Values(BodyKind::Dynamic, BodyKind::Kinematic),
                         [](const auto& test) {
                             return test.param == BodyKind::Dynamic ? "DynamicBody" : "KinematicBody";
                         });

// --- which pairs are reported ----------------------------------------------

struct PairCase {
    // The names also become gtest test names, so they may hold only letters, digits and
    // underscores.
    const char* name;
    BodyKind firstKind;
    bool firstTrigger;
    BodyKind secondKind;
    bool secondTrigger;
    bool reported;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class OverlappingPair : public ::testing::TestWithParam<PairCase> {};

// A pair is reported as soon as one body can move. Being a trigger does not change that: a static
// trigger over a static box stays silent.
TEST_P(OverlappingPair, IsReportedUnlessBothBodiesAreStatic) {
    const PairCase& c = GetParam();
    PhysicsWorld world;
    // The cubes are 1 m wide and their centres 0.5 m apart, so they overlap by half from the first
    // step, and no motion is needed.
    const BodyId first = world.AddBody(FloatingCube(c.firstKind, c.firstTrigger), {}, kIdentity);
    const BodyId second =
        world.AddBody(FloatingCube(c.secondKind, c.secondTrigger), {0.5f, 0.0f, 0.0f}, kIdentity);

    std::string trace;
    StepAndTrace(world, first, second, trace);
    // The second step tells a lasting contact from a fresh one: a reported pair must go on to Stay
    // and not Enter again, and an unreported pair must stay silent.
    StepAndTrace(world, first, second, trace);

    EXPECT_EQ(trace, c.reported ? "ES" : "..");
    // Only the second step's events are looked at here. One trigger in the pair is enough to flag
    // the event, and the lower id comes first whichever body that is.
    for (const ContactEvent& event : world.Events()) {
        EXPECT_EQ(event.trigger, c.firstTrigger || c.secondTrigger);
        EXPECT_LT(event.a, event.b);
    }
}

// Bullet's default filter groups count kinematic bodies with the static ones and skip pairs among
// them, so the kinematic rows need filtering other than that default.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OverlappingPair,
    ::testing::Values(
        PairCase{"TwoStaticBoxes", BodyKind::Static, false, BodyKind::Static, false, false},
        PairCase{"StaticTriggerOnStaticBox", BodyKind::Static, true, BodyKind::Static, false, false},
        PairCase{"KinematicGhostOverStaticBuilding", BodyKind::Kinematic, true, BodyKind::Static, false,
                 true},
        PairCase{"KinematicBoxAgainstStaticBox", BodyKind::Kinematic, false, BodyKind::Static, false, true},
        PairCase{"TwoKinematicBoxes", BodyKind::Kinematic, false, BodyKind::Kinematic, false, true},
        PairCase{"KinematicTriggerOnKinematicBox", BodyKind::Kinematic, true, BodyKind::Kinematic, false,
                 true},
        PairCase{"DynamicBoxInStaticTrigger", BodyKind::Dynamic, false, BodyKind::Static, true, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Statics are never re-scanned by Bullet on their own; moving one must still count.
TEST(MovedStaticZone, ReportsEnterWhereSetTransformPutIt) {
    // The zone is the only thing that moves: 20 m away, then 0.3 m from the cube, then 20 m away
    // on the other side. That gives one letter per step: a dot, an Enter and an Exit.
    PhysicsWorld world;
    const BodyId zone = world.AddBody(FloatingCube(BodyKind::Static, true), {20.0f, 0.0f, 0.0f}, kIdentity);
    const BodyId cube = world.AddBody(FloatingCube(BodyKind::Kinematic), {}, kIdentity);
    std::string trace;
    StepAndTrace(world, zone, cube, trace);
    world.SetTransform(zone, {0.3f, 0.0f, 0.0f}, kIdentity);
    StepAndTrace(world, zone, cube, trace);
    world.SetTransform(zone, {-20.0f, 0.0f, 0.0f}, kIdentity);
    StepAndTrace(world, zone, cube, trace);
    EXPECT_EQ(trace, ".EX");
}

// --- leaving the world while touching --------------------------------------

enum class Leave { Remove, Disable };
// gtest finds this by argument type and would otherwise print the enum as a number.
void PrintTo(Leave way, std::ostream* os) { *os << (way == Leave::Remove ? "Remove" : "Disable"); }

class LeavingWhileTouching : public ::testing::TestWithParam<Leave> {};

// Two zones far apart, each with a cube inside; the second cube leaves. Its Exit
// must come first in the next step even though its pair sorts after the other.
TEST_P(LeavingWhileTouching, QueuesOneExitThatLeadsTheNextStepsEvents) {
    PhysicsWorld world;
    const BodyId zoneA = world.AddBody(FloatingCube(BodyKind::Static, true), {}, kIdentity);
    const BodyId cubeA = world.AddBody(FloatingCube(BodyKind::Kinematic), {}, kIdentity);
    // User values 3 and 4 mark this pair. The Exit must still carry them, summing to 7, even when
    // the cube no longer exists.
    const BodyId zoneB =
        world.AddBody(FloatingCube(BodyKind::Static, true, 3), {10.0f, 0.0f, 0.0f}, kIdentity);
    const BodyId cubeB =
        world.AddBody(FloatingCube(BodyKind::Kinematic, false, 4), {10.0f, 0.0f, 0.0f}, kIdentity);
    world.Step(kStep);
    // Without this Enter there would be no Exit to owe, and the rest of the test would mean
    // nothing.
    ASSERT_EQ(PairPhases(world, zoneB, cubeB), "E");

    if (GetParam() == Leave::Remove) {
        world.RemoveBody(cubeB);
    } else {
        world.SetEnabled(cubeB, false);
    }
    world.Step(kStep);

    // Exactly two events: the queued Exit and the other pair's Stay. A third would mean that the
    // step had noticed the lost contact itself and reported the same Exit again.
    ASSERT_EQ(world.Events().size(), 2u);
    const ContactEvent& exit = world.Events()[0];
    EXPECT_EQ(exit.phase, ContactPhase::Exit);
    EXPECT_TRUE(IsPair(exit, zoneB, cubeB));
    // The flag has to be remembered with the pair, since the removed cube can't be asked any more.
    EXPECT_TRUE(exit.trigger);
    EXPECT_EQ(exit.userA + exit.userB, 7u);
    EXPECT_EQ(PairPhases(world, zoneA, cubeA), "S");
    // One more step proves that the queued Exit is delivered once and then forgotten.
    world.Step(kStep);
    EXPECT_EQ(PairPhases(world, zoneB, cubeB), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWhileTouching, ::testing::Values(Leave::Remove, Leave::Disable),
                         [](const auto& test) {
                             return test.param == Leave::Remove ? "Removed" : "Disabled";
                         });

// Read the trace step by step: E while touching, X in the first step after disabling, a dot while
// disabled, then E and S once the cube is back. Coming back counts as a new contact, not as a
// Stay.
TEST(DisabledBody, EntersAgainOnceReEnabled) {
    PhysicsWorld world;
    const BodyId zone = world.AddBody(FloatingCube(BodyKind::Static, true), {}, kIdentity);
    const BodyId cube = world.AddBody(FloatingCube(BodyKind::Kinematic), {}, kIdentity);
    std::string trace;
    StepAndTrace(world, zone, cube, trace);
    world.SetEnabled(cube, false);
    EXPECT_FALSE(world.IsEnabled(cube));
    StepAndTrace(world, zone, cube, trace);
    StepAndTrace(world, zone, cube, trace);
    world.SetEnabled(cube, true);
    EXPECT_TRUE(world.IsEnabled(cube));
    StepAndTrace(world, zone, cube, trace);
    StepAndTrace(world, zone, cube, trace);
    EXPECT_EQ(trace, "EX.ES");
}

// Disabling queues the Exit at once and enabling again does not take it back. The next step then
// finds the pair as new, so partners see X and E in that order and their Enters and Exits stay
// balanced.
TEST(DisabledBody, ToggledBetweenStepsExitsThenEntersInOneStep) {
    PhysicsWorld world;
    const BodyId zone = world.AddBody(FloatingCube(BodyKind::Static, true), {}, kIdentity);
    const BodyId cube = world.AddBody(FloatingCube(BodyKind::Kinematic), {}, kIdentity);
    world.Step(kStep);
    world.SetEnabled(cube, false);
    world.SetEnabled(cube, true);
    world.Step(kStep);
    EXPECT_EQ(PairPhases(world, zone, cube), "XE");
}

TEST(RemovedBody, ExitsEveryPairItTouched) {
    PhysicsWorld world;
    // The zones span -1.1..-0.1 and 0.1..1.1, so the cube at -0.5..0.5 overlaps each by 0.4 m
    // while they don't touch each other. The two Exits are therefore the only events.
    const BodyId left = world.AddBody(FloatingCube(BodyKind::Static, true), {-0.6f, 0.0f, 0.0f}, kIdentity);
    const BodyId right = world.AddBody(FloatingCube(BodyKind::Static, true), {0.6f, 0.0f, 0.0f}, kIdentity);
    const BodyId cube = world.AddBody(FloatingCube(BodyKind::Dynamic), {}, kIdentity);
    world.Step(kStep);
    world.RemoveBody(cube);
    world.Step(kStep);
    EXPECT_EQ(PairPhases(world, left, cube), "X");
    EXPECT_EQ(PairPhases(world, right, cube), "X");
    EXPECT_EQ(world.Events().size(), 2u);
}

// TakeEvents returns what was queued between steps, not the last step's list: the Enter of the
// step before is not in the result. Whoever takes an Exit this way must handle it, because no
// later step repeats it.
TEST(TakeEvents, HandsOverQueuedExitsSoTheNextStepLeavesThemOut) {
    PhysicsWorld world;
    const BodyId zone = world.AddBody(FloatingCube(BodyKind::Static, true), {}, kIdentity);
    const BodyId cube = world.AddBody(FloatingCube(BodyKind::Kinematic), {}, kIdentity);
    world.Step(kStep);
    world.RemoveBody(cube);

    const auto taken = world.TakeEvents();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].phase, ContactPhase::Exit);
    EXPECT_TRUE(IsPair(taken[0], zone, cube));
    // Taking empties the queue, so a second call finds nothing.
    EXPECT_TRUE(world.TakeEvents().empty());
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty());
}

// --- order -----------------------------------------------------------------

using EventList = std::vector<ContactEvent>;
constexpr int kRemovalStep = 40;  // a mover is removed just before this step

// A row of zones with cubes of every moving kind sliding through at different speeds.
std::vector<EventList> RunBusyScene() {
    PhysicsWorld world;
    for (int i = 0; i < 5; ++i)
        world.AddBody(FloatingCube(BodyKind::Static, true), {2.0f * static_cast<float>(i), 0.0f, 0.0f},
                      kIdentity);
    std::vector<BodyId> movers;
    // The movers start at heights 0, 0.3, 0.6 and 0.9, so they overlap their neighbours and still
    // reach the zones. The scene then has solid contacts as well as trigger ones.
    for (int i = 0; i < 4; ++i) {
        movers.push_back(world.AddBody(FloatingCube(BodyKind::Dynamic), {-1.0f, 0.3f * i, 0.0f}, kIdentity));
        world.SetLinearVelocity(movers.back(), {2.0f + static_cast<float>(i), 0.0f, 0.0f});
    }
    const BodyId ghost =
        world.AddBody(FloatingCube(BodyKind::Kinematic, true), {9.0f, 0.0f, 0.0f}, kIdentity);
    std::vector<EventList> steps;
    for (int step = 1; step <= 150; ++step) {
        // The ghost runs against the movers, from x = 9 to x = -3 over 150 steps, and passes all
        // five zones on the way.
        world.SetTransform(ghost, {9.0f - 0.08f * static_cast<float>(step), 0.0f, 0.0f}, kIdentity);
        // Removing a body between steps puts queued Exits into the run, so their order is compared
        // between runs as well.
        if (step == kRemovalStep) world.RemoveBody(movers[1]);
        world.Step(kStep);
        // Copied, because the list in the world belongs to the latest step only.
        steps.emplace_back(world.Events().begin(), world.Events().end());
    }
    return steps;
}

// Comparing ids across two separate worlds works because both runs add their bodies in the same
// order, and so must be given the same ids.
bool SameEvent(const ContactEvent& x, const ContactEvent& y) {
    return x.phase == y.phase && x.trigger == y.trigger && x.a == y.a && x.b == y.b;
}

TEST(EventOrder, IsSortedByPairAndRepeatsExactlyBetweenIdenticalRuns) {
    const std::vector<EventList> first = RunBusyScene();
    const std::vector<EventList> second = RunBusyScene();
    ASSERT_EQ(first.size(), second.size());
    std::size_t total = 0;
    for (std::size_t step = 0; step < first.size(); ++step) {
        // Has to stop the test on a mismatch: the std::equal below takes no end for the second
        // list and would read past it if that were shorter.
        ASSERT_EQ(first[step].size(), second[step].size()) << "step " << step;
        EXPECT_TRUE(std::equal(first[step].begin(), first[step].end(), second[step].begin(), SameEvent));
        // The loop counts from 0 and the scene from 1, so index 39 is step 40. The comparison
        // between runs above still covers that step; only the sorting is exempt.
        if (step + 1 == kRemovalStep) continue;  // the removal's Exits lead that step
        EXPECT_TRUE(std::is_sorted(
            first[step].begin(), first[step].end(),
            [](const auto& x, const auto& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); }))
            << "step " << step;
        for (const ContactEvent& event : first[step]) EXPECT_LT(event.a, event.b);
        total += first[step].size();
    }
    // Guards against an empty success, since lists without events are always sorted and equal.
    EXPECT_GT(total, 100u) << "the scene should be busy enough to show an order";
}

}  // namespace
}  // namespace physics_test
