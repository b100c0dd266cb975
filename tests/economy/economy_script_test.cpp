// The economy through the real game: a new farm starts with its HUD and a
// backpack holding only the first day's gift, the dump shows the managers
// under their own names, and a harvest sold buys seeds in the town.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/GameScript.h"

namespace {

nlohmann::json LastDump(const std::string& script) {
    auto lines = fftest::RunGameScript(script, "economy");
    return lines.empty() ? nlohmann::json() : lines.back();
}

TEST(EconomyScriptTest, ANewFarmOpensWithTheHudAndOnlyTheFirstDaysGiftInTheBackpack) {
    nlohmann::json state = LastDump("frames 3\npress InventoryButton\nframes 2\ndump\n");
    ASSERT_TRUE(state.is_object());
    const auto& slots = state["Envanter"]["slots"];
    ASSERT_EQ(slots.size(), 25u);
    // Potato seeds, tomato seeds and an apple sapling; the rest is empty.
    const int gifts[][2] = {{0, 10}, {1, 5}, {49, 1}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool gift = i < std::size(gifts);
        EXPECT_EQ(slots[i]["code"], gift ? gifts[i][0] : 500) << i;
        EXPECT_EQ(slots[i]["ItemCount"], gift ? gifts[i][1] : 0) << i;
    }
    EXPECT_EQ(state["GOLD"]["currentGOLD"], 50);
    EXPECT_EQ(state["GOLD"]["MaxGOLD"], 100);
    EXPECT_EQ(state["XP"]["currentLevel"], 1);
    EXPECT_TRUE(state["CASH"].contains("currentCASH"));
}

}  // namespace

namespace {

int CountOf(const nlohmann::json& dump, int code) {
    int n = 0;
    for (const auto& slot : dump["Envanter"]["slots"])
        if (slot["code"] == code) n += slot["ItemCount"].get<int>();
    return n;
}

// The whole loop through the real game: a ripe potato of the first day is
// harvested (the level-up screen it brings is closed) and sold from the
// backpack; in the town the seed seller's shop sells five potato seeds; back
// on the farm the seeds go onto an empty tile from the backpack's Plant.
TEST(EconomyScriptTest, SellAHarvestBuySeedsInTownAndPlantThemOnTheFarm) {
    constexpr int kPotatoSeeds = 0, kPotato = 10;
    const std::string
        script =
            "frames 10\npress ToolsAc\npress Orak\ntap-ground 2 0\nwait 6\npress LevelClose\nframes 2\n"
            "press ToolsKapa\ndump\n"  // 0: harvested
            "press InventoryButton\nframes 2\npress Slot3\npress Sell\nslide SellAmount 1\npress Sat\nwait "
            "2\n"
            "press EnvanterKapat\nframes 2\ndump\n"  // 1: sold
            "press ToTown\nframes 180\n"
            "stick -0.707 -0.707\nwait 2.4\nstick -0.707 0.707\nwait 1.5\nstick 0 0\nwait 1\n"  // to the seed
                                                                                                // seller
            "press Talk\nwait 4\npress Shop\nframes 2\npress Product8\nslide Amount 5\npress SatinAl\nwait "
            "1\n"
            "dump\n"  // 2: bought
            "press ShopClose\nframes 2\npress ToFarm\nframes 180\n"
            "tap-ground 5 0\nframes 2\npress InventoryButton\nframes 2\npress Slot0\npress Use\nwait "
            "3\ndump\n";  // 3
    auto lines = fftest::RunGameScript(script, "economy-loop");
    ASSERT_EQ(lines.size(), 4u);
    const auto& harvested = lines[0];
    const auto& sold = lines[1];
    const auto& bought = lines[2];
    const auto& planted = lines[3];
    ASSERT_EQ(CountOf(harvested, kPotato), 1);
    const int seedsAtStart = CountOf(harvested, kPotatoSeeds);

    EXPECT_EQ(CountOf(sold, kPotato), 0);
    EXPECT_EQ(sold["GOLD"]["currentGOLD"], harvested["GOLD"]["currentGOLD"].get<int>() + 9)
        << "a potato sells for 9";

    ASSERT_EQ(bought["scene"], 2);
    EXPECT_EQ(bought["panels"], nlohmann::json::array({"SeedShop"}));
    EXPECT_EQ(CountOf(bought, kPotatoSeeds), seedsAtStart + 5);
    EXPECT_EQ(bought["GOLD"]["currentGOLD"], sold["GOLD"]["currentGOLD"].get<int>() - 25)
        << "five seeds at 5";

    ASSERT_EQ(planted["scene"], 1);
    EXPECT_EQ(CountOf(planted, kPotatoSeeds), seedsAtStart + 4);
    bool grows = false;
    for (const auto& crop : planted["crops"])
        grows = grows || (crop["position"][0] == 5.0 && crop["position"][2] == 0.0 && crop["cropKodu"] == 0);
    EXPECT_TRUE(grows) << planted["crops"].dump();
}

}  // namespace
