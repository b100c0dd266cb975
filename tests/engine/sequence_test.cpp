// Timed sequences: every kind of wait, nesting, and how they stop.
#include "EngineTestKit.h"

using namespace engine;

namespace {

class SequenceTest : public testkit::EngineTest {
   protected:
    struct Owner : Component {};
    Owner& MakeOwner(const char* name = "owner") {
        Owner& owner = engine.world.CreateObject(name).AddComponent<Owner>();
        Frames(1);
        return owner;
    }
};

Sequence CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(SequenceTest, ASequenceRunsAtOnceToItsFirstWaitThenOnceAFrame) {
    Owner& owner = MakeOwner();
    int counter = 0;
    owner.StartSequence(CountFrames(&counter));
    EXPECT_EQ(counter, 1) << "runs up to the first wait when started";
    Frames(3);
    EXPECT_EQ(counter, 4);
}

struct WaitCase {
    const char* name;
    float seconds;
    float timeScale;
    bool realtime;
    int expectedFrames;  // frames at 60 per second until the wait ends
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class WaitSecondsTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitSecondsTest, EndsOnTheFrameWhereEnoughTimeHasPassed) {
    const WaitCase& c = GetParam();
    Owner& owner = MakeOwner();
    engine.time.timeScale = c.timeScale;
    bool done = false;
    owner.StartSequence([](bool* d, float s, bool realtime) -> Sequence {
        if (realtime)
            co_await WaitSecondsRealtime{s};
        else
            co_await WaitSeconds{s};
        *d = true;
    }(&done, c.seconds, c.realtime));
    int frames = 0;
    while (!done && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitSecondsTest,
                         ::testing::Values(WaitCase{"half_second", 0.5f, 1.0f, false, 30},
                                           WaitCase{"zero_waits_one_frame", 0.0f, 1.0f, false, 1},
                                           WaitCase{"double_speed", 1.0f, 2.0f, false, 30},
                                           WaitCase{"realtime_ignores_scale", 0.5f, 0.0f, true, 30}),
                         [](const ::testing::TestParamInfo<WaitCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SequenceTest, WaitUntilChecksOncePerFrameAndSkipsWhenAlreadyTrue) {
    Owner& owner = MakeOwner();
    bool arrived = false;
    int steps = 0;
    owner.StartSequence([](bool* a, int* s) -> Sequence {
        co_await WaitUntil([a] { return *a; });
        ++*s;
        co_await WaitUntil([] { return true; });  // already true: no frame passes
        ++*s;
        co_await WaitWhile([a] { return *a; });
        ++*s;
    }(&arrived, &steps));
    Frames(5);
    EXPECT_EQ(steps, 0);
    arrived = true;
    Frames(1);
    EXPECT_EQ(steps, 2);
    arrived = false;
    Frames(1);
    EXPECT_EQ(steps, 3);
}

Sequence Child(std::vector<std::string>* log) {
    log->push_back("child starts");
    co_await NextFrame();
    log->push_back("child ends");
}

TEST_F(SequenceTest, AwaitingASequenceRunsItToItsEndFirst) {
    Owner& owner = MakeOwner();
    std::vector<std::string> log;
    owner.StartSequence([](std::vector<std::string>* l) -> Sequence {
        l->push_back("parent starts");
        co_await Child(l);
        l->push_back("parent goes on");
    }(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent goes on"}));
}

TEST_F(SequenceTest, SeveralRunAtOnceAndStopAllEndsOnlyTheOwnersOwn) {
    Owner& a = MakeOwner("a");
    Owner& b = MakeOwner("b");
    int ca = 0, cb = 0;
    a.StartSequence(CountFrames(&ca));
    a.StartSequence(CountFrames(&ca));
    b.StartSequence(CountFrames(&cb));
    Frames(2);
    EXPECT_EQ(ca, 6);
    a.StopAllSequences();
    Frames(2);
    EXPECT_EQ(ca, 6);
    EXPECT_EQ(cb, 5);
    EXPECT_EQ(engine.world.Sequences().RunningCountOf(&a), 0);
}

TEST_F(SequenceTest, HidingOrDestroyingTheObjectStopsItsSequences) {
    Owner& hidden = MakeOwner("hidden");
    Owner& destroyed = MakeOwner("destroyed");
    int ch = 0, cd = 0;
    hidden.StartSequence(CountFrames(&ch));
    destroyed.StartSequence(CountFrames(&cd));
    hidden.gameObject().SetActive(false);
    engine.world.Destroy(destroyed.gameObject());
    Frames(3);
    hidden.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ch, 1) << "showing again does not restart a stopped sequence";
    EXPECT_EQ(cd, 2) << "still resumed during the frame of the destroy, then gone";
    EXPECT_EQ(engine.world.Sequences().RunningCount(), 0);
}

TEST_F(SequenceTest, ASequenceMayHideItsOwnObjectAndStopsSafely) {
    Owner& owner = MakeOwner();
    int after = 0;
    owner.StartSequence([](Owner* o, int* a) -> Sequence {
        co_await NextFrame();
        o->gameObject().SetActive(false);  // stops this very sequence
        ++*a;
        co_await NextFrame();
        ++*a;
    }(&owner, &after));
    Frames(3);
    EXPECT_EQ(after, 1) << "runs on to its next wait, then ends";
}

TEST_F(SequenceTest, AStoppedIdIsSafeToUseAgain) {
    Owner& owner = MakeOwner();
    int c = 0;
    SequenceId id = owner.StartSequence(CountFrames(&c));
    owner.StopSequence(id);
    owner.StopSequence(id);
    EXPECT_FALSE(engine.world.Sequences().IsRunning(id));
    SequenceId next = owner.StartSequence(CountFrames(&c));
    EXPECT_TRUE(engine.world.Sequences().IsRunning(next));
    EXPECT_FALSE(engine.world.Sequences().IsRunning(id)) << "the old id does not name the new sequence";
}

}  // namespace
