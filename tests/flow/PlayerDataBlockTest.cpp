// The player data block on a small scene: a player object carrying the
// backpack, a two-item catalogue and a block made from the scenes' template,
// which applies itself before the first frame. No other manager exists, so
// every test also shows that the block skips what the scene lacks.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "economy/Envanter.h"
#include "economy/ItemDatabase.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "scenes/GameScenes.h"
#include "scenes/OyuncuDatalari.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

class PlayerDataBlockTest : public ::testing::Test {
   protected:
    static constexpr int kSlot = 4;

    engine::Engine engine;
    // Members are built in the order they are declared, so the catalogue must stand before carrot
    // and barn, which are set through it.
    ItemDatabase catalogue;
    // The slots and checks use this reference for the whole test, so the item must stay where it
    // is when the barn is added.
    const Sebze& carrot = catalogue.Add(Named<Sebze>(0, "carrot"));
    const Building& barn = catalogue.Add(Named<Building>(1, "barn"));
    engine::GameObject* player = nullptr;
    engine::LogCapture log;

    template <typename Kind>
    static Kind Named(int code, const char* name) {
        Kind item;
        item.ItemKodu = code;
        item.ItemName = name;
        return item;
    }

    // The scene: the player object at (1, 0, 1) with its backpack, slot kSlot holding carrots.
    void BuildScene(int scene) {
        // Only the index is set and no scene is loaded; it is what tells the farm cases from the
        // town case.
        engine.world.SetActiveSceneIndex(scene);
        engine.world.BeginCreation();
        player = &engine.world.CreateObject("Player");
        player->transform().SetPosition({1.0f, 0.0f, 1.0f});
        player->AddComponent<Envanter>();
        engine.world.EndCreation();
        // This goes through Envanter::Instance, so it must come after the backpack is made.
        // Filling the slot beforehand lets a test tell a slot that was emptied from one that was
        // never touched.
        SlotAt(kSlot) = Slot{&carrot, 5, 0, false};
    }

    // The block applies itself in the next frame, so a test fills in its fields between this call
    // and Frames(1). The block destroys itself after that, and the returned reference must not be
    // used again.
    OyuncuDatalari& MakeBlock() {
        engine::GameObject& object = engine.world.Instantiate(PlayerDataBlockTemplate(catalogue),
                                                              glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        OyuncuDatalari& block = *object.GetComponent<OyuncuDatalari>();
        // Code 0 is the carrot here, so an unused slot needs the empty code and not zero.
        block.envanterKodları.fill(kEmptySlotCode);
        return block;
    }

    // Needs the backpack from BuildScene; a test that skips BuildScene must not call this.
    static Slot& SlotAt(int i) { return Envanter::Instance->inventory->Slots[static_cast<std::size_t>(i)]; }
    void Frames(int n) { fftest::StepFrames(engine, n); }
};

// ---- the player's place ----------------------------------------------------------------

struct PlaceCase {
    const char* name;
    int scene;
    bool placeLoaded;
    // The start place (1, 0, 1) doubles as the sign that the player was not moved, so a loaded
    // place has to differ from it.
    glm::vec3 expected;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class PlaceTest : public PlayerDataBlockTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, OnlyTheFarmPutsThePlayerAtTheLoadedPlace) {
    BuildScene(GetParam().scene);
    OyuncuDatalari& block = MakeBlock();
    block.position = {4.0f, 0.0f, -2.0f};
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The block takes x, y, z, w, while the glm::quat constructor takes w first, as in MakeBlock's
    // quat(1, 0, 0, 0).
    block.rotation = {facing.x, facing.y, facing.z, facing.w};
    block.positionLoaded = GetParam().placeLoaded;
    Frames(1);
    EXPECT_EQ(player->transform().Position(), GetParam().expected);
    const bool turned = GetParam().expected != glm::vec3(1.0f, 0.0f, 1.0f);
    // For unit quaternions the dot product is the cosine of half the angle between them. The same
    // facing gives 1; an unturned player is 90 degrees off, and cos 45 is sqrt(0.5), about 0.707.
    // The absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(player->transform().Rotation(), facing)), turned ? 1.0f : std::sqrt(0.5f),
                1e-5);
    EXPECT_EQ(engine.world.Find("OyuncuDatalari"), nullptr) << "the block destroys itself";
}

// The second and third cases each change one condition of the first, so both the farm and a loaded
// place are shown to be required.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PlaceTest,
    ::testing::Values(PlaceCase{"FarmWithAPlace", kFarmScene, true, {4.0f, 0.0f, -2.0f}},
                      PlaceCase{"FarmWithoutAPlace", kFarmScene, false, {1.0f, 0.0f, 1.0f}},
                      PlaceCase{"TownWithAPlace", kTownScene, true, {1.0f, 0.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

// ---- backpack slots ----------------------------------------------------------------------

struct SlotCase {
    const char* name;
    int code, count, level;  // the record's slot
    bool full;
    int expectedCode, expectedCount, expectedLevel;  // the backpack's slot afterwards; 500: empty
    bool expectedFull;
    bool warns;
    friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
};

class SlotTest : public PlayerDataBlockTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTest, EachSavedSlotReplacesWhatTheSceneHeldThere) {
    const SlotCase& c = GetParam();
    BuildScene(kFarmScene);
    OyuncuDatalari& block = MakeBlock();
    auto i = static_cast<std::size_t>(kSlot);
    block.envanterKodları[i] = c.code;
    block.envanterMiktarlari[i] = c.count;
    block.envanterLevelleri[i] = c.level;
    block.envanterDoluMu[i] = c.full;
    Frames(1);
    const Slot& slot = SlotAt(kSlot);
    // An empty slot has a null item, which is turned into the empty code so that one number in the
    // table covers both outcomes.
    EXPECT_EQ(slot.item ? slot.item->ItemKodu : kEmptySlotCode, c.expectedCode);
    EXPECT_EQ(slot.ItemCount, c.expectedCount);
    EXPECT_EQ(slot.Level, c.expectedLevel);
    EXPECT_EQ(slot.isFull, c.expectedFull);
    // Comparing with the flag also checks that the good codes and the empty code give no warning.
    EXPECT_EQ(log.Contains("backpack slot 4 holds item code " + std::to_string(c.code)), c.warns);
}

// The catalogue holds codes 0 and 1, so 77 is unknown: the slot ends up empty, its count of 6 is
// dropped and a warning is logged. The empty code clears the carrots without a warning.
INSTANTIATE_TEST_SUITE_P(
    Codes, SlotTest,
    ::testing::Values(SlotCase{"EmptyCodeEmptiesAFilledSlot", 500, 0, 0, false, 500, 0, 0, false, false},
                      SlotCase{"StoredBuilding", 1, 1, 3, true, 1, 1, 3, true, false},
                      SlotCase{"CodeNotInTheCatalogue", 77, 6, 0, false, 500, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<SlotCase>& p) { return std::string(p.param.name); });

// ---- experience ----------------------------------------------------------------------

TEST_F(PlayerDataBlockTest, ARecordWithARequirementOrLevelBelowOneKeepsTheScenesExperience) {
    struct Case {
        int level, maxXP;
        bool loads;
    };
    // The first record is sound. The others have a requirement of 0, a level of 0 and a
    // requirement far below zero; one bad value is enough to turn down both the level and the
    // requirement.
    for (Case c : {Case{3, 32, true}, Case{3, 0, false}, Case{0, 32, false}, Case{2, -2147483647, false}}) {
        engine::GameObject& manager = engine.world.CreateObject("XP");
        XP& xp = manager.AddComponent<XP>();
        // The scene's own values differ from those of the sound record, so the checks can tell
        // whether the record was taken: MaxXP ends as 32 if it was and stays 2 if not.
        xp.currentXP = 1;
        xp.MaxXP = 2;
        xp.currentLevel = 1;
        OyuncuDatalari& block = MakeBlock();
        block.XPa = 7;
        block.Level = c.level;
        block.MaxXP = c.maxXP;
        Frames(1);
        EXPECT_EQ(xp.MaxXP, c.loads ? c.maxXP : 2) << c.level << "/" << c.maxXP;
        EXPECT_EQ(xp.currentLevel, c.loads ? c.level : 1);
        EXPECT_EQ(log.Contains("cannot come from play"), !c.loads);
        xp.XPKazan(5);  // a credit after the load still ends
        engine.world.Destroy(manager);
        Frames(1);
        // Empties the capture between cases; otherwise the warning of one bad record would still
        // be found for the next and hide a missing one.
        log.TakeLines();
    }
}

}  // namespace
}  // namespace ff
