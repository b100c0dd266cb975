// The retained UI: layout, hit testing, buttons, sliders and the joystick.
#include "EngineTestKit.h"
#include "engine/ui/UiControls.h"

using namespace engine;

namespace {

class UiTest : public testkit::EngineTest {
   protected:
    GameObject& canvas = MakeCanvas();

    GameObject& MakeCanvas() {
        GameObject& c = engine.world.CreateObject("Canvas");
        c.AddComponent<Canvas>();
        c.AddComponent<RectTransform>().Fill();
        return c;
    }
    // A control at a screen-pixel rectangle (top-left origin) of the reference screen.
    GameObject& Control(const char* name, glm::vec2 topLeft, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.world.CreateObject(name, &(parent ? *parent : canvas).transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};  // from the top-left corner
        rt.pivot = {0.0f, 1.0f};
        rt.anchoredPosition = {topLeft.x, -topLeft.y};
        rt.sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }
    void Tap(glm::vec2 at) {
        engine.input.QueuePointer(true, at);
        Frames(1);
        engine.input.QueuePointer(false, at);
        Frames(1);
    }
};

TEST_F(UiTest, AnchorsPivotAndScalePlaceARectangle) {
    GameObject& panel = engine.world.CreateObject("panel", &canvas.transform());
    auto& rt = panel.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {1.0f, 0.0f};  // bottom right
    rt.pivot = {1.0f, 0.0f};
    rt.anchoredPosition = {-10.0f, 20.0f};
    rt.sizeDelta = {200.0f, 100.0f};
    UiRectArea r = rt.CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(1070.0f, 20.0f));
    EXPECT_EQ(r.max, glm::vec2(1270.0f, 120.0f));
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // shrinks toward its pivot
    r = rt.CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(1170.0f, 20.0f));
    EXPECT_EQ(r.max, glm::vec2(1270.0f, 70.0f));
}

TEST_F(UiTest, ATapOnAButtonClicksItAndTheTopmostControlWins) {
    GameObject& below = Control("below", {100, 100}, {200, 100});
    GameObject& above = Control("above", {150, 120}, {50, 50});
    int belowClicks = 0, aboveClicks = 0;
    below.AddComponent<Button>().onClick = [&] { ++belowClicks; };
    above.AddComponent<Button>().onClick = [&] { ++aboveClicks; };
    Frames(1);
    Tap({160, 130});
    Tap({110, 110});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(UiTest, ADisabledButtonOrAnOffGroupTakesThePointerButDoesNotClick) {
    GameObject& b = Control("b", {0, 0}, {100, 100});
    int clicks = 0;
    Button& button = b.AddComponent<Button>();
    button.onClick = [&] { ++clicks; };
    Frames(1);
    button.interactable = false;
    Tap({50, 50});
    button.interactable = true;
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    engine.input.QueuePointer(true, {50, 50});
    Frames(1);
    EXPECT_TRUE(engine.events.IsPointerOverControl());
}

TEST_F(UiTest, TheWorldIsTouchedOnlyWhereNoControlIs) {
    Control("hud", {0, 0}, {100, 100});
    Frames(1);
    engine.input.QueuePointer(true, {500, 500});
    Frames(1);
    EXPECT_FALSE(engine.events.IsPointerOverControl());
    engine.input.QueuePointer(false, {500, 500});
    engine.input.QueuePointer(true, {50, 50});
    Frames(1);
    EXPECT_TRUE(engine.events.IsPointerOverControl());
}

TEST_F(UiTest, SlidersClampRoundAndNotifyOnlyWhenAsked) {
    GameObject& s = Control("Volume", {0, 0}, {100, 20});
    Slider& slider = s.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged = [&](float v) { heard.push_back(v); };
    slider.SetValue(3.6f);
    slider.SetValue(42.0f);
    slider.SetValueWithoutNotify(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 10.0f}));
    EXPECT_EQ(slider.Value(), 1.0f);
    Frames(1);
    Tap({75, 10});  // three quarters along the track
    EXPECT_EQ(slider.Value(), 8.0f);
}

TEST_F(UiTest, TheJoystickFollowsADragAndOtherwiseTheVirtualStick) {
    GameObject& j = Control("Joystick", {100, 500}, {200, 200});
    Joystick& stick = j.AddComponent<Joystick>();
    Frames(1);
    engine.input.SetVirtualStick({0.5f, -0.25f});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.Vertical(), -0.25f);
    engine.input.QueuePointer(true, {200, 600});  // the centre
    Frames(1);
    engine.input.QueuePointerMove({400, 600});  // far right, beyond the rim
    engine.input.QueuePointer(true, {400, 600});
    Frames(1);
    EXPECT_TRUE(stick.Dragging());
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);
    engine.input.QueuePointer(false, {400, 600});
    Frames(1);
    EXPECT_FALSE(stick.Dragging());
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
}

TEST_F(UiTest, ControlsOnAWorldCanvasAreHitThroughTheCamera) {
    GameObject& cam = engine.world.CreateObject("cam");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject& panel = engine.world.CreateObject("panel");
    panel.transform().SetPosition({0, 0, 10});
    panel.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    panel.AddComponent<Canvas>().mode = CanvasMode::WorldSpace;
    panel.AddComponent<RectTransform>().sizeDelta = {200, 100};
    GameObject& button = engine.world.CreateObject("Store", &panel.transform());
    button.AddComponent<RectTransform>().sizeDelta = {200, 100};
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().onClick = [&] { ++clicks; };
    Frames(1);
    glm::vec2 centre;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(button, centre));
    EXPECT_NEAR(centre.x, 640.0f, 0.5f);
    EXPECT_NEAR(centre.y, 360.0f, 0.5f);
    Tap(centre);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
