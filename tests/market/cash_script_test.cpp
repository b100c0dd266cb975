// The cash panel through the real game and its headless runner: a saved
// player with 7 cash opens the panel from the cash bar, slides, converts half
// into gold and the rest into experience, and the dump shows the cash spent
// and the orbs' gold and experience landed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

bool Lists(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : dump["ui"])
        if (c["name"] == name) return true;
    return false;
}

TEST(CashScript, SevenCashBecomeThreeHundredGoldAndFourHundredExperience) {
    fftest::ScratchFolder scratch;
    ff::OyuncuData player;
    player.envanterKodları.fill(ff::kEmptySlotCode);
    player.XP = 0;
    player.MaxXP = 1000;
    player.Level = 1;
    player.GOLD = 50;
    player.MaxGOLD = 1000;
    player.Health = 100.0f;
    player.CASH = 7;
    ASSERT_TRUE(ff::SaveSingle<ff::OyuncuData>(scratch.Path(), player));
    auto dumps = fftest::RunGameScriptIn(scratch.Path(),
                                         "frames 5\n"
                                         "press CashButton\n"
                                         "slide Cash2 0.5\n"
                                         "dump\n"
                                         "press GOLDSatinAl\n"
                                         "wait 3\n"
                                         "dump\n"
                                         "press CashButton\n"
                                         "slide Cash1 1\n"
                                         "press XPSatinAl\n"
                                         "wait 3\n"
                                         "dump\n",
                                         "cash", "--start-scene 1");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["CashBuyings"],
              (nlohmann::json{
                  {"open", true}, {"alinacakXP", 0}, {"alinacakGOLD", 300}, {"Cash1", 0.0}, {"Cash2", 0.5}}));
    EXPECT_TRUE(Lists(dumps[0], "GOLDSatinAl"));
    EXPECT_FALSE(Lists(dumps[0], "InventoryButton")) << "the panel covers the HUD";

    EXPECT_EQ(dumps[1]["CASH"]["currentCASH"], 4);
    EXPECT_EQ(dumps[1]["GOLD"]["currentGOLD"], 350);
    EXPECT_EQ(dumps[1]["CashBuyings"]["open"], false);
    EXPECT_FALSE(Lists(dumps[1], "GOLDSatinAl"));

    EXPECT_EQ(dumps[2]["CASH"]["currentCASH"], 0);
    EXPECT_EQ(dumps[2]["XP"]["currentXP"], 400);
    EXPECT_EQ(dumps[2]["XP"]["currentLevel"], 1);
}

}  // namespace
