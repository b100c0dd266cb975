// The economy through the real game: the farm starts with its HUD and an empty
// backpack, and the dump shows the managers under their own names.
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

TEST(EconomyScriptTest, TheFarmOpensWithTheHudAndAnEmptyBackpackInTheDump) {
    nlohmann::json state = LastDump("frames 3\npress InventoryButton\nframes 2\ndump\n");
    ASSERT_TRUE(state.is_object());
    ASSERT_EQ(state["Envanter"]["slots"].size(), 25u);
    for (const auto& slot : state["Envanter"]["slots"]) {
        EXPECT_EQ(slot["code"], 500);
        EXPECT_EQ(slot["ItemCount"], 0);
    }
    EXPECT_EQ(state["GOLD"]["currentGOLD"], 50);
    EXPECT_EQ(state["GOLD"]["MaxGOLD"], 100);
    EXPECT_EQ(state["XP"]["currentLevel"], 1);
    EXPECT_TRUE(state["CASH"].contains("currentCASH"));
}

}  // namespace
