// One engine after another in one process, as every test and a restarted game
// do: handles kept in statics from the first engine read as none in the next,
// every registered static starts each run at its initial value, and the
// generations behind handles are never zero and never repeat.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Slots.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Makes engines one after another in a single process and checks what is left over from one to the
// next. MakeOneOfEach creates the same things in the same order in each engine, so the new ones
// take the old slots and only the generation in a handle tells them apart. g_kept carries the
// first engine's handles across, and the tests that fill it empty it at their end. Further tests
// check the generation counter itself, and the last ones the registered resets that run when an
// engine is constructed.
constexpr float kFrame = 1.0f / 60.0f;

struct Marker : Component {
    float level = 0.0f;
};

// Never finishes by itself, so a sequence that is no longer running was stopped or belongs to an
// engine that is gone.
Sequence Forever() {
    for (;;) co_await NextFrame();
}

// What a game keeps in statics: a reference to a manager, an object, a running
// tween and a running sequence, all from one engine.
struct Kept {
    Ref<Marker> marker;
    ObjectHandle object;
    TweenHandle tween;
    SequenceId sequence;
};
Kept g_kept;

// Everything the second engine makes lands in the slots the first one used.
struct Fresh {
    // A raw pointer, valid only while its engine and object live; Kept holds a Ref for that
    // reason.
    Marker* marker;
    TweenHandle tween;
    SequenceId sequence;
};
// The order of creation must stay the same from call to call, or the second engine's objects would
// not land in the first one's slots. Pass null for keep when the handles need not survive the
// engine. The tween raises level from 0 to 1 over one second.
Fresh MakeOneOfEach(Engine& engine, Kept* keep) {
    GameObject& object = engine.world.CreateObject("marker");
    Marker& marker = object.AddComponent<Marker>();
    TweenHandle tween = To(Ref<Marker>(&marker), &Marker::level, 1.0f, 1.0f);
    SequenceId sequence = marker.StartSequence(Forever());
    if (keep) *keep = {&marker, object.Handle(), tween, sequence};
    return {&marker, tween, sequence};
}

TEST(EngineRunsTest, HandlesKeptFromAnEngineThatIsGoneReadAsNoneInTheNextOne) {
    auto first = std::make_unique<Engine>();
    MakeOneOfEach(*first, &g_kept);
    first->Frame(kFrame);
    ASSERT_TRUE(g_kept.marker && g_kept.tween.IsActive()) << "alive while their engine runs";
    // The first engine has to be gone before the next is made, so that the two never exist
    // together.
    first.reset();

    auto second = std::make_unique<Engine>();
    Fresh fresh = MakeOneOfEach(*second, nullptr);
    // Asserted first because the checks below mean little without it: a stale handle is only put
    // to the test when something new sits in its slot.
    ASSERT_EQ(fresh.marker->Object().index, g_kept.object.index) << "the new object took the old one's slot";
    EXPECT_EQ(g_kept.object.Get(), nullptr);
    EXPECT_FALSE(g_kept.marker);
    EXPECT_EQ(g_kept.marker.Get(), nullptr);
    EXPECT_FALSE(g_kept.tween.IsActive());
    EXPECT_FALSE(second->world.Sequences().IsRunning(g_kept.sequence));

    bool staleCompleted = false;
    // Had these calls reached the new tween in the same slot, the delay of 10 s would keep level
    // at 0 through the frames below, and Kill(true) would have ended it early.
    g_kept.tween.SetDelay(10.0f).SetEase(Ease::InQuad).SetUnscaled().OnComplete([&] {
        staleCompleted = true;
    });
    g_kept.tween.Kill(true);
    second->world.Sequences().Stop(g_kept.sequence);
    EXPECT_TRUE(fresh.tween.IsActive()) << "calls on the old handle left the new tween alone";
    EXPECT_TRUE(second->world.Sequences().IsRunning(fresh.sequence));
    // 60 frames of 1/60 s are exactly the tween's one second.
    for (int i = 0; i < 60; ++i) second->Frame(kFrame);
    EXPECT_NEAR(fresh.marker->level, 1.0f, 1e-5f) << "the new tween kept its own settings and ended on time";
    EXPECT_FALSE(staleCompleted);
    g_kept = {};
}

TEST(EngineRunsTest, AHandleFromAnEngineThatIsGoneIsSafeToUseWithNoEngineAtAll) {
    {
        // The inner block destroys the engine at its closing brace, so everything after it runs
        // with no engine at all.
        Engine engine;
        MakeOneOfEach(engine, &g_kept);
    }
    EXPECT_EQ(g_kept.object.Get(), nullptr);
    EXPECT_FALSE(g_kept.marker);
    EXPECT_FALSE(g_kept.tween.IsActive());
    g_kept.tween.SetDelay(1.0f).Kill(true);  // nothing to reach: does nothing
    EXPECT_FALSE(To(g_kept.marker, &Marker::level, 1.0f, 1.0f).IsActive()) << "no engine: no tween";
    g_kept = {};
}

struct GenerationCase {
    const char* name;
    std::uint32_t last;  // the counter's last generation handed out
    std::vector<std::uint32_t> next;
};

class GenerationTest : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(GenerationTest, GenerationsCountUpAndSkipZeroWhenTheyWrapRound) {
    const GenerationCase& c = GetParam();
    // Starts from the last generation handed out, so the first Next() gives the one after it: from
    // kTop - 1 it gives kTop, then skips zero and goes on with 1.
    GenerationCounter counter(c.last);
    std::vector<std::uint32_t> seen;
    for (std::size_t i = 0; i < c.next.size(); ++i) seen.push_back(counter.Next());
    EXPECT_EQ(seen, c.next);
}

constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();

INSTANTIATE_TEST_SUITE_P(Counters, GenerationTest,
                         ::testing::Values(GenerationCase{"FromTheStart", 0, {1, 2, 3}},
                                           GenerationCase{"AcrossTheTop", kTop - 1, {kTop, 1, 2}},
                                           GenerationCase{"FromTheTop", kTop, {1, 2}}),
                         [](const ::testing::TestParamInfo<GenerationCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(EngineRunsTest, EveryObjectOfEveryWorldGetsAGenerationNoOtherHad) {
    std::set<std::uint32_t> generations;
    for (int run = 0; run < 3; ++run) {
        Engine engine;
        for (int i = 0; i < 4; ++i) {
            GameObject& object = engine.world.CreateObject("o");
            generations.insert(object.Handle().generation);
            engine.world.Destroy(object);
            engine.Frame(kFrame);  // frees the slot for the next one
        }
    }
    // The set drops duplicates, so three runs of four objects give 12 only if no generation came
    // back, neither in a reused slot nor in a later engine.
    EXPECT_EQ(generations.size(), 12u);
    EXPECT_EQ(generations.count(0), 0u);
}

// --- Run statics ------------------------------------------------------------------

int g_score = 0;
std::vector<std::string> g_visitors;
// Tells how often ResetScore ran, which g_score cannot, since a second reset leaves the same zero.
int g_resetsRun = 0;

void ResetScore() {
    g_score = 0;
    ++g_resetsRun;
}

// Runs during static initialisation, before any test makes an engine. The second Add is reached
// only if the first returns true, so one flag covers both.
const bool registered = RunStatics::Add(ResetScore) && RunStatics::Add([] { g_visitors.clear(); });

TEST(RunStaticsTest, EachNewEngineStartsARunWithEveryRegisteredStaticAtItsInitialValue) {
    ASSERT_TRUE(registered);
    // Dirties the statics before any engine of this test exists, so the zero seen inside the block
    // must come from the engine's construction.
    g_score = 3;
    g_visitors = {"left over"};
    {
        Engine engine;
        EXPECT_EQ(g_score, 0);
        EXPECT_TRUE(g_visitors.empty());
        g_score = 9;
        g_visitors.push_back("this run");
    }
    EXPECT_EQ(g_score, 9) << "a run's values stay until the next run starts";
    Engine next;
    EXPECT_EQ(g_score, 0);
    EXPECT_TRUE(g_visitors.empty());
}

TEST(RunStaticsTest, AResetRegisteredTwiceRunsOnceAndResetsRunInTheOrderRegistered) {
    // Static because the registered lambdas stay registered after this test ends and run again for
    // later engines; it also lets them use the vector without a capture.
    static std::vector<int> order;
    RunStatics::Add(ResetScore);
    RunStatics::Add([] { order.push_back(1); });
    RunStatics::Add([] { order.push_back(2); });
    // Both tallies are emptied right before ResetAll, so that only this one pass is counted.
    order.clear();
    g_resetsRun = 0;
    RunStatics::ResetAll();
    EXPECT_EQ(g_resetsRun, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
