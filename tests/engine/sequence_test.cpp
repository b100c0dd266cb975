// Timed sequences: every kind of wait, nesting, and how they stop.
#include "EngineTestKit.h"

using namespace engine;

namespace {

class SequenceTest : public testkit::EngineTest {
   protected:
    struct Owner : Component {};
    // Each call runs a frame, which would also resume sequences already started. Tests with
    // several owners therefore make them all before they start any sequence, or their counts would
    // be off.
    Owner& MakeOwner(const char* name = "owner") {
        Owner& owner = engine.world.CreateObject(name).AddComponent<Owner>();
        Frames(1);
        return owner;
    }
};

// Never ends by itself, so it must be stopped from outside. The counter stands at one for the
// start plus one for each frame resumed, and the int it points to must live as long as the
// sequence is still resumed.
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

// The parameter comes in through WithParamInterface because SequenceTest is already a test class;
// TestWithParam would bring in a second Test base.
class WaitSecondsTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitSecondsTest, EndsOnTheFrameWhereEnoughTimeHasPassed) {
    const WaitCase& c = GetParam();
    Owner& owner = MakeOwner();
    engine.time.timeScale = c.timeScale;
    bool done = false;
    // The lambda takes what it needs as parameters and captures nothing. Parameters are copied
    // into the coroutine, whereas captures would stay in the lambda object, which is gone after
    // this statement while the sequence still waits.
    owner.StartSequence([](bool* d, float s, bool realtime) -> Sequence {
        if (realtime)
            co_await WaitSecondsRealtime{s};
        else
            co_await WaitSeconds{s};
        *d = true;
    }(&done, c.seconds, c.realtime));
    int frames = 0;
    // The limit turns a wait that never ends into a failed comparison instead of a hanging test.
    while (!done && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, c.expectedFrames);
}

// Half a second at 60 frames a second is 30 frames, and so is a full second at double speed. The
// realtime case has a time scale of 0, under which a scaled wait would never end. A wait of zero
// still costs one frame.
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
    // One frame takes the sequence through two waits: the first becomes true, the second is true
    // already, and the third then holds it because the flag is still set. Hence two steps and not
    // one or three.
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

// The child starts within the same call as the parent, without a frame between them. When it ends,
// the parent goes on in that same frame, so nesting adds no delay of its own.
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
    // Two sequences share this counter, and each counts once at the start and once in each of two
    // frames: 2 x 3 = 6. The other owner's single sequence reaches 1 + 2 + 2 = 5, since stopping
    // the first owner's leaves it alone.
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
    // Hiding takes effect at once, so this sequence keeps the count from its start. Destroying is
    // put off to the end of the frame, so the other one is resumed once more and reaches 2.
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
        // A coroutine that is running cannot be freed under its own feet, so the stop has to wait
        // until it next suspends. The increment after this line still runs and the one after the
        // next wait does not.
        o->gameObject().SetActive(false);  // stops this very sequence
        ++*a;
        co_await NextFrame();
        ++*a;
    }(&owner, &after));
    Frames(3);
    EXPECT_EQ(after, 1) << "runs on to its next wait, then ends";
}

// The first sequence leaves the running set while the frame is still going through it. If that
// made the frame skip its neighbour, the second counter would be 3 instead of 1 + 3 = 4.
TEST_F(SequenceTest, ASequenceThatEndsDoesNotHoldUpTheOthersOfItsFrame) {
    Owner& owner = MakeOwner();
    int first = 0, second = 0, third = 0;
    owner.StartSequence([](int* n) -> Sequence {
        ++*n;
        co_await NextFrame();
        ++*n;  // and ends, ahead of the others in the frame's order
    }(&first));
    owner.StartSequence(CountFrames(&second));
    owner.StartSequence(CountFrames(&third));
    Frames(3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(third, 4);
}

TEST_F(SequenceTest, AStoppedIdIsSafeToUseAgain) {
    Owner& owner = MakeOwner();
    int c = 0;
    SequenceId id = owner.StartSequence(CountFrames(&c));
    owner.StopSequence(id);
    // Stopping an id a second time has no effect. The id also stays dead when a new sequence
    // starts, so a caller holding an old id cannot stop someone else's sequence with it.
    owner.StopSequence(id);
    EXPECT_FALSE(engine.world.Sequences().IsRunning(id));
    SequenceId next = owner.StartSequence(CountFrames(&c));
    EXPECT_TRUE(engine.world.Sequences().IsRunning(next));
    EXPECT_FALSE(engine.world.Sequences().IsRunning(id)) << "the old id does not name the new sequence";
}

// --- Over a duration ------------------------------------------------------------

struct Use {
    int frame;
    float elapsed;
    float fraction;
};

// Runs an Over on `owner` and records each use with the frame it fell in.
struct OverRecord {
    std::vector<Use> uses;
    // Below zero means that the sequence has not gone on yet; the test loop waits for this to
    // change.
    int wentOnInFrame = -1;
    bool result = false;
};

// The frame number comes as a pointer because it has to be read anew at each use, long after the
// call. The step copies the pointers, so both the number and the record must outlive the sequence.
Sequence RecordOver(float seconds, bool realtime, const int* frame, OverRecord* record) {
    auto step = [=](float elapsed, float fraction) { record->uses.push_back({*frame, elapsed, fraction}); };
    record->result = realtime ? co_await OverRealtime(seconds, step) : co_await Over(seconds, step);
    record->wentOnInFrame = *frame;
}

struct OverCase {
    const char* name;
    float seconds;
    float frameSeconds;
    float timeScale;
    bool realtime;
    int expectedUses;
};

class OverTest : public SequenceTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverTest, AddsEachFramesTimeBeforeItsUseAndEndsOnTheFullDuration) {
    const OverCase& c = GetParam();
    Owner& owner = MakeOwner();
    engine.time.timeScale = c.timeScale;
    // The frame run by MakeOwner had the default length. The first use adds the time of the frame
    // it is awaited in, so that frame has to have the case's own length.
    Frames(1, c.frameSeconds);  // the frame in which the Over is awaited
    const float perFrame = c.realtime ? c.frameSeconds : c.frameSeconds * c.timeScale;
    int frame = 0;
    OverRecord record;
    owner.StartSequence(RecordOver(c.seconds, c.realtime, &frame, &record));
    while (record.wentOnInFrame < 0 && frame < 1000) {
        // The number goes up before the frame runs, so that uses made during the frame are
        // recorded under it. Frame 0 is the one before the loop.
        ++frame;
        Frames(1, c.frameSeconds);
    }
    // This stops the test on a wrong count, as the first and last uses are read next and an empty
    // record has neither.
    ASSERT_EQ(static_cast<int>(record.uses.size()), c.expectedUses);
    EXPECT_EQ(record.uses.front().frame, 0) << "the first use is in the frame it is awaited";
    EXPECT_FLOAT_EQ(record.uses.front().elapsed, perFrame) << "with that frame's time already added";
    for (std::size_t i = 1; i < record.uses.size(); ++i) {
        EXPECT_EQ(record.uses[i].frame, static_cast<int>(i)) << "once a frame";
        EXPECT_GT(record.uses[i].fraction, record.uses[i - 1].fraction);
    }
    const Use& last = record.uses.back();
    EXPECT_EQ(last.fraction, 1.0f);
    // The elapsed time may run past the end while the fraction stops at 1. With frames of 0.125
    // and a length of 0.3, the uses see 0.125, 0.25 and 0.375.
    EXPECT_GE(last.elapsed, c.seconds);
    if (record.uses.size() > 1) {
        EXPECT_LT(record.uses[record.uses.size() - 2].fraction, 1.0f) << "only the last use is at the end";
    }
    EXPECT_EQ(record.wentOnInFrame, last.frame + 1) << "the sequence goes on in the frame after the last use";
    EXPECT_TRUE(record.result);
}

// Half a second takes 30 uses in frames 0 to 29, and the sequence goes on in frame 30. Lengths of
// zero and below still get one use, at fraction 1.
INSTANTIATE_TEST_SUITE_P(
    Durations, OverTest,
    ::testing::Values(OverCase{"HalfASecondIsThirtyFrames", 0.5f, 1.0f / 60.0f, 1.0f, false, 30},
                      OverCase{"ALastFramePastTheEnd", 0.3f, 0.125f, 1.0f, false, 3},
                      OverCase{"DoubleSpeedHalvesIt", 1.0f, 1.0f / 60.0f, 2.0f, false, 30},
                      OverCase{"RealtimeIgnoresAStoppedGame", 0.5f, 1.0f / 60.0f, 0.0f, true, 30},
                      OverCase{"ZeroIsOneUse", 0.0f, 1.0f / 60.0f, 1.0f, false, 1},
                      OverCase{"BelowZeroIsOneUse", -2.0f, 1.0f / 60.0f, 1.0f, false, 1}),
    [](const ::testing::TestParamInfo<OverCase>& p) { return std::string(p.param.name); });

// A growth timer lasts hours: at 60 frames a second its time must not drift.
TEST_F(SequenceTest, AnOverOfAnHourEndsOnTheFrameTheHourIsReached) {
    Owner& owner = MakeOwner();
    bool done = false;
    owner.StartSequence([](bool* d) -> Sequence {
        co_await Over(3600.0f, [](float, float) {});
        *d = true;
    }(&done));
    // Near 3600 neighbouring floats are about 0.00024 apart, so adding a sixtieth of a second many
    // thousands of times in single precision would build up an error of whole frames. Checking the
    // frame before the end as well as the end catches drift in either direction.
    const int frames = fftest::FramesIn(3600.0f);  // the first use is in the frame it was awaited
    Frames(frames - 1);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, AStepThatReturnsFalseCancelsTheOverAndTheSequenceGoesOnAtOnce) {
    Owner& owner = MakeOwner();
    int frame = 0;
    struct Run {
        int stopAtUse;
        int uses = 0;
        int wentOnInFrame = -1;
        bool result = true;
    };
    // The step returns true while its count is below the limit. With a limit of 3 it gives true,
    // true, false; with 1 it gives false at once. The result starts as true, so finding false
    // shows that the Over reported the cancelling.
    Run atThird{3}, atFirst{1};
    for (Run* run : {&atThird, &atFirst})
        owner.StartSequence([](Run* r, const int* f) -> Sequence {
            r->result = co_await Over(1.0f, [r](float, float) { return ++r->uses < r->stopAtUse; });
            r->wentOnInFrame = *f;
        }(run, &frame));
    EXPECT_EQ(atFirst.wentOnInFrame, 0) << "cancelled by its first use: no wait at all";
    // The loop runs past the third use, so any use made after the cancelling would show in the
    // counts.
    for (; frame < 5;) {
        ++frame;
        Frames(1);
    }
    EXPECT_EQ(atThird.uses, 3);
    // The uses fall in frames 0, 1 and 2. An Over that runs its full length goes on one frame
    // after its last use, but a cancelled one goes on in that same frame.
    EXPECT_EQ(atThird.wentOnInFrame, 2) << "in the frame of the use that cancelled";
    EXPECT_FALSE(atThird.result);
    EXPECT_EQ(atFirst.uses, 1);
    EXPECT_FALSE(atFirst.result);
}

TEST_F(SequenceTest, AStepMayStartSequencesAndStopItsOwnSafely) {
    Owner& owner = MakeOwner();
    int started = 0, uses = 0;
    bool wentOn = false;
    owner.StartSequence([](Owner* o, int* s, int* u, bool* w) -> Sequence {
        co_await Over(1.0f, [=](float, float) {
            ++*u;
            // The stop comes before the new starts, so it ends the first 40 counters and this
            // sequence but not the 40 that follow. The step is still running at that point and has
            // to finish its loop although its own sequence has been stopped.
            if (*u == 2) o->StopAllSequences();                             // this one included
            for (int i = 0; i < 40; ++i) o->StartSequence(CountFrames(s));  // the table grows under the step
        });
        *w = true;
    }(&owner, &started, &uses, &wentOn));
    Frames(3);
    EXPECT_EQ(uses, 2);
    // A stopped sequence does not go on after its Over, unlike one whose step returned false.
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(engine.world.Sequences().RunningCountOf(&owner), 40) << "those started after the stop run on";
    EXPECT_EQ(started, 40 + 40 + 40 * 2) << "two uses started 40 each; the second 40 ran on for two frames";
}

}  // namespace
