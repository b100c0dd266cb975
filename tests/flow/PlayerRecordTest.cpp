// The player's progress across app runs in the real scenes: what the player
// and position files take from the managers, what the next scene begin hands
// back through the player data block, and the scenes that must leave the
// player's files alone.
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "FlowTestKit.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/XP.h"
#include "engine/render/Camera.h"
#include "player/CameraFollow.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/save/SaveFiles.h"
#include "tests/TestFiles.h"
#include "zombies/ZombieSpawner.h"

namespace ff::test {
namespace {

// Runs real scenes against player and position records on disk. A test writes a record with
// SaveSingle, starts a scene and steps one frame, then compares the managers with what the record
// should become; or it sends Pause and reads the files back. The managers are reached through
// static instance pointers, so the helpers that touch them need a started scene, and NewRun
// followed by Start stands for the player reopening the app on the same files. The skin and
// untouched-file suites reuse the same helpers with a table of cases.
class PlayerRecordTest : public FlowTest {
   protected:
    // Looks the farmer up on each call, so after NewRun and Start the same expression reaches the
    // new run's farmer.
    static PlayerController& Farmer() { return *PlayerController::instance; }
    // Returns a reference because PlayInto writes the slots through it.
    static Slot& SlotAt(int i) { return Envanter::Instance->inventory->Slots[static_cast<std::size_t>(i)]; }

    // Reads the file again on each call, so a call after Pause sees what that pause wrote, not
    // what the managers hold.
    std::optional<OyuncuData> PlayerOnDisk() const { return LoadSingle<OyuncuData>(folder).record; }
    std::optional<PlayerPosData> PlaceOnDisk() const { return LoadSingle<PlayerPosData>(folder).record; }

    // Plays the saved player into the managers, as a session would have.
    static void PlayInto(const OyuncuData& r) {
        // The record keeps a slot as four parallel arrays with the item as a code; the live slot
        // holds the item itself, hence the lookup by code.
        for (int i = 0; i < kSlotCount; ++i) {
            auto s = static_cast<std::size_t>(i);
            SlotAt(i) = Slot{Content().items.ByCode(r.envanterKodları[s]), r.envanterMiktarlari[s],
                             r.envanterLevelleri[s], r.envanterDoluMu[s]};
        }
        XP::instance->currentXP = r.XP;
        XP::instance->MaxXP = r.MaxXP;
        XP::instance->currentLevel = r.Level;
        GOLD::instance->currentGOLD = r.GOLD;
        GOLD::instance->MaxGOLD = r.MaxGOLD;
        CASH::instance->currentCASH = r.CASH;
        // isDead and skinKodu are not copied, so the round trip's comparison with the whole record
        // also relies on the scene's farmer already having the record's values for them.
        Farmer().health = r.Health;
    }
};

// ---- round trip ------------------------------------------------------------------------

TEST_F(PlayerRecordTest, TheFarmersProgressAndPlaceSurviveAPauseAndShowInTheNextRunsDump) {
    // Written before Start because a scene reads its files while it is being created.
    ASSERT_TRUE(SaveSingle<PlayerPosData>(folder, PlayerPosData{{}, {0, 0, 0, 1}, 321}));
    Start(kFarmScene);
    Frames(1);
    PlayInto(WellAlongPlayer());
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Farmer().transform().SetPositionAndRotation({5.0f, 0.0f, -3.0f}, facing);
    // Taken with no frame between it and the pause, so the dump and the save describe the same
    // moment.
    nlohmann::json before = engine::StateDump::Build();
    Send(engine::AppEvent::Pause);

    EXPECT_EQ(PlayerOnDisk(), WellAlongPlayer());
    ASSERT_TRUE(PlaceOnDisk());
    // Compared with the live countdown instead of 321, since a frame has run. Exact equality holds
    // because no frame passes between the save and this check.
    EXPECT_EQ(PlaceOnDisk()->zombieTimer, ZombieSpawner::instance->zombieCooldown)
        << "the running wave countdown is saved";

    // The files outlive the run while the scene and its managers are built anew, so whatever
    // matches below must have come from disk.
    NewRun();
    Start(kFarmScene);
    Frames(1);
    nlohmann::json after = engine::StateDump::Build();
    // Compares each manager's whole part of the dump, so a value added to the dump later is
    // covered too.
    for (const char* part : {"Envanter", "XP", "GOLD", "CASH"}) EXPECT_EQ(after[part], before[part]) << part;
    EXPECT_EQ(after["player"]["health"], 64.0);
    EXPECT_EQ(after["player"]["isDead"], false);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(after["player"]["position"][axis].get<double>(),
                    before["player"]["position"][axis].get<double>(), 1e-3);
        EXPECT_NEAR(after["player"]["rotation"][axis].get<double>(),
                    before["player"]["rotation"][axis].get<double>(), 1e-2);
    }
    EXPECT_EQ(engine->world.Find("OyuncuDatalari"), nullptr) << "the block is gone after its first frame";
}

// The camera is checked after a single frame, so it must already be in place by then. With the
// farmer at (18, 0, -12) it belongs at (18 - X, Y, -12 - Z).
TEST_F(PlayerRecordTest, AfterALoadTheCameraStartsOnTheFarmerAtHisSavedPlace) {
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, WellAlongPlayer()));
    ASSERT_TRUE(SaveSingle<PlayerPosData>(folder, PlayerPosData{{18.0f, 0.0f, -12.0f}, {0, 0, 0, 1}, 600}));
    Start(kFarmScene);
    Frames(1);
    // Confirms first that the place was restored; otherwise the offsets below could hold around a
    // farmer standing somewhere else. Both coordinates are exact as floats, so plain equality
    // works.
    ASSERT_EQ(Farmer().transform().Position(), glm::vec3(18.0f, 0.0f, -12.0f));
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<CameraFollow>();
    ASSERT_NE(follow, nullptr);
    glm::vec3 offset = camera->transform().Position() - Farmer().transform().Position();
    EXPECT_NEAR(offset.x, -follow->X, 1e-3f);
    EXPECT_NEAR(offset.y, follow->Y, 1e-3f);
    EXPECT_NEAR(offset.z, -follow->Z, 1e-3f);
}

// Loading repairs each bad field by itself and keeps the rest of the record. The cases cover
// values below the range, above it, and a limit that is itself impossible.
TEST_F(PlayerRecordTest, ImpossibleSavedValuesLoadIntoTheirRangesEachWithOneWarningNamingTheField) {
    OyuncuData saved = WellAlongPlayer();
    saved.MaxGOLD = -1;
    saved.GOLD = 2147483647;
    saved.CASH = -7;
    saved.envanterMiktarlari[0] = -4;   // wheat seeds
    saved.envanterMiktarlari[5] = 999;  // a stack of wheat far past its limit
    saved.Health = 1e30f;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, saved));
    Start(kFarmScene);
    Frames(1);
    EXPECT_EQ(GOLD::instance->MaxGOLD, 50);
    // The saved gold is the largest 32-bit int and the saved maximum is -1. Ending at 50 means
    // gold was limited by the repaired maximum, not by the saved one.
    EXPECT_EQ(GOLD::instance->currentGOLD, 50);
    EXPECT_EQ(CASH::instance->currentCASH, 0);
    // A count of -4 becomes 1, not 0, so the slot still holds its item.
    EXPECT_EQ(SlotAt(0).ItemCount, 1);
    EXPECT_EQ(SlotAt(5).ItemCount, SlotAt(5).item->StackLimit);
    EXPECT_TRUE(SlotAt(5).isFull);
    EXPECT_EQ(Farmer().health, Farmer().maxhealth);
    // Health is matched by name alone, without the text of its float value. The shared prefix
    // keeps "GOLD" from also counting the MaxGOLD warning.
    for (const char* field : {"MaxGOLD -1", "GOLD 2147483647", "CASH -7", "backpack slot 0 count -4",
                              "backpack slot 5 count 999", "Health"})
        EXPECT_EQ(log->Count(std::string("the saved ") + field), 1) << field;
    EXPECT_EQ(log->Count("the saved XP"), 0) << "values in range load as they are, silently";
}

TEST_F(PlayerRecordTest, TheTownHandsBackThePlayerButAlwaysPutsTheFarmerInTheSquare) {
    OyuncuData saved = WellAlongPlayer();
    // Dead with 64 health is a mix that only the record supplies, so it shows that both fields are
    // restored as saved and neither is worked out from the other.
    saved.isDead = true;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, saved));
    ASSERT_TRUE(SaveSingle<PlayerPosData>(folder, PlayerPosData{{9.0f, 0.0f, 9.0f}, {0, 0, 0, 1}, 0}));
    Start(kTownScene);
    Frames(1);
    EXPECT_EQ(GOLD::instance->currentGOLD, 240);
    EXPECT_EQ(SlotAt(24).item, Content().items.ByCode(43));
    EXPECT_EQ(Farmer().health, 64.0f);
    EXPECT_TRUE(Farmer().isDead);
    // The saved place (9, 0, 9) lies about 12.7 from the origin, far outside the 0.01 allowed
    // here.
    EXPECT_LT(glm::length(Farmer().transform().Position()), 0.01f) << "the town never restores the place";
    Send(engine::AppEvent::Pause);
    // The pause in town must write back the same record, including isDead, so a visit to town
    // loses nothing.
    EXPECT_EQ(PlayerOnDisk(), saved);
}

// ---- skin ----------------------------------------------------------------------------------

struct SkinCase {
    const char* name;
    std::optional<int> preference;  // "SkinCode"; none: never chosen
    int recordSkin;
    // Index into kSkinModels, and also the code the next save must write.
    int shown;
    friend void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }
};

class SkinTest : public PlayerRecordTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTest, TheLoadedFarmerWearsTheSkinOfThePreferenceNotTheOneInTheRecord) {
    OyuncuData saved = WellAlongPlayer();
    saved.skinKodu = GetParam().recordSkin;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, saved));
    NewRun();
    // Set after NewRun and before Start, so the choice is there when the scene loads. Without a
    // choice the expected skin is 0, even over a record of 3.
    if (GetParam().preference) engine->preferences.SetInt("SkinCode", *GetParam().preference);
    Start(kFarmScene);
    Frames(1);
    EXPECT_EQ(Farmer().skinKodu, GetParam().shown);
    // Stops the test before the [0] below would index an empty list.
    ASSERT_FALSE(Farmer().renderer.empty());
    EXPECT_EQ(Farmer().renderer[0]->model, kSkinModels[GetParam().shown]);
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(PlayerOnDisk()->skinKodu, GetParam().shown) << "the save writes the preference too";
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinTest,
                         ::testing::Values(SkinCase{"ChosenSkinOverARecordOfZero", 2, 0, 2},
                                           SkinCase{"NoChoiceOverARecordOfThree", std::nullopt, 3, 0}),
                         [](const ::testing::TestParamInfo<SkinCase>& p) {
                             return std::string(p.param.name);
                         });

// ---- death ---------------------------------------------------------------------------------

TEST_F(PlayerRecordTest, AFarmerSavedDeadOpensTheFarmDeadWithTheDeathScreenCountingDown) {
    OyuncuData saved = WellAlongPlayer();
    saved.Health = 0.0f;
    saved.isDead = true;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, saved));
    Start(kFarmScene);
    Frames(1);
    EXPECT_TRUE(Farmer().isDead);
    EXPECT_EQ(Farmer().healthbar->Value(), 0.0f) << "the bar shows the loaded health";
    engine::GameObject* screen = engine->world.Find("DeathEkrani");
    ASSERT_NE(screen, nullptr) << "the death screen is shown";
    // Finds the text again on each call and parses it as a whole number, so the countdown's text
    // must begin with digits.
    auto counter = [&] { return std::stoi(engine->world.Find("Sayac")->GetComponent<engine::Text>()->text); };
    const int first = counter();
    Frames(120);
    // 120 frames take 2 off the counter, which is one count per 60 frames.
    EXPECT_EQ(counter(), first - 2);
    EXPECT_NE(engine->world.Find("BlockingButon"), nullptr) << "the free respawn waits for the countdown";
    EXPECT_FALSE(log->Contains("started before")) << "the block applied before the farmer started";
}

// ---- scenes that must not write the player --------------------------------------------------

constexpr int kSceneWithoutBlock = 7;

struct UntouchedCase {
    const char* name;
    int scene;
    // Printed when a file differs, to tell why this scene must not write it.
    const char* why;
    friend void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }
};

class UntouchedTest : public PlayerRecordTest, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(UntouchedTest, APauseInASceneThatCannotSeeThePlayerLeavesThePlayersFilesAsTheyWere) {
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, WellAlongPlayer()));
    ASSERT_TRUE(SaveSingle<PlayerPosData>(folder, PlayerPosData{{3, 0, 4}, {0, 0, 0, 1}, 99}));
    // Raw bytes taken before the scene opens, so a change made at its begin shows as well as one
    // made by the pause.
    const fftest::Bytes player = fftest::ReadBytes(Path("Player.player"));
    const fftest::Bytes place = fftest::ReadBytes(Path("Playerpos.playerpos"));
    NewRun();
    // The farm's managers and farmer, but no data block to hand the saved player to.
    auto farmWithoutBlock = [](engine::World& w) {
        // The block is cleared after the build because the build creates the object tagged Scripts
        // whose SaveSystem is looked up here.
        FarmScene().build(w);
        w.FindWithTag("Scripts")->GetComponent<SaveSystem>()->DataBlogu = {};
    };
    // Registered in every case, though only NoDataBlock opens it; it must be known to the engine
    // before Start.
    engine->scenes.Register(kSceneWithoutBlock, {"NoBlock", farmWithoutBlock, {}});
    Start(GetParam().scene);
    Frames(1);
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(fftest::ReadBytes(Path("Player.player")), player) << GetParam().why;
    EXPECT_EQ(fftest::ReadBytes(Path("Playerpos.playerpos")), place) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, UntouchedTest,
    ::testing::Values(UntouchedCase{"Loader", kLoaderScene, "the loader has no backpack or currencies"},
                      UntouchedCase{"FirstRun", kFirstRunScene, "the first run saves nothing"},
                      UntouchedCase{"NoDataBlock", kSceneWithoutBlock,
                                    "the saved player was never applied, so the scene shows its own values"}),
    [](const ::testing::TestParamInfo<UntouchedCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff::test
