// Buildings through the real game, driven like a player: a juicer from the
// backpack placed with the mallet, levelled up, fed oranges, its juice
// collected, stored with what was still inside; and a juicer left working,
// found an hour later with its oranges juiced while the game was closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace ff {
namespace {

using nlohmann::json;

constexpr int kJuicer = 44, kOrange = 35, kOrangeJuice = 31, kJuicerCode = 2;

// A player of level 10 with gold to spend, a juicer and five oranges in the backpack.
void SaveAPlayerWithAJuicer(const std::string& folder) {
    std::filesystem::create_directories(folder);
    OyuncuData r;
    r.envanterKodları.fill(kEmptySlotCode);
    r.envanterKodları[0] = kJuicer;
    r.envanterMiktarlari[0] = 1;
    r.envanterDoluMu[0] = true;
    r.envanterKodları[1] = kOrange;
    r.envanterMiktarlari[1] = 5;
    r.Level = 10;
    r.XP = 0;
    r.MaxXP = 137;
    r.GOLD = 3000;
    r.MaxGOLD = 6000;
    r.Health = 100.0f;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, r));
}

int Count(const json& dump, int code) {
    int n = 0;
    for (const json& slot : dump["Envanter"]["slots"])
        if (slot["code"] == code) n += slot["ItemCount"].get<int>();
    return n;
}

// Mallet out and the tool bar closed, the juicer chosen in the backpack and
// placed at (-3, 6).
constexpr const char* kPlaceTheJuicer =
    "frames 10\npress ToolsAc\npress Mallet\npress ToolsKapa\npress InventoryButton\nframes 2\n"
    "press Slot0\nframes 2\npress Place\nframes 5\ntap-ground -3 6\nframes 5\npress Place\nwait 12\n";

TEST(BuildingGameTest, AJuicerIsPlacedLevelledFedAndItsJuiceCollected) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "farm";
    SaveAPlayerWithAJuicer(data);
    const std::string script =
        std::string(kPlaceTheJuicer) +
        "dump\n"                                                // 0: placed
        "tap-ground -3 6\nframes 3\npress LevelUp\nframes 3\n"  // 100 gold
        "tap-ground -3 6\nframes 3\npress Open\nframes 3\n"
        "press PSlot1\nslide ProcessAmount 1\npress PutIn\npress processBaslat\nframes 3\n"
        "dump\n"                                  // 1: working
        "wait 31\npress Collect\nwait 2\ndump\n"  // 2: collected
        "press ProcessorClose\nframes 2\ntap-ground -3 6\nframes 3\npress Store\npress StoreYes\nwait 1\n"
        "dump\n";  // 3: stored
    auto dumps = fftest::RunGameScriptIn(data, script, "juicer", "--start-scene 1 --pref TutorBitti=1");
    ASSERT_EQ(dumps.size(), 4u);
    ASSERT_EQ(dumps[0]["binalar"].size(), 1u);
    const json& placed = dumps[0]["binalar"][0];
    EXPECT_EQ(placed["binaKodu"], kJuicerCode);
    EXPECT_EQ(placed["level"], 1) << "a new building";
    EXPECT_EQ(placed["position"], json({-3.0, 0.0, 6.0}));
    EXPECT_EQ(Count(dumps[0], kJuicer), 0) << "it left the backpack";

    const json& working = dumps[1]["binalar"][0];
    EXPECT_EQ(working["level"], 2);
    EXPECT_EQ(dumps[1]["GOLD"]["currentGOLD"], 2900);
    EXPECT_EQ(working["processTime"], 30.0) << "level 2 works twice as fast";
    EXPECT_EQ(working["INPUT"], kOrange);
    EXPECT_EQ(working["INPUTCOUNT"], 4) << "one orange in the press";
    EXPECT_EQ(working["unitInProcess"], true);
    EXPECT_EQ(Count(dumps[1], kOrange), 0);
    EXPECT_EQ(dumps[1]["panels"], json::array({"ProcessorPanel"}));

    EXPECT_EQ(Count(dumps[2], kOrangeJuice), 1);
    EXPECT_EQ(dumps[2]["binalar"][0]["OUTPUTCOUNT"], 0);

    // Stored with three oranges waiting and one in the press: they come back
    // with it, and it keeps its level for the next placing.
    const json& stored = dumps[3];
    EXPECT_TRUE(stored["binalar"].empty());
    EXPECT_EQ(Count(stored, kOrange), 4);
    bool kept = false;
    for (const json& slot : stored["Envanter"]["slots"])
        kept = kept || (slot["code"] == kJuicer && slot["Level"] == 2);
    EXPECT_TRUE(kept) << stored["Envanter"].dump();
}

TEST(BuildingGameTest, AJuicerLeftWorkingHasJuicedItsOrangesAnHourLater) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "farm";
    SaveAPlayerWithAJuicer(data);
    const std::string first =
        std::string(kPlaceTheJuicer) +
        "tap-ground -3 6\nframes 3\npress Open\nframes 3\n"
        "press PSlot1\nslide ProcessAmount 1\npress PutIn\npress processBaslat\nframes 3\n"
        "dump\nquit\n";
    auto before = fftest::RunGameScriptIn(data, first, "juicer-1", "--start-scene 1 --pref TutorBitti=1");
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0]["binalar"][0]["INPUTCOUNT"], 4);

    // An hour is sixty units at 60 s each: the four waiting oranges come out
    // juiced, and the one that was in the press starts again from nothing.
    auto after =
        fftest::RunGameScriptIn(data, "clock +3600\nframes 30\ndump\n", "juicer-2", "--pref TutorBitti=1");
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(after[0]["scene"], 1);
    ASSERT_EQ(after[0]["binalar"].size(), 1u);
    const json& juicer = after[0]["binalar"][0];
    EXPECT_EQ(juicer["level"], 1);
    EXPECT_EQ(juicer["position"], json({-3.0, 0.0, 6.0}));
    EXPECT_EQ(juicer["INPUTCOUNT"], 0);
    EXPECT_EQ(juicer["INPUT"], 500);
    EXPECT_EQ(juicer["OUTPUT"], kOrangeJuice);
    EXPECT_EQ(juicer["OUTPUTCOUNT"], 4);
    EXPECT_EQ(juicer["unitInProcess"], true) << "the orange in the press when the farm was left";
}

}  // namespace
}  // namespace ff
