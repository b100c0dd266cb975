// The backpack: which stack a unit joins, full marks, removal, merge, stored
// buildings, placement removals, the selection and the slot buttons.
#include "EconomyTestKit.h"
#include "engine/core/Log.h"

namespace economytest {
namespace {

// Fill writes straight into the slot record and leaves the buttons as they were, so a test that
// reads a picture or count must first call something that redraws that slot. Butonlar and the
// record's Slots share one index.
class BackpackTest : public EconomyTest {
   protected:
    engine::GameObject& Button(int i) { return *Backpack().Butonlar[static_cast<std::size_t>(i)].Get(); }
    std::string PictureOf(int i) {
        return Button(i).FindChild("Icon")->GetComponent<engine::Image>()->sprite;
    }
    std::string CountOf(int i) { return Button(i).FindChild("Count")->GetComponent<engine::Text>()->text; }
    // The slots are marked full as well as occupied, so no unit can join them, not even one of the
    // same item.
    void FillAll(const ff::Item& item) {
        for (int i = 0; i < ff::kSlotCount; ++i) Fill(i, item, 1, true);
    }
};

// ---- which stack a unit joins ------------------------------------------------------

TEST_F(BackpackTest, AUnitJoinsAPartialStackAnywhereBeforeAnEarlierEmptySlot) {
    // Slot 3 is full and slots 0 to 2 are empty, so the carrot has to pass both an earlier stack
    // and earlier gaps to reach the 4 in slot 7.
    Fill(3, carrot, 10, true);
    Fill(7, carrot, 4);
    Backpack().itemEkleCapsule(carrot);
    EXPECT_EQ(SlotAt(7).ItemCount, 5);
    EXPECT_EQ(SlotAt(1).item, nullptr);
    EXPECT_EQ(SlotAt(0).item, nullptr);
    EXPECT_EQ(SlotAt(3).ItemCount, 10);
    EXPECT_EQ(CountOf(7), "5");
}

TEST_F(BackpackTest, AUnitOfAnotherItemOpensTheFirstEmptySlotWithItsPicture) {
    Fill(0, carrot, 4);
    // Slot 0 has room, but only for carrots, so the seed moves on to slot 1. Its picture and count
    // are drawn by the same call.
    Backpack().itemEkleCapsule(wheatSeeds);
    EXPECT_EQ(SlotAt(1).item, &wheatSeeds);
    EXPECT_EQ(SlotAt(1).ItemCount, 1);
    EXPECT_EQ(PictureOf(1), "wheat_seeds_icon");
    EXPECT_EQ(CountOf(1), "1");
}

// ---- full marks ---------------------------------------------------------------------

TEST_F(BackpackTest, TheUnitThatReachesTheLimitMarksTheStackFullAndTheNextOpensANewSlot) {
    // Nine is one short of the carrot's limit of 10. The tenth unit sets the mark, and the
    // eleventh finds the stack closed and opens slot 1.
    Backpack().AddItem(carrot, 9);
    EXPECT_FALSE(SlotAt(0).isFull);
    Backpack().itemEkleCapsule(carrot);
    EXPECT_TRUE(SlotAt(0).isFull);
    EXPECT_EQ(SlotAt(0).ItemCount, 10);
    Backpack().itemEkleCapsule(carrot);
    EXPECT_EQ(SlotAt(1).ItemCount, 1);
    EXPECT_EQ(SlotAt(0).ItemCount, 10);
}

TEST_F(BackpackTest, AnItemOfLimitOneTakesASlotPerUnitEachFullAtOnce) {
    // With a limit of 1, the first unit in a slot already reaches it, so three lanterns fill slots
    // 0, 1 and 2.
    Backpack().AddItem(lantern, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SlotAt(i).item, &lantern) << "slot " << i;
        EXPECT_EQ(SlotAt(i).ItemCount, 1);
        EXPECT_TRUE(SlotAt(i).isFull);
    }
    EXPECT_EQ(SlotAt(3).item, nullptr);
}

TEST_F(BackpackTest, AStackAboveItsLimitIsNotFullAndKeepsTakingUnits) {
    Fill(0, carrot, 12);  // only a save made with other limits does this
    // The full mark, not the count, closes a stack. It is set when a unit brings the count to
    // exactly the limit, and 12 is already past 10, so the stack grows to 14 unmarked.
    Backpack().AddItem(carrot, 2);
    EXPECT_EQ(SlotAt(0).ItemCount, 14);
    EXPECT_FALSE(SlotAt(0).isFull);
    EXPECT_EQ(SlotAt(1).item, nullptr);
}

// ---- no room --------------------------------------------------------------------------

TEST_F(BackpackTest, AddingManyWithRoomForTwoAddsTwoAndDropsTheRestSilently) {
    FillAll(lantern);
    // This partial stack replaces one of the lanterns and is the only room left: 8 plus 2 reaches
    // 10, and the other 3 of the 5 carrots are lost.
    Fill(4, carrot, 8);
    engine::LogCapture log;
    Backpack().AddItem(carrot, 5);
    EXPECT_EQ(SlotAt(4).ItemCount, 10);
    EXPECT_TRUE(SlotAt(4).isFull);
    EXPECT_EQ(log.Count("Boş yer yok!"), 0);
}

TEST_F(BackpackTest, AddingOneWithNoRoomLogsAndChangesNothing) {
    FillAll(lantern);
    engine::LogCapture log;
    EXPECT_FALSE(Backpack().itemeYerVarMi(carrot));
    // Adding a single unit reports the lack of room once, unlike AddItem above, which drops its
    // surplus without a message.
    Backpack().itemEkleCapsule(carrot);
    EXPECT_EQ(log.Count("Boş yer yok!"), 1);
    for (int i = 0; i < ff::kSlotCount; ++i) EXPECT_EQ(SlotAt(i).item, &lantern);
}

// ---- removing and merging ---------------------------------------------------------

TEST_F(BackpackTest, RemovingTheLastUnitEmptiesTheSlotWithTheEmptyPictureAndNoCount) {
    Backpack().AddItem(carrot, 2);
    // The amount comes first and the slot second; swapped, this would take nothing from slot 1.
    Backpack().ItemEksilt(1, 0);
    EXPECT_EQ(CountOf(0), "1");
    Backpack().ItemEksilt(1, 0);
    EXPECT_EQ(SlotAt(0).item, nullptr);
    EXPECT_EQ(SlotAt(0).ItemCount, 0);
    // An emptied slot shows the empty picture and a blank count rather than "0", so the button is
    // redrawn along with the record.
    EXPECT_EQ(PictureOf(0), ff::kEmptySlotPicture);
    EXPECT_EQ(CountOf(0), "");
}

TEST_F(BackpackTest, RemovingFromAFullStackClearsItsFullMark) {
    Backpack().AddItem(carrot, 10);
    Backpack().ItemEksilt(3, 0);
    // A mark left standing on 7 of 10 would keep new carrots from joining this stack.
    EXPECT_FALSE(SlotAt(0).isFull);
    EXPECT_EQ(SlotAt(0).ItemCount, 7);
}

TEST_F(BackpackTest, RemovingFromAnEmptySlotDoesNothing) {
    // The count must stay at 0 and not go down to -1, since the slot holds no item.
    Backpack().ItemEksilt(1, 6);
    EXPECT_EQ(SlotAt(6).ItemCount, 0);
    EXPECT_EQ(SlotAt(6).item, nullptr);
}

TEST_F(BackpackTest, MergeMovesPartialStacksTowardsSlotZeroAndLeavesFullOnes) {
    Fill(0, carrot, 3);
    Fill(1, carrot, 10, true);
    Fill(5, carrot, 4);
    SlotAt(9) = ff::Slot{&cannery, 1, 3, true};
    // The 4 carrots in slot 5 pass the full stack in slot 1 and join the 3 in slot 0, making 7.
    // The cannery keeps its place and its level of 3.
    Backpack().EnvanterMerge();
    EXPECT_EQ(SlotAt(0).ItemCount, 7);
    EXPECT_EQ(SlotAt(1).ItemCount, 10);
    EXPECT_EQ(SlotAt(5).item, nullptr);
    EXPECT_EQ(SlotAt(9).item, &cannery);
    EXPECT_EQ(SlotAt(9).Level, 3);
    EXPECT_EQ(CountOf(0), "7");
}

TEST_F(BackpackTest, MergeTopsUpTheEarlierPartialStackAndMovesTheOverflowToTheFirstEmptySlot) {
    Fill(2, carrot, 6);
    Fill(8, carrot, 7);
    // 6 and 7 make 13: slot 2 is topped up to 10, and the 3 left over go to slot 0, the first
    // empty one, instead of staying in slot 8.
    Backpack().EnvanterMerge();
    EXPECT_EQ(SlotAt(2).ItemCount, 10);
    EXPECT_TRUE(SlotAt(2).isFull);
    EXPECT_EQ(SlotAt(0).ItemCount, 3);
    EXPECT_EQ(SlotAt(8).item, nullptr);
    EXPECT_EQ(SlotAt(1).item, nullptr);
}

// ---- buildings and placement -------------------------------------------------------

TEST_F(BackpackTest, AStoredBuildingTakesTheFirstEmptySlotFullWithItsLevel) {
    Fill(0, carrot, 2);
    // A building never shares a slot, so it is marked full at once, and its level is kept in the
    // slot so that it can be placed again at that level.
    Backpack().AddBuilding(cannery, 4);
    EXPECT_EQ(SlotAt(1).item, &cannery);
    EXPECT_EQ(SlotAt(1).ItemCount, 1);
    EXPECT_TRUE(SlotAt(1).isFull);
    EXPECT_EQ(SlotAt(1).Level, 4);
}

TEST_F(BackpackTest, WithEverySlotFilledTheBackpackHasNoEmptySlotAndABuildingStaysOut) {
    FillAll(lantern);
    SlotAt(24) = ff::Slot{};
    // True means that at least one slot is empty, not that the whole backpack is: here one slot is
    // free and the others hold lanterns.
    EXPECT_TRUE(ff::Envanter::EnvanterBosMu());
    Fill(24, lantern, 1, true);
    EXPECT_FALSE(ff::Envanter::EnvanterBosMu());
    Backpack().AddBuilding(cannery, 2);
    for (int i = 0; i < ff::kSlotCount; ++i) EXPECT_EQ(SlotAt(i).item, &lantern);
}

TEST_F(BackpackTest, PlacingAStoredBuildingEmptiesTheSelectedSlot) {
    SlotAt(6) = ff::Slot{&cannery, 1, 5, true};
    // BuildingEksilt takes no slot argument and works on the selected slot, so the selection must
    // come first.
    Backpack().itemSec(6);
    ff::Envanter::BuildingEksilt();
    EXPECT_EQ(SlotAt(6).item, nullptr);
    EXPECT_EQ(SlotAt(6).ItemCount, 0);
    // The level has to go with the building, or the next item put in this slot would carry a level
    // of 5.
    EXPECT_EQ(SlotAt(6).Level, 0);
    EXPECT_FALSE(SlotAt(6).isFull);
}

TEST_F(BackpackTest, PlacingASaplingTakesOneAndEmptiesTheSlotAfterTheLast) {
    // The stack is marked full at 2, below its limit of 10, so that the first removal can be seen
    // to clear the mark.
    Fill(2, appleSapling, 2, true);
    Backpack().itemSec(2);
    ff::Envanter::SaplingEksilt();
    EXPECT_EQ(SlotAt(2).ItemCount, 1);
    EXPECT_FALSE(SlotAt(2).isFull);
    EXPECT_EQ(SlotAt(2).item, &appleSapling);
    ff::Envanter::SaplingEksilt();
    EXPECT_EQ(SlotAt(2).item, nullptr);
}

// ---- selection, buttons and the test control -------------------------------------

TEST_F(BackpackTest, SelectingASlotTellsWhetherItHoldsASeed) {
    Fill(0, wheatSeeds, 3);
    Fill(1, carrot, 3);
    Backpack().itemSec(0);
    // This is the index of the slot, not the code of the item in it.
    EXPECT_EQ(ff::Envanter::secilenItem, 0);
    EXPECT_TRUE(ff::Envanter::TohumSelected);
    Backpack().itemSec(1);
    EXPECT_FALSE(ff::Envanter::TohumSelected);
    // An empty slot can be selected too; it moves the selection and clears the seed flag, which
    // the seed or item chosen before must not leave behind.
    Backpack().itemSec(2);
    EXPECT_EQ(ff::Envanter::secilenItem, 2);
    EXPECT_FALSE(ff::Envanter::TohumSelected);
}

TEST_F(BackpackTest, ASlotButtonSelectsItsSlot) {
    Fill(4, wheatSeeds, 1);
    // The handler is called directly, so this checks which slot the button is bound to and not how
    // a press reaches it.
    Button(4).GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(ff::Envanter::secilenItem, 4);
    EXPECT_TRUE(ff::Envanter::TohumSelected);
}

TEST_F(BackpackTest, AFullRefreshShowsWhatTheRecordHolds) {
    Fill(0, carrot, 6);
    SlotAt(3) = ff::Slot{&cannery, 1, 2, true};
    // Fill did not touch the buttons, so the pictures and counts below can only come from this
    // call. It also redraws empty slots, which need their picture and blank count.
    Backpack().EnvanterYenile();
    EXPECT_EQ(PictureOf(0), "carrot_icon");
    EXPECT_EQ(CountOf(0), "6");
    EXPECT_EQ(PictureOf(3), "cannery_icon");
    EXPECT_EQ(CountOf(3), "1");
    EXPECT_EQ(PictureOf(1), ff::kEmptySlotPicture);
    EXPECT_EQ(CountOf(1), "");
}

TEST_F(BackpackTest, AMirrorRefreshWritesIntoAMachinePanelsOwnControls) {
    engine::World& world = engine.world;
    // Both lists run parallel to the slots: entry i of each belongs to slot i, so they need
    // kSlotCount entries.
    std::vector<engine::Ref<engine::Image>> pictures;
    std::vector<engine::ObjectHandle> buttons;
    for (int i = 0; i < ff::kSlotCount; ++i) {
        engine::GameObject& button = world.CreateObject("PanelSlot");
        pictures.emplace_back(&button.AddComponent<engine::Image>());
        // The count text hangs under the button because it is looked for among the button's
        // children.
        world.CreateObject("PanelCount", &button.transform()).AddComponent<engine::Text>();
        buttons.push_back(button.Handle());
    }
    Backpack().AddItem(carrot, 3);
    Backpack().EnvanterYenile(pictures, buttons, "panel_empty");
    EXPECT_EQ(pictures[0]->sprite, "carrot_icon");
    EXPECT_EQ(buttons[0].Get()->GetComponentInChildren<engine::Text>()->text, "3");
    EXPECT_EQ(pictures[1]->sprite, "panel_empty");
    EXPECT_EQ(PictureOf(1), ff::kEmptySlotPicture);  // the backpack's own buttons are left alone
}

TEST_F(BackpackTest, TheTestControlAddsTheFirstTestItemForOddAmountsAndTheSecondForEven) {
    Backpack().test1 = &carrot;
    Backpack().test2 = &wheatSeeds;
    // The amount serves twice, as the number of units and, by being odd or even, as the choice of
    // item: 3 gives three carrots, 4 gives four wheat seeds.
    Backpack().Gecici(3);
    Backpack().Gecici(4);
    EXPECT_EQ(SlotAt(0).item, &carrot);
    EXPECT_EQ(SlotAt(0).ItemCount, 3);
    EXPECT_EQ(SlotAt(1).item, &wheatSeeds);
    EXPECT_EQ(SlotAt(1).ItemCount, 4);
}

TEST_F(BackpackTest, TheStaticRecordIsTheManagersOwnFromTheFirstFrame) {
    // Both names must point at one record, since static calls such as EnvanterBosMu and the
    // manager's own methods have to see the same slots.
    EXPECT_EQ(ff::Envanter::staticInventory, Backpack().inventory);
}

}  // namespace
}  // namespace economytest
