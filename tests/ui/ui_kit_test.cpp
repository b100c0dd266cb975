// The UI kit: each place keeps its control at the corner, edge or middle it
// names, at the reference size and when its parent is wider, narrower or
// shorter; slides move only the offset; the builders make controls that
// scripts find and press by name where their place puts them.
#include <gtest/gtest.h>

#include <vector>

#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace ff {
namespace {

// A rectangle as the screen reads it: from the parent's top-left corner, y downward.
struct Box {
    float left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

class UiKitTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    engine::GameObject& canvas = MakeScreenCanvas(engine.world, "Canvas");

    // A parent panel of `size` at the screen's top-left, holding one control at `place`.
    Box Placed(const UiPlace& place, glm::vec2 size) {
        engine::GameObject& parent =
            MakePanel(engine.world, canvas, "Parent", TopLeft(0, 0, size.x, size.y), glm::vec4(1.0f))
                .gameObject();
        engine::GameObject& control =
            MakePanel(engine.world, parent, "Control", place, glm::vec4(1.0f)).gameObject();
        engine::UiRectArea p = parent.GetComponent<engine::RectTransform>()->CanvasRect();
        engine::UiRectArea r = control.GetComponent<engine::RectTransform>()->CanvasRect();
        engine.world.Destroy(parent);
        return {r.min.x - p.min.x, p.max.y - r.max.y, r.max.x - p.min.x, p.max.y - r.min.y};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
    }
};

// Which way a control moves when its parent grows: with the start (left or
// top), by half the growth, with the end, or its far edge alone (stretched).
enum class Keeps { Start, Middle, End, Span };

float Shift(Keeps keeps, float growth, bool farEdge) {
    switch (keeps) {
        case Keeps::Start:
            return 0.0f;
        case Keeps::Middle:
            return growth * 0.5f;
        case Keeps::End:
            return growth;
        case Keeps::Span:
            return farEdge ? growth : 0.0f;
    }
    return 0.0f;
}

struct PlaceCase {
    const char* name;
    UiPlace place;
    Box atReference;  // in a 1280x720 parent
    Keeps across;
    Keeps down;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class Places : public UiKitTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Places, KeepTheirControlWhereTheyNameInAParentOfAnySize) {
    const PlaceCase& c = GetParam();
    const glm::vec2 reference{1280.0f, 720.0f};
    for (glm::vec2 size : {reference, glm::vec2(1680, 720), glm::vec2(960, 720), glm::vec2(405, 720),
                           glm::vec2(400, 300), glm::vec2(720, 1280)}) {
        glm::vec2 growth = size - reference;
        Box expected{c.atReference.left + Shift(c.across, growth.x, false),
                     c.atReference.top + Shift(c.down, growth.y, false),
                     c.atReference.right + Shift(c.across, growth.x, true),
                     c.atReference.bottom + Shift(c.down, growth.y, true)};
        EXPECT_EQ(Placed(c.place, size), expected) << "in a parent of " << size.x << "x" << size.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, Places,
    ::testing::Values(
        PlaceCase{"TopLeft", TopLeft(24, 20, 300, 44), {24, 20, 324, 64}, Keeps::Start, Keeps::Start},
        PlaceCase{"Top", Top(10, 18, 260, 64), {520, 18, 780, 82}, Keeps::Middle, Keeps::Start},
        PlaceCase{"TopRight", TopRight(40, 202, 120, 56), {1120, 202, 1240, 258}, Keeps::End, Keeps::Start},
        PlaceCase{"Left", Left(30, 20, 100, 50), {30, 355, 130, 405}, Keeps::Start, Keeps::Middle},
        PlaceCase{"Centre", Centre(160, 110, 300, 72), {650, 434, 950, 506}, Keeps::Middle, Keeps::Middle},
        PlaceCase{"Right", Right(30, -20, 100, 50), {1150, 315, 1250, 365}, Keeps::End, Keeps::Middle},
        PlaceCase{"BottomLeft", BottomLeft(50, 50, 240, 240), {50, 430, 290, 670}, Keeps::Start, Keeps::End},
        PlaceCase{"Bottom", Bottom(-100, 80, 240, 80), {420, 560, 660, 640}, Keeps::Middle, Keeps::End},
        PlaceCase{
            "BottomRight", BottomRight(185, 45, 110, 110), {985, 565, 1095, 675}, Keeps::End, Keeps::End},
        PlaceCase{"CentredOnTheLeftEdge",
                  CentredOn({0.0f, 0.5f}, 56, 56),
                  {-28, 332, 28, 388},
                  Keeps::Start,
                  Keeps::Middle},
        PlaceCase{"AboveTheTopEdge", Above(4, 72, 40), {604, -44, 676, -4}, Keeps::Middle, Keeps::Start},
        PlaceCase{"BelowTheBottomEdge", Below(0, 360, 100), {460, 720, 820, 820}, Keeps::Middle, Keeps::End},
        PlaceCase{"Fill", Fill(), {0, 0, 1280, 720}, Keeps::Span, Keeps::Span},
        PlaceCase{"FillWithAnInset", Fill(10), {10, 10, 1270, 710}, Keeps::Span, Keeps::Span}),
    [](const ::testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

TEST_F(UiKitTest, ASlideMovesTheOffsetAloneAndEndsWhereItWasSent) {
    engine::GameObject& tray =
        MakePanel(engine.world, canvas, "Tray", Below(0, 360, 100), glm::vec4(1.0f)).gameObject();
    auto* rect = tray.GetComponent<engine::RectTransform>();
    SlideTo(tray.Handle(), {0.0f, 250.0f}, 0.3f);
    Frames(9);
    float halfway = OffsetOf(tray.Handle()).y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 250.0f);
    Frames(12);
    EXPECT_EQ(OffsetOf(tray.Handle()), glm::vec2(0.0f, 250.0f));
    EXPECT_EQ(rect->CanvasRect().max.y, 250.0f) << "its top edge now 250 above the screen's bottom";
    EXPECT_EQ(rect->sizeDelta, glm::vec2(360.0f, 100.0f));
    SetOffset(tray.Handle(), {-2700.0f, 250.0f});
    EXPECT_EQ(rect->CanvasRect().min.x, 640.0f - 180.0f - 2700.0f);
}

TEST_F(UiKitTest, OffsetsOfAControlThatIsGoneReadZeroAndMoveNothing) {
    engine::GameObject& panel =
        MakePanel(engine.world, canvas, "Panel", Fill(), glm::vec4(1.0f)).gameObject();
    engine::ObjectHandle handle = panel.Handle();
    engine.world.Destroy(panel);
    Frames(1);
    EXPECT_EQ(OffsetOf(handle), glm::vec2(0.0f));
    SetOffset(handle, {5.0f, 5.0f});
    SlideTo(handle, {5.0f, 5.0f}, 0.3f);
    Frames(30);
    EXPECT_EQ(OffsetOf(engine::ObjectHandle{}), glm::vec2(0.0f));
}

TEST_F(UiKitTest, AButtonIsPressedByItsNameAtTheMiddleOfItsPlace) {
    int clicks = 0;
    engine::Button& button =
        MakeButton(engine.world, canvas, "Hoe", "Hoe", TopRight(40, 272, 120, 56), [&clicks] { ++clicks; });
    engine::GameObject* found = engine.world.Find("Hoe");
    ASSERT_EQ(found, &button.gameObject());
    EXPECT_EQ(found->FindChild("Caption")->GetComponent<engine::Text>()->text, "Hoe");
    glm::vec2 centre;
    ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*found, centre));
    EXPECT_EQ(centre, glm::vec2(1180.0f, 300.0f));
    Frames(1);
    engine.input.QueuePointer(true, centre);
    Frames(1);
    engine.input.QueuePointer(false, centre);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, AProgressBarFillsWithItsValueAndTheFingerCannotDragIt) {
    engine::Slider& bar = MakeProgressSlider(engine.world, canvas, "Bar", Bottom(0, 106, 640, 28));
    engine::Image* fill = bar.gameObject().FindChild("Fill")->GetComponent<engine::Image>();
    EXPECT_EQ(fill->fillAmount, 0.0f);
    bar.SetValue(0.25f);
    EXPECT_EQ(fill->fillAmount, 0.25f);
    Frames(1);
    engine.input.QueuePointer(true, {900.0f, 600.0f});  // near the bar's right end
    Frames(1);
    engine.input.QueuePointer(false, {900.0f, 600.0f});
    Frames(1);
    EXPECT_EQ(bar.Value(), 0.25f);
    EXPECT_EQ(fill->cornerRadius, 14.0f) << "rounded ends";
}

// A finger on the track puts the value where it is, and dragging along moves
// it, in whole steps; each change notifies once.
TEST_F(UiKitTest, ASliderFollowsTheFingerAlongItsTrackInWholeSteps) {
    // The track runs from x = 340 to 940 across the bottom of the 1280 x 720 screen.
    engine::Slider& amount = MakeSlider(engine.world, canvas, "Amount", Bottom(0, 100, 600, 32), 1, 50, true);
    std::vector<float> heard;
    amount.onValueChanged = [&heard](float value) { heard.push_back(value); };
    EXPECT_EQ(amount.Value(), 1.0f) << "it starts at its minimum, unannounced";
    Frames(1);
    engine.input.QueuePointer(true, {340.0f + 600.0f * 0.5f, 604.0f});  // half way: 1 + 49 / 2
    Frames(1);
    engine.input.QueuePointer(true, {340.0f + 600.0f * 0.75f, 604.0f});
    Frames(1);
    engine.input.QueuePointer(false, {2000.0f, 604.0f});  // let go beyond the end
    Frames(1);
    EXPECT_EQ(heard, (std::vector<float>{26.0f, 38.0f}));
    EXPECT_TRUE(amount.interactable);
    // A 32-pixel track is too thin for a finger: it grows to 44 about the same middle, with rounded ends.
    const engine::UiRectArea track = amount.GetComponent<engine::RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(track.Size().y, UiStyle::kLeastTouch);
    EXPECT_FLOAT_EQ(track.Center().y, 116.0f);
    EXPECT_EQ(amount.GetComponent<engine::Image>()->cornerRadius, 22.0f) << "rounded ends";
}

// ---- screen shapes ---------------------------------------------------------------------

struct ScreenBack {
    ~ScreenBack() { engine::Screen::SetSize(engine::Screen::kReferenceSize); }
};

// The safe area is the screen less 2% at every edge, whatever its shape, and
// a control pinned to its corner keeps that far in.
TEST_F(UiKitTest, TheSafeAreaKeepsTwoPercentInFromEveryEdgeOfAnyScreen) {
    ScreenBack back;
    engine::GameObject& area = SafeAreaOf(engine.world, canvas);
    EXPECT_EQ(&SafeAreaOf(engine.world, canvas), &area) << "one safe area per canvas";
    engine::GameObject& corner =
        MakePanel(engine.world, area, "Corner", BottomRight(0, 0, 50, 50), glm::vec4(1.0f)).gameObject();
    for (glm::ivec2 pixels : {glm::ivec2(960, 720), glm::ivec2(2400, 1080), glm::ivec2(720, 1280)}) {
        engine::Screen::SetPixelSize(pixels);
        glm::vec2 screen = engine::Screen::Size();
        engine::UiRectArea r = area.GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_NEAR(r.min.x, screen.x * 0.02f, 1e-3f);
        EXPECT_NEAR(r.min.y, screen.y * 0.02f, 1e-3f);
        EXPECT_NEAR(r.max.x, screen.x * 0.98f, 1e-3f);
        EXPECT_NEAR(r.max.y, screen.y * 0.98f, 1e-3f);
        engine::UiRectArea c = corner.GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_NEAR(c.max.x, screen.x * 0.98f, 1e-3f);
        EXPECT_NEAR(c.min.y, screen.y * 0.02f, 1e-3f);
    }
}

// A control with a place for each shape takes the one of the screen's shape
// as soon as the shape changes, and a sliding panel keeps where its slide is.
TEST_F(UiKitTest, AShapedPlaceFollowsTheScreenAsItTurnsAndASlidingPanelKeepsItsOffset) {
    ScreenBack back;
    engine::GameObject& stick = MakePanel(engine.world, canvas, "Stick", {}, glm::vec4(1.0f)).gameObject();
    PlaceByShape(stick, BottomLeft(10, 10, 100, 100), TopRight(10, 10, 60, 60));
    engine::GameObject& tray = MakePanel(engine.world, canvas, "Tray", {}, glm::vec4(1.0f)).gameObject();
    PlaceByShape(tray, Below(0, 360, 100), Below(0, 100, 220), true);
    SetOffset(tray.Handle(), {0.0f, 250.0f});
    auto rect = [](engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->CanvasRect(); };
    Frames(1);
    EXPECT_EQ(rect(stick).min, glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(rect(tray).Size(), glm::vec2(360.0f, 100.0f));
    engine::Screen::SetPixelSize({720, 1280});
    Frames(1);
    EXPECT_EQ(rect(stick).max, glm::vec2(710.0f, 1270.0f)) << "upright: the top right corner";
    EXPECT_EQ(rect(tray).Size(), glm::vec2(100.0f, 220.0f));
    EXPECT_EQ(OffsetOf(tray.Handle()), glm::vec2(0.0f, 250.0f)) << "still open";
    stick.SetActive(false);
    engine::Screen::SetPixelSize({1280, 720});
    Frames(1);
    stick.SetActive(true);
    EXPECT_EQ(rect(stick).min, glm::vec2(10.0f, 10.0f))
        << "a control shown again takes the shape's place at once";
    Frames(1);
    EXPECT_EQ(rect(tray).Size(), glm::vec2(360.0f, 100.0f));
}

// A panel that slides wholly off the screen hides what it holds, and shows it
// again as soon as any of the panel is back in sight.
TEST_F(UiKitTest, APanelOutOfSightHidesWhatItHolds) {
    engine::GameObject& tray =
        MakePanel(engine.world, canvas, "Tray", Below(0, 360, 100), glm::vec4(1.0f)).gameObject();
    engine::GameObject& inside =
        MakePanel(engine.world, tray, "Inside", Fill(10), glm::vec4(1.0f)).gameObject();
    engine::GameObject& tab =
        MakePanel(engine.world, tray, "Tab", Above(4, 72, 40), glm::vec4(1.0f)).gameObject();
    tray.AddComponent<OutOfSightHider>().contents = {inside.Handle()};
    Frames(1);
    EXPECT_FALSE(inside.ActiveSelf()) << "just below the screen's bottom edge";
    EXPECT_TRUE(tab.ActiveSelf());
    SetOffset(tray.Handle(), {0.0f, 1.0f});
    Frames(1);
    EXPECT_TRUE(inside.ActiveSelf()) << "a pixel of it in sight";
    SetOffset(tray.Handle(), {2000.0f, 250.0f});
    Frames(1);
    EXPECT_FALSE(inside.ActiveSelf()) << "off to the right";
}

}  // namespace
}  // namespace ff
