// Text that reads right in all three languages: every character the game's
// texts use has a glyph in every size the painter draws from, and every text
// on screen, in every scene with every panel open, on a 4:3, a 16:9 and a 20:9
// landscape screen and an upright phone, at each of the player's text sizes,
// wraps inside its box: no taller than it, and no word wider, as the painter
// lays it out (engine/platform/TextMeasure). At a larger text size nearly every
// text grows most of the way; the rest as far as their boxes allow.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "common/PlayerChoices.h"
#include "common/SceneIds.h"
#include "common/Texts.h"
#include "engine/core/Screen.h"
#include "engine/platform/TextMeasure.h"
#include "scenes/GameContent.h"
#include "tests/texts/TextsTour.h"

namespace ff::texttest {
namespace {

const engine::TextMeasure& Measure() {
    static engine::TextMeasure measure;
    static const bool loaded = [] {
        std::string error;
        bool ok = measure.Load("", error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return measure;
}

std::string CodePoint(char32_t c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
    return hex;
}

// ---- the glyphs ----------------------------------------------------------------------------

TEST(Glyphs, EveryLetterOfTheThreeLanguagesIsDrawnInEveryMaster) {
    for (char32_t c : std::u32string(U"çÇğĞıİöÖşŞüÜâÂîÎûÛñÑáéíóúÁÉÍÓÚ'!?:.,-/+"))
        EXPECT_TRUE(Measure().HasGlyph(c)) << CodePoint(c);
    EXPECT_FALSE(Measure().HasGlyph(U'\u4E2D')) << "a character outside the ranges is no glyph of ours";
    EXPECT_EQ(Measure().MissingGlyph("Şeftali Suyu ve Kulungan ng Manok, ñ"), 0u);
    EXPECT_EQ(Measure().MissingGlyph("Elma \u4E2D Suyu"), U'\u4E2D');
    EXPECT_EQ(Measure().MissingGlyph("bad \xC3"), 0xFFFDu) << "a cut-off character";
}

TEST(Glyphs, EveryTextOfTheContentIsDrawnWhole) {
    auto expectDrawn = [](const std::string& text, const std::string& what) {
        char32_t missing = Measure().MissingGlyph(text);
        EXPECT_EQ(missing, 0u) << "\"" << text << "\" (" << what << ") has no glyph for "
                               << CodePoint(missing);
    };
    for (const TextEntry& entry : TextTable::All())
        for (int language = 0; language < 3; ++language)
            expectDrawn(entry.byLanguage[language], std::string("a text in ") + LanguageName(language));
    for (const Item* item : Content().items.items)
        for (int language = 0; language < 3; ++language) {
            expectDrawn(*item->NameIn(language), "an item's name");
            expectDrawn(*item->DescriptionIn(language), "an item's description");
        }
    for (const ShopkeeperContent& keeper : Content().shopkeepers)
        for (const std::string& greeting : keeper.greeting)
            expectDrawn(greeting, keeper.name + "'s greeting");
    EXPECT_FALSE(TextTable::All().empty());
}

// ---- the boxes -----------------------------------------------------------------------------

using FitCase = std::tuple<int, glm::ivec2, int>;  // scene, screen, text size

class EveryShownTextFits : public ::testing::TestWithParam<FitCase> {};

// Half a pixel for the painter's rounding.
constexpr float kSlack = 0.5f;
// At a larger text size, the share of the texts shown (each text in each place
// once, in percent) that grow by four fifths of the growth chosen or more; the
// rest grow as far as their boxes allow.
constexpr int kGrownAtLeast = 75;
constexpr float kMostOfTheGrowth = 0.8f;

TEST_P(EveryShownTextFits, WithEveryGlyphDrawnAndInsideItsBoxInEveryLanguage) {
    const auto [scene, pixels, textSize] = GetParam();
    const engine::TextMeasure& measure = Measure();
    const float share = static_cast<float>(textSize) / 100.0f;
    int looked = 0, grown = 0;
    for (int language = 0; language < 3; ++language)
        for (Way way : {Way::Saved, Way::Switched}) {
            TextsRun run(scene, pixels, language, way, textSize);
            std::map<std::string, std::string> faults;  // by text and object: the first fault seen
            std::set<std::string> counted;              // by text and object: each counted once a run
            run.Tour([&](const Stop& stop) {
                for (const Shown& shown : ShownTexts()) {
                    const std::string& text = shown.label->text;
                    const std::string key = "\"" + text + "\" (" + shown.path + ")";
                    if (faults.count(key)) continue;
                    const bool counts = counted.insert(key).second;
                    std::ostringstream fault;
                    if (char32_t missing = measure.MissingGlyph(text))
                        fault << "has no glyph for " << CodePoint(missing);
                    engine::TextMeasure::Laid laid;
                    // A world panel off the camera's view is measured at one canvas pixel to a screen pixel.
                    if (!measure.Lay(*shown.label, laid) &&
                        !measure.LayAt(*shown.label, engine::Screen::PixelSize().y / engine::Screen::Size().y,
                                       laid))
                        continue;
                    if (laid.pixels < laid.ownPixels - 1e-3f)
                        fault << (fault.tellp() ? "; " : "") << "is drawn at " << laid.pixels
                              << " px, smaller than its own " << laid.ownPixels << " px";
                    looked += counts;
                    if (counts &&
                        laid.pixels >= laid.ownPixels * (1.0f + kMostOfTheGrowth * (share - 1.0f)) - 1e-3f)
                        ++grown;
                    if (laid.wrapped.y > laid.box.y + kSlack)
                        fault << (fault.tellp() ? "; " : "")
                              << "runs out of its box: " << laid.wrapped.y / laid.pixels << " lines of "
                              << laid.pixels << " px in a box " << laid.box.x << " x " << laid.box.y << " px";
                    if (laid.widestWord >= laid.box.x)  // the painter breaks a word just as wide as its box
                        fault << (fault.tellp() ? "; " : "") << "has a word " << laid.widestWord
                              << " px wide in a box " << laid.box.x << " px wide";
                    if (fault.tellp()) faults[key] = fault.str() + ", at " + stop.Where();
                }
            });
            for (const auto& [key, fault] : faults) ADD_FAILURE() << key << " " << fault;
        }
    ASSERT_GT(looked, 0);
    RecordProperty("grownMostOfTheWay", std::to_string(grown) + " of " + std::to_string(looked));
    // The choice reaches what is drawn: at a larger size nearly every text takes most of it.
    EXPECT_GE(grown, looked * kGrownAtLeast / 100)
        << grown << " of " << looked << " texts grown most of the way to " << textSize << "%";
}

std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& p) {
    const glm::ivec2 s = std::get<1>(p.param);
    return SceneCaseName({std::get<0>(p.param), p.index}) + std::to_string(s.x) + "x" + std::to_string(s.y) +
           "At" + std::to_string(std::get<2>(p.param));
}

INSTANTIATE_TEST_SUITE_P(ScenesAndScreens, EveryShownTextFits,
                         ::testing::Combine(::testing::Values(kLoaderScene, kFarmScene, kTownScene,
                                                              kTutorialScene, kFirstRunScene),
                                            ::testing::Values(glm::ivec2(960, 720), glm::ivec2(1280, 720),
                                                              glm::ivec2(2400, 1080), glm::ivec2(720, 1280)),
                                            ::testing::ValuesIn(kTextSizes)),
                         FitCaseName);

}  // namespace
}  // namespace ff::texttest
