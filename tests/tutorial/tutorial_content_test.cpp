// The tutorial's content files: the shipped texts and farm load with the shape
// the quests count on, and a damaged file is refused with a message that names
// the entry at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "guidance/TutorialFarm.h"
#include "guidance/TutorialTexts.h"
#include "scenes/GameContent.h"

namespace ff::test {
namespace {

using nlohmann::json;

// Reads the shipped file from disk afresh on each call, so a fault case can spoil its copy without
// touching the next case's. A file that is absent or not JSON makes the read throw, which fails
// the calling test before any fault is tried.
json ShippedTexts() {
    std::string error;
    json texts;
    std::ifstream file(DefaultAssetFolder() + "/" + kTutorialTextsFile);
    file >> texts;
    return texts;
}

TEST(TutorialTexts, TheShippedTextsHoldTenInstructionsAndTheTenConversationsInEveryLanguage) {
    const TutorialTexts& texts = Content().tutorial;
    for (const TutorialLanguage& language : texts.byLanguage) {
        EXPECT_EQ(language.ShortInstructions.size(), 10u);
        // This one asserts rather than expects because the loop below indexes ten conversations; a
        // shorter list would be read past its end.
        ASSERT_EQ(language.quotes.size(), 10u);
        for (std::size_t q = 0; q < 10; ++q)
            EXPECT_EQ(language.quotes[q].size(), TutorialTexts::kLines[q]) << q;
    }
    // Languages are held in the order en, tr, fil, so index 1 is Turkish and 2 Filipino. The
    // samples also cover letters outside ASCII and escaped quotation marks, which must come
    // through loading unchanged.
    EXPECT_EQ(texts.byLanguage[1].Borvik, "Borvik Şeker");
    EXPECT_EQ(texts.byLanguage[0].quotes[5][1], "Did you hear the sound? It was like saying \"moo moo\"...");
    EXPECT_EQ(texts.byLanguage[2].no, "Magpatuloy");
    EXPECT_EQ(texts.byLanguage[1].ShortInstructions[9],
              "Kılıcı eline al ve her şeye zarar vermeden zombilerin hepsini alt et!");
}

struct TextFault {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Edits the parsed texts in place, before they are turned back into a string for Parse.
    std::function<void(json&)> spoil;
    const char* message;
};

class TutorialTextFaults : public ::testing::TestWithParam<TextFault> {};

TEST_P(TutorialTextFaults, ADamagedFileIsRefusedNamingTheEntry) {
    json texts = ShippedTexts();
    GetParam().spoil(texts);
    TutorialTexts out;
    // A marker value: finding it still there after the refusal shows that a failed Parse leaves
    // the caller's texts as they were.
    out.byLanguage[0].Borvik = "untouched";
    std::string error;
    EXPECT_FALSE(TutorialTexts::Parse(texts.dump(), out, error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_EQ(out.byLanguage[0].Borvik, "untouched");
}

// Each case breaks one thing in otherwise shipped texts, so the message can only be about that.
// Counts miss by one: quest 2 goes from 3 lines to 4, erase(9) drops the last of ten entries, and
// 151 letters is one over the limit of 150.
INSTANTIATE_TEST_SUITE_P(
    Faults, TutorialTextFaults,
    ::testing::Values(
        TextFault{"ALineTooMany", [](json& file) { file["quotes"][2].push_back(file["quotes"][2][0]); },
                  "quotes[2]: quest 2's conversation must be a list of 3 lines, not 4"},
        TextFault{
            "NineInstructions", [](json& file) { file["ShortInstructions"].erase(9); },
            "\"ShortInstructions\" must be a list of 10 instructions (the way to the farmer, then one for "
            "each of quests 0 to 8)"},
        TextFault{"ALanguageMissing", [](json& file) { file["quotes"][5][1].erase("tr"); },
                  "quotes[5][1]: no \"tr\""},
        TextFault{"AnUnknownLanguage", [](json& file) { file["ShortInstructions"][3]["de"] = "Hallo"; },
                  "ShortInstructions[3]: \"de\" is not one of the game's languages (en, tr, fil)"},
        TextFault{"ALabelMissing", [](json& file) { file["labels"].erase("Borvik"); },
                  "labels.Borvik: missing"},
        TextFault{"ALineTooLong", [](json& file) { file["quotes"][0][0]["fil"] = std::string(151, 'a'); },
                  "quotes[0][0]: \"fil\" is 151 letters long; it may be at most 150"},
        TextFault{"NineConversations", [](json& file) { file["quotes"].erase(9); },
                  "\"quotes\" must be a list of 10 conversations, one for each quest 0 to 9"}),
    [](const ::testing::TestParamInfo<TextFault>& param) { return param.param.name; });

TEST(TutorialFarm, TheShippedFarmPutsEachQuestsSpotInsideTheFenceAndItsPlotsWhereTheGhostsAreKept) {
    const TutorialFarm& farm = Content().tutorialFarm;
    // Must hold before spots 0, 3 and 6 are indexed below.
    ASSERT_EQ(farm.spots.size(), 8u);
    for (glm::vec3 spot : farm.spots) {
        // The distance is taken on each ground axis separately, giving a square 28 across around
        // the centre; a spot exactly 14 away fails.
        EXPECT_LT(std::abs(spot.x - farm.centre.x), 14.0f);
        EXPECT_LT(std::abs(spot.z - farm.centre.z), 14.0f);
    }
    // The hoe's ghost starts at the tile plot's spot and stays in x 55.5..59.5, z 48..49;
    // saplings stay in x 37..40, z 55..57 and the juicer in x 44..48, z 39..42.
    EXPECT_EQ(farm.spots[0], glm::vec3(55.5f, 0.0f, 48.5f));
    // Both ends count as inside, so a spot on the edge of its range passes.
    EXPECT_TRUE(farm.spots[3].x >= 37.0f && farm.spots[3].x <= 40.0f && farm.spots[3].z >= 55.0f &&
                farm.spots[3].z <= 57.0f);
    EXPECT_TRUE(farm.spots[6].x >= 44.0f && farm.spots[6].x <= 48.0f && farm.spots[6].z >= 39.0f &&
                farm.spots[6].z <= 42.0f);
    // Extra tomatoes are allowed, but the zombie spawns must be exactly five.
    EXPECT_GE(farm.tomatoes.size(), 6u);
    EXPECT_EQ(farm.zombieSpawns.size(), 5u);
}

TEST(TutorialFarm, AFarmWithASpotMissingIsRefused) {
    TutorialFarm out;
    std::string error;
    EXPECT_FALSE(TutorialFarm::Parse(R"({"centre": [0, 0, 0], "playerStart": [0, 0, 0],
        "oldFarmer": {"position": [0, 0, 0]}, "spots": [[1, 0, 1]], "tomatoes": [], "orangeTree": [0, 0, 0],
        "cowBarn": {"position": [0, 0, 0]}, "zombieSpawns": []})",
                                     out, error));
    // The tomato and zombie lists are empty as well, yet the message expected is the one about the
    // single spot given where eight are needed.
    EXPECT_EQ(error, "\"spots\" must be a list of 8 points");
}

}  // namespace
}  // namespace ff::test
