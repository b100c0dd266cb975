// Zombies in a tiny farm: what they go for, how they choose again, the
// flinch after a sword hit, speed by level, death, what each bite takes, the
// knock-back against a wall, the dead farmer, a crop eaten away and the save.
#include <gtest/gtest.h>

#include "common/WorldRegistry.h"
#include "farming/FieldTemplates.h"
#include "tests/zombies/ZombieTestKit.h"

namespace ff::test {
namespace {

using glm::vec3;

// ---- what a zombie goes for -------------------------------------------------------------

struct PriorityCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // 0 puts an object in the first list and 1 in the second; 2 keeps it out of the zombies'
    // choice altogether.
    int nearPrio, farPrio;  // -1: no such object
    const char* chosen;     // "Near", "Far" or the farmer
};

class ZombiePriority : public ZombieTest, public ::testing::WithParamInterface<PriorityCase> {};

// The farmer stands 1 m from the zombie, Near about 5.7 m and Far about 12.7 m. Distance alone
// would therefore always pick the farmer, and any other choice comes from the lists. With
// priorities 1 and 0, Far wins although Near is closer. The farmer and the targets are placed
// before the zombie, so its first choice already sees them all.
TEST_P(ZombiePriority, TakesTheNearestOfTheFirstListThenTheSecondThenTheFarmer) {
    const PriorityCase& c = GetParam();
    PlaceFarmer({1.0f, 0.0f, 0.0f});  // right beside the zombie
    if (c.nearPrio >= 0) Target("Near", kTagBuilding, {4.0f, 0.0f, 4.0f}, c.nearPrio);
    if (c.farPrio >= 0) Target("Far", kTagBuilding, {-9.0f, 0.0f, -9.0f}, c.farPrio);
    ZombieScript& z = Spawn({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(z.target.Get());
    EXPECT_EQ(z.target.Get()->Name(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Lists, ZombiePriority,
                         ::testing::Values(PriorityCase{"OnlyTheFarmer", -1, -1, "Farmer"},
                                           PriorityCase{"AFarFirstBeforeTheFarmer", -1, 0, "Far"},
                                           PriorityCase{"NearestOfTheFirst", 0, 0, "Near"},
                                           PriorityCase{"FirstBeforeANearerSecond", 1, 0, "Far"},
                                           PriorityCase{"SecondBeforeTheFarmer", -1, 1, "Far"},
                                           PriorityCase{"NeverTargetedIsLeftAlone", 2, -1, "Farmer"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Both stand 5 m away, and the order of the Target() calls is their order in the list. A later
// entry must be strictly nearer to replace an earlier one.
TEST_F(ZombieTest, OnEqualDistancesTheOneListedFirstStays) {
    Target("First", kTagBuilding, {5.0f, 0.0f, 0.0f}, 0);
    Target("Second", kTagBuilding, {-5.0f, 0.0f, 0.0f}, 0);
    ZombieScript& z = Spawn({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(z.target.Get()->Name(), "First");
}

TEST_F(ZombieTest, DestroyingTheTargetMakesItChooseAgainAtOnce) {
    engine::GameObject& near = Target("Near", kTagBuilding, {3.0f, 0.0f, 0.0f}, 0);
    Target("Other", kTagBuilding, {-8.0f, 0.0f, 0.0f}, 0);
    ZombieScript& z = Spawn({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(z.target, near.Handle());
    // The reference near must not be used after the next frame. The zombie has one frame to notice
    // the loss and pick Other, 8 m away.
    engine.world.Destroy(near);
    Frames(1);
    ASSERT_TRUE(z.target.Get());
    EXPECT_EQ(z.target.Get()->Name(), "Other");
    EXPECT_STREQ(z.StateName(), "chasing");
}

TEST_F(ZombieTest, WithTheFarmerDeadAndNothingToGoForItStaysWhereItIs) {
    // Set before the zombie appears, so that it never has the farmer as a target to walk towards.
    PlayerController::instance->isDead = true;
    ZombieScript& z = Spawn({4.0f, 0.0f, 4.0f});
    Seconds(2.0f);
    EXPECT_FALSE(z.target);
    EXPECT_STREQ(z.StateName(), "idle");
    EXPECT_NEAR(glm::distance(z.transform().Position(), vec3(4.0f, 0.0f, 4.0f)), 0.0f, 0.05f);
}

// ---- the sword ---------------------------------------------------------------------------

TEST_F(ZombieTest, ASecondHitWithinTheFlinchDoesNoDamageButTheNextOneDoes) {
    ZombieScript& z = Spawn({4.0f, 0.0f, 0.0f});
    Buttons().HasarCarpani = 1.0f;
    // A hit takes 10 times the multiplier, so at 1.0 the health goes from 100 to 90.
    z.Hurt();
    EXPECT_FLOAT_EQ(z.health, 90.0f);
    EXPECT_STREQ(z.StateName(), "hurt");
    Seconds(0.5f);
    z.Hurt();
    EXPECT_FLOAT_EQ(z.health, 90.0f) << "within the second after a hit";
    // This is 1.1 s after the first hit but only 0.6 s after the ignored one, so the ignored hit
    // must not have started the flinch again.
    Seconds(0.6f);
    z.Hurt();
    EXPECT_FLOAT_EQ(z.health, 80.0f);
}

// The multiplier times 10 times the hits must come to the 30 health the test gives: one hit of 30,
// or three of 10.
struct DeathCase {
    const char* name;
    float multiplier;
    int hits;
};

class ZombieDeath : public ZombieTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(ZombieDeath, ThirtyHealthFallsAndFadesAway) {
    const DeathCase& c = GetParam();
    ZombieScript& z = Spawn({4.0f, 0.0f, 0.0f});
    z.ApplyWaveHealth(30.0f);
    // The handle is taken while the zombie lives. After the fade the reference z is dangling, and
    // only the handle can tell that the object is gone.
    engine::ObjectHandle self = z.gameObject().Handle();
    Buttons().HasarCarpani = c.multiplier;
    for (int i = 0; i < c.hits; ++i) {
        ASSERT_FALSE(z.isDead) << "hit " << i;
        z.Hurt();
        // Waits out the one-second flinch between hits, as a hit within it would do no damage.
        // There is no wait after the last hit, so the dying state is seen before the fade ends.
        if (i + 1 < c.hits) Seconds(1.1f);
    }
    EXPECT_TRUE(z.isDead);
    EXPECT_STREQ(z.StateName(), "dying");
    EXPECT_TRUE(self.Get()) << "it fades first";
    Seconds(ZombieScript::kFadeSeconds + 0.2f);
    EXPECT_FALSE(self.Get());
    EXPECT_TRUE(ZombieScript::Zombiler.empty());
    EXPECT_TRUE(WorldRegistry::zombiler.empty());
}

INSTANTIATE_TEST_SUITE_P(Hits, ZombieDeath,
                         ::testing::Values(DeathCase{"OneDash", 3.0f, 1}, DeathCase{"ThreeSlashes", 1.0f, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// The farmer at x = -1 and the zombie at x = 0.5 stand in line with the barn, so the throw goes
// along +x. The barn has priority 2, which makes it a wall but never a target that could draw the
// zombie to it.
TEST_F(ZombieTest, AThrowBackStopsAtTheWallOfABuilding) {
    PlaceFarmer({-1.0f, 0.0f, 0.0f});
    // The wall's near face at x = 1.6; a dash hit would throw the zombie 3 m to x = 3.5.
    Target("Barn", kTagBuilding, {2.6f, 0.0f, 0.0f}, 2, {2.0f, 2.0f, 2.0f});
    ZombieScript& z = Spawn({0.5f, 0.0f, 0.0f});
    Buttons().HasarCarpani = 3.0f;
    Buttons().isAttacking = true;
    engine::GameObject* sword = engine.world.FindWithTag(kTagSword);
    ASSERT_NE(sword, nullptr);
    z.OnTriggerEnter(*sword);
    // The attack flag is on only for the direct call above, so the frames that follow run with no
    // attack in progress.
    Buttons().isAttacking = false;
    // Keeps the largest x of all frames, not the last one. The zombie turns back to the farmer
    // after the throw, so its final place would not show whether it had entered the wall.
    float furthest = z.transform().Position().x;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        furthest = std::max(furthest, z.transform().Position().x);
    }
    EXPECT_EQ(z.target, PlayerController::Oyuncu) << "it turns on the farmer";
    EXPECT_LT(furthest, 1.6f) << "it never goes into the wall";
    EXPECT_GT(furthest, 1.0f) << "it was thrown back up to the wall";
}

// ---- bites -------------------------------------------------------------------------------

TEST_F(ZombieTest, EachBiteTakesWhatItsTargetKindLoses) {
    // The targets have priority 2, so the zombie would not choose them itself. The test sets each
    // target by hand and calls the bite directly, without any walking. From 100 health a crop
    // loses 35, and a building or a tree loses 5.
    ZombieScript& z = Spawn({6.0f, 0.0f, 6.0f});
    engine::GameObject& crop = Target("Carrot", kTagCrop, {-6.0f, 0.0f, 6.0f}, 2);
    engine::GameObject& barn = Target("Barn", kTagBuilding, {-6.0f, 0.0f, -6.0f}, 2);
    engine::GameObject& tree = Target("Oak", kTagTree, {6.0f, 0.0f, -6.0f}, 2);
    for (engine::GameObject* o : {&crop, &barn, &tree}) {
        z.target = o->Handle();
        z.EventHasarYe();
    }
    EXPECT_FLOAT_EQ(crop.GetComponent<HealthScript>()->Health, 65.0f);
    EXPECT_FLOAT_EQ(barn.GetComponent<HealthScript>()->Health, 95.0f);
    EXPECT_FLOAT_EQ(tree.GetComponent<HealthScript>()->Health, 95.0f);
    PlayerController& farmer = *PlayerController::instance;
    farmer.HasarCooldownda = false;
    // Read just before the bite, so that the 10 lost can only come from this one.
    const float before = farmer.health;
    z.target = PlayerController::Oyuncu;
    z.EventHasarYe();
    EXPECT_FLOAT_EQ(farmer.health, before - 10.0f);
}

TEST_F(ZombieTest, ACropEatenAwayLeavesTheRegistryAndTheZombieGoesForTheFarmer) {
    ASSERT_FALSE(CropTemplates().empty());
    engine::GameObject& crop =
        engine.world.Instantiate(CropTemplates()[0], {3.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    Frames(2);
    // The crop is destroyed during the test, so from then on it is looked up by this handle and
    // not by the reference.
    const engine::ObjectHandle handle = crop.Handle();
    ASSERT_EQ(std::count(WorldRegistry::crops.begin(), WorldRegistry::crops.end(), handle), 1);
    // Puts the farmer far from the crop, and before the zombie appears, so the zombie starts with
    // the crop 4 m away as its target.
    PlaceFarmer({-10.0f, 0.0f, -10.0f});
    ZombieScript& z = Spawn({-1.0f, 0.0f, 0.0f});
    ASSERT_EQ(z.target, handle);
    // At 35 a bite the crop goes from 100 to 65, then 30, and is gone at the third. The 30 seconds
    // are only a limit that covers the walk as well.
    ASSERT_TRUE(Until([&] { return !handle.Get(); }, 30.0f))
        << "walked to the crop and ate it in three bites";
    Frames(1);
    EXPECT_EQ(std::count(WorldRegistry::crops.begin(), WorldRegistry::crops.end(), handle), 0);
    EXPECT_EQ(z.target, PlayerController::Oyuncu);
}

// ---- speed and the save ------------------------------------------------------------------

TEST_F(ZombieTest, AtLevelTwentyFiveItMovesAndAnimatesThreeTimesAsFast) {
    // Set before the zombie appears, since it takes its speed from the level then. The script, the
    // mover and the animator must agree, or the steps would not match the ground covered.
    XP::instance->currentLevel = 25;
    ZombieScript& z = Spawn({4.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(z.zombieSpeed, 3.0f);
    EXPECT_FLOAT_EQ(z.zombie->speed, 3.0f);
    EXPECT_FLOAT_EQ(z.animator->speed, 3.0f);
}

TEST_F(ZombieTest, ASavedZombieComesBackWhereItStoodWithItsHealth) {
    // Registers the kind first, because SavedKindOf is used below both to describe the zombie and
    // to restore it.
    RegisterZombieKind();
    ZombieScript& z = Spawn({4.0f, 0.0f, -3.0f});
    z.ApplyWaveHealth(140.0f);
    // Differs from the maximum of 140, so a restore that simply filled the health up would be
    // caught. The bar should then stand at 75 / 140, about 0.54.
    z.health = 75.0f;
    const auto record = SavedKindOf<ZombieData>().describe(z.gameObject(), 0);
    ASSERT_TRUE(record);
    engine::GameObject& again = engine.world.Instantiate(ZombieTemplate(), PositionOf(record->position),
                                                         RotationOf(record->rotation));
    SavedKindOf<ZombieData>().restore(again, *record);
    // The frames run after the restore, so the loaded health must also survive the new zombie's
    // first updates.
    Frames(2);
    const ZombieScript& back = *again.GetComponent<ZombieScript>();
    EXPECT_FLOAT_EQ(back.health, 75.0f);
    EXPECT_FLOAT_EQ(back.maxHealth, 140.0f);
    EXPECT_NEAR(back.HealthBar->Value(), 75.0f / 140.0f, 1e-4f);
    // Spawn() steps two frames in which the zombie may already start to walk, hence the small
    // tolerance.
    EXPECT_NEAR(glm::distance(PositionOf(record->position), vec3(4.0f, 0.0f, -3.0f)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace ff::test
