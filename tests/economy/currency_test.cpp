// Gold, experience and cash: credits arrive only with their orbs, the payment
// rule's two emitters, the cap, the level-up loop, multipliers read on arrival,
// the pulse and sound, the reset, orbs aimed at the bars on screen, and one
// published manager of each currency at a time.
#include "EconomyTestKit.h"
#include "economy/OrbTarget.h"
#include "economy/ProgressReset.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"

namespace economytest {
namespace {

// Shared fixture for the currency tests. It replaces the level-up callback with one that only
// records the level it is given, so a test can check how many calls came and in which order.
class CurrencyTest : public EconomyTest {
   protected:
    std::vector<int> levelUps;

    // The base set-up runs first because the callback is placed on the manager that Xp() returns.
    void SetUp() override {
        EconomyTest::SetUp();
        Xp().levelEkraniGetir = [this](int level) { levelUps.push_back(level); };
    }
    // Only the x scale is read. The bar must be findable by name, since the result is dereferenced
    // at once.
    float BarScale(const char* bar) { return engine.world.Find(bar)->transform().LocalScale().x; }
};

// ---- orbs and the gold payment rule -------------------------------------------------

TEST_F(CurrencyTest, GoldIsCreditedOnlyAsItsOrbsArriveAboutASecondLater) {
    // 23 gold splits into four orbs worth 5 and three worth 1. After 30 frames nothing is credited
    // yet; after 75 all seven have landed, giving 50 + 23 = 73.
    ff::GOLD::PayGold(23, place->transform());
    EXPECT_EQ(OrbsOf("GOLDParticles"), 4);
    EXPECT_EQ(OrbsOf("GOLDParticles2"), 3);
    Frames(30);
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold);
    Frames(45);
    EXPECT_EQ(LiveOrbs(), 0);
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold + 23);
    EXPECT_EQ(TextOf("GoldAmount"), "73/100");
}

// One amount and the split expected of it: fives is gold / 5 and ones is gold % 5, so 23 gives 4
// and 3.
struct PaymentCase {
    int gold;
    int fives;
    int ones;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of PaymentCase.
void PrintTo(const PaymentCase& c, std::ostream* out) { *out << c.gold << " gold"; }

class GoldPaymentRule : public CurrencyTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(GoldPaymentRule, PaysWholeFivesOnOneEmitterAndTheRemainderOnTheOther) {
    // Both multipliers start at 9, a value the payment rule never writes, so the checks below can
    // tell a multiplier that was set from one left alone.
    ff::ParticleController::GOLDCarpani = ff::ParticleController::GOLDCarpani2 = 9;
    // The cap is raised so that the 1000 gold case can be credited in full; under the starting cap
    // of 100 the final sum would be cut.
    Gold().MaxGOLD = 5000;
    ff::GOLD::PayGold(GetParam().gold, place->transform());
    EXPECT_EQ(OrbsOf("GOLDParticles"), GetParam().fives);
    EXPECT_EQ(OrbsOf("GOLDParticles2"), GetParam().ones);
    // With no whole five to pay, as for 4 gold, the first emitter's multiplier is not touched and
    // keeps its 9.
    EXPECT_EQ(ff::ParticleController::GOLDCarpani, GetParam().fives > 0 ? 5 : 9);
    EXPECT_EQ(ff::ParticleController::GOLDCarpani2, 1);  // set even by a burst of 0
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold + GetParam().gold);
}

// The amounts cover ones only (4), a single five with no remainder (5), both emitters together
// (23) and a large burst of 200 orbs (1000).
INSTANTIATE_TEST_SUITE_P(Amounts, GoldPaymentRule,
                         ::testing::Values(PaymentCase{4, 0, 4}, PaymentCase{5, 1, 0}, PaymentCase{23, 4, 3},
                                           PaymentCase{1000, 200, 0}),
                         [](const ::testing::TestParamInfo<PaymentCase>& c) {
                             // The amount forms the test's name, so each amount may appear only
                             // once in the list above.
                             return "Gold" + std::to_string(c.param.gold);
                         });

TEST_F(CurrencyTest, OrbsFlyFromWhereTheRewardHappens) {
    place->transform().SetPosition({-4.0f, 2.0f, 1.0f});
    Xp().xpPatlat(3, 1, place->transform());
    auto* emitter = engine.world.Find("xpParticles")->GetComponent<engine::ParticleEmitter>();
    EXPECT_EQ(emitter->transform().Position(), glm::vec3(-4.0f, 2.0f, 1.0f));
    // No frame runs between the burst and this loop, so the orbs have not moved and exact equality
    // holds.
    for (const engine::Particle& orb : emitter->Particles())
        EXPECT_EQ(orb.position, glm::vec3(-4.0f, 2.0f, 1.0f));
}

TEST_F(CurrencyTest, RewardsAtThePlayerComeOutOfTheBackpacksObject) {
    Backpack().transform().SetPosition({3.0f, 0.0f, 3.0f});
    // Without a place argument the burst moves its emitter to the backpack's object. The two orbs
    // are worth 1 each and add to the 1 cash held at the start, which makes 3.
    Cash().CASHPatlat(2);
    EXPECT_EQ(engine.world.Find("CASHParticles")->transform().Position(), glm::vec3(3.0f, 0.0f, 3.0f));
    LandAllOrbs();
    EXPECT_EQ(Cash().currentCASH, 3);
    EXPECT_EQ(TextOf("CashAmount"), "3");
}

TEST_F(CurrencyTest, ABurstOfNoOrbsCreditsNothingButSetsItsMultiplier) {
    // A burst of 0 still writes its multiplier, so orbs of that emitter already in flight would be
    // worth the new value. The 90 frames below exceed the flight time, so a stray orb would have
    // been credited by then.
    Gold().GOLDPatlatArtik(0, 7, place->transform());
    EXPECT_EQ(ff::ParticleController::GOLDCarpani2, 7);
    Frames(90);
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold);
}

TEST_F(CurrencyTest, AMultiplierChangedWhileOrbsFlyIsWhatTheyCreditOnArrival) {
    ff::GOLD::PayGold(10, place->transform());  // two orbs worth 5
    Frames(10);
    // This burst shares its multiplier with the fives of PayGold and sets it to 1 while those two
    // orbs still fly. All five orbs then credit 1 each: 5 gold, not 2 * 5 + 3 = 13.
    Gold().GOLDPatlat(3, 1, place->transform());  // a zombie kill: three orbs worth 1
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold + 5);
}

TEST_F(CurrencyTest, ExperienceOrbsAtThePlayerAreWorthOneEach) {
    // A leftover multiplier of 40 must be overwritten by the burst. The requirement is raised to
    // 100 so that 11 points stay below it and no level-up takes any away.
    ff::ParticleController::xpCarpani = 40;
    Xp().currentXP = 0;
    Xp().MaxXP = 100;
    Xp().xpPatlat(11);
    EXPECT_EQ(ff::ParticleController::xpCarpani, 1);
    LandAllOrbs();
    EXPECT_EQ(Xp().currentXP, 11);
}

// ---- gold cap -----------------------------------------------------------------------

TEST_F(CurrencyTest, GoldAboveTheCapIsLostButStillPulses) {
    Gold().currentGOLD = 95;
    // One orb worth 10 would bring 95 to 105; the credit stops at the cap of 100 and the other 5
    // are not kept for later.
    Gold().GOLDPatlat(1, 10, place->transform());
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, 100);
    EXPECT_EQ(TextOf("GoldAmount"), "100/100");
    EXPECT_FLOAT_EQ(engine.world.Find("GOLDSlider")->GetComponent<engine::Image>()->fillAmount, 1.0f);
}

// ---- levels ---------------------------------------------------------------------------

TEST_F(CurrencyTest, ACreditThatCoversTwoRequirementsRaisesTwoLevelsWithACallForEach) {
    Gold().MaxGOLD = 100;
    // Experience starts at 1 of 2, so 20 more makes 21. Level 2 takes 2 and leaves 19, level 3
    // takes 17 and leaves 2, and the next requirement is 32. Each level reached raises the gold
    // cap by 100 times its number.
    Xp().xpPatlat(1, 20, place->transform());
    LandAllOrbs();
    EXPECT_EQ(Xp().currentLevel, 3);
    EXPECT_EQ(Xp().currentXP, 2);
    EXPECT_EQ(Xp().MaxXP, 32);
    EXPECT_EQ(levelUps, (std::vector<int>{2, 3}));
    EXPECT_EQ(Gold().MaxGOLD, 100 + 200 + 300);
    EXPECT_EQ(TextOf("Level"), "3");
    EXPECT_EQ(TextOf("LevelAmount"), "2/32");
    EXPECT_EQ(TextOf("GoldAmount"), "50/600");
}

TEST_F(CurrencyTest, ACreditLandingExactlyOnTheRequirementLevelsUpWithNothingLeft) {
    // The starting point plus this one makes exactly 2, the first requirement, which shows that
    // the comparison includes equality.
    Xp().XPKazan(1);
    EXPECT_EQ(Xp().currentLevel, 2);
    EXPECT_EQ(Xp().currentXP, 0);
    EXPECT_EQ(Xp().MaxXP, 17);
    EXPECT_EQ(levelUps, (std::vector<int>{2}));
}

TEST_F(CurrencyTest, TenLevelsFromTheResetStateFollowTheRequirementAndCapSeries) {
    ff::ResetLevelAndGold();
    int total = 0;
    // Each requirement is 15 above the one before: 2, 17, 32 and so on up to 137, 695 in total.
    // The reset leaves experience at 0, so this sum is used up exactly on reaching level 11.
    for (int level = 1; level <= 10; ++level) total += 2 + 15 * (level - 1);
    Xp().XPKazan(total);
    EXPECT_EQ(Xp().currentLevel, 11);
    EXPECT_EQ(Xp().currentXP, 0);
    EXPECT_EQ(Xp().MaxXP, 2 + 15 * 10);
    EXPECT_EQ(levelUps.size(), 10u);
    EXPECT_EQ(Gold().MaxGOLD, 50 + 100 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11));
}

// ---- pulse and sound --------------------------------------------------------------

TEST_F(CurrencyTest, ACreditPulsesItsBarUpAndBackAndPlaysItsSoundOnTheOrbChannel) {
    Xp().XPKazan(1);
    // The pulse is near its peak of 1.2 six frames after the credit and back at exactly 1 by frame
    // 18.
    Frames(6);
    EXPECT_NEAR(BarScale("XPBar"), 1.2f, 0.02f);
    Frames(12);
    EXPECT_FLOAT_EQ(BarScale("XPBar"), 1.0f);
    const auto& heard = engine.audio.Recorder().events;
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().source, "Orbs");
    EXPECT_EQ(heard.back().clip, "XP");
}

TEST_F(CurrencyTest, CreditsInQuickSuccessionCutEachOthersSoundAndRestartThePulse) {
    Gold().GOLDKazan(1);
    Frames(3);
    Cash().CASHKazan(1);
    // The first gold pulse is three frames old here. Six frames later the bar has to be at the
    // peak of the second pulse, not nine frames into the first.
    Gold().GOLDKazan(1);
    auto* orbs = engine.world.Find("Orbs")->GetComponent<engine::AudioSource>();
    // All three credits play on the one source, so each sound replaces the one before it and a
    // single voice remains, playing the last clip.
    EXPECT_EQ(engine.audio.VoiceCountOf(orbs->Id()), 1);
    EXPECT_EQ(engine.audio.Recorder().events.back().clip, "Gold");
    Frames(6);
    EXPECT_NEAR(BarScale("GOLDBar"), 1.2f, 0.02f);
}

// ---- reset and dump -----------------------------------------------------------------

TEST_F(CurrencyTest, TheResetSetsLevelOneAndAnEmptyGoldCapOfFiftyAndLeavesCash) {
    // 40 points raise the level to 3 and the gold cap with it, so the reset has real progress to
    // undo.
    Xp().XPKazan(40);
    Cash().currentCASH = 9;
    ff::ResetLevelAndGold();
    EXPECT_EQ(TextOf("LevelAmount"), "0/2");
    EXPECT_EQ(TextOf("Level"), "1");
    EXPECT_EQ(TextOf("GoldAmount"), "0/50");
    EXPECT_EQ(Cash().currentCASH, 9);
}

TEST_F(CurrencyTest, TheDumpShowsTheThreeCurrenciesAndTheBackpack) {
    ff::RegisterEconomyDump();
    Backpack().AddItem(carrot, 3);
    Backpack().itemSec(0);
    nlohmann::json dump = engine::StateDump::Build();
    EXPECT_EQ(dump["GOLD"], (nlohmann::json{{"currentGOLD", 50}, {"MaxGOLD", 100}}));
    EXPECT_EQ(dump["XP"], (nlohmann::json{{"currentXP", 1}, {"MaxXP", 2}, {"currentLevel", 1}}));
    EXPECT_EQ(dump["CASH"], (nlohmann::json{{"currentCASH", 1}}));
    // An assertion that stops the test, because slot 24 is read below. An empty slot is dumped
    // with code 500.
    ASSERT_EQ(dump["Envanter"]["slots"].size(), 25u);
    EXPECT_EQ(dump["Envanter"]["slots"][0],
              (nlohmann::json{{"code", 1}, {"ItemCount", 3}, {"isFull", false}, {"Level", 0}}));
    EXPECT_EQ(dump["Envanter"]["slots"][24]["code"], 500);
    EXPECT_EQ(dump["Envanter"]["secilenItem"], 0);
    EXPECT_EQ(dump["Envanter"]["TohumSelected"], false);
    // The registered sections are not tied to this fixture, so they are dropped here to keep them
    // out of later tests.
    engine::StateDump::Clear();
}

// ---- orbs fly to the bars on screen --------------------------------------------------

TEST_F(CurrencyTest, TheOrbTargetSitsWhereItsBarIsOnScreen) {
    engine::GameObject& eye = engine.world.CreateObject("Camera");
    eye.transform().SetPosition({0.0f, 12.0f, -10.0f});
    eye.transform().LookAt({0.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
    // One frame lets the target be placed for the new camera before its position is read.
    Frames(1);
    glm::vec2 bar;
    ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*engine.world.Find("GOLDBar"), bar));
    glm::vec3 target = engine.world.Find("GOLDTarget")->transform().Position();
    glm::vec3 onScreen = eye.GetComponent<engine::Camera>()->WorldToScreenPoint(target);
    EXPECT_NEAR(onScreen.x, bar.x, 1.0f);
    EXPECT_NEAR(onScreen.y, bar.y, 1.0f);
    // A point behind the camera can project to the same x and y, so the depth is checked as well.
    EXPECT_GT(onScreen.z, 0.0f);
    ff::GOLD::PayGold(15, place->transform());
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, ff::kStartingGold + 15);
}

// ---- one manager of each currency at a time ------------------------------------------

class PublishedManagerTest : public CurrencyTest {
   protected:
    // A second manager (a scene that comes while another still stands) takes
    // over `instance`; the first one going leaves it, and the last one going clears it.
    template <typename Manager>
    void ExpectHandOver(const char* currency) {
        // The same checks run for three manager types; the trace names the currency in a failure
        // message.
        SCOPED_TRACE(currency);
        Manager* first = Manager::instance;
        ASSERT_NE(first, nullptr);
        // Adding the component is enough to take over `instance`; no frame has to pass before the
        // check.
        Manager& next = engine.world.CreateObject("Next").AddComponent<Manager>();
        EXPECT_EQ(Manager::instance, &next);
        engine.world.Destroy(first->gameObject());
        // The frame lets the destruction take effect. When the first manager goes, it must clear
        // `instance` only if that still points to itself.
        Frames(1);
        EXPECT_EQ(Manager::instance, &next);
        engine.world.Destroy(next.gameObject());
        Frames(1);
        EXPECT_EQ(Manager::instance, nullptr);
    }
};

// Each call ends with its own currency unpublished and leaves the others alone, so the next call
// still finds a first manager. A failed ASSERT leaves only the helper, and the remaining
// currencies are still checked.
TEST_F(PublishedManagerTest, EachCurrencyHasOnePublishedManagerAndNoneOnceTheLastIsGone) {
    ExpectHandOver<ff::GOLD>("GOLD");
    ExpectHandOver<ff::XP>("XP");
    ExpectHandOver<ff::CASH>("CASH");
}

}  // namespace
}  // namespace economytest
