// The farmer's heads-up controls as its scene builds them: the bottom tray
// (camera controls) starts open and slides between 250 and 0; the top tray
// starts closed and slides 160 down and back; each arrow turns. The death
// screen lies over every control and takes their taps. On a wider screen
// every control keeps to its own corner or edge.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "farming/Harvest.h"
#include "player/ButtonController.h"
#include "player/DeathScript.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "tests/FrameStepper.h"
#include "tests/player/TinyFarmerScene.h"

namespace ff {
namespace {

class HudTest : public ::testing::Test {
   protected:
    void SetUp() override {
        engine.scenes.Register(kFarmScene, test::TinyFarmerScene());
        ASSERT_TRUE(engine.Start(kFarmScene));
        fftest::StepFrames(engine, 1);
    }
    void Press(const char* button) {
        engine.world.Find(button)->GetComponent<engine::Button>()->Click();
        fftest::StepFrames(engine, 30);  // the tray tweens take 0.3 s
    }
    float Y(const char* panel) {
        return engine.world.Find(panel)->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    // The arrow's turn on screen, in degrees: 0 points up, 180 down.
    float Turn(const char* arrow) {
        return std::fabs(engine.world.Find(arrow)->GetComponent<engine::Image>()->TurnDegrees());
    }

    engine::Engine engine;
};

TEST_F(HudTest, TheBottomTrayStartsOpenAndSlidesBetweenItsTwoPlaces) {
    EXPECT_TRUE(ButtonController::instance->trayAcik);
    EXPECT_FLOAT_EQ(Y("TrayItself"), 250.0f);
    EXPECT_NEAR(Turn("trayImage"), 180.0f, 0.5f);
    Press("TrayButton");
    EXPECT_FALSE(ButtonController::instance->trayAcik);
    EXPECT_NEAR(Y("TrayItself"), 0.0f, 0.01f);
    EXPECT_NEAR(Turn("trayImage"), 0.0f, 0.5f);
    Press("TrayButton");
    EXPECT_NEAR(Y("TrayItself"), 250.0f, 0.01f);
    EXPECT_NEAR(Turn("trayImage"), 180.0f, 0.5f);
}

TEST_F(HudTest, TheTopTrayStartsClosedAndMovesBy160EachWay) {
    EXPECT_FALSE(ButtonController::instance->trayAcik2);
    float closed = Y("TrayItself2");
    Press("TrayButton2");
    EXPECT_TRUE(ButtonController::instance->trayAcik2);
    EXPECT_NEAR(Y("TrayItself2"), closed - 160.0f, 0.01f);
    EXPECT_NEAR(Turn("trayImage2"), 0.0f, 0.5f);
    Press("TrayButton2");
    EXPECT_NEAR(Y("TrayItself2"), closed, 0.01f);
    EXPECT_NEAR(Turn("trayImage2"), 180.0f, 0.5f);
}

// Each tool button against the others: taking a tool shows exactly its model
// in hand, with its pose; taking the next one puts it away; pressing the tool
// in hand again puts it away. Only the sickle switches the harvest mode on.
TEST_F(HudTest, EachToolTakenShowsOnlyItsModelInHandAndPressedAgainPutsItAway) {
    struct Tool {
        engine::ObjectHandle ButtonController::*button;
        const char* inHand;
        bool ButtonController::*open;
        const char* pose;
    };
    const Tool tools[] = {
        {&ButtonController::Hoe, "HandHoe", &ButtonController::hoeAcik, "HoeActive"},
        {&ButtonController::Axe, "HandAxe", &ButtonController::axeAcik, "ToolActive"},
        {&ButtonController::Orak, "HandSickle", &ButtonController::orakAcik, "ToolActive"},
        {&ButtonController::Sword, "HandSword", &ButtonController::swordAcik, "SwordActive"},
        {&ButtonController::Mallet, "HandMallet", &ButtonController::malletAcik, "ToolActive"}};
    ButtonController& b = *ButtonController::instance;
    engine::Animator& pose = *PlayerController::instance->animator;
    auto click = [&](const Tool& tool) {
        b.ToolsAcc();  // the tool bar, which the sword bar replaces, holds every tool button
        (b.*tool.button).Get()->GetComponent<engine::Button>()->Click();
    };
    auto shownInHand = [&](const char* name) {
        engine::GameObject* model = PlayerController::Oyuncu.Get()->FindChild(name);
        return model && model->ActiveSelf();
    };
    for (const Tool& tool : tools) {
        click(tool);
        for (const Tool& other : tools) {
            EXPECT_EQ(b.*other.open, &other == &tool) << other.inHand << " after taking " << tool.inHand;
            EXPECT_EQ(shownInHand(other.inHand), &other == &tool)
                << other.inHand << " after taking " << tool.inHand;
        }
        EXPECT_TRUE(pose.GetBool(tool.pose)) << tool.inHand;
        EXPECT_FALSE(pose.GetBool("NoActive")) << tool.inHand;
        EXPECT_EQ(Harvest::instance->Enabled(), &tool == &tools[2]) << tool.inHand;
    }
    click(tools[4]);  // the mallet in hand, pressed again
    for (const Tool& tool : tools) EXPECT_FALSE(shownInHand(tool.inHand)) << tool.inHand;
    EXPECT_FALSE(b.malletAcik);
    EXPECT_TRUE(pose.GetBool("NoActive"));
}

TEST_F(HudTest, TheDeathScreenCoversTheControlsAndTakesTheirTaps) {
    engine::GameObject* tools = engine.world.Find("ToolsAc");
    glm::vec2 at;
    ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*tools, at));
    ASSERT_EQ(&engine.events.HitTest(at)->gameObject(), tools) << "alive, the tools button takes the tap";
    PlayerController::instance->DeathEkrani.Get()->SetActive(true);
    fftest::StepFrames(engine, 1);
    engine::Graphic* hit = engine.events.HitTest(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(&hit->gameObject(), tools);
    EXPECT_NE(hit->gameObject().GetComponentInParent<DeathScript>(), nullptr) << hit->gameObject().Name();
}

// On a screen wider than the reference (21:9 instead of 16:9) each control
// keeps to its corner or edge: the same distance from it as on the reference
// screen, so nothing drifts into the middle or off the edge.
TEST_F(HudTest, OnAWiderScreenEachControlKeepsItsDistanceFromItsOwnEdge) {
    enum class Side { Left, Middle, Right };
    struct Control {
        const char* name;
        Side side;
    };
    const Control controls[] = {
        {"Joystick", Side::Left},      {"ToTown", Side::Right},          {"ToolsAc", Side::Right},
        {"Mallet", Side::Right},       {"Attack2", Side::Right},         {"TrayItself", Side::Middle},
        {"TrayButton2", Side::Middle}, {"DeveloperPanel", Side::Middle}, {"Respawn", Side::Middle}};
    auto rectOf = [&](const char* name) {  // hidden controls too
        engine::GameObject* found = nullptr;
        engine.world.ForEachObject([&](engine::GameObject& o) {
            if (!found && o.Name() == name) found = &o;
        });
        auto* rect = found ? found->GetComponent<engine::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << name;
        return rect ? rect->CanvasRect() : engine::UiRectArea{};
    };
    const glm::vec2 reference = engine::Screen::Size();
    struct ScreenBack {
        glm::vec2 size;
        ~ScreenBack() { engine::Screen::SetSize(size); }
    } back{reference};
    std::vector<engine::UiRectArea> before;
    for (const Control& c : controls) before.push_back(rectOf(c.name));
    const float growth = 400.0f;
    engine::Screen::SetSize({reference.x + growth, reference.y});
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const Control& c = controls[i];
        glm::vec2 shift{c.side == Side::Left ? 0.0f : (c.side == Side::Right ? growth : growth / 2.0f), 0.0f};
        engine::UiRectArea now = rectOf(c.name);
        EXPECT_EQ(now.min, before[i].min + shift) << c.name;
        EXPECT_EQ(now.max, before[i].max + shift) << c.name;
    }
}

}  // namespace
}  // namespace ff
