// The bed: its sleep button for the farmer alone, growing and shrinking; lying
// down at the bed's own spots (wherever and however the bed stands) with the
// farmer still, bodiless and unable to move, settling onto the bed and getting
// up beside it; the health it gives back (40 of 100 is full after 6 seconds,
// the healing effect then goes; at full health the effect stays until he gets
// up); getting up before he settled in; and dying in his sleep.
#include <gtest/gtest.h>

#include "common/AnimatorParams.h"
#include "common/WorldEvents.h"
#include "tests/guidance/BedroomTestKit.h"

namespace ff::test {
namespace {

class BedTest : public BedroomTest {
   protected:
    engine::GameObject& SleepButton() const { return *bed->Buton1.Get(); }
    void StandByTheBed() { PlaceFarmer(bed->Spot(BedScript::kWakeUpSpot) + glm::vec3(-0.3f, 0.0f, 0.0f)); }
    bool Lying() const { return farmer->animator->GetBool(kAnimIsSleeping); }
};

TEST_F(BedTest, TheSleepButtonGrowsForTheFarmerAloneAndShrinksAwayWhenHeGoes) {
    Zombie(bed->Spot(BedScript::kWakeUpSpot));
    EXPECT_FALSE(SleepButton().ActiveSelf()) << "a zombie by the bed offers no sleep";

    StandByTheBed();
    ASSERT_TRUE(SleepButton().ActiveSelf());
    EXPECT_LT(SleepButton().transform().LocalScale().x, 1.0f);
    Seconds(BedScript::kButtonSeconds);
    EXPECT_FLOAT_EQ(SleepButton().transform().LocalScale().x, 1.0f);

    engine::GameObject& zombie = *engine.world.Find("ZombieStandIn");
    Carry(zombie, {0.0f, 0.0f, -10.0f});
    Seconds(1.0f);
    EXPECT_TRUE(SleepButton().ActiveSelf()) << "a zombie walking off leaves the farmer's button alone";

    PlaceFarmer({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(SleepButton().ActiveSelf()) << "shrinking first";
    Seconds(BedScript::kButtonSeconds + 0.05f);
    EXPECT_FALSE(SleepButton().ActiveSelf());
}

// The bed's spots are its own scene's: they go wherever the bed stands.
class BedPlaced : public BedTest, public ::testing::WithParamInterface<Placement> {
   protected:
    void SetUp() override { Build(GetParam()); }
};

TEST_P(BedPlaced, SleepingLaysTheFarmerDownAtTheBedsSpotsAndWakingGetsHimUpBesideIt) {
    const glm::vec3 bedAt = GetParam().at;
    const float yaw = GetParam().yaw;
    StandByTheBed();
    bed->Sleep();
    Frames(1);
    // 1. Down beside the bed, out of the world's way.
    EXPECT_TRUE(farmer->isSleeping);
    EXPECT_TRUE(Lying());
    EXPECT_TRUE(farmer->OyuncuRB->IsKinematic());
    EXPECT_FALSE(Capsule().Enabled());
    EXPECT_LT(glm::distance(FarmerAt(), bed->Spot(BedScript::kLieDownSpot)), 1e-3f);
    EXPECT_LT(HeadingGap(FarmerHeading(), yaw - 180.0f - 90.0f), 0.1f);
    EXPECT_FALSE(SleepButton().ActiveSelf());
    EXPECT_TRUE(Shown(bed->Buton2));
    // 2. and 3. A second later he settles into the middle of the bed over two seconds.
    Seconds(BedScript::kLieDownSeconds + BedScript::kSettleSeconds + 0.1f);
    EXPECT_LT(glm::distance(FarmerAt(), bedAt), 1e-3f) << "the bed stands at its scene's (4, 0, 3)";
    EXPECT_LT(HeadingGap(FarmerHeading(), yaw), 0.1f) << "lying along the bed";

    engine.input.SetVirtualStick({1.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_LT(glm::distance(FarmerAt(), bedAt), 1e-3f) << "asleep he does not move";
    engine.input.SetVirtualStick({0.0f, 0.0f});

    bed->WakeUp();
    Frames(1);
    EXPECT_FALSE(farmer->isSleeping);
    EXPECT_FALSE(Lying());
    EXPECT_FALSE(farmer->OyuncuRB->IsKinematic());
    EXPECT_TRUE(Capsule().Enabled());
    EXPECT_LT(glm::distance(FarmerAt(), bed->Spot(BedScript::kWakeUpSpot)), 0.05f);
    EXPECT_FALSE(Shown(bed->Buton2));
    EXPECT_TRUE(SleepButton().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Beds, BedPlaced, ::testing::Values(kFarmsBed, Placement{{8.0f, 0.0f, -6.0f}, 90.0f}),
                         [](const ::testing::TestParamInfo<Placement>& p) {
                             return p.index == 0 ? std::string("OnTheFarmsPorch")
                                                 : std::string("ElsewhereTurned");
                         });

TEST_F(BedTest, FortyOfAHundredIsFullAfterSixSecondsAndThenTheHealingEffectGoes) {
    farmer->health = 40.0f;
    StandByTheBed();
    bed->Sleep();
    Seconds(BedScript::kLieDownSeconds + 0.05f);
    EXPECT_TRUE(Shown(bed->Heal));
    Seconds(5.8f - BedScript::kLieDownSeconds - 0.05f);
    EXPECT_LT(farmer->health, 100.0f) << "10 a second: not full before six seconds";
    EXPECT_TRUE(Shown(bed->Heal));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(farmer->health, 100.0f) << "full, and no more than full";
    EXPECT_FLOAT_EQ(farmer->healthbar->Value(), 1.0f);
    EXPECT_FALSE(Shown(bed->Heal)) << "full, the effect hides by itself";
    EXPECT_TRUE(farmer->isSleeping) << "he sleeps on until he wakes";
}

TEST_F(BedTest, AtFullHealthTheHealingEffectShowsAfterASecondAndStaysUntilHeWakes) {
    StandByTheBed();
    bed->Sleep();
    Frames(1);
    EXPECT_FALSE(Shown(bed->Heal));
    Seconds(BedScript::kLieDownSeconds);
    EXPECT_TRUE(Shown(bed->Heal));
    Seconds(5.0f);
    EXPECT_TRUE(Shown(bed->Heal));
    EXPECT_FLOAT_EQ(farmer->health, 100.0f);
    bed->WakeUp();
    EXPECT_FALSE(Shown(bed->Heal));
}

TEST_F(BedTest, WakingBeforeHeSettledInKeepsHimUpAndTheRefillGoesOn) {
    farmer->health = 80.0f;
    StandByTheBed();
    bed->Sleep();
    Seconds(0.5f);
    bed->WakeUp();
    Seconds(BedScript::kLieDownSeconds + BedScript::kSettleSeconds);
    EXPECT_FALSE(farmer->isSleeping);
    EXPECT_FALSE(Shown(bed->Heal)) << "the settling never started";
    EXPECT_GT(glm::distance(FarmerAt(), bed->Spot(BedScript::kRestSpot)), 0.5f) << "not moved onto the bed";
    EXPECT_GE(farmer->health, 100.0f) << "what he slept for he still gets";
}

TEST_F(BedTest, AFarmerKilledInHisSleepGetsUpDeadAndCanWalkOnceBack) {
    farmer->health = 5.0f;
    StandByTheBed();
    bed->Sleep();
    Seconds(BedScript::kLieDownSeconds + 0.1f);
    farmer->HasarYe(50);
    Frames(1);
    EXPECT_TRUE(farmer->isDead);
    EXPECT_FALSE(farmer->isSleeping);
    EXPECT_FALSE(bed->Sleeping());
    EXPECT_TRUE(farmer->OyuncuRB->IsKinematic()) << "as his death leaves him";
    const float dead = farmer->health;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(farmer->health, dead) << "a dead farmer heals no more";
}

}  // namespace
}  // namespace ff::test
