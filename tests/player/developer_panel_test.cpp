// The developer panel on a small fixture: a canvas and the farmer's controller.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "player/DeveloperPanel.h"
#include "player/PlayerController.h"
#include "scenes/SceneKit.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

// Drives the developer panel through queued keys and button clicks on a world built by hand,
// without a registered scene. Build has to run first in each test: it stores the preference before
// the panel is built and sets the controller pointer the tests read. The tests then compare the
// panel's fields with the controller's values. A separate table checks the number parser on its
// own.
class DeveloperPanelTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    PlayerController* pc = nullptr;

    void Build(int preference) {
        engine.preferences.SetInt(DeveloperPanel::kPreference, preference);
        engine::World& world = engine.world;
        world.BeginCreation();
        engine::GameObject& canvas = MakeScreenCanvas(world, "AnaCanvas");
        pc = &world.CreateObject("Farmer").AddComponent<PlayerController>();
        // 3.25 is exact in binary, so both its text and the value after a refused entry can be
        // compared exactly.
        pc->OyuncuHizi = 3.25f;
        BuildDeveloperPanel(world, canvas, *pc);
        world.EndCreation();
        Frames(1);
    }
    void Frames(int n) { fftest::StepFrames(engine, n); }
    // The release gets its own frame, so a second call counts as a new press and not as a key
    // still held.
    void PressF2() {
        engine.input.QueueKey("f2", true);
        Frames(1);
        engine.input.QueueKey("f2", false);
        Frames(1);
    }
    // Relies on Find returning null for a closed panel.
    bool PanelOpen() { return engine.world.Find("DeveloperPanel") != nullptr; }
};

TEST_F(DeveloperPanelTest, F2OpensThePanelWhoseFieldsShowTheSpeedsInForceAndF2ClosesIt) {
    Build(0);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(engine.world.Find("DevPanel"), nullptr) << "no Dev button without the preference";
    PressF2();
    ASSERT_TRUE(PanelOpen());
    engine::GameObject* speed = engine.world.Find("inputField");
    engine::GameObject* gameSpeed = engine.world.Find("input2");
    // Stops here if either field is missing, as both are dereferenced next.
    ASSERT_TRUE(speed && gameSpeed);
    EXPECT_EQ(pc->inputField.Get(), speed->GetComponent<engine::InputField>());
    EXPECT_EQ(pc->input2.Get(), gameSpeed->GetComponent<engine::InputField>());
    EXPECT_EQ(pc->inputField->text, "3.25");
    EXPECT_EQ(pc->input2->text, "1");
    pc->inputField->SetText("abc");  // rejected by Set: the panel shows the real value when opened again
    engine.world.Find("UpdateVariable")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(pc->OyuncuHizi, 3.25f);
    // Closing and reopening refills the field from the controller, which replaces the refused
    // "abc".
    PressF2();
    EXPECT_FALSE(PanelOpen());
    PressF2();
    EXPECT_EQ(pc->inputField->text, "3.25");
}

TEST_F(DeveloperPanelTest, WithThePreferenceOneTheDevButtonTogglesThePanel) {
    Build(1);
    engine::GameObject* dev = engine.world.Find("DevPanel");
    ASSERT_NE(dev, nullptr);
    dev->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(PanelOpen());
    dev->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(PanelOpen());
}

TEST(TuningNumber, TakesFiniteDecimalsAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool taken;
        float value;
    };
    for (Case c :
         {Case{"7.5", true, 7.5f}, Case{" 3 ", true, 3.0f}, Case{"-2", true, -2.0f},
          Case{"1e2", true, 100.0f}, Case{"", false, 0}, Case{"abc", false, 0}, Case{"7.5x", false, 0},
          Case{"inf", false, 0}, Case{"nan", false, 0}, Case{"1e999", false, 0}}) {
        // No accepted case expects -1, so finding it afterwards proves that a refused text wrote
        // nothing. Among the refused, "7.5x" has trailing text, "inf" and "nan" are not finite,
        // and "1e999" is beyond the range of float.
        float value = -1.0f;
        EXPECT_EQ(ParseTuningNumber(c.text, value), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(value, c.taken ? c.value : -1.0f) << '"' << c.text << "\" leaves a refused value alone";
    }
}

}  // namespace
}  // namespace ff
