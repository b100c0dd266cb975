// The backpack screen's information panel (what each kind of item may do, in
// which language it is told) and its sell panel (how much is sold, for how
// much gold, and that a sale never sells what the slot no longer holds).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/Diller.h"
#include "common/SceneIds.h"
#include "economy/PlantButton.h"
#include "tests/economy/EconomyTestKit.h"

namespace economytest {
namespace {

using ff::Envanter;

// Fixture that works the backpack screen through its buttons and slider, as a player would, and
// reads the result from the texts, the slots and the orbs.
class InventoryScreenTest : public EconomyTest {
   protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The hooks and the language are static, so they outlive a test. Both are put back before
        // the screen opens and again in TearDown.
        Envanter::hooks = {};
        ff::Diller::DIL = 0;
        Press("InventoryButton");  // its slots are found by name only while it is open
    }
    void TearDown() override {
        Envanter::hooks = {};
        ff::Diller::DIL = 0;
    }

    // Throws when the object is missing, because a fatal GoogleTest assertion cannot be used in a
    // function that returns a value. The message names what was not found, and hidden objects
    // count as missing too.
    engine::GameObject& Find(const char* name) {
        engine::GameObject* found = engine.world.Find(name);
        if (!found) throw std::runtime_error(std::string("nothing shown named ") + name);
        return *found;
    }
    // Runs the click handler directly, so no pointer position or frame is needed.
    void Press(const char* name) { Find(name).GetComponent<engine::Button>()->onClick(); }
    void Choose(int slot) {
        Find(("Slot" + std::to_string(slot)).c_str()).GetComponent<engine::Button>()->onClick();
    }
    // The value is a share of the chosen slot's count from 0 to 1, not a number of items.
    void Slide(float value) { Find("SellAmount").GetComponent<engine::Slider>()->SetValue(value); }
    bool Enabled(const char* button) { return Find(button).GetComponent<engine::Button>()->interactable; }
};

// ---- selling ------------------------------------------------------------------------------

TEST_F(InventoryScreenTest, HalfASevenCarrotStackSellsThreeForNineInOneFiveAndFourOnes) {
    // The price is changed on the very object the slot will refer to. At 3 gold each, three
    // carrots pay 9, which needs both emitters: one orb of 5 and four of 1.
    ff::Sebze& pricey = const_cast<ff::Sebze&>(carrot);
    pricey.SatisFiyati = 3;
    Fill(2, carrot, 7);
    Choose(2);
    Press("Sell");
    EXPECT_EQ(TextOf("SellAmountText"), "0/0");
    // Half of 7 is 3.5, and the amount is rounded down to 3.
    Slide(0.5f);
    EXPECT_EQ(TextOf("SellAmountText"), "3/7");
    EXPECT_EQ(TextOf("GetGoldAmount"), "9");
    const int goldBefore = Gold().currentGOLD;
    Press("Sat");
    EXPECT_EQ(SlotAt(2).ItemCount, 4);
    EXPECT_EQ(OrbsOf("GOLDParticles"), 1);
    EXPECT_EQ(OrbsOf("GOLDParticles2"), 4);
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, goldBefore + 9);
    // The slider still stands at one half, so the panel now offers 2 of the remaining 4.
    EXPECT_EQ(TextOf("SellAmountText"), "2/4") << "the panel shows what is left to sell";
}

TEST_F(InventoryScreenTest, TheWholeStackLeavesAnEmptySlotAndPartOfAFullOneClearsItsMark) {
    // The last argument marks the stack as full. Selling any part of it has to clear that mark, or
    // the slot would go on refusing carrots.
    Fill(0, carrot, 10, true);
    Fill(1, carrot, 6);
    Choose(0);
    Press("Sell");
    Slide(0.5f);
    Press("Sat");
    EXPECT_EQ(SlotAt(0).ItemCount, 5);
    EXPECT_FALSE(SlotAt(0).isFull) << "the next carrot may join this stack again";
    // The sell panel stays open when another slot is chosen, so Sell is not pressed a second time.
    Choose(1);
    Slide(1.0f);
    Press("Sat");
    EXPECT_EQ(SlotAt(1).item, nullptr);
    EXPECT_EQ(SlotAt(1).ItemCount, 0);
    engine::GameObject& slot = Find("Slot1");
    // A sold-out slot must also lose its picture and count on screen, not just its contents.
    EXPECT_EQ(slot.FindChild("Icon")->GetComponent<engine::Image>()->sprite, ff::kEmptySlotPicture);
    EXPECT_EQ(slot.FindChild("Count")->GetComponent<engine::Text>()->text, "") << "no count on an empty slot";
}

// The amount chosen on the slider is a share of the slot as it was; should the
// slot hold fewer by the time of the sale, only what it holds is sold and paid.
TEST_F(InventoryScreenTest, ASaleNeverSellsMoreThanTheSlotHoldsAtThatMoment) {
    ff::Sebze& pricey = const_cast<ff::Sebze&>(carrot);
    pricey.SatisFiyati = 3;
    Fill(3, carrot, 8);
    Choose(3);
    Press("Sell");
    Slide(1.0f);
    ASSERT_EQ(Backpack().toSellAmount, 8);
    // The amount comes first, then the slot: 8 - 6 leaves two carrots while the panel still
    // remembers 8. The sale has to limit itself to those two and pay 2 * 3 = 6.
    Backpack().ItemEksilt(6, 3);  // planted, fed to a machine, ... while the panel stood open
    const int goldBefore = Gold().currentGOLD;
    Press("Sat");
    EXPECT_EQ(SlotAt(3).item, nullptr);
    LandAllOrbs();
    EXPECT_EQ(Gold().currentGOLD, goldBefore + 6) << "two carrots paid, not eight";
}

TEST_F(InventoryScreenTest, ChoosingAnotherSlotStartsTheOpenSellPanelAgainFromNothing) {
    Fill(0, carrot, 9);
    Fill(1, wheatSeeds, 4);
    Choose(0);
    Press("Sell");
    Slide(1.0f);
    // Were the 9 chosen for the carrots carried over, the next press of Sat would sell all four
    // seeds.
    Choose(1);
    EXPECT_EQ(Backpack().toSellAmount, 0);
    EXPECT_EQ(TextOf("SellAmountText"), "0/0");
    Press("Sat");
    EXPECT_EQ(SlotAt(1).ItemCount, 4) << "nothing sold from the seeds";
    EXPECT_EQ(SlotAt(0).ItemCount, 9);
}

TEST_F(InventoryScreenTest, AnEmptySlotShowsNothingAndSellsNothing) {
    Choose(5);
    EXPECT_EQ(engine.world.Find("infoAll"), nullptr) << "the information panel stays hidden";
    // An amount is forced in and the sale called directly, since the panel is not shown for an
    // empty slot. The sale itself must cope with a slot that has no item.
    Backpack().toSellAmount = 3;
    Backpack().Sat();
    EXPECT_EQ(SlotAt(5).ItemCount, 0);
    EXPECT_EQ(LiveOrbs(), 0);
}

// ---- what each kind may do ----------------------------------------------------------------

struct KindCase {
    // One row of the table: the item chosen, the state of the mallet, the ghost and the scene,
    // then the three buttons expected to be enabled. The name also becomes part of the test's
    // name, so it must be unique and contain no spaces.
    const char* name;
    int slotItem;  // 0 wheat seeds, 1 carrot, 2 lantern (processed), 3 cannery, 4 apple sapling, 5 a plain
                   // item
    bool malletOut, ghostArmed;
    int scene;
    bool equip, place, use;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class KindTableTest : public InventoryScreenTest, public ::testing::WithParamInterface<KindCase> {
   protected:
    void SetUp() override {
        // The scene is set before the base set-up, so everything built and opened there already
        // sees the scene of this case.
        engine.world.SetActiveSceneIndex(GetParam().scene);
        InventoryScreenTest::SetUp();
    }
    // An item of the base type, belonging to none of the special kinds.
    ff::Item plain = Goods<ff::Item>(9, "pebble", 5);
};

TEST_P(KindTableTest, EnablesOnlyTheActionsTheKindAllows) {
    const KindCase& c = GetParam();
    // The order must match the numbers described at slotItem, which index this array.
    const ff::Item* items[] = {&wheatSeeds, &carrot, &lantern, &cannery, &appleSapling, &plain};
    bool armedAsked = false;
    Envanter::hooks.malletAcik = [&] { return c.malletOut; };
    // The comma expression notes that the ghost was asked for and then returns the case's answer.
    // Both hooks capture locals by reference, so they must not be called after the test body ends;
    // TearDown removes them.
    Envanter::hooks.ArmGhost = [&](const ff::Item&) { return armedAsked = true, c.ghostArmed; };
    Fill(0, *items[c.slotItem], 1);
    Choose(0);
    EXPECT_TRUE(Find("infoAll").ActiveSelf());
    EXPECT_EQ(Enabled("Equip"), c.equip);
    EXPECT_EQ(Enabled("Place"), c.place);
    EXPECT_EQ(Enabled("Use"), c.use);
    const bool placeable = c.slotItem == 3 || c.slotItem == 4;
    // The ghost is asked for even when the mallet is away or the scene forbids building; those
    // conditions only decide whether Place is enabled.
    EXPECT_EQ(armedAsked, placeable) << "only a building or a sapling arms the placement's ghost";
}

constexpr int kTown = ff::kTownScene, kFarm = ff::kFarmScene, kTutorial = ff::kTutorialScene;

// A building needs the mallet, an armed ghost and the farm or tutorial scene. A sapling needs only
// the ghost, even in town. Only seeds can be used, and the plain item allows nothing although its
// mallet and ghost are both ready.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTableTest,
    ::testing::Values(KindCase{"Seed", 0, false, false, kFarm, true, false, true},
                      KindCase{"Produce", 1, true, true, kFarm, true, false, false},
                      KindCase{"Processed", 2, false, false, kFarm, true, false, false},
                      KindCase{"BuildingMalletAway", 3, false, true, kFarm, true, false, false},
                      KindCase{"BuildingMalletOutOnTheFarm", 3, true, true, kFarm, true, true, false},
                      KindCase{"BuildingMalletOutInTheTutorial", 3, true, true, kTutorial, true, true, false},
                      KindCase{"BuildingMalletOutInTown", 3, true, true, kTown, true, false, false},
                      KindCase{"BuildingWithNoGhostToPlace", 3, true, false, kFarm, true, false, false},
                      KindCase{"Sapling", 4, false, true, kTown, true, true, false},
                      KindCase{"SaplingWhereNothingPlaces", 4, false, false, kFarm, true, false, false},
                      KindCase{"PlainItem", 5, true, true, kFarm, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InventoryScreenTest, ASeedGoesOnThePlantButtonShownLast) {
    engine::GameObject& button = engine.world.CreateObject("PlantButton", &canvas->transform());
    engine::Image& picture = button.AddComponent<engine::Image>();
    auto& plant = button.AddComponent<ff::PlantButton>();
    plant.Seed = &picture;
    plant.bosSeed = "no_seed";
    // The button's fields were filled in after the component was added, so it is hidden and shown
    // again to make it refresh its picture with them.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(picture.sprite, "no_seed") << "no seed selected yet";
    Fill(0, wheatSeeds, 3);
    Choose(0);
    EXPECT_EQ(picture.sprite, wheatSeeds.Icon) << "the panel writes to the shown button at once";
    button.SetActive(false);
    Choose(5);  // an empty slot
    // The selection changed to an empty slot while the button was hidden, so showing it has to
    // read the current selection and not keep the wheat picture.
    button.SetActive(true);
    EXPECT_EQ(picture.sprite, "no_seed");
}

TEST_F(InventoryScreenTest, TextsFollowTheLanguageAndAnUnknownIndexKeepsWhatIsShown) {
    ff::Sebze& named = const_cast<ff::Sebze&>(carrot);
    named.ItemName = "Carrot";
    named.ItemNameTR = "Havuç";
    named.ItemDescriptionTR = "Turuncu ve tatlı.";
    Fill(0, carrot, 2);
    // Index 1 selects the TR texts. Index 7 below matches no language, so the name stays as the
    // carrot's while the picture, which does not depend on language, changes to the lantern's.
    ff::Diller::DIL = 1;
    Choose(0);
    EXPECT_EQ(TextOf("InfoName"), "Havuç");
    EXPECT_EQ(TextOf("InfoDescription"), "Turuncu ve tatlı.");
    ff::Diller::DIL = 7;
    Fill(1, lantern, 1);
    Choose(1);
    EXPECT_EQ(TextOf("InfoName"), "Havuç") << "left as it was";
    EXPECT_EQ(Find("InfoSprite").GetComponent<engine::Image>()->sprite, lantern.Icon)
        << "the picture still changes";
}

}  // namespace
}  // namespace economytest
