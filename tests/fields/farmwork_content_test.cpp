// The farm work's content (farmwork.json): the shipped file reads, and a bad
// entry is refused with a message naming it, without a throw and without
// touching what was loaded before.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "farming/FirstDay.h"
#include "scenes/GameContent.h"
#include "tests/TestFiles.h"

namespace ff {
namespace {

using nlohmann::json;

// Reads the shipped farm work file as JSON and puts it through FarmWorkContent::Parse, once as it
// is and then once for each way of spoiling it. Every bad case starts from a fresh copy of the
// shipped file and changes a single thing, so the refusal can be traced to that change. The
// expected messages therefore lean on what the shipped file holds, and editing it may mean editing
// them.
json ShippedFarmWork() {
    fftest::Bytes bytes = fftest::ReadBytes(std::string(FF_SOURCE_DIR) + "/assets/fields/farmwork.json");
    return json::parse(bytes.begin(), bytes.end());
}

// Turns the JSON back into text, since that is what the parser takes. The known models and crops
// are fixed here, so "cloud" and "banana" are refused whatever the game ships, while item codes
// are checked against the loaded content.
bool Parse(const json& file, FarmWorkContent& out, std::string& error) {
    auto isModel = [](std::string_view name) {
        return name == "tilled" || name == "ghost_tile" || name.starts_with("tree_");
    };
    auto isCrop = [](std::string_view name) {
        return name == "potato" || name == "tomato" || name == "wheat";
    };
    return FarmWorkContent::Parse(file.dump(), isModel, isCrop, Content().items, out, error);
}

// The counts are those of the shipped file and must change with it. Two wild tree models are also
// why the bad tree code below is told to be 0..1.
TEST(FarmWorkContentTest, TheShippedFileGivesTheTimesTheTreesAndTheFirstDay) {
    FarmWorkContent work;
    std::string error;
    ASSERT_TRUE(Parse(ShippedFarmWork(), work, error)) << error;
    EXPECT_EQ(work.tileModel, "tilled");
    EXPECT_EQ(work.ghostModel, "ghost_tile");
    EXPECT_EQ(work.BuildTime, 5);
    EXPECT_EQ(work.harvestTime, 2);
    EXPECT_EQ(work.wildTreeModels.size(), 2u);
    EXPECT_EQ(work.firstDay.tiles.size(), 15u);
    EXPECT_EQ(work.firstDay.crops.size(), 6u);
    EXPECT_EQ(work.firstDay.gifts.size(), 3u);
}

struct BadFarmWork {
    const char* name;
    std::function<void(json&)> spoil;
    // Only a part of the message, searched for within the whole error, so the wording after it may
    // change freely.
    const char* message;
    friend void PrintTo(const BadFarmWork& c, std::ostream* os) { *os << c.name; }
};

class BadFarmWorkTest : public ::testing::TestWithParam<BadFarmWork> {};

TEST_P(BadFarmWorkTest, IsRefusedNamingTheEntry) {
    json file = ShippedFarmWork();
    GetParam().spoil(file);
    FarmWorkContent work;
    // A value the shipped file does not have (it says 5), so a parser that wrote into the result
    // before refusing the file would be noticed.
    work.BuildTime = 99;
    std::string error;
    EXPECT_FALSE(Parse(file, work, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(work.BuildTime, 99) << "what was there is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadFarmWorkTest,
    ::testing::Values(
        BadFarmWork{"NoTilledLand", [](json& f) { f.erase("tilledLand"); }, "tilledLand must be an object"},
        BadFarmWork{"AGhostOfNoModel", [](json& f) { f["tilledLand"]["ghostModel"] = "cloud"; },
                    "tilledLand: \"ghostModel\" names no model"},
        BadFarmWork{"ANegativeTime", [](json& f) { f["harvestTime"] = -1; },
                    "\"harvestTime\" must be a whole"},
        BadFarmWork{"WildTreesNotAList", [](json& f) { f["wildTrees"] = "tree_oak"; },
                    "wildTrees must be a list"},
        BadFarmWork{"ATileTwice",
                    [](json& f) {
                        // Two numbers in braces become a JSON array, here a tile position. The
                        // file has 15 tiles, numbered 0 to 14, so the added one is tiles[15].
                        f["firstDay"]["tiles"].push_back({2, 0});
                    },
                    "firstDay: tiles[15]: a second tile on the same spot"},
        BadFarmWork{"ACropOffTheField",
                    [](json& f) {
                        f["firstDay"]["crops"][1]["at"] = {40, 40};
                    },
                    "firstDay: crops[1]: not on a tile of the field"},
        BadFarmWork{"TwoCropsOnATile",
                    [](json& f) {
                        // The crop before it, crops[0], is on this tile already, so the refusal
                        // names the later entry.
                        f["firstDay"]["crops"][1]["at"] = {2, 0};
                    },
                    "firstDay: crops[1]: a second crop on the same tile"},
        BadFarmWork{"ACropOfNoKind", [](json& f) { f["firstDay"]["crops"][0]["crop"] = "banana"; },
                    "firstDay: crops[0]: \"crop\" names no crop"},
        BadFarmWork{"ATreeCodeAsText", [](json& f) { f["firstDay"]["trees"][2]["treeKodu"] = "oak"; },
                    "firstDay: trees[2]: \"treeKodu\" must be 0..1"},
        BadFarmWork{"AGiantTree", [](json& f) { f["firstDay"]["trees"][0]["size"] = 50; },
                    "firstDay: trees[0]: \"size\" must be"},
        BadFarmWork{"AGiftOfNoItem", [](json& f) { f["firstDay"]["gifts"][1]["item"] = 9999; },
                    "firstDay: gifts[1]: \"item\" is no item code"},
        BadFarmWork{"AGiftCountAsText", [](json& f) { f["firstDay"]["gifts"][0]["count"] = "ten"; },
                    "firstDay: gifts[0]: \"count\" must be 1..1000"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff
