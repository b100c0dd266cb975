// The paged help of the HUD's buttons: showing it fills its pages in the
// player's language and shows the page it was left at with its picture;
// "Next" past the last page brings up what follows it and "Back" before the
// first hides the help, each keeping its page; an index that is no language
// leaves the texts as they were. And its content file, refused with a message
// naming the page when it is wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/Diller.h"
#include "common/Texts.h"
#include "engine/Engine.h"
#include "guidance/ButtonTutorial.h"
#include "guidance/HelpContent.h"
#include "scenes/GameContent.h"
#include "scenes/HelpScreen.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

// Each test gets its own engine with the help built into it from the game's real content, and
// drives it through the helpers below. Diller::DIL is static and outlives a test, so each test
// calls Open with its language before it reads a text.
class HelpPagesTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    // Set by SetUp and owned elsewhere; the fixture only points at it.
    ButtonTutorial* help = nullptr;
    int starts = 0;

    void SetUp() override {
        // The tests rest on this count: "1/13", the last index 12 and the twelve clicks that reach
        // it. A fatal failure here keeps the test body from running.
        ASSERT_EQ(Content().help.pages.size(), 13u);
        engine.world.BeginCreation();
        // The callback captures the fixture, and `starts` shows how often "StartGame" has run it.
        help = &BuildHelpPages(engine.world, Content().help.pages, [this] { ++starts; });
        engine.world.EndCreation();
        fftest::StepFrames(engine, 1);
    }

    // canvasi holds the pages and is active while the help is up; canvasj, below, is what "Next"
    // on the last page brings up.
    engine::GameObject& Pages() { return *help->canvasi.Get(); }
    engine::GameObject& End() { return *help->canvasj.Get(); }
    // The language is set before the pages are activated, because the showing is what fills the
    // texts. To show them a second time a test calls Close first, so that they go from hidden to
    // active again.
    void Open(int language) {
        Diller::DIL = language;
        Pages().SetActive(true);
        fftest::StepFrames(engine, 1);
    }
    // Hides the pages directly instead of clicking "Back", so no button has a chance to turn the
    // page.
    void Close() { Pages().SetActive(false); }
    // Calls the button's Click itself, without pointer input, then runs a frame. The name must
    // belong to an object that carries a Button.
    void Click(const char* control) {
        engine.world.Find(control)->GetComponent<engine::Button>()->Click();
        fftest::StepFrames(engine, 1);
    }
    // Reads the label from the child named "Caption" under the picture of the button.
    std::string Caption(engine::Image& look) {
        return look.gameObject().FindChild("Caption")->GetComponent<engine::Text>()->text;
    }
    // The expected text of a page, counted from 0: the page's own text is the key that Tr looks up
    // in the given language.
    static std::string Page(int page, int language) {
        return std::string(Tr(Content().help.pages[static_cast<std::size_t>(page)].text, language));
    }
};

TEST_F(HelpPagesTest, ShowingItFillsThePagesInTheLanguageAndShowsThePageItWasLeftAt) {
    Open(1);
    EXPECT_EQ(help->text->text, "Bu buton envanterinizi açar.");
    EXPECT_EQ(help->start->text, "OYUNU BAŞLAT");
    // The player's count starts at one: kacinci 0 of 13 pages reads "1/13".
    EXPECT_EQ(help->pageNumber->text, "1/13");
    EXPECT_EQ(help->Image->sprite, "hud_backpack") << "the backpack button's own picture";
    EXPECT_FALSE(help->buttonLook->gameObject().ActiveSelf()) << "the backpack button is a picture alone";

    // Two clicks take kacinci from 0 to 2, the hoe's page.
    Click("Next");
    Click("Next");
    EXPECT_EQ(help->text->text, "Çapa aletinizi elinize alırsınız. Toprağı tarım arazisine çevirmeye yarar.");
    EXPECT_EQ(help->Image->sprite, "hoe");
    EXPECT_EQ(Caption(*help->buttonLook), "Çapa") << "the hoe's button as the HUD draws it";

    Close();
    // The language changes while the help is hidden, so page 2 has to come back with all its texts
    // refilled in Filipino.
    Open(2);
    EXPECT_EQ(help->kacinci, 2) << "the page is kept between showings";
    EXPECT_EQ(help->text->text,
              "Dalahin mo ang iyong kasangkapang asarol sa iyong kamay. Ito ay ginagamit upang gawing lupang "
              "pang-agrikultura ang lupa.");
    EXPECT_EQ(help->start->text, "SIMULAN ANG LARO");
    EXPECT_EQ(Caption(*help->buttonLook), "Asarol");
}

TEST_F(HelpPagesTest, EveryPageShowsItsOwnTextAndPictureInEnglish) {
    Open(0);
    // Walks indexes 0 to 12 and compares each page with its content entry: an empty sprite must
    // hide the image, and an empty button must hide the button's look.
    for (int page = 0; page <= 12; ++page) {
        const HelpPicture& picture = Content().help.pages[static_cast<std::size_t>(page)].picture;
        EXPECT_EQ(help->text->text, Page(page, 0)) << page;
        EXPECT_EQ(help->Image->gameObject().ActiveSelf(), !picture.sprite.empty()) << page;
        EXPECT_EQ(help->buttonLook->gameObject().ActiveSelf(), !picture.button.empty()) << page;
        if (!picture.button.empty()) {
            EXPECT_EQ(Caption(*help->buttonLook), picture.button) << page;
        }
        // No click on page 12, where "Next" would bring up the end instead of turning the page.
        if (page < 12) Click("Next");
    }
    // A literal, so the last page is also checked without going through Tr.
    EXPECT_EQ(help->text->text, "It allows you to earn rewards by watching ads.");
}

TEST_F(HelpPagesTest, NextOnTheLastPageBringsUpTheStartAndKeepsTheLastPage) {
    Open(0);
    // Twelve clicks lead from index 0 to 12; the thirteenth, below, is the one that brings up the
    // end.
    for (int page = 0; page < 12; ++page) Click("Next");
    ASSERT_EQ(help->kacinci, 12);
    EXPECT_FALSE(End().ActiveSelf());
    Click("Next");
    EXPECT_TRUE(End().ActiveSelf());
    // The index must not move on to 13, which would lie past the list.
    EXPECT_EQ(help->kacinci, 12);
    EXPECT_EQ(help->text->text, Page(12, 0));
    Click("StartGame");
    EXPECT_EQ(starts, 1);
}

TEST_F(HelpPagesTest, BackOnTheFirstPageHidesTheHelpAndKeepsTheFirstPage) {
    Open(0);
    // "Next" and "Back" cancel out, 0 to 1 to 0, and the help stays up. Only the second "Back",
    // clicked at index 0, hides it, and the index must not become -1.
    Click("Next");
    Click("Back");
    EXPECT_EQ(help->kacinci, 0);
    EXPECT_TRUE(Pages().ActiveSelf());
    Click("Back");
    EXPECT_FALSE(Pages().ActiveSelf());
    EXPECT_EQ(help->kacinci, 0);
    EXPECT_EQ(help->text->text, Page(0, 0));
}

TEST_F(HelpPagesTest, AnIndexThatIsNoLanguageLeavesThePagesAsTheyWere) {
    Open(1);
    Click("Next");
    Close();
    // 7 is no language, so page 1 must keep the Turkish texts of the first showing. The click on
    // "Next" then expects page 2 in Turkish although DIL still holds 7.
    Open(7);
    EXPECT_EQ(help->text->text, "Bu buton aletlerinizi açar");
    EXPECT_EQ(help->start->text, "OYUNU BAŞLAT");
    Click("Next");
    EXPECT_EQ(help->text->text, Page(2, 1)) << "the pages turn in the language last applied";
}

// ---- the content file -------------------------------------------------------------------------

bool IsModel(std::string_view name) { return name == "hud_backpack" || name == "hoe"; }
// With IsModel above, this answers for the text table and the art kit in the parser tests. Each
// knows two entries, so "Digs." and "spade" are refused whatever the game's real content holds.
bool IsTranslated(std::string_view text) { return text == "Opens the backpack." || text == "Takes the hoe."; }

// The first page has no "button", which is allowed and leaves that field empty.
TEST(HelpContentFile, ReadsEachPageWithItsPicture) {
    HelpContent content;
    std::string error;
    ASSERT_TRUE(HelpContent::Parse(R"({"pages": [{"text": "Opens the backpack.", "sprite": "hud_backpack"},
                                                 {"text": "Takes the hoe.", "sprite": "hoe", "button": "Hoe"}]})",
                                   IsModel, IsTranslated, content, error))
        << error;
    ASSERT_EQ(content.pages.size(), 2u);
    EXPECT_EQ(content.pages[1].text, "Takes the hoe.");
    EXPECT_EQ(content.pages[1].picture.sprite, "hoe");
    EXPECT_EQ(content.pages[1].picture.button, "Hoe");
    EXPECT_TRUE(content.pages[0].picture.button.empty());
}

// `name` becomes the test's name, `file` is the JSON to parse and `fault` is a part of the
// expected message. PrintTo has a failure show the name alone.
struct BadCase {
    const char* name;
    const char* file;
    const char* fault;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedHelpPages : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedHelpPages, NameThePageAndWhatIsWrongAndKeepWhatWasThere) {
    HelpContent content;
    // Put in beforehand, so that a refused file which still cleared or changed the content would
    // be noticed.
    content.pages.push_back({"kept", {"hoe", ""}});
    std::string error;
    EXPECT_FALSE(HelpContent::Parse(GetParam().file, IsModel, IsTranslated, content, error));
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
    ASSERT_EQ(content.pages.size(), 1u);
    EXPECT_EQ(content.pages[0].text, "kept");
}

// Pages are counted from 0 in the messages: NoText has a good first page, so the fault is at
// pages[1]. AnEmptyButton has no sprite either, yet the message must be about the button and not
// the missing picture.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedHelpPages,
    ::testing::Values(
        BadCase{"NotJson", "{", "not valid JSON"},
        BadCase{"NoPages", R"({"pages": []})", "no \"pages\" list"},
        BadCase{"AStrangeKey", R"({"pages": [{"text": "Takes the hoe.", "sprite": "hoe"}], "title": "x"})",
                "field \"title\" does not belong here"},
        BadCase{"NoText", R"({"pages": [{"text": "Takes the hoe.", "sprite": "hoe"}, {"sprite": "hoe"}]})",
                "pages[1]: no \"text\""},
        BadCase{"AnUntranslatedText", R"({"pages": [{"text": "Digs.", "sprite": "hoe"}]})",
                "pages[0]: \"Digs.\" is not in the text table"},
        BadCase{"APictureNotInTheArtKit", R"({"pages": [{"text": "Takes the hoe.", "sprite": "spade"}]})",
                "pages[0]: sprite \"spade\" is not in the art kit"},
        BadCase{"NoPicture", R"({"pages": [{"text": "Takes the hoe."}]})", "pages[0]: no picture"},
        BadCase{"AnEmptyButton", R"({"pages": [{"text": "Takes the hoe.", "button": ""}]})",
                "pages[0]: \"button\" must be a text"},
        BadCase{"AnUnknownField", R"({"pages": [{"text": "Takes the hoe.", "sprite": "hoe", "page": 2}]})",
                "pages[0]: field \"page\" does not belong to a help page"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff
