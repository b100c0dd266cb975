// The developer panel on a small fixture: a canvas and the farmer's controller.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "player/DeveloperPanel.h"
#include "player/PlayerController.h"
#include "scenes/SceneKit.h"

namespace ff {
namespace {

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
        pc->OyuncuHizi = 3.25f;
        BuildDeveloperPanel(world, canvas, *pc);
        world.EndCreation();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
    }
    void PressF2() {
        engine.input.QueueKey("f2", true);
        Frames(1);
        engine.input.QueueKey("f2", false);
        Frames(1);
    }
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
    ASSERT_TRUE(speed && gameSpeed);
    EXPECT_EQ(pc->inputField.Get(), speed->GetComponent<engine::InputField>());
    EXPECT_EQ(pc->input2.Get(), gameSpeed->GetComponent<engine::InputField>());
    EXPECT_EQ(pc->inputField->text, "3.25");
    EXPECT_EQ(pc->input2->text, "1");
    pc->inputField->SetText("abc");  // rejected by Set: the panel shows the real value when opened again
    engine.world.Find("UpdateVariable")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(pc->OyuncuHizi, 3.25f);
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

}  // namespace
}  // namespace ff
