// The fields through the real game, driven like a player: till a row with the
// hoe, plant from the backpack, wait, harvest with the sickle; and a farm left
// for an hour that has grown meanwhile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

using nlohmann::json;

int Count(const json& dump, int itemCode) {
    int n = 0;
    for (const json& slot : dump["Envanter"]["slots"])
        if (slot["code"] == itemCode) n += slot["ItemCount"].get<int>();
    return n;
}

bool TileAt(const json& dump, float x, float z, bool* hasCrop = nullptr) {
    for (const json& tile : dump["tiles"])
        if (std::abs(tile["position"][0].get<float>() - x) < 0.05f &&
            std::abs(tile["position"][2].get<float>() - z) < 0.05f) {
            if (hasCrop) *hasCrop = tile["hasCrop"];
            return true;
        }
    return false;
}

const json* CropAt(const json& dump, float x, float z) {
    for (const json& crop : dump["crops"])
        if (std::abs(crop["position"][0].get<float>() - x) < 0.05f &&
            std::abs(crop["position"][2].get<float>() - z) < 0.05f)
            return &crop;
    return nullptr;
}

constexpr int kPotatoSeeds = 0, kPotato = 10;

TEST(FieldScriptTest, TillARowPlantWaitAndHarvestIntoTheBackpack) {
    std::string script =
        "frames 10\ndump\n"
        "press ToolsAc\npress Hoe\ntap-ground 3 -2\nframes 2\n";
    for (int i = 0; i < 5; ++i) script += "press Place\nwait 9\n";  // walk there, then 5 s of tilling
    script +=
        "dump\n"
        "press Hoe\ntap-ground 3 -2\nframes 2\npress Plant\nwait 4\ndump\n"
        "wait 61\npress Orak\ntap-ground 3 -2\nwait 5\ndump\nwait 3\ndump\n";
    auto lines = fftest::RunGameScript(script, "fields");
    ASSERT_EQ(lines.size(), 5u);
    const json& start = lines[0];
    const std::size_t firstDayTiles = start["tiles"].size();
    EXPECT_GT(Count(start, kPotatoSeeds), 0) << "a new farm's backpack has seeds to plant";

    const json& tilled = lines[1];
    ASSERT_EQ(tilled["tiles"].size(), firstDayTiles + 5) << tilled["tiles"].dump();
    for (int x = 3; x < 8; ++x) EXPECT_TRUE(TileAt(tilled, static_cast<float>(x), -2.0f)) << x;

    const json& planted = lines[2];
    bool hasCrop = false;
    ASSERT_TRUE(TileAt(planted, 3.0f, -2.0f, &hasCrop));
    EXPECT_TRUE(hasCrop);
    const json* crop = CropAt(planted, 3.0f, -2.0f);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ((*crop)["cropKodu"], 0);
    EXPECT_EQ(Count(planted, kPotatoSeeds), Count(start, kPotatoSeeds) - 1);

    const json& harvested = lines[3];
    EXPECT_EQ(CropAt(harvested, 3.0f, -2.0f), nullptr);
    EXPECT_EQ(Count(harvested, kPotato), 1);
    const json& later = lines[4];
    EXPECT_GT(later["XP"]["currentLevel"].get<int>() * 1000 + later["XP"]["currentXP"].get<int>(),
              start["XP"]["currentLevel"].get<int>() * 1000 + start["XP"]["currentXP"].get<int>())
        << "the orbs paid their experience";
}

// Fewer taps: one drag lays a row of ten ghosts and one Place tills them, one
// drag with the seeds chosen plants all ten, and one drag with the sickle
// brings all ten in. The farmer is walked back to the row's middle between
// the drags, so both its ends are on the screen.
TEST(FieldScriptTest, ADragOverARowOfTenRipeCropsHarvestsAllTen) {
    const std::string row = "drag-ground 0 -2 9 -2 1\nframes 3\n";
    std::string script =
        "frames 10\ndump\npress ToolsAc\npress Hoe\ntap-ground 0 -2\nframes 2\n" + row +
        "press Place\nwait 100\ndump\n"                       // 1: tilled
        "stick -0.68 -0.74\nwait 0.5\nstick 0 0\nframes 5\n"  // to the middle
        "press Hoe\nframes 2\npress ToolsKapa\nframes 2\n"
        "press InventoryButton\nframes 2\npress Slot0\nframes 2\npress EnvanterKapat\nframes 2\n" +
        row +
        "wait 40\ndump\n"                                                 // 2: planted
        "wait 65\nstick -0.707 -0.707\nwait 0.78\nstick 0 0\nframes 5\n"  // ripe; the middle
        "press ToolsAc\npress Orak\nframes 2\n" +
        row + "wait 60\ndump\n";  // 3: harvested
    auto lines = fftest::RunGameScript(script, "ten-in-a-row");
    ASSERT_EQ(lines.size(), 4u);
    auto rowCrops = [](const json& dump) {
        int n = 0;
        for (const json& crop : dump["crops"]) n += crop["position"][2].get<float>() == -2.0f ? 1 : 0;
        return n;
    };
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(TileAt(lines[1], static_cast<float>(x), -2.0f)) << x;
    EXPECT_EQ(rowCrops(lines[2]), 10);
    EXPECT_EQ(Count(lines[2], kPotatoSeeds), Count(lines[0], kPotatoSeeds) - 10);
    EXPECT_EQ(rowCrops(lines[3]), 0);
    EXPECT_EQ(Count(lines[3], kPotato), Count(lines[0], kPotato) + 10);
    EXPECT_FALSE(lines[3]["Harvest"]["isHarvesting"]);
}

TEST(FieldScriptTest, AFarmLeftForAnHourHasGrown) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "farm";
    // A just-planted potato (ripe in a minute) and the first day's wheat (200 s left).
    auto first = fftest::RunGameScriptIn(data,
                                         "frames 10\npress ToolsAc\npress Hoe\ntap-ground 3 -2\nframes 2\n"
                                         "press Place\nwait 9\npress Hoe\ntap-ground 3 -2\nframes 2\n"
                                         "press Plant\nwait 4\ndump\nquit\n",
                                         "grown-1", "--start-scene 1");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(CropAt(first[0], 3.0f, -2.0f), nullptr);
    const json* wheat = CropAt(first[0], 2.0f, 2.0f);
    ASSERT_NE(wheat, nullptr);
    EXPECT_LT((*wheat)["currentStage"].get<int>(), 3);

    // The next start, an hour later: the loader opens the farm.
    auto second =
        fftest::RunGameScriptIn(data, "clock +3600\nframes 60\ndump\n", "grown-2", "--pref TutorBitti=1");
    ASSERT_EQ(second.size(), 1u);
    const json& back = second[0];
    ASSERT_EQ(back["scene"], 1);
    // The first run's own game seconds count on its clock, so a little under the hour.
    EXPECT_GE(back["SaveSystem"]["offlineTime"].get<int>(), 3570);
    ASSERT_EQ(back["crops"].size(), first[0]["crops"].size()) << "every crop came back";
    for (const json& crop : back["crops"]) {
        EXPECT_EQ(crop["currentStage"], 3) << crop.dump();
        EXPECT_EQ(crop["gosterge"], 0) << crop.dump();
    }
    bool hasCrop = false;
    EXPECT_TRUE(TileAt(back, 3.0f, -2.0f, &hasCrop));
    EXPECT_TRUE(hasCrop) << "the potato is back on its tile";
}

}  // namespace
