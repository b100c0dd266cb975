// The hand and the text size the player chooses: a left hand mirrors every
// control of a mirrored area left for right (those with a place for each
// screen shape and those added later too), and a right hand puts them back;
// the choices are kept as preferences, a text size not offered is refused, and
// a stored value that is none of them reads as 100%.
#include <gtest/gtest.h>

#include "common/PlayerChoices.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

class HandTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    engine::GameObject& canvas = MakeScreenCanvas(engine.world, "Canvas");
    engine::GameObject& area = [this]() -> engine::GameObject& {
        engine::GameObject& a = MakePanel(engine.world, canvas, "Area", Fill(), glm::vec4(0.0f)).gameObject();
        MirrorWithHand(a);
        return a;
    }();

    void SetUp() override { engine.preferences.OpenInMemory(); }
    void TearDown() override {
        SetLeftHanded(false);
        engine::Screen::SetSize(engine::Screen::kReferenceSize);
    }
    void Frames(int n) { fftest::StepFrames(engine, n); }
    engine::GameObject& Control(const char* name, const UiPlace& place) {
        return MakePanel(engine.world, area, name, place, glm::vec4(1.0f)).gameObject();
    }
    static float Left(engine::GameObject& control) {
        return control.GetComponent<engine::RectTransform>()->CanvasRect().min.x;
    }
    static float Right(engine::GameObject& control) {
        return control.GetComponent<engine::RectTransform>()->CanvasRect().max.x;
    }
};

TEST_F(HandTest, ALeftHandMirrorsEveryControlAndARightHandPutsThemBack) {
    engine::GameObject& stick = Control("Stick", BottomLeft(10, 10, 200, 200));
    engine::GameObject& bar = Control("Bar", Top(-300, 20, 100, 40));  // left of the middle
    engine::GameObject& shaped = Control("Shaped", {});
    PlaceByShape(shaped, TopRight(30, 100, 120, 60), BottomLeft(40, 300, 80, 80));
    Frames(1);
    ASSERT_FLOAT_EQ(Left(stick), 10.0f);
    ASSERT_FLOAT_EQ(Left(bar), 640.0f - 300.0f - 50.0f);
    ASSERT_FLOAT_EQ(Right(shaped), 1280.0f - 30.0f);

    ChooseHand(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Right(stick), 1280.0f - 10.0f) << "the stick in the other corner";
    EXPECT_FLOAT_EQ(Right(bar), 640.0f + 300.0f + 50.0f) << "right of the middle, as far";
    EXPECT_FLOAT_EQ(Left(shaped), 30.0f);
    engine::GameObject& later = Control("Later", TopLeft(5, 5, 50, 50));
    Frames(1);
    EXPECT_FLOAT_EQ(Right(later), 1280.0f - 5.0f) << "a control added afterwards follows the hand";

    // Turned upright, the shaped control takes its other place, mirrored.
    engine::Screen::SetSize({720.0f, 1280.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Right(shaped), 720.0f - 40.0f);

    ChooseHand(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Left(shaped), 40.0f);
    engine::Screen::SetSize(engine::Screen::kReferenceSize);
    Frames(1);
    EXPECT_FLOAT_EQ(Left(stick), 10.0f);
    EXPECT_FLOAT_EQ(Left(bar), 640.0f - 300.0f - 50.0f);
    EXPECT_FLOAT_EQ(Right(shaped), 1280.0f - 30.0f);
    EXPECT_FLOAT_EQ(Left(later), 5.0f);
    EXPECT_EQ(engine.preferences.GetInt(kPrefLeftHanded, -1), 0) << "kept as a preference";
}

TEST_F(HandTest, OnlyTheOfferedTextSizesAreTakenAndAStrayStoredOneReadsAsTheLayoutsOwn) {
    struct Stored {
        int value;
        int reads;
    };
    for (Stored s : {Stored{100, 100}, Stored{125, 125}, Stored{150, 150}, Stored{130, 100}, Stored{-5, 100},
                     Stored{1000, 100}}) {
        engine.preferences.SetInt(kPrefTextSize, s.value);
        ApplyPlayerChoices();
        EXPECT_EQ(TextSize(), s.reads) << s.value;
        EXPECT_FLOAT_EQ(engine::Text::SizeShare(), static_cast<float>(s.reads) / 100.0f) << s.value;
    }
    EXPECT_TRUE(ChooseTextSize(125));
    EXPECT_FALSE(ChooseTextSize(175)) << "not offered";
    EXPECT_EQ(engine.preferences.GetInt(kPrefTextSize), 125);
    EXPECT_FLOAT_EQ(engine::Text::SizeShare(), 1.25f);

    engine.preferences.SetInt(kPrefLeftHanded, 1);
    ApplyPlayerChoices();
    EXPECT_TRUE(LeftHanded());
    engine.preferences.SetInt(kPrefLeftHanded, 7);
    ApplyPlayerChoices();
    EXPECT_FALSE(LeftHanded()) << "only 1 is a left hand";
}

}  // namespace
}  // namespace ff
