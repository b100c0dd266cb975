// The cash panel: a slider's share of the cash, in whole units, is offered at
// 100 experience or gold each; moving one slider sets the other side back to
// nothing without that feeding back; converting pays orbs at the player,
// spends the cash and hides the panel, and with nothing to convert it is
// refused and changes nothing.
#include "economy/ParticleController.h"
#include "tests/market/MarketTestKit.h"

namespace markettest {
namespace {

// Sets cash and slider values directly, calls the conversion methods and checks the panel's
// fields, labels, sounds and orbs. CashKit binds slider changes to the panel's handlers, so a
// SetValue that moves a slider refreshes the offer at once, before any conversion. Converting pays
// in orbs, so tests that check the gold or experience received must call LandAllOrbs first. The
// sound log is emptied at the end of setup, which lets a test compare the whole list of clips with
// the single one it expects.
class CashTest : public CashKit {};

// Half of 7 is 3.5, cut down to 3 whole units: 300 gold on offer and 7 - 3 = 4 cash left. The 300
// is paid as 60 orbs worth 5 each, so the second particle object, which carries a remainder, emits
// none.
TEST_F(CashTest, SevenCashAtHalfTheGoldSliderOfferThreeHundredGoldAndConvertingLeavesFour) {
    Cash().currentCASH = 7;
    ToGold().SetValue(0.5f);
    EXPECT_EQ(cash->alinacakGOLD, 300);
    EXPECT_EQ(TextOf("CashSliderText2"), "3");
    EXPECT_EQ(TextOf("GoldOnOffer"), "300");
    cash->GoldSatinAl();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Source:Sell"}));
    EXPECT_EQ(Cash().currentCASH, 4);
    EXPECT_EQ(TextOf("CashAmount"), "4");
    EXPECT_EQ(OrbsOf("GOLDParticles"), 60);
    EXPECT_EQ(ff::ParticleController::GOLDCarpani, 5);
    EXPECT_EQ(OrbsOf("GOLDParticles2"), 0) << "300 leaves no remainder";
    EXPECT_EQ(engine.world.Find("GOLDParticles")->transform().Position(), Backpack().transform().Position())
        << "paid at the player";
    EXPECT_FALSE(Open());
    EXPECT_EQ(cash->alinacakGOLD, 0);
    EXPECT_EQ(ToGold().Value(), 0.0f);
    EXPECT_EQ(TextOf("CashSliderText2"), "0");
}

// 3 units give 300 experience, split into 10 orbs of 30. MaxXP is raised to 1000 so that the final
// 301, the starting 1 included, stays below it.
TEST_F(CashTest, ConvertingToExperienceIsTenOrbsEachATenthOfIt) {
    Cash().currentCASH = 7;
    Xp().MaxXP = 1000;
    ToXp().SetValue(0.5f);
    EXPECT_EQ(cash->alinacakXP, 300);
    EXPECT_EQ(TextOf("XPAmount"), "300");
    EXPECT_EQ(TextOf("CashSliderText1"), "3");
    cash->XPSatinAl();
    EXPECT_EQ(Cash().currentCASH, 4);
    EXPECT_EQ(OrbsOf("xpParticles"), 10);
    EXPECT_EQ(ff::ParticleController::xpCarpani, 30);
    EXPECT_FALSE(Open());
    LandAllOrbs();
    EXPECT_EQ(Xp().currentXP, 1 + 300);
}

// The full slider spends all 7 units for 700 gold. The cap cuts what the landing orbs add, and no
// cash is handed back for the part lost.
TEST_F(CashTest, GoldBeyondTheCapIsLostButTheCashIsSpentInFull) {
    Cash().currentCASH = 7;
    ToGold().SetValue(1.0f);
    cash->GoldSatinAl();
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, Gold().MaxGOLD);
    EXPECT_EQ(Cash().currentCASH, 0);
}

// Cash that arrives between moving the slider and converting is paid for at
// the same rate: 100 for every unit spent, never fewer.
TEST_F(CashTest, CashArrivingAfterTheSliderMovedIsPaidForAtTheSameRate) {
    Cash().currentCASH = 7;
    ToGold().SetValue(0.5f);
    ASSERT_EQ(cash->alinacakGOLD, 300);
    // The slider does not move here, so alinacakGOLD still holds the 300 worked out from 7 cash.
    // Converting has to take the share again from the current 8: 4 units spent, 400 gold paid in
    // 80 orbs of 5.
    Cash().CASHKazan(1);  // an ad's cash orb lands
    cash->GoldSatinAl();
    EXPECT_EQ(Cash().currentCASH, 4) << "half of 8";
    EXPECT_EQ(OrbsOf("GOLDParticles") * 5, 400);
}

struct Refusal {
    const char* name;
    int cash;
    float share;
    bool toGold;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

// WithParamInterface adds only the parameter, since CashKit already brings the GoogleTest base
// class.
class RefusedConversion : public CashKit, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedConversion, PlaysDenyAndChangesNothing) {
    const Refusal& r = GetParam();
    Cash().currentCASH = r.cash;
    (r.toGold ? ToGold() : ToXp()).SetValue(r.share);
    r.toGold ? cash->GoldSatinAl() : cash->XPSatinAl();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Source:Deny"}));
    EXPECT_EQ(Cash().currentCASH, r.cash);
    EXPECT_EQ(LiveOrbs(), 0);
    EXPECT_TRUE(Open());
}

// Every case comes to no positive whole unit: 1 cash at half is 0.5, cut to 0, and -3 at the full
// slider stays negative, so a check for exactly zero would let it through.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedConversion,
                         ::testing::Values(Refusal{"NoCashToGold", 0, 1.0f, true},
                                           Refusal{"NoCashToExperience", 0, 1.0f, false},
                                           Refusal{"TheSliderAtNothing", 5, 0.0f, false},
                                           Refusal{"LessThanAWholeUnitChosen", 1, 0.5f, true},
                                           Refusal{"CashBelowNothing", -3, 1.0f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct SliderOrder {
    const char* name;
    bool goldFirst;  // the gold slider moves first, then the experience slider; or the other way round
    friend void PrintTo(const SliderOrder& o, std::ostream* os) { *os << o.name; }
};

class SliderPair : public CashKit, public ::testing::WithParamInterface<SliderOrder> {};

// The first slider offers 300, then the second offers 700 and resets the first. If that reset ran
// the first slider's handler in full, it would zero the second in turn and the 700 would be lost.
TEST_P(SliderPair, MovingOneSetsTheOtherBackToNothingWithoutFeedingBack) {
    const bool goldFirst = GetParam().goldFirst;
    Cash().currentCASH = 7;
    engine::Slider& first = goldFirst ? ToGold() : ToXp();
    engine::Slider& second = goldFirst ? ToXp() : ToGold();
    first.SetValue(0.5f);
    second.SetValue(1.0f);
    EXPECT_EQ(first.Value(), 0.0f);
    EXPECT_EQ(second.Value(), 1.0f) << "zeroing the first did not zero the second in turn";
    EXPECT_EQ(goldFirst ? cash->alinacakGOLD : cash->alinacakXP, 0);
    EXPECT_EQ(goldFirst ? cash->alinacakXP : cash->alinacakGOLD, 700);
    EXPECT_EQ(TextOf(goldFirst ? "GoldOnOffer" : "XPAmount"), "0");
    EXPECT_EQ(TextOf(goldFirst ? "CashSliderText2" : "CashSliderText1"), "0");
    EXPECT_EQ(TextOf(goldFirst ? "XPAmount" : "GoldOnOffer"), "700");
    EXPECT_EQ(TextOf(goldFirst ? "CashSliderText1" : "CashSliderText2"), "7");
}

INSTANTIATE_TEST_SUITE_P(Orders, SliderPair,
                         ::testing::Values(SliderOrder{"GoldThenExperience", true},
                                           SliderOrder{"ExperienceThenGold", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Guncelle is called directly after an offer of 700 experience, and must clear amounts, sliders
// and labels alike.
TEST_F(CashTest, OpeningOrClosingStartsBothSidesFromNothing) {
    Cash().currentCASH = 7;
    ToXp().SetValue(1.0f);
    cash->Guncelle();
    EXPECT_EQ(cash->alinacakXP, 0);
    EXPECT_EQ(cash->alinacakGOLD, 0);
    EXPECT_EQ(ToXp().Value(), 0.0f);
    EXPECT_EQ(ToGold().Value(), 0.0f);
    for (const char* text : {"CashSliderText1", "CashSliderText2", "XPAmount", "GoldOnOffer"})
        EXPECT_EQ(TextOf(text), "0") << text;
}

}  // namespace
}  // namespace markettest
