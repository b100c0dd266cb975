// The level lists as content: levels.json is refused entry by entry with a
// message naming the file and what is wrong, a fault stops the game's start
// like any content fault, and the shipped lists open the shops up sensibly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "economy/ItemDatabase.h"
#include "economy/LevelContent.h"
#include "scenes/GameContent.h"
#include "tests/ScratchFolder.h"
#include "tests/ShippedAssets.h"
#include "tests/TestFiles.h"

namespace ff {
namespace {

using nlohmann::json;

// Fixed at compile time from FF_SOURCE_DIR, so the tests find the shipped assets whatever folder
// they are run in. It has no slash at its end; the code that joins a file to it adds one.
const std::string kShippedAssets = std::string(FF_SOURCE_DIR) + "/assets";

// A catalogue of six items, codes 0..5.
ItemDatabase SmallCatalogue() {
    ItemDatabase items;
    // The codes and names made here return in the expected messages below: 3 and 4 are known
    // items, 77 and -1 are not, and "Item 1" and "Item 3" are quoted when an item is announced
    // twice.
    for (int code = 0; code < 6; ++code) {
        Item item;
        item.ItemKodu = code;
        item.ItemName = "Item " + std::to_string(code);
        items.Add(item);
    }
    return items;
}

// Twenty levels, level 2 announcing 0 and 1 and level 5 announcing 2.
json GoodLevels() {
    json levels = json::array();
    // The index is the level less one: levels[1] is level 2 and levels[9] is level 10. Messages
    // about an entry give its index first and its level in brackets.
    for (int level = 1; level <= 20; ++level) levels.push_back({{"level", level}, {"items", json::array()}});
    // Codes 0, 1 and 2 are taken by these two lists and 3, 4 and 5 stay free, so a case can break
    // one rule alone: 3 is a harmless filler, while 1 in another list clashes with level 2.
    levels[1]["items"] = {0, 1};
    levels[4]["items"] = {2};
    // The JSON library reads a braced list of pairs that start with a string as an object, so this
    // is an object with the single key "levels", not a nested array.
    return {{"levels", levels}};
}

TEST(LevelContentTest, AGoodFileGivesEachLevelItsListAndEachItemItsLevel) {
    ItemDatabase items = SmallCatalogue();
    json file = GoodLevels();
    // The nulls must keep their places: code 2 has to come back at position 1, with an empty entry
    // on either side, because the level-up screen shows entry i in picture i.
    file["levels"][4]["items"] = {nullptr, 2, nullptr};
    LevelContent loaded;
    std::string error;
    ASSERT_TRUE(LevelContent::Parse(file.dump(), items, loaded, error)) << error;
    // ItemsAt answers with a pointer that is null for a level without a list, so it is asserted
    // before the lines below read through it.
    ASSERT_NE(loaded.ItemsAt(5), nullptr);
    EXPECT_EQ(*loaded.ItemsAt(5), (LevelContent::Announced{std::nullopt, 2, std::nullopt}));
    EXPECT_EQ(*loaded.ItemsAt(2), (LevelContent::Announced{0, 1}));
    // An empty list and no list are different answers: level 20 gives a pointer to an empty list,
    // while levels 0 and 21 give null.
    EXPECT_TRUE(loaded.ItemsAt(20)->empty());
    EXPECT_EQ(loaded.ItemsAt(0), nullptr);
    EXPECT_EQ(loaded.ItemsAt(21), nullptr);
    EXPECT_EQ(loaded.UnlockLevelOf(1), 2);
    EXPECT_EQ(loaded.UnlockLevelOf(2), 5);
    EXPECT_EQ(loaded.UnlockLevelOf(4), 1) << "no list names it: open from the start";
    // Code 500 is not in the catalogue at all, yet it gets the same answer as an unlisted item:
    // the lookup falls back to level 1 and reports nothing.
    EXPECT_EQ(loaded.UnlockLevelOf(500), 1);
}

// One way to spoil the good file and the message it must bring. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct BadFile {
    const char* name;
    // Changes the document in place and may replace it whole, even by a string, which the test
    // then writes to disk as raw text.
    std::function<void(json&)> spoil;
    const char* message;  // what the error starts with
    // GoogleTest finds this function through the argument's type and prints the case's name where
    // it would otherwise dump the bytes of the struct.
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class RefusedLevels : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedLevels, NameTheEntryAndLeaveTheListsUntouched) {
    ItemDatabase items = SmallCatalogue();
    json file = GoodLevels();
    GetParam().spoil(file);
    fftest::ScratchFolder scratch;
    // A document that was turned into a string is written as it stands. Going through dump() would
    // put quotes around it and make valid JSON of the broken text that NotJson needs.
    const std::string path =
        scratch.Write("levels.json", file.is_string() ? file.get<std::string>() : file.dump());
    LevelContent loaded;
    // Level 1 has an empty list in the good file, so this {3} would vanish if loading stored its
    // lists before it had checked the whole file.
    loaded.levels[0] = {3};
    std::string error;
    EXPECT_FALSE(LevelContent::Load(path, items, loaded, error));
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the error begins with the path and the message. Whatever follows them is left
    // free.
    EXPECT_EQ(error.rfind(path + ": " + GetParam().message, 0), 0u) << error;
    EXPECT_EQ(loaded.levels[0], (LevelContent::Announced{3})) << "a refused file changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedLevels,
    ::testing::Values(
        BadFile{"TenItemsAtOneLevel",
                [](json& f) {
                    // Nine nulls and one item make ten entries: an empty entry uses up a picture's
                    // place and counts towards the limit of nine. Code 3 is free, so the length is
                    // the only fault.
                    f["levels"][2]["items"] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, 3};
                },
                "levels[2] (level 3): \"items\" holds 10 entries, but the level-up screen shows 9 pictures "
                "at most"},
        BadFile{"AnUnknownCode",
                [](json& f) {
                    // The first code is good, so the message has to point at position 1 and not
                    // just at the list.
                    f["levels"][6]["items"] = {4, 77};
                },
                "levels[6] (level 7): items[1]: 77 is not an item code of the catalogue"},
        BadFile{"ANegativeCode", [](json& f) { f["levels"][6]["items"] = {-1}; },
                "levels[6] (level 7): items[0]: -1 is not an item code of the catalogue"},
        BadFile{"AnItemAtTwoLevels",
                [](json& f) {
                    // Code 3 is free but 1 belongs to level 2 already: an item may be announced
                    // once over all the lists, and the message names the earlier level.
                    f["levels"][9]["items"] = {3, 1};
                },
                "levels[9] (level 10): items[1]: item 1 (\"Item 1\") is already announced at level 2"},
        BadFile{"AnItemTwiceAtOneLevel",
                [](json& f) {
                    // A repeat inside one list breaks the same rule, so the earlier level in the
                    // message is the entry's own, 10.
                    f["levels"][9]["items"] = {3, 3};
                },
                "levels[9] (level 10): items[1]: item 3 (\"Item 3\") is already announced at level 10"},
        BadFile{"ACodeThatIsText", [](json& f) { f["levels"][3]["items"] = {"corn"}; },
                "levels[3] (level 4): items[0] must be an item code or null"},
        BadFile{"ACodeWithAFraction", [](json& f) { f["levels"][3]["items"] = {2.5}; },
                "levels[3] (level 4): items[0] must be an item code or null"},
        BadFile{"ItemsThatAreNoList", [](json& f) { f["levels"][3]["items"] = 4; },
                "levels[3] (level 4): \"items\" must be a list of item codes"},
        BadFile{"NoItems", [](json& f) { f["levels"][3].erase("items"); },
                "levels[3] (level 4): no \"items\""},
        BadFile{"ALevelThatIsText", [](json& f) { f["levels"][0]["level"] = "one"; },
                "levels[0]: \"level\" must be a whole number"},
        BadFile{"LevelsOutOfOrder",
                [](json& f) { std::swap(f["levels"][3]["level"], f["levels"][4]["level"]); },
                "levels[3]: \"level\" is 5 at place 3"},
        BadFile{"AnEntryThatIsNoObject", [](json& f) { f["levels"][8] = json::array({9}); },
                "levels[8]: not an object"},
        BadFile{"AnUnknownField", [](json& f) { f["levels"][1]["unlocks"] = json::array(); },
                "levels[1] (level 2): field \"unlocks\" is not one of level, items"},
        BadFile{"NineteenLevels", [](json& f) { f["levels"].erase(19); },
                "\"levels\" holds 19 entries, but every level from 1 to 20 has one"},
        BadFile{"TwentyOneLevels",
                [](json& f) {
                    // The entry is well formed and carries on the numbering, so being the
                    // twenty-first is all that is wrong with it.
                    f["levels"].push_back({{"level", 21}, {"items", json::array()}});
                },
                "levels[20]: one more than the 20 levels that have a list"},
        BadFile{"NoLevelsList",
                [](json& f) {
                    // This replaces the whole document by an object whose only key is "level". The
                    // unknown field is what gets reported, not the "levels" list that is absent as
                    // well.
                    f = {{"level", json::array()}};
                },
                "field \"level\" is not one of levels"},
        BadFile{"LevelsThatAreNoList", [](json& f) { f["levels"] = 20; }, "no \"levels\" list"},
        BadFile{"NotJson", [](json& f) { f = "{\"levels\": ["; }, "not valid JSON"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelContentTest, AMissingFileIsRefusedByItsPath) {
    ItemDatabase items = SmallCatalogue();
    LevelContent loaded;
    std::string error;
    EXPECT_FALSE(LevelContent::Load("/nonexistent/levels.json", items, loaded, error));
    // The whole message is compared here, not just its start as in the cases above.
    EXPECT_EQ(error, "/nonexistent/levels.json: no such file");
}

// ---- the game's own start ----------------------------------------------------------------

// The shipped assets with levels.json spoilt; the game refuses to start on them.
TEST(LevelContentTest, ASpoiltLevelsFileStopsTheGamesStartNamingTheFileAndTheEntry) {
    namespace fs = std::filesystem;
    // Both the assets and the data folder of the run lie in here, so the game is given neither the
    // source tree's levels.json nor a player's save to work on.
    fftest::ScratchFolder scratch;
    const std::string assets = scratch / "assets";
    fs::create_directories(assets + "/levels");
    // The levels folder was created above as a real one because the spoilt file is written into
    // it; through a link to the shipped folder that write would change the source tree.
    fftest::LinkShippedAssets(assets, {"levels"});
    const fftest::Bytes shipped = fftest::ReadBytes(kShippedAssets + "/" + kLevelsFile);
    json levels = json::parse(shipped.begin(), shipped.end());
    // The code lands behind the shipped entries, and the message expected below says items[2]. The
    // test thus relies on level 8 shipping exactly two entries; if that list changes, the index
    // changes with it.
    levels["levels"][7]["items"].push_back(999);
    const std::string text = levels.dump();
    fftest::WriteBytes(assets + "/" + kLevelsFile, fftest::Bytes(text.begin(), text.end()));
    // The pipe carries standard output alone, so 2>&1 adds the error stream to it and the message
    // is found on whichever of the two it is printed.
    const std::string command = std::string(FF_BINARY_DIR) + "/furrowfield --headless --assets " + assets +
                                " --data-dir " + (scratch / "data") +
                                " --start-scene 1 --script /dev/null 2>&1";
    FILE* run = ::popen(command.c_str(), "r");
    std::string said;
    // The output is read until fread returns 0, and only then does pclose wait for the game and
    // give its status. The bytes have no closing zero, so they are appended by count.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) said.append(buffer, n);
    const int status = ::pclose(run);
    // A game ended by a signal has no exit code and counts as -1, so a crash cannot pass for the
    // orderly refusal with code 2.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_NE(said.find("bad game content: " + assets +
                        "/levels/levels.json: levels[7] (level 8): items[2]: 999 "
                        "is not an item code of the catalogue"),
              std::string::npos)
        << said;
    // A data folder that was never made and one that is empty both pass. Existence is asked first
    // because is_empty throws on a path that is not there.
    EXPECT_FALSE(fs::exists(scratch / "data") && !fs::is_empty(scratch / "data")) << "nothing was saved";
}

// ---- the shipped lists -------------------------------------------------------------------

bool SoldInTheShops(const Item& item) {
    // The item's run-time type decides, not its name or code. A plain Item fails all three casts,
    // so the rule of exactly one list does not apply to it.
    return dynamic_cast<const Tohum*>(&item) || dynamic_cast<const Sapling*>(&item) ||
           dynamic_cast<const Building*>(&item);
}

TEST(ShippedLevels, EverySeedSaplingAndBuildingOpensUpAtOneLevel) {
    const GameContent& content = Content();
    // With an empty catalogue the loop below would check nothing and the test would pass.
    ASSERT_FALSE(content.items.items.empty());
    std::map<int, int> listed;  // code -> how many lists name it
    for (int level = 1; level <= LevelContent::kLevels; ++level)
        for (const std::optional<int>& code : *content.levels.ItemsAt(level))
            if (code) ++listed[*code];
    for (const Item* item : content.items.items)
        if (SoldInTheShops(*item)) {
            // Looking up a code that no list names inserts a count of 0, so a forgotten item fails
            // with 0 and a repeated one with 2 or more.
            EXPECT_EQ(listed[item->ItemKodu], 1) << item->ItemName;
        }
}

TEST(ShippedLevels, TheFirstSeedsAndTheAppleSaplingAreThereFromTheStartAndTheRestComeOneOrTwoALevel) {
    const GameContent& content = Content();
    for (const char* name : {"Potato Seeds", "Tomato Seeds", "Wheat Seeds", "Apple Sapling"})
        for (const Item* item : content.items.items)
            if (item->ItemName == name) {
                // Level 1 is the answer both for an item on level 1's list and for one on no list;
                // the test before this one tells the two apart.
                EXPECT_EQ(content.levels.UnlockLevelOf(item->ItemKodu), 1) << name;
            }
    for (int level = 2; level <= LevelContent::kLevels; ++level)
        EXPECT_LE(content.levels.ItemsAt(level)->size(), 2u) << level;
    // Buildings come once the first crops are in hand, and the slowest crop last of the seeds.
    int lastSeed = 0, slowest = 0;
    for (const Item* item : content.items.items) {
        int level = content.levels.UnlockLevelOf(item->ItemKodu);
        if (dynamic_cast<const Building*>(item)) {
            EXPECT_GE(level, 3) << item->ItemName;
        }
        if (const auto* seed = dynamic_cast<const Tohum*>(item)) {
            lastSeed = std::max(lastSeed, level);
            // The last entry of the crops is taken as the slowest one, so the order of that list
            // decides which seed is checked here.
            if (seed->Fidesi == content.fields.crops.back().name) slowest = level;
        }
    }
    // Equal and not greater, so other seeds may open up at the same level. Were no seed to match
    // the last crop, slowest would stay 0 and fail against any seed's level.
    EXPECT_EQ(slowest, lastSeed);
}

}  // namespace
}  // namespace ff
