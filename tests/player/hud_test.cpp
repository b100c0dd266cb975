// The farmer's heads-up controls as its scene builds them: the bottom tray
// (camera controls) starts open and slides between 250 and 0; the top tray
// starts closed and slides 160 down and back; each arrow turns; toggles in
// the middle of a slide never drift a tray, and a closed tray hides what it
// holds. The joystick's one knob follows the stick, and the button of the
// tool in hand is marked. The death screen lies
// over every control and takes their taps. On a wider screen every control
// keeps to its own corner or edge.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "common/UiKit.h"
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

// A toggle pressed while its tray still slides sends the tray to its open or
// closed place from wherever it is: however fast the player taps, an odd
// number of toggles ends open and an even number closed, exactly in place.
TEST_F(HudTest, FastTogglesOfEitherTraySlideToItsPlacesAndNeverDrift) {
    struct TrayCase {
        const char* toggle;
        const char* panel;
        bool ButtonController::*open;
    };
    ButtonController& b = *ButtonController::instance;
    const float topClosed = Y("TrayItself2");
    for (TrayCase tray : {TrayCase{"TrayButton", "TrayItself", &ButtonController::trayAcik},
                          TrayCase{"TrayButton2", "TrayItself2", &ButtonController::trayAcik2}}) {
        const bool top = tray.panel == std::string("TrayItself2");
        const float openY = top ? topClosed - ButtonController::kTray2Travel : ButtonController::kTrayOpenY;
        const float closedY = top ? topClosed : 0.0f;
        for (int toggles : {21, 20, 7}) {
            const bool before = b.*tray.open;
            for (int i = 0; i < toggles; ++i) {
                engine.world.Find(tray.toggle)->GetComponent<engine::Button>()->Click();
                fftest::StepFrames(engine, 2);  // far less than a slide's 0.3 s
            }
            fftest::StepFrames(engine, 30);
            const bool open = toggles % 2 == 1 ? !before : before;
            EXPECT_EQ(b.*tray.open, open) << tray.panel << " after " << toggles;
            EXPECT_NEAR(Y(tray.panel), open ? openY : closedY, 1e-3f) << tray.panel << " after " << toggles;
            EXPECT_NEAR(Turn(top ? "trayImage2" : "trayImage"), (open == top) ? 0.0f : 180.0f, 0.5f)
                << tray.panel << " after " << toggles;
        }
    }
}

// A closed tray waits wholly beyond the screen's edge; what it holds is hidden
// then, so none of it takes a tap, and is back as soon as the tray sets out.
TEST_F(HudTest, AClosedTrayHidesWhatItHoldsButNotItsTab) {
    auto shown = [&](const char* name) {
        engine::GameObject* found = nullptr;
        engine.world.ForEachObject([&](engine::GameObject& o) {
            if (!found && o.Name() == name) found = &o;
        });
        return found && found->ActiveInHierarchy();
    };
    EXPECT_FALSE(shown("Quit")) << "the top tray starts closed";
    EXPECT_TRUE(shown("TrayButton2"));
    for (const char* camera : {"Aci", "ZoomIn", "ZoomOut"}) EXPECT_TRUE(shown(camera)) << camera;
    Press("TrayButton");
    for (const char* camera : {"Aci", "ZoomIn", "ZoomOut"}) EXPECT_FALSE(shown(camera)) << camera;
    EXPECT_TRUE(shown("TrayButton"));
    engine.world.Find("TrayButton")->GetComponent<engine::Button>()->Click();
    engine.world.Find("TrayButton2")->GetComponent<engine::Button>()->Click();
    fftest::StepFrames(engine, 1);
    EXPECT_TRUE(shown("Aci")) << "from the first frame of the slide";
    EXPECT_TRUE(shown("Quit"));
}

// The joystick shows one knob, its own "Handle", and the stick moves it: in
// the middle at rest, against the rim at full tilt.
TEST_F(HudTest, TheJoysticksOneKnobFollowsTheStick) {
    engine::GameObject* pad = engine.world.Find("Joystick");
    ASSERT_NE(pad, nullptr);
    std::vector<engine::Image*> images;
    pad->GetComponentsInChildren(images, true);
    ASSERT_EQ(images.size(), 2u) << "the pad and one knob";
    engine::RectTransform* knob = pad->FindChild("Handle")->GetComponent<engine::RectTransform>();
    auto centre = [](engine::RectTransform& r) { return r.CanvasRect().Center(); };
    auto& padRect = *pad->GetComponent<engine::RectTransform>();
    const float travel = (padRect.CanvasRect().Size().x - knob->CanvasRect().Size().x) / 2.0f;
    EXPECT_NEAR(glm::distance(centre(*knob), centre(padRect)), 0.0f, 1e-3f);
    for (glm::vec2 stick : {glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(-0.6f, 0.8f)}) {
        engine.input.SetVirtualStick(stick);
        fftest::StepFrames(engine, 1);
        glm::vec2 moved = centre(*knob) - centre(padRect);
        EXPECT_NEAR(moved.x, stick.x * travel, 1e-3f) << stick.x << "," << stick.y;
        EXPECT_NEAR(moved.y, stick.y * travel, 1e-3f) << stick.x << "," << stick.y;
    }
    engine.input.SetVirtualStick({0, 0});
    fftest::StepFrames(engine, 1);
    EXPECT_NEAR(glm::distance(centre(*knob), centre(padRect)), 0.0f, 1e-3f) << "back in the middle";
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

// The button of the tool in hand is marked, the others are plain, whatever
// put the tool in hand or away: its own button, another tool's, the sword's
// back button, or Pickleme from the farm actions.
TEST_F(HudTest, TheButtonOfTheToolInHandAloneIsMarkedChosen) {
    struct Tool {
        engine::ObjectHandle ButtonController::*button;
        bool ButtonController::*inHand;
    };
    const Tool tools[] = {{&ButtonController::Hoe, &ButtonController::hoeAcik},
                          {&ButtonController::Axe, &ButtonController::axeAcik},
                          {&ButtonController::Orak, &ButtonController::orakAcik},
                          {&ButtonController::Sword, &ButtonController::swordAcik},
                          {&ButtonController::Mallet, &ButtonController::malletAcik}};
    ButtonController& b = *ButtonController::instance;
    auto image = [&](const Tool& tool) { return (b.*tool.button).Get()->GetComponent<engine::Image>(); };
    auto expectMarks = [&](const std::string& after) {
        int inHand = 0;
        for (const Tool& tool : tools) {
            const bool held = b.*tool.inHand;
            inHand += held ? 1 : 0;
            const engine::Image& look = *image(tool);
            const char* name = (b.*tool.button).Get()->Name().c_str();
            EXPECT_EQ(look.color, held ? UiStyle::kChosenButton : UiStyle::kButton) << name << " after " << after;
            EXPECT_EQ(look.outlineWidth > 0.0f, held) << name << " after " << after;
        }
        EXPECT_LE(inHand, 1) << after;
    };
    expectMarks("the start");
    for (const Tool& tool : tools) {
        b.ToolsAcc();
        (b.*tool.button).Get()->GetComponent<engine::Button>()->Click();
        const std::string name = (b.*tool.button).Get()->Name();
        ASSERT_TRUE(b.*tool.inHand) << name;
        expectMarks("taking the " + name);
    }
    (b.*tools[4].button).Get()->GetComponent<engine::Button>()->Click();  // the mallet in hand, pressed again
    ASSERT_FALSE(b.malletAcik);
    expectMarks("putting the mallet away");
    b.ToolsAcc();
    (b.*tools[3].button).Get()->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(b.swordAcik);
    (b.*tools[3].button).Get()->GetComponent<engine::Button>()->Click();  // the sword bar's way back
    ASSERT_FALSE(b.swordAcik);
    expectMarks("the sword's back button");
    b.OrakPickle();
    ASSERT_TRUE(b.orakAcik);
    b.Pickleme();
    expectMarks("Pickleme");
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
// keeps to its corner or edge: the same distance from the safe area's edge as
// on the reference screen (the margin grows with the screen), so nothing
// drifts into the middle or off the edge.
TEST_F(HudTest, OnAWiderScreenEachControlKeepsItsDistanceFromItsOwnEdge) {
    enum class Side { Left, Middle, Right };
    struct Control {
        const char* name;
        Side side;
    };
    const Control controls[] = {
        {"Joystick", Side::Left},      {"ToTown", Side::Right},          {"ToolsAc", Side::Right},
        {"Mallet", Side::Right},       {"Attack2", Side::Right},         {"TrayItself", Side::Middle},
        {"TrayButton2", Side::Middle}, {"DeveloperPanel", Side::Left},   {"Respawn", Side::Middle}};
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
    const float margin = kSafeMargin * growth;
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const Control& c = controls[i];
        float shift = c.side == Side::Left ? margin : (c.side == Side::Right ? growth - margin : growth / 2.0f);
        engine::UiRectArea now = rectOf(c.name);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(now.min[k], before[i].min[k] + (k == 0 ? shift : 0.0f), 1e-3f) << c.name;
            EXPECT_NEAR(now.max[k], before[i].max[k] + (k == 0 ? shift : 0.0f), 1e-3f) << c.name;
        }
    }
}

}  // namespace
}  // namespace ff
