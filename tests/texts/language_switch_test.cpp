// The pieces every translated text goes through: what counts as words, a text
// with numbers put into each language's words, and labels that follow the
// language switch (made by the UI kit, set later by code, with numbers, or a
// content text with its own three languages), while a label the game has since
// written itself and an index that is no language leave them as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/Localized.h"
#include "common/Texts.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "scenes/GameContent.h"

namespace ff {
namespace {

struct LettersCase {
    const char* text;
    bool letters;
};

class Letters : public ::testing::TestWithParam<LettersCase> {};

TEST_P(Letters, AreWhatAsksForTheThreeLanguages) {
    EXPECT_EQ(HasLetters(GetParam().text), GetParam().letters) << "\"" << GetParam().text << "\"";
}

// Being outside ASCII does not decide it: "ş", "İ" and "Ω" count as letters, while the arrows, the
// ellipsis, the times sign and the degree sign do not. One letter among digits is enough, as in
// "Lv 12".
INSTANTIATE_TEST_SUITE_P(
    Texts, Letters,
    ::testing::Values(LettersCase{"Tools", true}, LettersCase{"Lv 12", true}, LettersCase{"ş", true},
                      LettersCase{"İ", true}, LettersCase{"ñ", true}, LettersCase{"ı", true},
                      LettersCase{"Ω", true}, LettersCase{"", false}, LettersCase{"12/50", false},
                      LettersCase{"00:00:00", false}, LettersCase{"+", false}, LettersCase{"-", false},
                      LettersCase{"\u21bb", false}, LettersCase{"\u2190 \u2192", false},
                      LettersCase{"\u2026", false}, LettersCase{"\u00d7 \u00b0", false}),
    [](const ::testing::TestParamInfo<LettersCase>& p) { return "Case" + std::to_string(p.index); });

struct FillCase {
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
};

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachValueWhereItsLanguageWantsIt) {
    EXPECT_EQ(FillIn(GetParam().pattern, GetParam().values), GetParam().filled);
}

// The number in braces is an index into values, so a translation may reorder or repeat them: "{1}
// of {0}" with a and b gives "b of a". An index past the end, as {1} with a single value, and
// braces holding no number stay in the text as written.
INSTANTIATE_TEST_SUITE_P(
    Texts, Filling,
    ::testing::Values(
        FillCase{"Lv {0}", {"12"}, "Lv 12"}, FillCase{"Sv. {0}", {"7"}, "Sv. 7"},
        FillCase{"{0}/{1}", {"3", "50"}, "3/50"}, FillCase{"{1} of {0}", {"a", "b"}, "b of a"},
        FillCase{"{0} and {0}", {"x"}, "x and x"}, FillCase{"no {1} here", {"x"}, "no {1} here"},
        FillCase{"{x} stays", {"1"}, "{x} stays"}, FillCase{"open { only", {"1"}, "open { only"},
        FillCase{"{}", {"1"}, "{}"},
        FillCase{"Progress can't be saved: {0}", {"Disk full"}, "Progress can't be saved: Disk full"}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return "Case" + std::to_string(p.index); });

// A label on a canvas of its own, with a table of a few texts for the length of the test.
class LabelsFollowTheLanguage : public ::testing::Test {
   protected:
    void SetUp() override {
        Content();  // the game's table is loaded first, so that the test's replaces it and goes again
        // The copy has to be taken before Clear, since TearDown rebuilds the game's table from it
        // for the tests that run afterwards in the same process.
        kept_ = TextTable::All();
        TextTable::Clear();
        ASSERT_TRUE(TextTable::Add({{"Sell", "Sat", "Ibenta"}}));
        ASSERT_TRUE(TextTable::Add({{"Back", "Geri", "Bumalik"}}));
        // The order inside an entry is the language index used throughout: 0 English, 1 Turkish, 2
        // Filipino. The English text is also the key the others are looked up by.
        ASSERT_TRUE(TextTable::Add({{"Lv {0}", "Sv. {0}", "Antas {0}"}}));
        engine::Log::SetConsoleEcho(false);
    }
    void TearDown() override {
        TextTable::Clear();
        // Moving the entries out is fine because the test framework builds a new fixture, with its
        // own kept_, for each test.
        for (TextEntry& entry : kept_) TextTable::Add(std::move(entry));
        engine::Log::SetConsoleEcho(true);
    }

    engine::Text& Label(const std::string& text) {
        return MakeLabel(engine.world, canvas, "Label", text, Fill(), UiStyle::kLabelFont);
    }

    // Must stay declared above canvas: members are initialised in order of declaration, and canvas
    // is made in this engine's world.
    engine::Engine engine;
    engine::GameObject& canvas = MakeScreenCanvas(engine.world, "Canvas");

   private:
    std::vector<TextEntry> kept_;
};

TEST_F(LabelsFollowTheLanguage, AMadeLabelShowsTheLanguageAndRefillsOnEverySwitch) {
    // Set directly rather than through ChangeLanguage, so no switch takes place and the Turkish
    // text below can only come from making the label.
    Diller::DIL = 1;
    engine::Text& label = Label("Sell");
    EXPECT_EQ(label.text, "Sat") << "made in Turkish";
    // The round goes from Filipino back to English and from Turkish back to English, which works
    // only if the label keeps its English key instead of translating what it shows at the moment.
    for (int language : {2, 0, 1, 0}) {
        Diller::ChangeLanguage(language);
        EXPECT_EQ(label.text, Tr("Sell", language)) << "switched to " << language;
    }
    // Pins Tr to a literal; the loop compares labels with Tr itself and would still pass if both
    // were wrong in the same way.
    EXPECT_EQ(Tr("Sell", 2), "Ibenta");
}

TEST_F(LabelsFollowTheLanguage, ATextSetByCodeFollowsLaterSwitchesAndReplacesTheOldOne) {
    engine::Text& label = Label("Sell");
    ShowTranslated(label, "Back");
    EXPECT_EQ(label.text, "Back");
    Diller::ChangeLanguage(2);
    EXPECT_EQ(label.text, "Bumalik") << "the new text follows, not the one the label was made with";
    // Made while Filipino is in force, so ShowTranslated has to write "Ibenta" at once, without
    // waiting for a switch.
    engine::Text& empty = Label("");
    ShowTranslated(empty, "Sell");
    EXPECT_EQ(empty.text, "Ibenta") << "a label made empty is given its text in the language of the moment";
    Diller::ChangeLanguage(1);
    EXPECT_EQ(empty.text, "Sat");
}

TEST_F(LabelsFollowTheLanguage, ATextWithANumberKeepsItInEveryLanguage) {
    engine::Text& label = Label("");
    // The pattern and its values have to be remembered apart: "Lv 12" has no entry of its own, so
    // each switch looks up "Lv {0}" and fills 12 in again.
    ShowTranslated(label, "Lv {0}", {"12"});
    EXPECT_EQ(label.text, "Lv 12");
    // Indexed by language, not by the order of the switches below.
    const char* expected[] = {"Lv 12", "Sv. 12", "Antas 12"};
    for (int language : {1, 2, 0}) {
        Diller::ChangeLanguage(language);
        EXPECT_EQ(label.text, expected[language]);
    }
    ShowTranslated(label, "Sell");
    Diller::ChangeLanguage(1);
    EXPECT_EQ(label.text, "Sat") << "a plain text set later forgets the numbers";
}

TEST_F(LabelsFollowTheLanguage, AContentTextBringsItsOwnThreeLanguages) {
    engine::Text& label = Label("Cannery");
    // "Cannery" is not in the test's table, so "Konserveci" can only come from the entry handed
    // over here.
    ShowInLanguages(label, TextEntry{{"Cannery", "Konserveci", "Cannery"}});
    Diller::ChangeLanguage(1);
    EXPECT_EQ(label.text, "Konserveci");
    Diller::ChangeLanguage(0);
    EXPECT_EQ(label.text, "Cannery");
    ShowTranslated(label, "Sell");
    Diller::ChangeLanguage(1);
    EXPECT_EQ(label.text, "Sat") << "a table text set later takes over from the content's";
}

TEST_F(LabelsFollowTheLanguage, ALabelTheGameWroteItselfAndAnIndexThatIsNoLanguageAreLeftAlone) {
    engine::Text& written = Label("Sell");
    // Overwrites the text behind the translation's back. The label was made with a key that has a
    // Turkish text, yet the switch must not bring back "Sat" over the number.
    written.text = "12";
    Diller::ChangeLanguage(1);
    EXPECT_EQ(written.text, "12");
    engine::Text& label = Label("Back");
    EXPECT_EQ(label.text, "Geri");
    Diller::ChangeLanguage(5);
    EXPECT_EQ(label.text, "Geri") << "an index outside 0..2 changes no text";
    // Shows that index 5 does not leave Turkish in force: the old label keeps "Geri", but a text
    // set now falls back to English. The label is still followed, as the switch to 2 proves.
    ShowTranslated(label, "Sell");
    EXPECT_EQ(label.text, "Sell") << "and a text set meanwhile shows in English";
    Diller::ChangeLanguage(2);
    EXPECT_EQ(label.text, "Ibenta");
}

TEST_F(LabelsFollowTheLanguage, AWordWithNoEntryShowsAsWrittenAndTrFallsBackToEnglish) {
    // Two different fallbacks: a key without an entry comes back unchanged, and a key with one
    // gives its English when the index is out of range.
    EXPECT_EQ(Tr("Nowhere", 1), "Nowhere");
    EXPECT_EQ(Tr("Sell", 7), "Sell");
    engine::Text& label = Label("Nowhere");
    Diller::ChangeLanguage(1);
    EXPECT_EQ(label.text, "Nowhere");
}

}  // namespace
}  // namespace ff
