// The shops and the cash panel in the real scenes: a shop opened as its
// shopkeeper opens it covers the HUD, buys what its buttons and slider choose
// into the backpack for gold (the dump shows both), shows a warning for two
// seconds, opens one at a time and afresh, and closes with its sound; the cash
// panel opens from the cash bar's button in the farm and the town.
#include <algorithm>

#include "common/SceneIds.h"
#include "tests/market/TownMarket.h"

namespace markettest {
namespace {

class TownShopTest : public ::testing::Test, protected TownMarket {
   protected:
    void SetUp() override {
        Start({1280, 720}, ff::kTownScene);
        ReachEveryLevel();
    }
};

TEST_F(TownShopTest, TheSeedShopBuysTheChosenAmountIntoTheBackpackForGold) {
    Open("SeedShop");
    std::vector<std::string> controls = ListedControls(Dump());
    EXPECT_EQ(controls, (std::vector<std::string>{"Product0", "Product1", "Product2", "Product3", "Product4",
                                                  "Product5", "Product6", "Product7", "Product8", "Product9",
                                                  "Amount", "SatinAl", "ShopClose"}))
        << "the shop covers the HUD";
    Press("Product8");  // potato seeds, 5 gold each
    Slide("Amount", 6);
    Press("SatinAl");
    nlohmann::json state = Dump();
    EXPECT_EQ(state["Market"][0],
              (nlohmann::json{{"name", "SeedShop"}, {"open", true}, {"secilenItem", 8}, {"miktar", 6}}));
    EXPECT_EQ(state["GOLD"]["currentGOLD"], ff::kStartingGold - 30);
    EXPECT_EQ(state["Envanter"]["slots"][0]["code"], 0);
    EXPECT_EQ(state["Envanter"]["slots"][0]["ItemCount"], 6);
    EXPECT_EQ(state["Envanter"]["slots"][1]["code"], 500);
    EXPECT_FALSE(Active("AltinYok"));
    EXPECT_FALSE(Active("Doldu"));
    EXPECT_EQ(engine->world.Find("MiktarText")->GetComponent<engine::Text>()->text, "6/50");
    EXPECT_EQ(engine->world.Find("GoldText")->GetComponent<engine::Text>()->text, "30");
    EXPECT_EQ(engine->world.Find("InfoName")->GetComponent<engine::Text>()->text, "Potato Seeds");
}

TEST_F(TownShopTest, AStoppedPurchaseShowsItsWarningForTwoSeconds) {
    Open("SeedShop");
    Press("Product1");  // carrot seeds, 30 gold each
    Slide("Amount", 3);
    ForgetHeard();
    Press("SatinAl");
    EXPECT_EQ(Dump()["GOLD"]["currentGOLD"], ff::kStartingGold - 30) << "one bought, then the gold ran short";
    EXPECT_TRUE(Active("AltinYok"));
    EXPECT_EQ(engine->world.Find("AltinYok")->FindChild("Text")->GetComponent<engine::Text>()->text,
              "Not enough gold!");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Source:Sell"}));
    fftest::StepSeconds(*engine, 1.5f);
    EXPECT_TRUE(Active("AltinYok"));
    fftest::StepSeconds(*engine, 0.6f);
    EXPECT_FALSE(Active("AltinYok"));
    Press("SatinAl");
    ASSERT_TRUE(Active("AltinYok"));
    Press("Product0");
    EXPECT_FALSE(Active("AltinYok")) << "the next choice takes it away at once";
}

TEST_F(TownShopTest, OneShopIsOpenAtATimeAndEachOpensWithItsFirstProductChosen) {
    Open("SeedShop");
    Press("Product3");
    Slide("Amount", 20);
    Open("SeedShop");
    EXPECT_EQ(Dump()["Market"][0],
              (nlohmann::json{{"name", "SeedShop"}, {"open", true}, {"secilenItem", 0}, {"miktar", 1}}))
        << "opened again while open, it starts afresh";
    Press("Product3");
    Slide("Amount", 20);
    Open("SaplingShop");
    nlohmann::json shops = Dump()["Market"];
    EXPECT_EQ(shops[0]["open"], false);
    EXPECT_EQ(shops[1],
              (nlohmann::json{{"name", "SaplingShop"}, {"open", true}, {"secilenItem", 0}, {"miktar", 1}}));
    Open("SeedShop");
    shops = Dump()["Market"];
    EXPECT_EQ(shops[1]["open"], false);
    EXPECT_EQ(shops[0]["secilenItem"], 0);
    EXPECT_EQ(shops[0]["miktar"], 1);
    EXPECT_EQ(engine->world.Find("MiktarText")->GetComponent<engine::Text>()->text, "1/50");
    for (int i = 0; i < 10; ++i) {
        std::string name = "Product" + std::to_string(i);
        float ring = engine->world.Find(name)->GetComponent<engine::Image>()->outlineWidth;
        EXPECT_EQ(ring > 0.0f, i == 0) << name << ": only the chosen product is ringed";
    }
}

TEST_F(TownShopTest, ClosingAShopPlaysItsClosingSoundAndGivesTheHudBack) {
    Open("BuildingShop");
    ForgetHeard();
    Press("ShopClose");
    EXPECT_EQ(Dump()["Market"][2]["open"], false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MenuSource:Kapa"}));
    std::vector<std::string> controls = ListedControls(Dump());
    EXPECT_NE(std::find(controls.begin(), controls.end(), "InventoryButton"), controls.end());
}

class CashPanelScene : public ::testing::TestWithParam<int>, protected TownMarket {
   protected:
    void SetUp() override { Start({1280, 720}, GetParam()); }
};

TEST_P(CashPanelScene, OpensFromTheCashBarsButtonOverTheHudAndClosesStartingAfresh) {
    ForgetHeard();
    Press("CashButton");
    nlohmann::json state = Dump();
    EXPECT_EQ(state["CashBuyings"]["open"], true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MenuSource:Ac"}));
    std::vector<std::string> controls = ListedControls(state);
    std::sort(controls.begin(), controls.end());
    EXPECT_EQ(controls,
              (std::vector<std::string>{"Cash1", "Cash2", "CashClose", "GOLDSatinAl", "XPSatinAl"}));
    Slide("Cash1", 1.0f);
    EXPECT_EQ(Dump()["CashBuyings"]["alinacakXP"], 100) << "a new game's one cash";
    Press("CashClose");
    state = Dump();
    EXPECT_EQ(state["CashBuyings"],
              (nlohmann::json{
                  {"open", false}, {"alinacakXP", 0}, {"alinacakGOLD", 0}, {"Cash1", 0.0}, {"Cash2", 0.0}}));
    EXPECT_FALSE(state.contains("Market") && GetParam() == ff::kFarmScene) << "the farm has no shops";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CashPanelScene, ::testing::Values(ff::kFarmScene, ff::kTownScene),
                         [](const auto& p) { return p.param == ff::kFarmScene ? "Farm" : "Town"; });

}  // namespace
}  // namespace markettest

namespace markettest {
namespace {

// At the start of the game most products wait for a level: each stands under
// its lock, refuses the tap, is never chosen for the player, and opens at the
// level-up that reaches it.
class LockedProductsTest : public ::testing::Test, protected TownMarket {
   protected:
    void SetUp() override { Start({1280, 720}, ff::kTownScene); }
};

TEST_F(LockedProductsTest, ALockedProductCannotBeChosenOrBoughtUntilItsLevel) {
    ASSERT_EQ(ff::XP::instance->currentLevel, 1);
    Open("SeedShop");
    std::vector<std::string> controls = ListedControls(Dump());
    // Wheat, potato and tomato seeds are open from the start; corn waits for level 2, carrots for 16.
    for (const char* open : {"Product0", "Product8", "Product9"})
        EXPECT_NE(std::find(controls.begin(), controls.end(), open), controls.end()) << open;
    for (const char* locked : {"Product1", "Product2"})
        EXPECT_EQ(std::find(controls.begin(), controls.end(), locked), controls.end())
            << locked << " is covered";
    Press("Product2");  // corn seeds, under their lock
    EXPECT_NE(Dump()["Market"][0]["secilenItem"], 2) << "the lock kept the tap";

    // The building shop opens with nothing chosen: every building waits for a level.
    Open("BuildingShop");
    EXPECT_EQ(Dump()["Market"][2]["secilenItem"], -1);
    const int gold = ff::GOLD::instance->currentGOLD;
    Press("SatinAl");
    EXPECT_EQ(ff::GOLD::instance->currentGOLD, gold);
    EXPECT_EQ(Dump()["Envanter"]["slots"][0]["code"], 500) << "nothing bought";

    // Level 2 lifts the corn seeds' lock.
    Open("SeedShop");
    ff::XP::instance->XPKazan(ff::XP::instance->MaxXP);
    fftest::StepFrames(*engine, 2);
    Press("LevelClose");
    Open("SeedShop");
    Press("Product2");
    EXPECT_EQ(Dump()["Market"][0]["secilenItem"], 2);
}

}  // namespace
}  // namespace markettest
