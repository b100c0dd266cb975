// The economy through the real game: a new farm starts with its HUD and a
// backpack holding only the first day's gift, and the dump shows the managers
// under their own names.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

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
