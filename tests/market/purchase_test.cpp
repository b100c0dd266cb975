// A shop's purchase: units are paid and go into the backpack one at a time,
// and buying stops at the first unit with no room or not enough gold, with
// that warning up and what was bought kept; the sound is decided once, before
// buying, by whether one unit is affordable. Choosing a product and moving
// the amount show the picture, the amount and the total. A grant adds its
// items one of each.
#include <climits>

#include "economy/EklenecekItemler.h"
#include "tests/market/MarketTestKit.h"

namespace markettest {
namespace {

// ---- the purchase loop ----------------------------------------------------------------------

enum class Warning { None, Doldu, AltinYok };
constexpr int kPlentyOfRoom = -1;

struct Purchase {
    const char* name;
    int gold, amount;
    int room;  // more pumpkin seeds the backpack takes, or kPlentyOfRoom
    int bought, goldLeft;
    Warning warning;
    const char* sound;
    friend void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }
};

class PurchaseTest : public ShopKit, public ::testing::WithParamInterface<Purchase> {};

// Pumpkin seeds at 25 gold each.
TEST_P(PurchaseTest, BuysUnitByUnitUntilTheAmountTheRoomOrTheGoldRunsOut) {
    const Purchase& p = GetParam();
    Gold().MaxGOLD = 2000;
    Gold().currentGOLD = p.gold;
    Gold().GoldGuncelle();
    int before = 0;
    if (p.room != kPlentyOfRoom) {
        before = pumpkinSeeds.StackLimit - p.room;
        LeaveOneSlot(before);
    }
    shop->ItemSec(0);
    shop->InfoBoxGuncelle();
    Amount().SetValue(static_cast<float>(p.amount));
    ASSERT_EQ(shop->miktar, p.amount);
    ForgetHeard();
    shop->SatinAl();
    EXPECT_EQ(Held(pumpkinSeeds) - before, p.bought);
    EXPECT_EQ(Gold().currentGOLD, p.goldLeft);
    EXPECT_EQ(TextOf("GoldAmount"), std::to_string(p.goldLeft) + "/2000")
        << "the gold bar shows what is left";
    EXPECT_EQ(Shown(shop->Doldu), p.warning == Warning::Doldu);
    EXPECT_EQ(Shown(shop->AltinYok), p.warning == Warning::AltinYok);
    EXPECT_EQ(Heard(), (std::vector<std::string>{std::string("Source:") + p.sound}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTest,
    ::testing::Values(Purchase{"TheGoldRunsOutAfterFour", 120, 10, kPlentyOfRoom, 4, 20, Warning::AltinYok,
                               "Sell"},
                      Purchase{"NotEnoughForOne", 10, 1, kPlentyOfRoom, 0, 10, Warning::AltinYok, "Deny"},
                      Purchase{"TheBackpackFillsAfterTwelve", 1000, 30, 12, 12, 700, Warning::Doldu, "Sell"},
                      Purchase{"NoRoomAtAllYetGoldEnough", 100, 3, 0, 0, 100, Warning::Doldu, "Sell"},
                      Purchase{"NoRoomComesBeforeNoGold", 10, 3, 0, 0, 10, Warning::Doldu, "Deny"},
                      Purchase{"ExactlyEnoughGoldAndRoom", 100, 4, 4, 4, 0, Warning::None, "Sell"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShopKit, ABuildingIsBoughtAsOrdinaryUnitsEachInASlotOfItsOwn) {
    Gold().currentGOLD = 100;
    shop->ItemSec(2);
    shop->InfoBoxGuncelle();
    Amount().SetValue(2);
    shop->SatinAl();
    for (int i : {0, 1}) {
        EXPECT_EQ(SlotAt(i).item, &shed) << i;
        EXPECT_EQ(SlotAt(i).ItemCount, 1) << i;
        EXPECT_TRUE(SlotAt(i).isFull) << i;
        EXPECT_EQ(SlotAt(i).Level, 0) << i;
    }
    EXPECT_EQ(Gold().currentGOLD, 20);
    for (int i : {0, 1})
        EXPECT_EQ(Backpack().Butonlar[i].Get()->FindChild("Count")->GetComponent<engine::Text>()->text, "1")
            << "the slot buttons show what came in";
}

// ---- choosing and the amount ----------------------------------------------------------------------

TEST_F(ShopKit, ChoosingAProductShowsItsPictureAndPriceForOneWhateverTheAmountWas) {
    Amount().SetValue(30);
    shop->ItemSec(1);
    shop->InfoBoxGuncelle();
    EXPECT_EQ(shop->secilenItem, 1);
    EXPECT_EQ(shop->miktar, 1);
    EXPECT_EQ(Amount().Value(), 1.0f);
    EXPECT_EQ(TextOf("MiktarText"), "1/50");
    EXPECT_EQ(TextOf("GoldText"), "5");
    EXPECT_EQ(shop->InfoIcon.Get()->sprite, "lamp_icon");
    EXPECT_EQ(Heard().front(), "MenuSource:Ac");
}

TEST_F(ShopKit, MovingTheSliderSetsTheAmountAndTheTotal) {
    shop->ItemSec(0);
    shop->InfoBoxGuncelle();
    Amount().SetValue(12);
    EXPECT_EQ(shop->miktar, 12);
    EXPECT_EQ(TextOf("MiktarText"), "12/50");
    EXPECT_EQ(TextOf("GoldText"), "300");
    Amount().SetValue(80);
    EXPECT_EQ(shop->miktar, 50) << "the slider stops at 50";
    EXPECT_EQ(TextOf("MiktarText"), "50/50");
}

// Fifty of a product dearer than an int's share of fifty: the total is shown as it is.
TEST_F(ShopKit, TheTotalOfFiftyOfTheDearestProductIsShownInFull) {
    const ff::Processed& crown = catalogue.Add(Priced<ff::Processed>(8, "crown", 1, INT_MAX));
    shop->Market.items.push_back(&crown);
    shop->ItemSec(3);
    shop->InfoBoxGuncelle();
    Amount().SetValue(50);
    EXPECT_EQ(TextOf("GoldText"), "107374182350");
}

TEST_F(ShopKit, AChoiceOutsideTheShopIsRefusedAndBuysNothing) {
    Gold().currentGOLD = 100;
    shop->ItemSec(1);
    for (int outside : {3, -1}) {
        ForgetHeard();
        shop->ItemSec(outside);
        EXPECT_EQ(shop->secilenItem, 1) << outside;
        EXPECT_EQ(Heard(), (std::vector<std::string>{"Source:Deny"})) << outside;
    }
    shop->secilenItem = 7;  // a list that shrank under it
    shop->miktar = 3;
    ForgetHeard();
    shop->InfoBoxGuncelle();
    shop->SatinAl();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Source:Deny", "Source:Deny"}));
    EXPECT_EQ(Gold().currentGOLD, 100);
    for (const ff::Slot& slot : Backpack().inventory->Slots) EXPECT_EQ(slot.item, nullptr);
    EXPECT_FALSE(Shown(shop->Doldu));
    EXPECT_FALSE(Shown(shop->AltinYok));
}

TEST_F(ShopKit, ClosingPlaysTheClosingSound) {
    shop->KapatmaSesi();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MenuSource:Kapa"}));
}

// ---- a grant ----------------------------------------------------------------------------------------

TEST_F(ShopKit, AGrantAddsOneOfEachInOrderAndDropsWhatDoesNotFit) {
    ff::EklenecekItemler& grant = engine.world.CreateObject("Grant").AddComponent<ff::EklenecekItemler>();
    grant.items = {&carrot, &pumpkinSeeds, &carrot};
    grant.itemEkle();
    EXPECT_EQ(SlotAt(0).item, &carrot);
    EXPECT_EQ(SlotAt(0).ItemCount, 2);
    EXPECT_EQ(SlotAt(1).item, &pumpkinSeeds);
    EXPECT_EQ(SlotAt(1).ItemCount, 1);
    LeaveOneSlot(0);
    grant.items = {&lamp, &carrot};
    grant.itemEkle();
    EXPECT_EQ(SlotAt(ff::kSlotCount - 1).item, &lamp);
    EXPECT_EQ(Held(carrot), 0) << "no room left for the carrot, and no message";
}

}  // namespace
}  // namespace markettest
