// The retained UI: layout, hit testing, buttons, sliders, the joystick and
// typing into text fields.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "EngineTestKit.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiControls.h"

using namespace engine;

namespace {

// Gives each test a full-screen canvas on the reference screen of 1280 by 720, plus helpers to
// place controls and tap them.
class UiTest : public testkit::EngineTest {
   protected:
    // Initialized after the base class, so the engine exists by then. Fixtures derived from this
    // one can build controls on the canvas in their own member initializers.
    GameObject& canvas = MakeCanvas();

    GameObject& MakeCanvas() {
        GameObject& c = engine.world.CreateObject("Canvas");
        c.AddComponent<Canvas>();
        c.AddComponent<RectTransform>().Fill();
        return c;
    }
    // A control at a screen-pixel rectangle (top-left origin) of the reference screen.
    GameObject& Control(const char* name, glm::vec2 topLeft, glm::vec2 size, GameObject* parent = nullptr) {
        // Without a parent the control goes on the canvas. With one, topLeft is measured from the
        // parent's top-left corner instead of the screen's.
        GameObject& o = engine.world.CreateObject(name, &(parent ? *parent : canvas).transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};  // from the top-left corner
        rt.pivot = {0.0f, 1.0f};
        // Canvas y grows upward while topLeft counts downward, hence the minus. A control at {100,
        // 500} has its top edge at canvas y 720 - 500 = 220.
        rt.anchoredPosition = {topLeft.x, -topLeft.y};
        rt.sizeDelta = size;
        // The image is what makes the rectangle catch the pointer, even with no button or other
        // control on it.
        o.AddComponent<Image>();
        return o;
    }
    // Press and release go into separate frames, so the event system sees the pointer down before
    // it comes up.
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
    // The anchor is the corner (1280, 0), and the offset puts the pivot at (1270, 20). The 200 by
    // 100 panel extends left and up from there, so it spans x 1070 to 1270 and y 20 to 120.
    UiRectArea r = rt.CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(1070.0f, 20.0f));
    EXPECT_EQ(r.max, glm::vec2(1270.0f, 120.0f));
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // shrinks toward its pivot
    // Half scale leaves the pivot at (1270, 20) and makes the panel 100 by 50, so only the left
    // and top edges move.
    r = rt.CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(1170.0f, 20.0f));
    EXPECT_EQ(r.max, glm::vec2(1270.0f, 70.0f));
}

TEST_F(UiTest, AWiderWindowWidensScreenCanvasesAndTheCameraViewAlike) {
    // The screen size is static and outlives the test. Restoring it in a destructor puts it back
    // however the test ends, so later tests keep their coordinates.
    struct RestoreScreen {
        ~RestoreScreen() { Screen::SetSize(Screen::kReferenceSize); }
    } restore;
    Screen::SetSize({1600.0f, 720.0f});
    GameObject& panel = engine.world.CreateObject("panel", &canvas.transform());
    auto& rt = panel.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {1.0f, 0.0f};  // bottom right
    rt.sizeDelta = {200.0f, 100.0f};
    EXPECT_EQ(rt.CanvasRect().max, glm::vec2(1600.0f, 100.0f)) << "the right edge moved out with the window";
    GameObject& cam = engine.world.CreateObject("cam");
    Camera& camera = cam.AddComponent<Camera>();
    // A point straight ahead must land in the middle of the widened window, at 1600 / 2 and 720 /
    // 2.
    glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 800.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
    // The camera stands at the origin, so a ray direction times 10 is already a world point on
    // that ray.
    glm::vec3 edge = camera.WorldToScreenPoint(camera.ScreenPointToRay({1600.0f, 360.0f}).direction * 10.0f);
    EXPECT_NEAR(edge.x, 1600.0f, 0.05f) << "a ray through the right edge comes back to the right edge";
}

// The small button lies wholly inside the large one and was created later, so it is on top. The
// tap at (160, 130) is within both, the one at (110, 110) only within the large one.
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
    // Enabled again so that the second tap can be refused only by the group on the canvas above
    // it.
    button.interactable = true;
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    // Held down without a release, so the pointer state can be read while the press is on the
    // refused button.
    engine.input.QueuePointer(true, {50, 50});
    Frames(1);
    EXPECT_TRUE(engine.events.IsPointerOverControl());
}

TEST_F(UiTest, ACoverOverAButtonEvenItsOwnChildKeepsTheTapAndItsCaptionDoesNot) {
    GameObject& b = Control("Skill", {100, 100}, {200, 100});
    int clicks = 0;
    b.AddComponent<Button>().onClick = [&] { ++clicks; };
    GameObject& caption = engine.world.CreateObject("Caption", &b.transform());
    caption.AddComponent<RectTransform>().Fill();
    // The caption has text but no image, and that lets taps through to the button behind it.
    caption.AddComponent<Text>().text = "Dash";
    // The lock has an image but no button. It takes the tap without passing it up to its parent.
    GameObject& lock = Control("Lock", {0, 0}, {200, 100}, &b);  // laid over the whole button
    Frames(1);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0) << "a control shown as locked refuses the tap";
    lock.SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "through its caption once the lock is gone";
}

// A press on the world and one on a control, each moved in steps of `step`
// pixels: whether it reads as a world drag after each step; once up, it is none.
struct DragCase {
    const char* name;
    glm::vec2 pressedAt;
    float step;
    // One entry per step, so the length also sets how many steps the test makes.
    std::vector<bool> draggingAfterEachStep;
    // GoogleTest calls this to print a case, so a failure shows its name instead of raw bytes.
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the UI fixture with the parameter interface, so a case runs with a fresh canvas and
// engine.
class WorldDragTest : public UiTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(WorldDragTest, APressOnTheWorldIsATapUntilItMovesFurtherThanTheSlopThenADragUntilItComesUp) {
    const DragCase& c = GetParam();
    // Covers x 0 to 200 and y 500 to 700. Whether pressedAt lies inside this area decides who owns
    // the press.
    Control("Joystick", {0, 500}, {200, 200});
    Frames(1);
    glm::vec2 at = c.pressedAt;
    engine.input.QueuePointer(true, at);
    Frames(1);
    // Checked before any movement, so a press that counts as a drag at once would fail here.
    EXPECT_FALSE(engine.events.IsDraggingWorld()) << "a press is a tap at first";
    for (std::size_t i = 0; i < c.draggingAfterEachStep.size(); ++i) {
        at.x += c.step;  // out over the world, or over another control
        engine.input.QueuePointerMove(at);
        Frames(1);
        EXPECT_EQ(engine.events.IsDraggingWorld(), c.draggingAfterEachStep[i]) << "step " << i;
    }
    engine.input.QueuePointer(false, at);
    Frames(1);
    EXPECT_FALSE(engine.events.IsDraggingWorld());
    // Pressing at the first spot again shows that neither the drag state nor the old distance
    // carries over.
    engine.input.QueuePointer(true, c.pressedAt);
    Frames(1);
    EXPECT_FALSE(engine.events.IsDraggingWorld()) << "the next press starts as a tap again";
}

// One step stays within the slop and two exceed it by a pixel, so the drag must begin at exactly
// the second step.
const float kHalfSlop = EventSystem::kDragSlop / 2 + 0.5f;

// The wobble adds up to 4 x 3 = 12 pixels, which stays within the slop. Steps of -40 pass it at
// once and take x from 240 to 200, 160 and 120, over the joystick. The press that starts on the
// joystick goes from x 100 to 160, 220, 280 and 340, so it leaves the control yet must not become
// a world drag.
INSTANTIATE_TEST_SUITE_P(
    Presses, WorldDragTest,
    ::testing::Values(DragCase{"OnTheWorldAWobbleStaysATap", {500, 300}, 3.0f, {false, false, false, false}},
                      DragCase{"OnTheWorldPastTheSlopIsADrag", {500, 300}, kHalfSlop, {false, true, true}},
                      // From the world over the joystick: still the world's drag.
                      DragCase{"OnTheWorldOverAControlStaysADrag", {240, 600}, -40.0f, {true, true, true}},
                      // From the joystick out over the world: the joystick's.
                      DragCase{"OnAControlNeverIsOne", {100, 600}, 60.0f, {false, false, false, false}}),
    [](const ::testing::TestParamInfo<DragCase>& p) { return std::string(p.param.name); });

TEST_F(UiTest, TheWorldIsTouchedOnlyWhereNoControlIs) {
    Control("hud", {0, 0}, {100, 100});
    Frames(1);
    engine.input.QueuePointer(true, {500, 500});
    Frames(1);
    EXPECT_FALSE(engine.events.IsPointerOverControl());
    engine.input.QueuePointer(false, {500, 500});
    // The release and the new press share one frame, so the answer must come from the newest press
    // and not from the earlier one on the world.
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
    // 3.6 rounds to 4 and 42 is cut to the maximum of 10, and the listener hears the corrected
    // values. The silent set to 1 changes the value without adding an entry.
    slider.SetValue(3.6f);
    slider.SetValue(42.0f);
    slider.SetValueWithoutNotify(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 10.0f}));
    EXPECT_EQ(slider.Value(), 1.0f);
    Frames(1);
    Tap({75, 10});  // three quarters along the track
    // 75 of 100 pixels along a range of 0 to 10 is 7.5, which rounds to 8.
    EXPECT_EQ(slider.Value(), 8.0f);
}

TEST_F(UiTest, TheJoystickFollowsADragAndOtherwiseTheVirtualStick) {
    GameObject& j = Control("Joystick", {100, 500}, {200, 200});
    Joystick& stick = j.AddComponent<Joystick>();
    Frames(1);
    // With no finger down, the joystick reports this stick unchanged.
    engine.input.SetVirtualStick({0.5f, -0.25f});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.Vertical(), -0.25f);
    engine.input.QueuePointer(true, {200, 600});  // the centre
    Frames(1);
    // The rim is 100 pixels from the centre at (200, 600). This point is 200 pixels away, so the
    // reading must stop at 1 instead of reaching 2.
    engine.input.QueuePointerMove({400, 600});  // far right, beyond the rim
    engine.input.QueuePointer(true, {400, 600});
    Frames(1);
    EXPECT_TRUE(stick.Dragging());
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);
    engine.input.QueuePointer(false, {400, 600});
    Frames(1);
    EXPECT_FALSE(stick.Dragging());
    // The virtual stick was left set throughout, so it shows again as soon as the finger lifts.
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
}

TEST_F(UiTest, WithoutAFingerOrAControllerTheJoystickFollowsTheMovementKeys) {
    struct Case {
        // The second slot is null when a case uses a single key.
        const char* keys[2];
        glm::vec2 axes;
    };
    GameObject& j = Control("Joystick", {100, 500}, {200, 200});
    Joystick& stick = j.AddComponent<Joystick>();
    Frames(1);
    // Two keys together give a direction of length 1, so each axis is about 0.707. Without that,
    // moving diagonally would be about 1.41 times as fast.
    const float d = std::sqrt(0.5f);
    for (Case c : {Case{{"w", nullptr}, {0.0f, 1.0f}}, Case{{"left", nullptr}, {-1.0f, 0.0f}},
                   Case{{"d", "s"}, {d, -d}}}) {
        for (const char* key : c.keys)
            if (key) engine.input.QueueKey(key, true);
        Frames(1);
        EXPECT_NEAR(stick.Horizontal(), c.axes.x, 1e-5f) << c.keys[0];
        EXPECT_NEAR(stick.Vertical(), c.axes.y, 1e-5f) << c.keys[0];
        // The keys are still held here, so this shows which source wins when both are in use.
        engine.input.SetVirtualStick({0.25f, 0.0f});
        EXPECT_FLOAT_EQ(stick.Horizontal(), 0.25f) << "a controller's stick comes first";
        // Must go back to zero, or the next case would read this stick instead of its keys.
        engine.input.SetVirtualStick({0.0f, 0.0f});
        for (const char* key : c.keys)
            if (key) engine.input.QueueKey(key, false);
        Frames(1);
        EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    }
}

TEST_F(UiTest, ControlsOnAWorldCanvasAreHitThroughTheCamera) {
    GameObject& cam = engine.world.CreateObject("cam");
    // The tag lets the engine find this camera as the main one, through which the world canvas is
    // seen and hit.
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject& panel = engine.world.CreateObject("panel");
    panel.transform().SetPosition({0, 0, 10});
    // One canvas unit becomes 0.01 world units, so the 200 by 100 panel measures 2 by 1 at a
    // distance of 10.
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
    // The panel is straight ahead of the camera, so its centre falls on the middle of the 1280 by
    // 720 screen.
    EXPECT_NEAR(centre.x, 640.0f, 0.5f);
    EXPECT_NEAR(centre.y, 360.0f, 0.5f);
    Tap(centre);
    // Far from the panel, so the count must stay at one.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

// A panel over something at the screen's edge slides back in, drawn and hit
// where it is seen; a marker (the default) stays over its holder.
TEST_F(UiTest, AWorldPanelKeptOnScreenSlidesInsideTheEdge) {
    GameObject& cam = engine.world.CreateObject("cam");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    // Runs the same scene as a plain marker and as a kept panel, so the setting alone explains the
    // difference.
    for (bool kept : {false, true}) {
        GameObject& panel = engine.world.CreateObject("panel");
        panel.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        auto& canvasOfPanel = panel.AddComponent<Canvas>();
        canvasOfPanel.mode = CanvasMode::WorldSpace;
        canvasOfPanel.keepOnScreen = kept;
        panel.AddComponent<RectTransform>().sizeDelta = {300, 200};
        GameObject& button = engine.world.CreateObject("Open", &panel.transform());
        button.AddComponent<RectTransform>().sizeDelta = {300, 200};
        button.AddComponent<Image>();
        int clicks = 0;
        button.AddComponent<Button>().onClick = [&] { ++clicks; };
        // Move the holder sideways until its middle projects onto the screen's right edge.
        glm::vec2 centre;
        // Small steps search for the edge, so the test need not know the camera's field of view.
        // Checking both edges ends the search whichever way x moves on screen.
        for (float x = 0.0f; x < 40.0f; x += 0.05f) {
            panel.transform().SetPosition({x, 0, 10});
            Frames(1);
            // Projects the holder's own position, because a kept panel may be drawn elsewhere by
            // now.
            glm::vec3 holder = Camera::Main()->WorldToScreenPoint(panel.transform().Position());
            if (holder.x >= Screen::Size().x - 1.0f || holder.x <= 1.0f) break;
        }
        ASSERT_TRUE(EventSystem::ScreenCenterOf(button, centre));
        glm::vec2 corner;
        float scale = 0.0f;
        bool inside = true;
        // Opposite corners of the 300 by 200 panel, measured from its centre. Both must be at
        // least 7.9 pixels inside the left and right edges. A marker centred on the edge has its
        // right half outside and fails this.
        for (glm::vec2 p : {glm::vec2(-150, -100), glm::vec2(150, 100)}) {
            ASSERT_TRUE(CanvasToScreen(canvasOfPanel, p, corner, scale));
            inside = inside && corner.x >= 7.9f && corner.x <= Screen::Size().x - 7.9f;
        }
        EXPECT_EQ(inside, kept) << (kept ? "kept on screen" : "a marker");
        // The centre comes from the event system's own placement, so for a kept panel the tap goes
        // to the shifted spot.
        Tap(centre);
        EXPECT_EQ(clicks, 1) << "hit where it is drawn";
        // Removed before the next pass, which puts another panel in the same place. The frame
        // after it lets the removal take effect.
        engine.world.Destroy(panel);
        Frames(1);
    }
}

}  // namespace

// ---- text input ---------------------------------------------------------------

namespace {

// Text is UTF-8, so one code point can take one to four bytes while the limit counts it once.
struct TypingCase {
    const char* name;
    const char* start;
    std::size_t limit;  // code points
    const char* typed;
    const char* expected;
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class InputFieldTypingTest : public UiTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTypingTest, TypingAppendsWholeCodePointsUpToTheLimitAndNotifiesOnChange) {
    const TypingCase& c = GetParam();
    InputField& field = Control("field", {0, 0}, {200, 50}).AddComponent<InputField>();
    field.text = c.start;
    field.characterLimit = c.limit;
    std::vector<std::string> heard;
    field.onValueChanged = [&](const std::string& t) { heard.push_back(t); };
    // Called directly on a field that is not being edited, so nothing is selected and the text is
    // added at the end.
    field.Type(c.typed);
    EXPECT_EQ(field.text, c.expected);
    std::vector<std::string> expectedHeard;
    // One call to Type gives at most one notification, however many characters it adds, and none
    // if the text stays the same.
    if (field.text != c.start) expectedHeard.push_back(c.expected);
    EXPECT_EQ(heard, expectedHeard);
}

// With "ab" and a limit of 3, the two-byte letter takes the last place and "d" is dropped. The
// byte ff cannot occur in UTF-8 and 80 cannot start a character, so both are skipped. The bytes e2
// 82 begin a three-byte character that never finishes, so only "x" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldTypingTest,
    ::testing::Values(TypingCase{"Digits", "", 64, "7.5", "7.5"},
                      TypingCase{"TwoByteLettersCountOnce", "ab", 3, "çd", "abç"},
                      TypingCase{"FourByteEmojiFitsWhole", "", 2, "ş😀x", "ş😀"},
                      TypingCase{"AtTheLimitNothingIsAdded", "abc", 3, "d", "abc"},
                      TypingCase{"ControlAndMalformedBytesAreSkipped", "a", 64, "b\n\tc\xff\x80", "abc"},
                      TypingCase{"ACutOffSequenceIsSkipped", "", 8, "x\xe2\x82", "x"}),
    [](const ::testing::TestParamInfo<TypingCase>& p) { return std::string(p.param.name); });

TEST_F(UiTest, BackspaceRemovesOneWholeCodePointAndAFreshEditStartsWithTheTextSelected) {
    InputField& field = Control("field", {0, 0}, {200, 50}).AddComponent<InputField>();
    field.text = "aç😀";
    int changes = 0;
    field.onValueChanged = [&](const std::string&) { ++changes; };
    // The emoji takes four bytes, and all of them must go at once or the text would end in a
    // broken character.
    field.Backspace();
    EXPECT_EQ(field.text, "aç");
    field.BeginEdit();
    EXPECT_TRUE(field.WholeTextSelected());
    field.Backspace();  // the selected text goes at once
    EXPECT_EQ(field.text, "");
    field.Backspace();
    // The first two calls changed the text and counted one each. The third found it empty and
    // stayed silent.
    EXPECT_EQ(changes, 2) << "backspace on an empty field changes nothing";
}

// Drives a field through queued input and the event system, recording each change and each ended
// edit. The field covers x 100 to 300 and y 100 to 150, so a tap at (150, 120) hits it.
class TextInputTest : public UiTest {
   protected:
    // Declared before the field, because members are initialized in this order and the field is
    // added to this object.
    GameObject& box = Control("field", {100, 100}, {200, 50});
    InputField& field = box.AddComponent<InputField>();
    std::vector<std::string> changed, ended;

    void SetUp() override {
        // Assigned directly before the listeners are attached, so both records start empty.
        field.text = "2.5";
        field.onValueChanged = [this](const std::string& t) { changed.push_back(t); };
        field.onEndEdit = [this](const std::string& t) { ended.push_back(t); };
        Frames(1);
    }
    void Type(const char* text) {
        engine.input.QueueText(text);
        Frames(1);
    }
    // Down and up fall in separate frames, so one call is one full key press and no key stays
    // held.
    void PressKey(const char* key) {
        engine.input.QueueKey(key, true);
        Frames(1);
        engine.input.QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(TextInputTest, ATappedFieldTakesTheTypedTextTheFirstKeyReplacingWhatItShowed) {
    Tap({150, 120});
    EXPECT_EQ(engine.events.EditingField(), &field);
    EXPECT_TRUE(engine.input.TextEditing());
    // The tap selected the whole "2.5", so this text replaces it. The selection is then gone and
    // the next text is added behind.
    Type("7");
    Type(".5");
    PressKey("backspace");
    EXPECT_EQ(field.text, "7.");
    EXPECT_EQ(changed, (std::vector<std::string>{"7", "7.5", "7."}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(TextInputTest, AHeldBackspaceKeepsDeletingAsTheKeyboardRepeatsIt) {
    Tap({150, 120});
    Type("12345");
    // The press itself deletes one character, leaving "1234". Each of the two repeats below
    // deletes one more, which leaves "12".
    engine.input.QueueKey("backspace", true);
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        Frames(1);  // held without a repeat: nothing more goes
        engine.input.QueueKeyRepeat("backspace");
        Frames(1);
    }
    EXPECT_EQ(field.text, "12");
    engine.input.QueueKey("backspace", false);
    Frames(1);
    engine.input.QueueKeyRepeat("backspace");  // a late repeat after the release does nothing
    Frames(1);
    EXPECT_EQ(field.text, "12");
}

TEST_F(TextInputTest, ReturnOrKeypadEnterEndsTheEditAndClearsTheSelection) {
    for (const char* key : {"return", "keypad enter"}) {
        // Empties the record so that the second key is judged only by its own edit.
        ended.clear();
        Tap({150, 120});
        // On the second pass the field already holds "9". The tap selects it, so typing replaces
        // it and the result is "9" again, not "99".
        Type("9");
        PressKey(key);
        EXPECT_EQ(ended, (std::vector<std::string>{"9"})) << key;
        EXPECT_FALSE(engine.events.HasSelection()) << key;
        EXPECT_EQ(engine.events.EditingField(), nullptr) << key;
        EXPECT_FALSE(engine.input.TextEditing()) << key;
        Type("1");
        EXPECT_EQ(field.text, "9") << key << ": typing after the edit goes nowhere";
    }
}

TEST_F(TextInputTest, TappingElsewhereOrHidingTheFieldEndsTheEdit) {
    Tap({150, 120});
    // No control lies here, so the tap clears the selection and the edit ends once.
    Tap({900, 500});  // the world
    EXPECT_EQ(ended.size(), 1u);
    Tap({150, 120});
    box.SetActive(false);
    Frames(1);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(engine.input.TextEditing());
    // Showing the field again must not resume the edit, so the text typed next is ignored.
    box.SetActive(true);
    Type("5");
    EXPECT_EQ(field.text, "2.5");
}

TEST_F(TextInputTest, TypedTextGoesNowhereWithoutAnEditableSelectedField) {
    // Nothing has been tapped yet, so there is no field to receive this. The second attempt fails
    // for another reason: the tapped field is not interactable.
    Type("abc");
    field.interactable = false;
    Tap({150, 120});
    Type("abc");
    EXPECT_EQ(field.text, "2.5");
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(engine.input.TextEditing());
}

TEST_F(TextInputTest, TypingKeysAndArrowsReadAsReleasedWhileAFieldIsEdited) {
    Tap({150, 120});
    // All four keys go down and none is released here, so they are physically held for the rest of
    // the test.
    for (const char* key : {"w", "right", "space", "f2"}) engine.input.QueueKey(key, true);
    Frames(1);
    const Input& input = engine.input;
    EXPECT_FALSE(input.GetKey("w"));
    EXPECT_FALSE(input.GetKeyDown("space"));
    // The w key and the right arrow are both held, yet the axes must read zero, since they are
    // built from keys that are hidden during an edit.
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.GetKeyDown("f2")) << "keys that do not type still read";
    // Ends the edit without any new press of w or right. Both must read as held afterwards, so
    // their state has to be tracked during the edit and only hidden from readers.
    PressKey("return");
    EXPECT_TRUE(input.GetKey("w")) << "the held keys read again once the edit ends";
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

}  // namespace
