// Preferences on disk, app events, the main-thread queue and the wall clock.
#include <filesystem>
#include <fstream>
#include <thread>

#include "EngineTestKit.h"
#include "tests/ScratchFolder.h"

using namespace engine;
using testkit::Journal;

namespace {

// Two engines on one folder stand in for two runs. The inner block destroys the first before the
// second opens, so the second can learn the values only from disk.
TEST(PreferencesTest, ValuesPersistAcrossTwoRuns) {
    fftest::ScratchFolder scratch;
    const std::string& folder = scratch.Path();
    {
        Engine first(EngineConfig{folder});
        first.preferences.SetInt("TutorBitti", 1);
        first.preferences.SetInt("SkinCode", 3);
        // Set and then deleted within one run, so the second run shows that a deletion persists as
        // well as a value.
        first.preferences.DeleteKey("SkinCode");
    }
    Engine second(EngineConfig{folder});
    EXPECT_EQ(second.preferences.GetInt("TutorBitti"), 1);
    EXPECT_FALSE(second.preferences.HasKey("SkinCode"));
    EXPECT_EQ(second.preferences.GetInt("SkinCode", -1), -1);
}

TEST(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    fftest::ScratchFolder scratch;
    const std::string& folder = scratch.Path();
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the engine starts.
    std::ofstream(folder + "/preferences.json") << "{ not json";
    // Created before the engine so that messages logged during its construction are captured.
    LogCapture log;
    Engine engine(EngineConfig{folder});
    EXPECT_FALSE(engine.preferences.HasKey("TutorBitti"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/preferences.json.damaged"));
    EXPECT_TRUE(log.Contains("damaged"));
}

class AppEventTest : public testkit::EngineTest {};

TEST_F(AppEventTest, EventsReachEveryAwakeComponentOfActiveObjectsInTheOrderQueued) {
    AddProbe(engine.world.CreateObject("a"), "a");
    GameObject& hidden = engine.world.CreateObject("hidden");
    AddProbe(hidden, "hidden");
    // Both probes wake in this frame, so the hidden one is skipped later for being inactive, not
    // for never having woken.
    Frames(1);
    hidden.SetActive(false);
    // Drops what waking and hiding wrote, leaving only the app events to compare.
    journal.clear();
    engine.QueueAppEvent(AppEvent::FocusLost);
    engine.QueueAppEvent(AppEvent::Pause);
    engine.QueueAppEvent(AppEvent::Resume);
    engine.QueueAppEvent(AppEvent::FocusGained);
    engine.QueueAppEvent(AppEvent::Quit);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a.FocusLost", "a.Pause", "a.Resume", "a.Focus", "a.Quit"}));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(AppEventTest, CallbacksPostedFromAnotherThreadRunOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    std::thread sdk([&] { engine.mainThread.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees the callback is queued and makes reading ranOn below free of a
    // race.
    sdk.join();
    // A default thread id stands for no thread, so this shows that posting did not run the
    // callback.
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Frames last 1/60 s. The callback set for 0.11 s is still waiting after six frames (0.1 s) and is
// due in the seventh (about 0.117 s).
TEST_F(AppEventTest, ATimedCallbackRunsInTheFirstFrameItIsDueAndNeverInTheFrameThatPostedIt) {
    std::vector<std::string> ran;
    Frames(1);
    const double now = engine.time.unscaledTime;
    engine.mainThread.PostAt(now + 0.11, [&] { ran.push_back("later"); });
    engine.mainThread.PostAt(now, [&] {
        ran.push_back("due");
        // Posted while the queue drains: it waits for the next frame's drain.
        engine.mainThread.PostAt(0.0, [&] { ran.push_back("posted inside"); });
    });
    engine.mainThread.Post([&] { ran.push_back("untimed"); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    // The untimed callback comes first although it was posted after the timed one.
    EXPECT_EQ(ran, (std::vector<std::string>{"untimed", "due"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"untimed", "due", "posted inside"}));
    Frames(4);  // 0.1 s since the posts
    EXPECT_EQ(ran.size(), 3u);
    Frames(2);
    EXPECT_EQ(ran.back(), "later");
    EXPECT_TRUE(engine.mainThread.Empty());
}

TEST_F(AppEventTest, TheWallClockMovesWhenTestsAskIt) {
    auto before = engine.clock.Now();
    engine.clock.Advance(90.7);
    double moved = std::chrono::duration<double>(engine.clock.Now() - before).count();
    // The tolerance leaves room for real time passing between the two readings.
    EXPECT_NEAR(moved, 90.7, 0.5);
}

// A 64-bit count of nanoseconds reaches about 292 years either side of 1970, roughly 1678 to 2262.
// A step of 1e12 s is some 31,700 years, so a clock of that kind has to stop at its limit.
TEST_F(AppEventTest, AHugeStepOfTheWallClockSaturatesAndAStepBackReturns) {
    using namespace std::chrono;
    const auto now = engine.clock.Now();
    const double year = 365.2425 * 86400.0;
    for (double step : {1e12, -1e12, 1e300}) {
        WallClock clock;
        // A frozen clock adds no running time, so only the steps move it.
        clock.Freeze(now);
        clock.Advance(step);
        // Seconds since 1970 become a fractional calendar year, precise enough for the wide bounds
        // below.
        double years = duration<double>(clock.Now().time_since_epoch()).count() / year + 1970.0;
        if (step > 0)
            EXPECT_GT(years, 2200.0) << "forward, not into the past, for " << step;
        else
            EXPECT_LT(years, 1700.0) << "back, not into the future, for " << step;
        // Undoing the step works only if the full step is remembered. Taking 1e12 s from a reading
        // already cut to the upper limit would end at the lower one.
        clock.Advance(-step);
        EXPECT_NEAR(duration<double>(clock.Now() - now).count(), 0.0, 1.0) << step;
    }
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        // The wide range makes a hundred chance matches between different seeds practically
        // impossible.
        differs |= c.Range(0, 1000) != a.Range(0, 1000);
        // Discards one draw to match the extra one taken from a above. Without it the two
        // generators fall out of step and the next comparison fails.
        b.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace

namespace {

// Only a name ending in .tmp plus digits counts as a leftover. One file has no digits and another
// has a letter after them, so both must survive, as must the finished file beside the leftover.
TEST(FileIOTest, StartingTheEngineClearsTemporariesThatKilledWritesLeftBehind) {
    fftest::ScratchFolder scratch;
    const std::string& folder = scratch.Path();
    std::ofstream(folder + "/Crops.crop10.tmp12345") << "half";
    std::ofstream(folder + "/Crops.crop10") << "whole";
    std::ofstream(folder + "/notes.tmp") << "not ours";
    std::ofstream(folder + "/Player.player.tmp12x") << "not ours either";
    { Engine engine(EngineConfig{folder}); }
    EXPECT_FALSE(std::filesystem::exists(folder + "/Crops.crop10.tmp12345"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Crops.crop10"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/notes.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Player.player.tmp12x"));
}

}  // namespace
