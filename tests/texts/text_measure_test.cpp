// The text measure lays out text as the painter does: the master a size is
// drawn from, one line while it fits and more when it does not (never wider
// than the box, a word too long for it broken), the widest word, and a label's
// box and size on the screen of the moment, in its pixels, and the size a
// label is drawn at when the player's text is larger.
#include <gtest/gtest.h>

#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/TextMeasure.h"

namespace engine {
namespace {

class TextMeasureTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(measure.Load("", error)) << error;
    }
    void TearDown() override { Screen::SetSize(Screen::kReferenceSize); }
    static TextMeasure measure;
};

TextMeasure TextMeasureTest::measure;

TEST(UiFontMasters, ASizeIsDrawnFromTheMasterItComesNearestFromBelow) {
    struct Case {
        float pixels;
        int master;
    };
    for (Case c : {Case{12, 0}, Case{24, 0}, Case{26, 0}, Case{27, 1}, Case{48, 1}, Case{52, 1}, Case{53, 2},
                   Case{200, 2}})
        EXPECT_EQ(UiFontFor(c.pixels), c.master) << c.pixels;
}

TEST(UiFontMasters, ANameThatIsNoFontIsRefused) {
    TextMeasure none;
    std::string error;
    EXPECT_FALSE(none.Load("/no/such/font.ttf", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(none.HasGlyph(U'a')) << "nothing is drawn without a font";
}

TEST_F(TextMeasureTest, ATextThatFitsIsOneLineAndOneThatDoesNotWrapsAtItsWords) {
    const glm::vec2 line = measure.Wrapped("Save and quit", 24.0f, 1000.0f);
    EXPECT_FLOAT_EQ(line.y, 24.0f);
    EXPECT_GT(line.x, 100.0f);
    const glm::vec2 two = measure.Wrapped("Save and quit", 24.0f, line.x * 0.7f);
    EXPECT_FLOAT_EQ(two.y, 48.0f);
    EXPECT_LE(two.x, line.x * 0.7f);
    const float widest = measure.WidestWord("Save and quit", 24.0f);
    const glm::vec2 three = measure.Wrapped("Save and quit", 24.0f, widest + 1.0f);
    EXPECT_FLOAT_EQ(three.y, 72.0f) << "a word on each line";
    EXPECT_FLOAT_EQ(three.x, widest);
    EXPECT_FLOAT_EQ(measure.Wrapped("a\nb", 24.0f, 1000.0f).y, 48.0f) << "a line break is a line";
}

TEST_F(TextMeasureTest, AWordWiderThanTheBoxIsBrokenAndShowsInTheWidestWord) {
    const float word = measure.Wrapped("Kanselahin", 26.0f, 1000.0f).x;
    EXPECT_FLOAT_EQ(measure.WidestWord("Kanselahin", 26.0f), word);
    EXPECT_FLOAT_EQ(measure.WidestWord("Mga Kanselahin ng", 26.0f), word);
    const glm::vec2 broken = measure.Wrapped("Kanselahin", 26.0f, word - 4.0f);
    EXPECT_GT(broken.y, 26.0f) << "the painter breaks it in the middle";
    EXPECT_LT(measure.Wrapped("Kanselahin", 26.0f, word).x, word)
        << "a word just as wide as its box is broken too: a word must be narrower than its box";
    EXPECT_FLOAT_EQ(measure.WidestWord("", 26.0f), 0.0f);
}

TEST_F(TextMeasureTest, TurkishAndFilipinoLettersTakeTheirOwnWidth) {
    // A letter with no glyph would be drawn as the stand-in box, as wide for every missing letter.
    EXPECT_NE(measure.Wrapped("ş", 48.0f, 1000.0f).x, measure.Wrapped("\u4E2D", 48.0f, 1000.0f).x);
    EXPECT_GT(measure.Wrapped("Şş", 48.0f, 1000.0f).x, measure.Wrapped("ş", 48.0f, 1000.0f).x);
    EXPECT_NEAR(measure.Wrapped("Sat", 96.0f, 1000.0f).x, 4.0f * measure.Wrapped("Sat", 24.0f, 1000.0f).x,
                4.0f)
        << "a size draws in proportion";
}

TEST_F(TextMeasureTest, ALabelIsLaidOutInTheScreensOwnPixels) {
    for (glm::ivec2 pixels : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(720, 1280)}) {
        Engine engine;
        Screen::SetPixelSize(pixels);
        GameObject& canvas = ff::MakeScreenCanvas(engine.world, "Canvas");
        Text& label =
            ff::MakeLabel(engine.world, canvas, "Label", "Save and quit", ff::Centre(0, 0, 100, 40), 24.0f);
        TextMeasure::Laid laid;
        ASSERT_TRUE(measure.Lay(label, laid));
        const float scale = static_cast<float>(std::min(pixels.x, pixels.y)) / 720.0f;
        EXPECT_NEAR(laid.box.x, 100.0f * scale, 0.01f) << pixels.x;
        EXPECT_NEAR(laid.box.y, 40.0f * scale, 0.01f);
        EXPECT_NEAR(laid.pixels, 24.0f * scale, 0.01f);
        EXPECT_EQ(laid.wrapped, measure.Wrapped("Save and quit", laid.pixels, laid.box.x));
        EXPECT_GT(laid.wrapped.y, laid.box.y) << "three words in two lines or more run out of a 40 px box";
        EXPECT_FLOAT_EQ(laid.widestWord, measure.WidestWord("Save and quit", laid.pixels));
    }
}

// The player's larger text: a label takes the full size where its box holds
// it, the largest size that fits where the box is tighter, and its own size
// where even that does not fit (the layout's fault, which the fit test finds).
TEST_F(TextMeasureTest, ALargerTextSizeGrowsALabelAsFarAsItsBoxHoldsIt) {
    struct Case {
        const char* name;
        const char* text;
        glm::vec2 box;
        float drawnAtLeast, drawnAtMost;  // shares of the label's own 24 px
    };
    // A label that grows keeps 15% of its own size clear of either side of its box.
    const float kMargins = 2.0f * 0.15f * 24.0f;
    const Case cases[] = {
        {"room to spare", "Sell", {200, 60}, 1.5f, 1.5f},
        {"as tall as one line at 30 px", "Sell", {200, 30}, 1.2f, 1.28f},
        {"a word as wide as the box at 30 px",
         "Kanselahin",
         {measure.WidestWord("Kanselahin", 30.0f) + 1.0f + kMargins, 200},
         1.2f,
         1.28f},
        {"no room even at its own size", "Save and quit", {60, 24}, 1.0f, 1.0f},
    };
    Screen::SetSize(Screen::kReferenceSize);
    for (const Case& c : cases) {
        Engine engine;
        Text::SetSizeShare(1.5f);
        GameObject& canvas = ff::MakeScreenCanvas(engine.world, "Canvas");
        Text& label =
            ff::MakeLabel(engine.world, canvas, "Label", c.text, ff::Centre(0, 0, c.box.x, c.box.y), 24.0f);
        TextMeasure::Laid laid;
        ASSERT_TRUE(measure.Lay(label, laid)) << c.name;
        EXPECT_FLOAT_EQ(laid.ownPixels, 24.0f) << c.name;
        EXPECT_GE(laid.pixels, 24.0f * c.drawnAtLeast - 0.01f) << c.name;
        EXPECT_LE(laid.pixels, 24.0f * c.drawnAtMost + 0.01f) << c.name;
        if (c.drawnAtLeast > 1.0f) {
            EXPECT_LE(laid.wrapped.y, laid.box.y + 0.5f) << c.name << ": it fits at the size drawn";
            EXPECT_LT(laid.widestWord, laid.box.x - kMargins) << c.name;
        }
    }
    Engine fresh;
    EXPECT_FLOAT_EQ(Text::SizeShare(), 1.0f) << "a run begins at the layout's own size";
    Text::SetSizeShare(5.0f);
    EXPECT_FLOAT_EQ(Text::SizeShare(), 2.0f) << "kept to twice at most";
    Text::SetSizeShare(1.0f);
}

TEST_F(TextMeasureTest, AnythingNotOnACanvasIsNotLaidOut) {
    Engine engine;
    GameObject& loose = engine.world.CreateObject("Loose");
    Text& label = loose.AddComponent<Text>();
    label.text = "Sell";
    TextMeasure::Laid laid;
    EXPECT_FALSE(measure.Lay(label, laid));
    EXPECT_FALSE(measure.LayAt(label, 1.0f, laid));
}

}  // namespace
}  // namespace engine
