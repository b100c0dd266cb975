// Scenes by build index: loads now and asynchronously, applied at the end of a frame.
#include "EngineTestKit.h"

using namespace engine;
using testkit::Journal;

namespace {

class SceneTest : public testkit::EngineTest {
   protected:
    void SetUp() override {
        for (int index : {0, 1, 2}) {
            std::vector<std::function<void()>> prepare;
            // Only scene 2 has preparation steps. Its four steps give the asynchronous load
            // several frames to report, while scenes 0 and 1 have nothing to prepare.
            if (index == 2)
                for (int step = 0; step < 4; ++step)
                    prepare.push_back([this, step] { journal.push_back("prepare" + std::to_string(step)); });
            engine.scenes.Register(
                index, {"scene" + std::to_string(index),
                        [this, index](World& w) {
                            // Appended, not `"s" + std::to_string(index)`: GCC 12's
                            // optimiser mistakes that for an overlapping copy
                            // (-Wrestrict) in Release builds.
                            const std::string label = std::string("s").append(std::to_string(index));
                            AddProbe(w.CreateObject("root" + std::to_string(index)), label);
                        },
                        prepare});
        }
        engine.Start(0);
    }
};

TEST_F(SceneTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    // One frame lets scene 0 start before the journal is cleared, so that what follows comes from
    // the change of scene alone.
    Frames(1);
    journal.clear();
    engine.scenes.LoadScene(1);
    EXPECT_EQ(engine.scenes.ActiveSceneIndex(), 0);
    Frames(1);
    EXPECT_EQ(engine.scenes.ActiveSceneIndex(), 1);
    // The old scene is taken down completely before the new one wakes. The new probe's Start is
    // not in the list yet; it comes with the next frame.
    EXPECT_EQ(journal, (Journal{"s0.OnDisable", "s0.OnDestroy", "s1.Awake", "s1.OnEnable"}));
    EXPECT_EQ(engine.world.Find("root0"), nullptr);
    Frames(1);
    EXPECT_EQ(journal.back(), "s1.Start");
}

TEST_F(SceneTest, AnAsynchronousLoadReportsGrowingProgressBelowNineTenthsUntilItIsActive) {
    auto load = engine.scenes.LoadSceneAsync(2);
    std::vector<float> seen;
    // The limit of 20 ends the loop even if the load never finishes, and the check after it then
    // fails.
    while (!load->isDone && seen.size() < 20) {
        Frames(1);
        seen.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(engine.scenes.ActiveSceneIndex(), 2);
    EXPECT_EQ(seen.size(), 4u) << "one preparation step per frame";
    // With four readings this compares the first three with each other. The last is checked
    // separately, as it jumps to 1 on activation.
    for (std::size_t i = 0; i + 1 < seen.size() - 1; ++i) EXPECT_LT(seen[i], seen[i + 1]);
    EXPECT_LT(seen[seen.size() - 2], 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(SceneTest, AnUnknownBuildIndexIsRefusedWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(engine.scenes.LoadScene(3));
    // A frame is run because loads apply at its end; a refused one must leave nothing waiting.
    Frames(1);
    EXPECT_EQ(engine.scenes.ActiveSceneIndex(), 0);
    EXPECT_TRUE(log.Contains("No scene with build index 3"));
}

}  // namespace
