// An animal's endless wander: walk to a random waypoint, then peck or idle, pause.
#include <cmath>

#include "tests/animals/AnimalTestKit.h"

namespace ff::test {
namespace {

// Runs the animal for `seconds` and cuts what it did into stretches.
std::vector<Stretch> Watch(AnimalTest& test, const ChickenScript& animal, float seconds, float dt,
                           void (AnimalTest::*frames)(int, float)) {
    // Calling through the member pointer means the default arguments of Frames do not apply, so dt
    // is passed along. One frame per turn lets the state be sampled after every single step.
    std::vector<Stretch> stretches;
    for (int i = 0, n = fftest::FramesIn(seconds, dt); i < n; ++i) {
        (test.*frames)(1, dt);
        // The sample comes after the step, so a frame's whole time is credited to the state the
        // animal ends it in.
        Doing now = DoingOf(animal);
        // Equal neighbouring samples merge into one stretch: peck, peck, pause gives {Eating, 2
        // dt} and {Nothing, dt}. The empty check must come first, since back() on an empty vector
        // is undefined. A new stretch starts at zero because the line below adds its first frame.
        if (stretches.empty() || stretches.back().doing != now) stretches.push_back({now, 0.0f});
        stretches.back().seconds += dt;
    }
    return stretches;
}

// The using-declaration makes Frames nameable as &WanderTest::Frames, while the pointer keeps the
// type Watch takes, a member of AnimalTest.
class WanderTest : public AnimalTest {
   public:
    using AnimalTest::Frames;
};

TEST_F(WanderTest, AChickenWithOneWaypointWalksThereOnceAndThenPecksAndIdlesOnTheSpot) {
    engine.random.Seed(7);
    const glm::vec3 waypoint{2.0f, 0.0f, 1.0f};
    ChickenScript& chicken = LoneChicken({0.0f, 0.0f, 0.0f}, {waypoint});
    Frames(1);
    ASSERT_EQ(DoingOf(chicken), Doing::Walking);
    // The distance is sqrt(2² + 1²), about 2.24 m, so at 0.8 m/s the walk takes about 2.8 s. The
    // 600 steps are a cap that keeps a stuck animal from hanging the test.
    int walk = fftest::StepUntil(engine, 600, [&] { return DoingOf(chicken) != Doing::Walking; });
    ASSERT_GT(walk, 0) << "the walk of 2.2 m at 0.8 m/s never ended";
    EXPECT_LT(glm::distance(chicken.transform().LocalPosition(), waypoint), ChickenScript::kArrivedWithin);
    // It faces the way it walked.
    glm::vec3 facing = chicken.transform().Rotation() * glm::vec3(0, 0, 1);
    // The chicken started at the origin, so the waypoint itself is the direction walked. A dot
    // product above 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(facing, glm::normalize(waypoint)), 0.99f);

    std::vector<Stretch> after = Watch(*this, chicken, 120.0f, fftest::kFrame, &WanderTest::Frames);
    int pecks = 0, idles = 0;
    for (const Stretch& s : after) {
        // With a single waypoint, each later pick is the spot already reached, so no walking
        // should show up in a sample.
        EXPECT_NE(s.doing, Doing::Walking) << "every walk after the first ends where it starts";
        pecks += s.doing == Doing::Eating;
        idles += s.doing == Doing::Idle;
    }
    EXPECT_GT(pecks, 0);
    EXPECT_GT(idles, 0);
    // The last few centimetres are walked while it pecks or idles; then it stands on the waypoint.
    EXPECT_LT(glm::distance(chicken.transform().LocalPosition(), waypoint), 1e-4f);
}

TEST_F(WanderTest, PeckingLastsThreeSecondsIdlingFiveAndAHalfAndEachIsFollowedByASecondsPause) {
    engine.random.Seed(11);
    ChickenScript& chicken = LoneChicken({0.0f, 0.0f, 0.0f}, {{0.0f, 0.0f, 0.0f}});
    std::vector<Stretch> stretches = Watch(*this, chicken, 200.0f, fftest::kFrame, &WanderTest::Frames);
    // The longest round is 5.5 s of idling plus a 1 s pause, so 200 s holds about 30 rounds of two
    // stretches. The bound only guards against a loop below that checks next to nothing.
    ASSERT_GT(stretches.size(), 10u);
    // A timer can only run out on a frame boundary, which may add up to one frame; the extra half
    // absorbs rounding in the summed dt.
    const float frame = fftest::kFrame * 1.5f;
    // The first stretch starts with the test and the last is cut off by its end.
    for (std::size_t i = 1; i + 1 < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        switch (s.doing) {
            case Doing::Eating:
                EXPECT_NEAR(s.seconds, ChickenScript::kPeckSeconds, frame) << i;
                break;
            case Doing::Idle:
                EXPECT_NEAR(s.seconds, ChickenScript::kIdleSeconds, frame) << i;
                break;
            case Doing::Nothing:
                EXPECT_NEAR(s.seconds, ChickenScript::kPauseSeconds, frame) << i;
                break;
            case Doing::Walking:
                ADD_FAILURE() << "a walk to the spot it stands on takes no time";
                break;
        }
    }
}

TEST_F(WanderTest, PeckingAndIdlingAreEquallyLikely) {
    // The draw: below one half pecks.
    struct Case {
        float draw;
        bool pecks;
    };
    // The pair 0.4999 and 0.5 pins the boundary, with one half itself falling to idling.
    for (Case c : {Case{0.0f, true}, Case{0.25f, true}, Case{0.4999f, true}, Case{0.5f, false},
                   Case{0.75f, false}, Case{0.9999f, false}})
        EXPECT_EQ(ChickenScript::PecksOn(c.draw), c.pecks) << c.draw;

    // And over many arrivals of a seeded run, about half of each.
    engine.random.Seed(2024);
    ChickenScript& chicken = LoneChicken({0.0f, 0.0f, 0.0f}, {{0.0f, 0.0f, 0.0f}});
    std::vector<Stretch> stretches = Watch(*this, chicken, 6000.0f, 0.1f, &WanderTest::Frames);
    int pecks = 0, idles = 0;
    for (const Stretch& s : stretches) {
        pecks += s.doing == Doing::Eating;
        idles += s.doing == Doing::Idle;
    }
    // Even if every arrival idled, rounds of about 6.5 s would give some 920 arrivals in 6000 s. A
    // lower count means the loop stalled, and the ratio below would rest on too few draws.
    ASSERT_GT(pecks + idles, 800);
    EXPECT_NEAR(static_cast<float>(pecks) / static_cast<float>(pecks + idles), 0.5f, 0.05f);
}

TEST_F(WanderTest, EveryWaypointIsChosenInTime) {
    engine.random.Seed(3);
    std::vector<glm::vec3> waypoints = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    ChickenScript& chicken = LoneChicken({0.0f, 0.0f, 0.0f}, waypoints);
    std::vector<bool> reached(waypoints.size(), false);
    // The longest walk is 2 m, or 2.5 s, so a round takes at most about 9 s and 600 s leaves room
    // for more than 60 picks.
    for (int i = 0; i < fftest::FramesIn(600.0f, 0.05f); ++i) {
        Frames(1, 0.05f);
        // Walking frames are skipped so that only a stop at a waypoint counts, not passing near
        // one.
        if (DoingOf(chicken) == Doing::Walking) continue;
        for (std::size_t w = 0; w < waypoints.size(); ++w)
            if (glm::distance(chicken.transform().LocalPosition(), waypoints[w]) <
                ChickenScript::kArrivedWithin)
                reached[w] = true;
    }
    for (std::size_t w = 0; w < waypoints.size(); ++w) EXPECT_TRUE(reached[w]) << "waypoint " << w;
}

TEST_F(WanderTest, AnAnimalWithoutWaypointsStaysOnItsSpotAndStillPecksAndIdles) {
    engine.random.Seed(5);
    // The spot is away from the origin, so a missing waypoint treated as (0, 0, 0) would show as
    // movement.
    ChickenScript& chicken = LoneChicken({1.0f, 0.0f, 2.0f}, {});
    std::vector<Stretch> stretches = Watch(*this, chicken, 60.0f, fftest::kFrame, &WanderTest::Frames);
    EXPECT_GT(stretches.size(), 6u);
    EXPECT_LT(glm::distance(chicken.transform().LocalPosition(), glm::vec3(1.0f, 0.0f, 2.0f)), 1e-6f);
}

}  // namespace
}  // namespace ff::test
