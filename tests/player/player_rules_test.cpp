// The farmer's rules on a small fixture: a ground, the farmer with its
// controller, the button controller and a camera with its zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AnimatorParams.h"
#include "common/EnemyTargets.h"
#include "common/Sounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "player/ButtonController.h"
#include "player/CameraFollow.h"
#include "player/Clamper.h"
#include "player/DeathScript.h"
#include "player/HealthScript.h"
#include "player/Navigation.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "tests/FrameStepper.h"
#include "zombies/ZombieScript.h"

namespace ff {
namespace {

// Exercises the farmer's rules by calling component methods directly and stepping a bare engine by
// hand. SetUp builds the farmer, joystick, health bar, death screen, buttons and camera, wires
// them to each other and runs one frame before the test body starts. A test then sets fields or
// calls a method, lets game time pass through Frames, Seconds or ExactFrames, and reads the fields
// back. Some of the state, such as Navigation::isWalking, PlayerController::isGrounded and
// ButtonController::atilma, is static, so it outlives a single fixture and has to be set or
// cleared where a test depends on it.
class PlayerRulesTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    // These pointers are borrowed from objects in the engine's world. The fixture fills them in
    // SetUp and never deletes them.
    PlayerController* pc = nullptr;
    ButtonController* buttons = nullptr;
    Clamper* zoom = nullptr;
    CameraFollow* follow = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* deathScreen = nullptr;

    void SetUp() override {
        engine::World& world = engine.world;
        // Everything is created and wired before EndCreation, so the references between components
        // are complete when the first frame runs.
        world.BeginCreation();
        engine::GameObject& farmer = world.CreateObject("Farmer");
        farmer.SetTag("Oyuncu");
        animator = &farmer.AddComponent<engine::Animator>();
        farmer.AddComponent<Player>();
        // The centre sits at 0.9, half of 1.8, so the capsule rises from the object's origin
        // instead of straddling it.
        farmer.AddComponent<engine::Collider>().shape = engine::Collider::Capsule(0.35f, 1.8f, {0, 0.9f, 0});
        auto& body = farmer.AddComponent<engine::Rigidbody>();
        pc = &farmer.AddComponent<PlayerController>();
        pc->OyuncuRB = &body;
        // A square from -5 to 5 on x and z. Tests that place the farmer by hand stay inside it
        // unless the bound itself is under test.
        pc->Xmin = pc->Zmin = -5;
        pc->Xmax = pc->Zmax = 5;
        pc->animator = animator;
        pc->joystick = &world.CreateObject("Joystick").AddComponent<engine::Joystick>();
        pc->healthbar = &world.CreateObject("PlayerHealthBar").AddComponent<engine::Slider>();
        deathScreen = &world.CreateObject("DeathEkrani");
        deathScreen->AddComponent<DeathScript>();
        // Hidden from the start, so a test that finds it active knows that something switched it
        // on.
        deathScreen->SetActive(false);
        pc->DeathEkrani = deathScreen->Handle();
        buttons = &world.CreateObject("Buttons").AddComponent<ButtonController>();
        engine::GameObject& camera = world.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        zoom = &camera.AddComponent<Clamper>();
        follow = &camera.AddComponent<CameraFollow>();
        follow->target = farmer.Handle();
        world.EndCreation();
        Frames(1);
    }
    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
    // Frames of exactly 1/64 s, so elapsed times add up without rounding.
    void ExactFrames(int n) { fftest::StepFrames(engine, n, 1.0f / 64.0f); }
    // Carries a tag but no collider, so it can be handed to OnCollisionEnter without physics
    // reporting a contact of its own.
    engine::GameObject& Tagged(const char* name, const char* tag) {
        engine::GameObject& object = engine.world.CreateObject(name);
        object.SetTag(tag);
        return object;
    }
    // Has the script and nothing else, not even an animator, which is enough for tests that only
    // look at the target.
    ZombieScript& StandInZombie(engine::ObjectHandle target) {
        auto& zombie = engine.world.CreateObject("Zombie").AddComponent<ZombieScript>();
        zombie.target = target;
        return zombie;
    }
};

TEST_F(PlayerRulesTest, APositionBeyondTheBoundIsPulledBackInTheSameStepWithHeightZero) {
    // Each axis checks something different: 9 is past Xmax and returns to 5, -7 is past Zmin and
    // returns to -5, and the height of 3 becomes 0.
    pc->transform().SetPosition({9.0f, 3.0f, -7.0f});
    // Called directly rather than through a frame, so the result is that of exactly one step.
    pc->FixedUpdate();
    glm::vec3 p = pc->transform().Position();
    EXPECT_EQ(p, glm::vec3(5.0f, 0.0f, -5.0f));
}

TEST_F(PlayerRulesTest, AHitDuringImmunityIsAbsorbedExactlyOnceAndTheNextLands) {
    pc->HasarYe(10);
    EXPECT_EQ(pc->health, 90.0f);
    EXPECT_TRUE(pc->HasarCooldownda);
    Seconds(0.5f);
    // This hit uses up the immunity: health stays at 90 and the flag is down as soon as the call
    // returns, with no further time passing.
    pc->HasarYe(10);
    EXPECT_EQ(pc->health, 90.0f) << "absorbed";
    EXPECT_FALSE(pc->HasarCooldownda);
    Seconds(0.3f);
    pc->HasarYe(10);
    EXPECT_EQ(pc->health, 80.0f) << "lands again";
}

TEST_F(PlayerRulesTest, HealthOfExactlyZeroIsDeathAndMakesTheBodyKinematic) {
    // 10 minus 10 lands exactly on 0, the boundary a check for health below zero would miss.
    pc->health = 10.0f;
    pc->HasarYe(10);
    EXPECT_TRUE(pc->isDead);
    EXPECT_TRUE(pc->OyuncuRB->IsKinematic());
}

TEST_F(PlayerRulesTest, AnAttackPressDuringAHitWindowOrWhileDeadIsIgnored) {
    buttons->Attack1();
    EXPECT_TRUE(buttons->isAttacking);
    // isAttacking is already true here and could not show whether this press was taken, so the
    // multiplier staying at 1 is what tells the two attacks apart.
    buttons->Attack3();
    EXPECT_EQ(buttons->HasarCarpani, 1.0f) << "the spin did not start during the slash's window";
    Seconds(1.3f);
    EXPECT_FALSE(buttons->isAttacking) << "the window lasts 1 s + 0.2 s";
    // Set directly instead of through a fatal hit, so the flag alone has to block the press. The
    // slash's window has already closed by now.
    pc->isDead = true;
    buttons->Attack2();
    EXPECT_FALSE(buttons->isAttacking);
    EXPECT_EQ(buttons->HasarCarpani, 1.0f);
}

TEST_F(PlayerRulesTest, ZoomStopsAtTwentySevenAndSixtyThree) {
    for (float fov : {27.0f, 63.0f}) {
        zoom->cam->fieldOfView = fov;
        // True lowers the field of view and false raises it. Each limit is therefore pushed
        // outwards: 27 is asked to go lower and 63 to go higher.
        zoom->CameraFov(fov == 27.0f);
        Seconds(0.5f);
        EXPECT_EQ(zoom->cam->fieldOfView, fov);
    }
    // The loop ends at 63, so one step inwards gives 63 - 5 = 58. This shows that the limit blocks
    // only the outward direction.
    zoom->CameraFov(true);
    Seconds(0.5f);
    EXPECT_NEAR(zoom->cam->fieldOfView, 58.0f, 1e-3f);
}

TEST_F(PlayerRulesTest, AnIdleStepDuringAWalkKeepsTheRunAnimationAndOnlyAnIdleStepWithoutAWalkClearsIt) {
    struct Case {
        bool walking;
        bool runningAfter;
    };
    // The stick is at rest in both cases, so only isWalking differs. The false case comes last and
    // leaves the static flag down.
    for (Case c : {Case{true, true}, Case{false, false}}) {
        animator->SetBool("IsRunning", true);
        Navigation::isWalking = c.walking;
        pc->FixedUpdate();
        EXPECT_EQ(animator->GetBool("IsRunning"), c.runningAfter) << "walking " << c.walking;
    }
}

TEST_F(PlayerRulesTest, AWalkStartedWhileTheStickIsHeldRunsItsFirstStepAndIsCancelledOnTheNextFrame) {
    engine::World& world = engine.world;
    world.BeginCreation();
    auto& agent = pc->gameObject().AddComponent<engine::NavMeshAgent>();
    // Disabled first, so that finding it enabled after MoveTo shows that MoveTo did it.
    agent.SetEnabled(false);
    auto& nav = world.CreateObject("Scripts").AddComponent<Navigation>();
    nav.OyuncuAgent = &agent;
    nav.joystick = pc->joystick;
    nav.animator = animator;
    engine::GameObject& spot = world.CreateObject("Spot");
    // About 5.7 units from the farmer at the origin, so a walk that is over after one frame was
    // cancelled and did not arrive.
    spot.transform().SetPosition({4.0f, 0.0f, 4.0f});
    world.EndCreation();
    // Static, so it is given a known value here instead of whatever an earlier walk left in it.
    Navigation::kalanMesafe = 1.0f;
    engine.input.SetVirtualStick({0.0f, 1.0f});
    // The stick is already held at this point. No frame runs before the next two checks, so they
    // see what MoveTo itself did.
    nav.MoveTo(spot.Handle());
    EXPECT_TRUE(Navigation::isWalking) << "the first step runs";
    EXPECT_TRUE(agent.Enabled());
    Frames(1);
    EXPECT_FALSE(Navigation::isWalking);
    EXPECT_FALSE(Navigation::yeterinceYakin);
    EXPECT_FALSE(agent.Enabled());
    engine.input.SetVirtualStick({0.0f, 0.0f});
}

TEST_F(PlayerRulesTest, TheDashStopsOnTouchingABuildingOrATreeButNotTheGroundOrAZombie) {
    struct Case {
        const char* tag;
        bool stops;
    };
    Player* player = pc->gameObject().GetComponent<Player>();
    buttons->launchDistance = 3.0f;
    auto ground = [](glm::vec3 p) { return glm::vec2(p.x, p.z); };  // the fixture has no floor to stand on
    for (Case c :
         {Case{"Building", true}, Case{"Tree", true}, Case{"Zemin", false}, Case{"BasicEnemy", false}}) {
        engine::GameObject& other = Tagged("Other", c.tag);
        pc->transform().SetPosition(glm::vec3(0.0f));
        // The dash covers launchDistance along the direction the farmer faces, so this is where an
        // unhindered one ends.
        const glm::vec2 end = ground(pc->transform().Forward() * 3.0f);
        buttons->LaunchPlayer();
        // Two frames put the farmer in the middle of the dash, so stopping at the contact and
        // reaching the end give different positions.
        Frames(2);
        player->OnCollisionEnter(other);
        const glm::vec2 atContact = ground(pc->transform().Position());
        // Long enough for an unhindered dash to finish, and for a stopped one to show that it does
        // not resume.
        Seconds(1.2f);
        const glm::vec2 after = ground(pc->transform().Position());
        if (c.stops)
            EXPECT_LT(glm::distance(after, atContact), 1e-3f) << c.tag << " stops the dash where it is";
        else
            EXPECT_LT(glm::distance(after, end), 1e-3f) << c.tag << " lets the dash go the full distance";
        // The tween is static and would otherwise be carried into the next case, which puts the
        // farmer back at the origin.
        ButtonController::atilma.Kill();
    }
}

TEST_F(PlayerRulesTest, TheCooldownCounterStartsAtItsSecondsAndTheLockStaysUpExactlyThatLong) {
    engine::World& world = engine.world;
    engine::GameObject& lock = world.CreateObject("SkillLocked1");
    lock.SetActive(false);
    // The numbering is offset: Attack2 uses Skill2Cooldown but the lock and counter numbered 1,
    // and Attack3 uses the pair numbered 2.
    buttons->SkillLocked1 = lock.Handle();
    buttons->Sayac1 = &world.CreateObject("Sayac1").AddComponent<engine::Text>();
    buttons->Skill2Cooldown = 1;
    ExactFrames(1);  // the press frame counts 1/64 s, like every frame after it
    buttons->Attack2();
    EXPECT_TRUE(lock.ActiveSelf());
    EXPECT_EQ(buttons->Sayac1->text, "1");
    // With the press frame this makes 63/64 s. The text still reads 1, so this counter rounds the
    // time left up, unlike the death countdown.
    ExactFrames(62);
    EXPECT_EQ(buttons->Sayac1->text, "1") << "the press frame and 62 more leave 1/64 s";
    ExactFrames(1);
    EXPECT_EQ(buttons->Sayac1->text, "0") << "the frame that completes the second shows 0";
    EXPECT_TRUE(lock.ActiveSelf());
    ExactFrames(1);
    EXPECT_FALSE(lock.ActiveSelf()) << "hidden on the next frame, a second after the press";
}

TEST_F(PlayerRulesTest, TheCooldownCounterNeverShowsANegativeNumberWhenTheLastFrameOvershoots) {
    engine::World& world = engine.world;
    engine::GameObject& lock = world.CreateObject("SkillLocked2");
    buttons->SkillLocked2 = lock.Handle();
    buttons->Sayac2 = &world.CreateObject("Sayac2").AddComponent<engine::Text>();
    buttons->Skill3Cooldown = 1;
    ExactFrames(1);
    buttons->Attack3();
    ASSERT_EQ(buttons->Sayac2->text, "1");
    // 0.25 s at eight times speed is 2 s of game time, while only 63/64 s is left. Unclamped, the
    // count would be about -1.02 and show as -1.
    engine.time.timeScale = 8.0f;
    engine.Frame(0.25f);  // two game seconds in one frame: far past the end
    EXPECT_EQ(buttons->Sayac2->text, "0");
    EXPECT_TRUE(lock.ActiveSelf());
    // The lock goes on the frame after the count reaches 0, the same as when the cooldown ends
    // exactly on a frame.
    engine.Frame(0.25f);
    EXPECT_EQ(buttons->Sayac2->text, "0");
    EXPECT_FALSE(lock.ActiveSelf());
}

// The countdown reads whole seconds left, rounded down; frames of 1/4 s after
// a first frame of 1/64 s make its last frame end 1/64 s past the countdown.
TEST_F(PlayerRulesTest, TheDeathCountdownReadsZeroInItsLastSecondAndNeverBelow) {
    engine::World& world = engine.world;
    DeathScript* screen = deathScreen->GetComponent<DeathScript>();
    // Must be set before the screen is activated, because SetActive already writes the first count
    // into it.
    screen->Sayac = &world.CreateObject("Sayac").AddComponent<engine::Text>();
    engine::GameObject& blocking = world.CreateObject("BlockingButon");
    screen->BlockingButon = blocking.Handle();
    screen->RemainingTime = 3;
    ExactFrames(1);
    // Activation itself counts the current 1/64 s frame: 3 - 1/64 is about 2.98, which rounds down
    // to 2.
    deathScreen->SetActive(true);
    EXPECT_EQ(screen->Sayac->text, "2") << "the first frame: under three seconds left";
    std::vector<std::string> shown;
    // The cap of 20 ends the loop even if the button is never freed, and the size check below then
    // reports it.
    while (blocking.ActiveSelf() && shown.size() < 20) {
        engine.Frame(0.25f);
        shown.push_back(screen->Sayac->text);
    }
    ASSERT_EQ(shown.size(), 13u) << "12 frames reach 3 s; the button goes on the frame after";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Entry i was read after i + 1 quarter-second frames on top of the first 1/64 s. Entry 7
        // is at 2.0156 s, the first with less than a second left.
        const float elapsed = 1.0f / 64.0f + 0.25f * static_cast<float>(i + 1);
        if (elapsed > 2.0f) {
            EXPECT_EQ(shown[i], "0") << "frame " << i + 1 << " is in the last second";
        }
        EXPECT_GE(std::stoi(shown[i]), 0) << "frame " << i + 1;
        if (i > 0) {
            EXPECT_LE(std::stoi(shown[i]), std::stoi(shown[i - 1])) << "frame " << i + 1;
        }
    }
    // The time left here is 3 - 3.0156, slightly below zero, and rounding that down without a
    // floor would show -1.
    EXPECT_EQ(shown[11], "0") << "the last frame, 1/64 s past the end";
    EXPECT_EQ(shown[12], "0") << "the frame that frees the respawn button";
}

TEST_F(PlayerRulesTest, TheDeathScreenIsShownOnlyWhenTheBarTweenCompletes) {
    pc->health = 10.0f;
    pc->HasarYe(10);
    ASSERT_TRUE(pc->isDead);
    // The two waits bracket the end of the bar's fall between 0.3 and 0.5 s. The farmer is dead
    // from the first moment, but the screen waits for the bar.
    Seconds(0.3f);
    EXPECT_FALSE(deathScreen->ActiveSelf()) << "the bar is still falling";
    Seconds(0.2f);
    EXPECT_TRUE(deathScreen->ActiveSelf());
    EXPECT_EQ(pc->healthbar->Value(), 0.0f);
}

TEST_F(PlayerRulesTest, BothRespawnsRestoreTheirOwnHealthAndBarWhateverTheFullHealth) {
    struct Case {
        bool rewarded;
        float health;
        float bar;
        float barSeconds;
    };
    // A full health other than 100 exposes any value derived from it: 20 of 250 would put the bar
    // at 0.08 instead of 0.2, and 100 of 250 at 0.4 instead of 1.
    pc->maxhealth = 250.0f;
    DeathScript* screen = deathScreen->GetComponent<DeathScript>();
    for (Case c : {Case{false, 20.0f, 0.2f, 0.4f}, Case{true, 100.0f, 1.0f, 2.0f}}) {
        // The fatal hit of the previous pass raises this flag. Left up, it would absorb the hit
        // below and the farmer would not die.
        pc->HasarCooldownda = false;
        pc->health = 5.0f;
        pc->HasarYe(10);
        Seconds(0.5f);
        ASSERT_TRUE(deathScreen->ActiveSelf());
        // Moved off the origin so that the return to it can be seen.
        pc->transform().SetPosition({3.0f, 0.0f, -2.0f});
        c.rewarded ? screen->RespawnAD() : screen->Respawn();
        EXPECT_FALSE(pc->isDead);
        EXPECT_EQ(pc->health, c.health);
        EXPECT_EQ(pc->transform().Position(), glm::vec3(0.0f));
        EXPECT_FALSE(pc->OyuncuRB->IsKinematic());
        EXPECT_FALSE(animator->GetBool("IsDead"));
        EXPECT_FALSE(deathScreen->ActiveSelf());
        // Checking halfway and again just past the end pins down the duration as well as the final
        // value. Both cases fill at the same rate, a full bar in 2 s.
        Seconds(c.barSeconds * 0.5f);
        EXPECT_LT(pc->healthbar->Value(), c.bar) << "the bar is still rising";
        Seconds(c.barSeconds * 0.5f + 0.1f);
        EXPECT_NEAR(pc->healthbar->Value(), c.bar, 1e-4f) << "rewarded " << c.rewarded;
    }
}

TEST_F(PlayerRulesTest, DestroyingAPriorityZeroObjectRetargetsExactlyTheZombiesThatTargetedIt) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& barn = world.CreateObject("Barn");
    barn.AddComponent<HealthScript>().prio = 0;
    engine::GameObject& fence = world.CreateObject("Fence");
    fence.AddComponent<HealthScript>().prio = 0;
    ZombieScript& atBarn = StandInZombie(barn.Handle());
    ZombieScript& atFence = StandInZombie(fence.Handle());
    ZombieScript& idle = StandInZombie(engine::ObjectHandle());
    world.EndCreation();
    Frames(1);  // a zombie chooses when it starts; these are given their targets after
    atBarn.target = barn.Handle();
    atFence.target = fence.Handle();
    idle.target = {};
    // Copied while the barn exists, since the reference to it must not be used once it is
    // destroyed.
    const engine::ObjectHandle barnHandle = barn.Handle();
    auto listed = [&] {
        return std::count(EnemyTargets::targets.begin(), EnemyTargets::targets.end(), barnHandle);
    };
    ASSERT_EQ(listed(), 1);
    barn.GetComponent<HealthScript>()->HasarYe(100);
    Frames(1);
    EXPECT_EQ(atBarn.target, fence.Handle()) << "chose again: the other first-priority object";
    EXPECT_EQ(atFence.target, fence.Handle());
    // The fence was there to be chosen, so an empty target shows that this zombie was not asked to
    // choose again.
    EXPECT_FALSE(idle.target);
    EXPECT_EQ(listed(), 0);
}

TEST_F(PlayerRulesTest, ZombiesAfterTheFarmerEatHimWhenHeDiesAndAllChooseAgainWhenHeIsBack) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& barn = world.CreateObject("Barn");
    barn.AddComponent<HealthScript>().prio = 0;
    const engine::ObjectHandle barnHandle = barn.Handle();  // still readable once the barn is gone
    // Unlike StandInZombie, these carry an animator, because whether a zombie is eating is read
    // from it.
    auto zombie = [&](engine::ObjectHandle target) -> ZombieScript& {
        engine::GameObject& object = world.CreateObject("Zombie");
        object.AddComponent<engine::Animator>();
        ZombieScript& z = object.AddComponent<ZombieScript>();
        z.target = target;
        return z;
    };
    ZombieScript& hungry = zombie(PlayerController::Oyuncu);
    ZombieScript& busy = zombie(barnHandle);
    world.EndCreation();
    auto eating = [](ZombieScript& z) { return z.animator->GetBool(kAnimIsEating); };

    pc->health = 5.0f;
    pc->HasarYe(10);
    // 1.9 s is just under the shortest wait and the next 1.2 s makes 3.1 s, just over the longest,
    // so the checks hold for any wait between 2 and 3 s.
    Seconds(1.9f);
    EXPECT_FALSE(eating(hungry)) << "a zombie waits 2 to 3 s before it eats";
    Seconds(1.2f);
    EXPECT_TRUE(eating(hungry));
    EXPECT_FALSE(eating(busy)) << "only zombies that were after the farmer eat";
    // Eating began at 3 s at the latest, so at 3.1 s plus its full length it is over.
    Seconds(ZombieScript::kEatSeconds);
    EXPECT_FALSE(eating(hungry));
    EXPECT_EQ(hungry.target, barnHandle) << "done eating, it goes for what is left";

    barn.GetComponent<HealthScript>()->HasarYe(100);
    Frames(1);
    EXPECT_FALSE(hungry.target) << "the farmer is dead and nothing else is left";
    busy.target = barnHandle;  // stale: the barn is gone
    // No frame runs between this call and the checks, so the zombies have new targets by the time
    // Respawn returns.
    deathScreen->GetComponent<DeathScript>()->Respawn();
    EXPECT_EQ(hungry.target, PlayerController::Oyuncu);
    EXPECT_EQ(busy.target, PlayerController::Oyuncu) << "every zombie chooses again when the farmer is back";
}

TEST_F(PlayerRulesTest, ASwingCutsTheAirWithItsOwnWhooshNotTheSoundOfAHurtZombie) {
    // The other two clips are loaded as well, so if one of them were played it would be recorded
    // under its own name.
    for (const char* clip : {"Swing", "Sword1", "Sword2"}) engine.audio.AddClip({clip, 44100, {}, 1.0f});
    BuildSounds(engine.world);
    // Repeated so that a sound that varies from call to call would have several chances to show
    // up.
    for (int i = 0; i < 5; ++i) pc->OnAnimationEvent("Swing");
    const auto& heard = engine.audio.Recorder().events;
    ASSERT_EQ(heard.size(), 5u);
    for (const engine::AudioEvent& event : heard) EXPECT_EQ(event.clip, "Swing");
}

TEST_F(PlayerRulesTest, AZombieTourWithNoZombiesReturnsToTheFarmerAtOnceAndTweensTheViewBack) {
    // The list is static, so a zombie left over from elsewhere would turn this into a real tour.
    ASSERT_TRUE(ZombieScript::Zombiler.empty());
    zoom->cam->fieldOfView = 40.0f;
    engine::GameObject& elsewhere = engine.world.CreateObject("Elsewhere");
    // Pointed away from the farmer first, otherwise the return to him would prove nothing.
    follow->target = elsewhere.Handle();
    follow->ZombieGoster();
    EXPECT_EQ(follow->eski, 40.0f);
    EXPECT_EQ(follow->target, PlayerController::Oyuncu);
    // Gives the tween time to end. The view must come back to the 40 it had when the tour began,
    // which eski holds.
    Seconds(1.2f);
    EXPECT_NEAR(zoom->cam->fieldOfView, 40.0f, 1e-3f);
}

TEST_F(PlayerRulesTest, AStepWithInputWhileAirborneTurnsTheFarmerButKeepsItsVelocity) {
    struct Case {
        bool grounded;
        bool velocityKept;
    };
    // A speed other than zero, so a grounded step has a velocity to write that differs from the
    // falling one.
    pc->OyuncuHizi = 3.0f;
    Seconds(0.1f);  // the body joins the physics world on its first physics step
    for (Case c : {Case{false, true}, Case{true, false}}) {
        pc->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        pc->OyuncuRB->SetVelocity({0.0f, -2.0f, 0.0f});
        ASSERT_EQ(pc->OyuncuRB->Velocity(), glm::vec3(0.0f, -2.0f, 0.0f));
        // Set right before the direct call, so no frame can update it in between.
        PlayerController::isGrounded = c.grounded;
        engine.input.SetVirtualStick({1.0f, 0.0f});
        pc->FixedUpdate();
        engine.input.SetVirtualStick({0.0f, 0.0f});
        EXPECT_NE(pc->transform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "grounded " << c.grounded;
        glm::vec3 v = pc->OyuncuRB->Velocity();
        // Compares two booleans: the velocity must be untouched in the air and must have changed
        // on the ground.
        EXPECT_EQ(v == glm::vec3(0.0f, -2.0f, 0.0f), c.velocityKept)
            << "grounded " << c.grounded << " velocity " << v.x << "," << v.y << "," << v.z;
    }
}

}  // namespace
}  // namespace ff
