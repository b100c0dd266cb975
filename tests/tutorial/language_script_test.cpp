// The tutorial in each of the game's languages, through the real game from the
// first-run screen: the language chosen there, the farmer's name plate, his
// first line, the instructions, the finish-or-continue panel, "No" keeping the
// tutorial and "Yes" ending it on the farm.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenes/GameContent.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"
#include "tests/tutorial/TutorialPlay.h"

namespace ff::test {
namespace {

using nlohmann::json;

struct LanguageCase {
    const char* name;
    const char* button;  // on the first-run screen
    int language;
    const char* plate;
};

class TutorialLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

const json& Control(const json& dump, const std::string& name) {
    static const json kNone;
    for (const json& c : dump["ui"])
        if (c["name"] == name) return c;
    return kNone;
}

TEST_P(TutorialLanguageTest, EveryTextOfTheTutorialIsInTheLanguageChosenOnTheFirstRunScreen) {
    const LanguageCase& c = GetParam();
    const TutorialLanguage& texts = Content().tutorial.byLanguage.at(static_cast<std::size_t>(c.language));
    TutorialPlay p;
    p.script = std::string("frames 40\npress ") + c.button + "\npress Start\nframes 5\n";
    p.Dump();                                                                 // 0: the way to the farmer
    p.Walk(TutorialPlay::kBeforeTheFarmer).Add("press Talk\nwait 3").Dump();  // 1: his first line
    p.Add("press Continue\nwait 3\npress Continue\nwait 3\npress Continue\nwait 3\npress Continue\nframes 2");
    p.Add("press FinishTutorial\nwait 0.5").Dump();  // 2: quest 0 under the finish panel
    p.Add("press No\nframes 2").Dump();              // 3: the tutorial goes on
    p.Add("press FinishTutorial\nwait 0.5\npress Yes\nframes 40").Dump();  // 4: the farm
    fftest::ScratchFolder scratch;
    const std::vector<json> dumps = fftest::RunGameScriptIn(scratch / "phone", p.script, c.name, "");
    ASSERT_EQ(dumps.size(), 5u);

    const json& arrival = dumps[0];
    ASSERT_EQ(arrival["scene"], 4);
    EXPECT_EQ(arrival["Tutorial"]["Borvik"], c.plate);
    EXPECT_EQ(arrival["Tutorial"]["ShortInfo"], texts.ShortInstructions[0]);

    EXPECT_EQ(dumps[1]["NPCs"][0]["typed"], texts.quotes[0][0]);
    EXPECT_EQ(dumps[1]["Tutorial"]["dialogueShown"], true);

    const json& asked = dumps[2];
    EXPECT_EQ(asked["Tutorial"]["ShortInfo"], texts.ShortInstructions[1]);
    EXPECT_EQ(asked["panels"], json::array({"FinishPanel"}));
    EXPECT_EQ(asked["Tutorial"]["finish"], texts.finish);
    EXPECT_EQ(Control(asked, "Yes")["text"], texts.yes);
    EXPECT_EQ(Control(asked, "No")["text"], texts.no);
    EXPECT_TRUE(Control(asked, "FinishTutorial").is_null()) << "the panel covers the HUD";

    EXPECT_EQ(dumps[3]["scene"], 4);
    EXPECT_EQ(dumps[3]["panels"], json::array());
    EXPECT_EQ(dumps[3]["Tutorial"]["GorevSayisi"], 0) << "continuing keeps the quest";

    EXPECT_EQ(dumps[4]["scene"], 1) << "finishing opens the farm";
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialLanguageTest,
                         ::testing::Values(LanguageCase{"English", "Lang0", 0, "Borvik Candy"},
                                           LanguageCase{"Turkish", "Lang1", 1, "Borvik Şeker"},
                                           LanguageCase{"Filipino", "Lang2", 2, "Borvik Candy"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace ff::test
