// The machine's behaviours: its recipes, its speed by level, putting in,
// processing unit after unit, taking back and collecting, the catch-up for the
// time away, storing and saving.
#include <nlohmann/json.hpp>
#include <vector>

#include "tests/machines/MachineTestKit.h"

namespace machinetest {
namespace {

// ---- recipes --------------------------------------------------------------------------

struct Recipe {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    // A product of 0 stands for no recipe, although 0 is also the code of a real item, a seed.
    int machine, input, product;
};

// Rows with product 0 matter as much as the others, because they pin where each recipe range ends.
// The cannery is tried at 10 and 19, just outside its inputs 11 to 18, and the coop takes seeds up
// to 9 but not 10. Code 11 belongs to no machine and must give 0 as well.
constexpr Recipe kRecipes[] = {
    {"CanneryTomato", ff::kCannery, 11, 20},
    {"CanneryCorn", ff::kCannery, 12, 21},
    {"CanneryCabbage", ff::kCannery, 13, 0},
    {"CanneryPea", ff::kCannery, 14, 22},
    {"CanneryCucumber", ff::kCannery, 15, 23},
    {"CanneryEggplant", ff::kCannery, 16, 0},
    {"CanneryPepper", ff::kCannery, 17, 0},
    {"CanneryCarrot", ff::kCannery, 18, 24},
    {"CanneryBelow", ff::kCannery, 10, 0},
    {"CanneryAbove", ff::kCannery, 19, 0},
    {"PopcornerCorn", ff::kPopcorner, 12, 29},
    {"PopcornerWheat", ff::kPopcorner, 19, 0},
    {"JuicerApple", ff::kJuicer, 34, 30},
    {"JuicerOrange", ff::kJuicer, 35, 31},
    {"JuicerPear", ff::kJuicer, 36, 32},
    {"JuicerPeach", ff::kJuicer, 37, 33},
    {"JuicerTomato", ff::kJuicer, 11, 0},
    {"LoomWool", ff::kLoom, 26, 38},
    {"LoomMilk", ff::kLoom, 27, 0},
    {"FermenterMilk", ff::kFermenter, 27, 39},
    {"FermenterWool", ff::kFermenter, 26, 0},
    {"CoopPotatoSeeds", ff::kChickenCoop, 0, 25},
    {"CoopCarrotSeeds", ff::kChickenCoop, 8, 25},
    {"CoopWheatSeeds", ff::kChickenCoop, 9, 25},
    {"CoopPotato", ff::kChickenCoop, 10, 0},
    {"SheepPenWheat", ff::kSheepPen, 19, 26},
    {"SheepPenCorn", ff::kSheepPen, 12, 0},
    {"CowBarnWheat", ff::kCowBarn, 19, 27},
    {"WindmillWheat", ff::kWindmill, 19, 28},
    {"WindmillCorn", ff::kWindmill, 12, 0},
    {"NoMachineWheat", ff::kNoMachine, 19, 0},
    {"UnknownMachine", 11, 19, 0},
};

// ProductCode is static and needs no machine, so these cases run without the engine or the scene.
class Recipes : public ::testing::TestWithParam<Recipe> {};

TEST_P(Recipes, GiveTheProductOfTheMachineAndInput) {
    const Recipe& r = GetParam();
    EXPECT_EQ(ff::Processor::ProductCode(r.machine, r.input), r.product);
}

INSTANTIATE_TEST_SUITE_P(Table, Recipes, ::testing::ValuesIn(kRecipes),
                         [](const ::testing::TestParamInfo<Recipe>& p) { return std::string(p.param.name); });

// The whole chicken coop row, and what the unit in process yields through the machine itself.
TEST(ChickenCoop, TurnsEverySeedIntoAnEgg) {
    for (int seed = 0; seed <= 9; ++seed) EXPECT_EQ(ff::Processor::ChickenPenOUTPUT(seed), 25) << seed;
}

// The missing recipe does not stop the unit: it runs its full time and yields one of item 0. Code
// that treats 0 as nothing made would lose that output.
TEST_F(MachineTest, AnInputWithoutARecipeIsProcessedIntoItemZero) {
    Machine(ff::kCannery);
    PutIn(kCabbage, 1);
    machine->processBaslat();
    ASSERT_TRUE(machine->UnitInProcess());
    // Only the machine's code is passed, so the input has to come from the machine's own unit in
    // process. That is why this is asked before the unit ends.
    EXPECT_EQ(machine->WhichMachine(ff::kCannery), 0);
    Seconds(10.1f);
    EXPECT_EQ(Code(machine->OUTPUT), 0);
    EXPECT_EQ(machine->OUTPUTCOUNT, 1);
}

// ---- speed ------------------------------------------------------------------------------

struct Speed {
    int level;
    // The time is 10 seconds divided by the level, so level 4 gives 2.5. Levels below 1 count as
    // 1, which avoids a division by zero and a negative time.
    float seconds;
};

class SpeedByLevel : public MachineTest, public ::testing::WithParamInterface<Speed> {};

TEST_P(SpeedByLevel, ShrinksTheTimeOfAUnit) {
    // Set before the machine is built, because its speed is worked out by the end of its first
    // frame.
    level = GetParam().level;
    Machine(ff::kCowBarn);
    EXPECT_FLOAT_EQ(machine->processTime, GetParam().seconds);
}

// A level below 1 can only come from a damaged save; it must not stop the machine.
INSTANTIATE_TEST_SUITE_P(Levels, SpeedByLevel,
                         ::testing::Values(Speed{1, 10.0f}, Speed{2, 5.0f}, Speed{4, 2.5f}, Speed{10, 1.0f},
                                           Speed{20, 0.5f}, Speed{0, 10.0f}, Speed{-3, 10.0f}),
                         [](const ::testing::TestParamInfo<Speed>& p) {
                             // A test name cannot hold a minus sign, so a negative level is moved
                             // above 100: -3 becomes Level103, clear of the other levels in the
                             // list.
                             return "Level" +
                                    std::to_string(p.param.level < 0 ? 100 - p.param.level : p.param.level);
                         });

TEST_F(MachineTest, BaseTimeScalesEveryLevel) {
    // The base time multiplies the 10 seconds: 4.5 * 10 / 1 = 45 at level 1. It is set ahead of
    // the first frame so that the speed is worked out from it.
    Machine(ff::kCowBarn, [](ff::Processor& p) { p.maxProcessTime = 4.5f; });
    EXPECT_FLOAT_EQ(machine->processTime, 45.0f);
}

// The machine keeps the seconds a unit has run, not its share of the whole. Five seconds of ten
// become five of one at level 10, so the unit is over within the next frames. Kept as a share, it
// would still have half a second to go.
TEST_F(MachineTest, ALevelUpDuringAUnitShortensItAtOnce) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 1);
    machine->processBaslat();
    Seconds(5.0f);
    ASSERT_TRUE(machine->UnitInProcess());
    level = 10;
    // Changing the level is not enough by itself; this call makes the machine work out its time
    // again.
    machine->HizGuncelle();  // the building's level-up
    Frames(2);
    EXPECT_FALSE(machine->UnitInProcess());
    EXPECT_EQ(machine->OUTPUTCOUNT, 1);
}

// ---- putting in ---------------------------------------------------------------------------

TEST_F(MachineTest, PutsTheChosenAmountIn) {
    Machine(ff::kCowBarn);
    Fill(2, kWheat, 10);
    machine->ItemSec(2);
    machine->AmountSlider->SetValue(0.35f);  // 3.5 of 10, rounded up
    EXPECT_EQ(machine->amount, 4);
    EXPECT_EQ(machine->AmountText->text, "4/10");
    machine->ProcessoreItemYolla();
    EXPECT_EQ(Code(machine->INPUT), kWheat);
    EXPECT_EQ(machine->INPUTCOUNT, 4);
    // What enters the machine leaves the slot, 10 - 4 = 6, and the label and picture must follow
    // in the same call, as no frame runs in between.
    EXPECT_EQ(SlotAt(2).ItemCount, 6);
    EXPECT_EQ(machine->InputAmount->text, "4");
    EXPECT_EQ(machine->INPUTimage->sprite, "icon19");
}

TEST_F(MachineTest, RefusesAnotherItemAZeroAmountAndABuilding) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 3, 0);
    Fill(1, kCorn, 5);
    machine->ItemSec(1);
    // All five corn are chosen, so the refusal can only come from the wheat in the input and not
    // from an amount of 0.
    machine->AmountSlider->SetValue(1.0f);
    machine->ProcessoreItemYolla();  // the input holds wheat
    EXPECT_EQ(SlotAt(1).ItemCount, 5);
    EXPECT_EQ(machine->INPUTCOUNT, 3);

    Fill(3, kWheat, 5);
    // Wheat would be welcome beside the wheat already there, which leaves the zero amount as the
    // only reason to refuse.
    machine->ItemSec(3);  // starts from an amount of 0
    machine->ProcessoreItemYolla();
    EXPECT_EQ(SlotAt(3).ItemCount, 5);
    EXPECT_EQ(machine->INPUTCOUNT, 3);
}

TEST_F(MachineTest, NeverTakesMoreThanTheSlotHoldsNow) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 10, 0);  // an amount of 10 stays chosen
    EXPECT_EQ(machine->amount, 0) << "the amount follows the emptied slot";
    Fill(0, kWheat, 4);
    // Written straight to the field, past the slider, so the amount exceeds the stack. The put-in
    // must cap it at the four in the slot, making 10 + 4 = 14.
    machine->amount = 10;  // chosen against a fuller slot
    machine->ProcessoreItemYolla();
    EXPECT_EQ(machine->INPUTCOUNT, 14);
    EXPECT_EQ(SlotAt(0).ItemCount, 0);
    // An emptied slot drops its item as well as its count, so a null item is how an empty slot is
    // told.
    EXPECT_EQ(SlotAt(0).item, nullptr);
    // A positive amount against a slot with no item: the put-in must neither read the item nor
    // drive the count below zero.
    machine->amount = 3;
    machine->ProcessoreItemYolla();  // the slot is empty now
    EXPECT_EQ(machine->INPUTCOUNT, 14);
    EXPECT_GE(SlotAt(0).ItemCount, 0);
}

TEST_F(MachineTest, AStoredBuildingStaysInTheBackpack) {
    Machine(ff::kCowBarn);
    // Level 7 lives in the backpack slot. The machine's input holds an item and a count, with no
    // place for a level, so putting the building in would lose it.
    SlotAt(4) = ff::Slot{&ItemOf(kLantern), 1, 7, true};
    machine->ItemSec(4);
    machine->AmountSlider->SetValue(1.0f);
    machine->ProcessoreItemYolla();
    EXPECT_EQ(machine->INPUT, nullptr);
    EXPECT_EQ(SlotAt(4).Level, 7);
}

// ---- processing ---------------------------------------------------------------------------

TEST_F(MachineTest, MakesUnitAfterUnitIntoTheOutput) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 2);
    machine->processBaslat();
    // Starting takes the unit out of the input and holds it in ISLEMDE, so a full count of the
    // machine's goods has to add the two.
    EXPECT_EQ(machine->INPUTCOUNT, 1) << "the unit in process left the input";
    EXPECT_EQ(Code(machine->ISLEMDE), kWheat);
    Seconds(5.0f);
    // The bar shows elapsed time over unit time, 5 / 10. The tolerance allows for time advancing
    // in frames.
    EXPECT_NEAR(machine->ProcessSlider->Value(), 0.5f, 0.01f);
    // A second start during a unit must do nothing; otherwise it would take another wheat and
    // overwrite the one in process.
    machine->processBaslat();  // one unit at a time
    EXPECT_EQ(machine->INPUTCOUNT, 1);
    Seconds(5.1f);
    EXPECT_EQ(Code(machine->OUTPUT), kMilk);
    EXPECT_EQ(machine->OUTPUTCOUNT, 1);
    EXPECT_EQ(machine->OutputAmount->text, "1");
    EXPECT_TRUE(machine->UnitInProcess()) << "the next unit starts by itself";
    // The last wheat has moved into process, so the input is released at once, and its label goes
    // blank instead of showing 0.
    EXPECT_EQ(machine->INPUT, nullptr);
    EXPECT_EQ(machine->InputAmount->text, "");
    Seconds(10.1f);
    // With no input left the machine stops by itself, and the bar returns to 0.
    EXPECT_FALSE(machine->UnitInProcess());
    EXPECT_EQ(machine->OUTPUTCOUNT, 2);
    EXPECT_FLOAT_EQ(machine->ProcessSlider->Value(), 0.0f);
}

// The product is compared with the output before a unit starts. A refused start costs nothing: all
// three wheat stay in the input.
TEST_F(MachineTest, OutputsNeverMix) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kWool);
        p.OUTPUTCOUNT = 2;
    });
    PutIn(kWheat, 3);  // milk would go on the wool
    machine->processBaslat();
    EXPECT_FALSE(machine->UnitInProcess());
    EXPECT_EQ(machine->INPUTCOUNT, 3);
    // Longer than a whole unit, to show that the refused start is not carried out later either.
    Seconds(11.0f);
    EXPECT_EQ(Code(machine->OUTPUT), kWool);
    EXPECT_EQ(machine->OUTPUTCOUNT, 2);
}

// ---- taking back and collecting --------------------------------------------------------------

TEST_F(MachineTest, TakesBackWhatFitsAndLeavesTheRest) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 5, 0);
    // This overwrites every slot, including the one the wheat came from, so the only room is what
    // the next line makes.
    FillBackpack();
    Fill(7, kWheat, 28);  // room for 2
    // True takes from the input and false from the output. Wheat stacks to 30, so two of the five
    // fit and three stay behind with their item still named.
    machine->EnvantereItemYolla(true);
    EXPECT_EQ(SlotAt(7).ItemCount, 30);
    EXPECT_EQ(machine->INPUTCOUNT, 3);
    EXPECT_EQ(Code(machine->INPUT), kWheat);
    Fill(8, kCorn, 1);
    SlotAt(8) = ff::Slot{};
    machine->EnvantereItemYolla(true);
    EXPECT_EQ(machine->INPUTCOUNT, 0);
    EXPECT_EQ(machine->INPUT, nullptr);
    // With slot 8 empty the remaining three open a new stack there.
    EXPECT_EQ(SlotAt(8).ItemCount, 3);
}

// Each collected unit throws as many orbs as there are units left after it: four units give 3, 2,
// 1 and 0, six in all. The count is compared with the one taken before, so only the orbs of this
// call matter.
TEST_F(MachineTest, CollectsWhatFitsWithBurstsOfOneOrbLessEachUnit) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kMilk);
        p.OUTPUTCOUNT = 4;
    });
    int before = XpOrbs();
    machine->EnvantereItemYolla(false);
    EXPECT_EQ(XpOrbs() - before, 3 + 2 + 1 + 0);
    EXPECT_EQ(UnitsInBackpack(kMilk), 4);
    EXPECT_EQ(machine->OUTPUT, nullptr);
    EXPECT_EQ(machine->OutputAmount->text, "");
}

TEST_F(MachineTest, CollectingIntoAFullBackpackStopsAtTheFirstUnitThatDoesNotFit) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kMilk);
        p.OUTPUTCOUNT = 4;
    });
    FillBackpack();
    // Milk stacks to 20, so exactly one of the four units fits.
    Fill(3, kMilk, 19);  // room for 1
    int before = XpOrbs();
    machine->EnvantereItemYolla(false);
    EXPECT_EQ(SlotAt(3).ItemCount, 20);
    EXPECT_EQ(machine->OUTPUTCOUNT, 3);
    EXPECT_EQ(Code(machine->OUTPUT), kMilk);
    // One unit was collected with three left after it, hence three orbs; the units that did not
    // fit throw none.
    EXPECT_EQ(XpOrbs() - before, 3);
}

// ---- the time away ------------------------------------------------------------------------------

TEST_F(MachineTest, CatchUpMovesTheFinishedUnitsAndRestartsTheOneInProcess) {
    // The time away must be set before the machine is built, since the catch-up is done by the end
    // of its first frame.
    ff::OfflineTime::seconds = 23;
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.INPUT = p.database->ByCode(kWheat);
        p.INPUTCOUNT = 5;
        p.ISLEMDE = p.database->ByCode(kWheat);
    });
    // 23 seconds hold two whole units of 10, so two move from input to output: 5 - 2 = 3. The unit
    // in process is not one of them, and the three seconds left over are dropped.
    EXPECT_EQ(machine->INPUTCOUNT, 3);
    EXPECT_EQ(machine->OUTPUTCOUNT, 2);
    EXPECT_EQ(Code(machine->OUTPUT), kMilk) << "the output is named when it fills";
    ASSERT_TRUE(machine->UnitInProcess());
    // Had the three leftover seconds been kept, the unit would have finished after seven.
    Seconds(9.5f);
    EXPECT_EQ(machine->OUTPUTCOUNT, 2) << "the unit in process started again from 0";
    Seconds(0.6f);
    EXPECT_EQ(machine->OUTPUTCOUNT, 3);
    // Finishing that unit starts the next by itself, which takes one more from the input.
    EXPECT_EQ(machine->INPUTCOUNT, 2);
}

struct Away {
    const char* name;
    int seconds, input, output;  // the output is empty or already holds `outputCode`
    int outputCode;
    // Both are read after the machine's first frame. No unit is in process in these cases, and
    // waiting input does not start by itself, so only the catch-up can change the counts.
    int inputAfter, outputAfter;
};

class CatchUp : public MachineTest, public ::testing::WithParamInterface<Away> {};

TEST_P(CatchUp, MovesOnlyWhatTheOutputCanTake) {
    const Away& a = GetParam();
    ff::OfflineTime::seconds = a.seconds;
    Machine(ff::kCowBarn, [&](ff::Processor& p) {
        p.INPUT = p.database->ByCode(kWheat);
        p.INPUTCOUNT = a.input;
        if (a.output > 0) {
            p.OUTPUT = p.database->ByCode(a.outputCode);
            p.OUTPUTCOUNT = a.output;
        }
    });
    EXPECT_EQ(machine->INPUTCOUNT, a.inputAfter);
    EXPECT_EQ(machine->OUTPUTCOUNT, a.outputAfter);
    // The item and its count must empty together: a null input exactly when none is left.
    EXPECT_EQ(machine->INPUT == nullptr, a.inputAfter == 0);
    EXPECT_GE(machine->INPUTCOUNT, 0);
}

// In AllOut 100 seconds would make ten units, but the three in the input are the limit. In
// OntoTheSameProduct two whole units join the four milk, giving six. A wool output refuses milk
// altogether, a negative time away counts as none, and nine seconds fall short of one unit.
INSTANTIATE_TEST_SUITE_P(Cases, CatchUp,
                         ::testing::Values(Away{"AllOut", 100, 3, 0, 0, 0, 3},
                                           Away{"OntoTheSameProduct", 23, 5, 4, kMilk, 3, 6},
                                           Away{"MixedOutputRefused", 100, 3, 2, kWool, 3, 2},
                                           Away{"ClockSetBack", -500, 3, 0, 0, 3, 0},
                                           Away{"TooShortForAUnit", 9, 3, 0, 0, 3, 0}),
                         [](const ::testing::TestParamInfo<Away>& p) { return std::string(p.param.name); });

// ---- registration ------------------------------------------------------------------------------

TEST_F(MachineTest, JoinsTheRegistryUnlessItIsTheScenesOwn) {
    Machine(ff::kCowBarn);
    ASSERT_EQ(ff::WorldRegistry::binaSlots.size(), 1u);
    EXPECT_EQ(ff::WorldRegistry::binaSlots[0].Get(), building);
    // A machine marked isStarter stays out of the registry. It has to be marked before the first
    // frame, since the machine has joined by the end of it.
    Machine(ff::kCowBarn, [](ff::Processor& p) { p.isStarter = true; });
    EXPECT_EQ(ff::WorldRegistry::binaSlots.size(), 1u);
    // The building field now points at the second machine's object, so the first is reached
    // through the registry. Once it is destroyed and a frame has run, its entry must be gone.
    engine.world.Destroy(*ff::WorldRegistry::binaSlots[0].Get());
    Frames(1);
    EXPECT_TRUE(ff::WorldRegistry::binaSlots.empty());
}

// ---- storing ------------------------------------------------------------------------------------

TEST_F(MachineTest, ReturnsEverythingWhenItAllFits) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kMilk);
        p.OUTPUTCOUNT = 2;
    });
    PutIn(kWheat, 4);
    machine->processBaslat();
    // Input, unit in process and output all go back in one call. The unit returns as the wheat it
    // was made from, not as milk.
    EXPECT_TRUE(machine->ReturnContents());
    EXPECT_EQ(UnitsInBackpack(kWheat), 4) << "three in the input and the one in process";
    EXPECT_EQ(UnitsInBackpack(kMilk), 2);
    EXPECT_EQ(machine->INPUT, nullptr);
    EXPECT_EQ(machine->ISLEMDE, nullptr);
    EXPECT_EQ(machine->OUTPUT, nullptr);
    // Longer than a unit: a timer left running would turn the returned wheat into milk as well and
    // duplicate it.
    Seconds(11.0f);
    EXPECT_EQ(machine->OUTPUTCOUNT, 0) << "the unit in process went back, not on";
}

// Returning is all or nothing. The four wheat would fit in the one free slot, but the two milk
// would then have nowhere to go, so nothing may move. A partial return would split the contents
// between backpack and machine.
TEST_F(MachineTest, ReturnsNothingWhenNotAllFits) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kMilk);
        p.OUTPUTCOUNT = 2;
    });
    PutIn(kWheat, 4, 0);
    FillBackpack();
    SlotAt(5) = ff::Slot{};  // room for the wheat, but not the milk too
    // A copy of the slots, so that each can be compared with its state before the call.
    std::vector<ff::Slot> before = Backpack().inventory->Slots;
    EXPECT_FALSE(machine->ReturnContents());
    for (int i = 0; i < ff::kSlotCount; ++i) {
        EXPECT_EQ(SlotAt(i).item, before[static_cast<std::size_t>(i)].item) << i;
        EXPECT_EQ(SlotAt(i).ItemCount, before[static_cast<std::size_t>(i)].ItemCount) << i;
    }
    EXPECT_EQ(machine->INPUTCOUNT, 4);
    EXPECT_EQ(machine->OUTPUTCOUNT, 2);
}

// ---- saving ---------------------------------------------------------------------------------------

TEST_F(MachineTest, WritesAndReadsBackItsSlots) {
    Machine(ff::kCowBarn, [](ff::Processor& p) {
        p.OUTPUT = p.database->ByCode(kMilk);
        p.OUTPUTCOUNT = 2;
        p.isWorking = true;
    });
    PutIn(kWheat, 4);
    machine->processBaslat();
    ff::BuildingData record;
    machine->WriteTo(record);
    EXPECT_EQ(record.inputID, kWheat);
    // The unit in process is saved apart from the input, so the count is three and not four.
    EXPECT_EQ(record.inputcount, 3);
    EXPECT_EQ(record.islemdeID, kWheat);
    EXPECT_EQ(record.outputID, kMilk);
    EXPECT_EQ(record.outputcount, 2);
    EXPECT_TRUE(record.isWorking);

    // The record is read before the first frame, as when a save is loaded. The time away is 0
    // here, so no catch-up alters the restored counts.
    ff::Processor& restored = Machine(ff::kCowBarn, [&](ff::Processor& p) { p.ReadFrom(record); });
    EXPECT_EQ(Code(restored.INPUT), kWheat);
    EXPECT_EQ(restored.INPUTCOUNT, 3);
    EXPECT_EQ(Code(restored.ISLEMDE), kWheat);
    EXPECT_EQ(Code(restored.OUTPUT), kMilk);
    EXPECT_EQ(restored.OUTPUTCOUNT, 2);
    EXPECT_TRUE(restored.isWorking);

    ff::BuildingData empty;
    Machine(ff::kCowBarn).WriteTo(empty);
    // An empty slot is saved as code 500, the value that ff::kEmptySlotCode must keep for existing
    // saves to read as empty.
    EXPECT_EQ(empty.inputID, 500);
    EXPECT_EQ(empty.outputID, 500);
    EXPECT_EQ(empty.islemdeID, 500);
}

struct Damage {
    const char* name;
    // These five are written into the record as they stand, damaged or not.
    int inputID, inputcount, outputID, outputcount, islemdeID;
    int input, inputCount, output, outputCount, islemde;  // what the machine holds after reading
};

class DamagedRecord : public MachineTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, ReadsAsEmptyNeverAsInventedItems) {
    const Damage& d = GetParam();
    ff::BuildingData record;
    record.inputID = d.inputID;
    record.inputcount = d.inputcount;
    record.outputID = d.outputID;
    record.outputcount = d.outputcount;
    record.islemdeID = d.islemdeID;
    // Reading must repair the record itself, before the machine's first frame can work with it.
    Machine(ff::kCowBarn, [&](ff::Processor& p) { p.ReadFrom(record); });
    EXPECT_EQ(Code(machine->INPUT), d.input);
    EXPECT_EQ(machine->INPUTCOUNT, d.inputCount);
    EXPECT_EQ(Code(machine->OUTPUT), d.output);
    EXPECT_EQ(machine->OUTPUTCOUNT, d.outputCount);
    EXPECT_EQ(Code(machine->ISLEMDE), d.islemde);
}

// An unknown code drops its count too: 999, -2 and 41 are not in the catalogue, which ends at 40.
// A known item with a negative count, or a count without an item, also reads as empty. Sound shows
// that a good record passes unchanged. In UnitThatWouldMix the wheat would become milk on top of
// wool, so it returns to the input as one wheat and is not lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    ::testing::Values(Damage{"UnknownCodes", 999, 4, -2, 3, 41, 500, 0, 500, 0, 500},
                      Damage{"NegativeCounts", kWheat, -4, kMilk, -1, 500, 500, 0, 500, 0, 500},
                      Damage{"CountsWithoutItems", 500, 7, 500, 9, 500, 500, 0, 500, 0, 500},
                      Damage{"Sound", kWheat, 2, kMilk, 1, kWheat, kWheat, 2, kMilk, 1, kWheat},
                      // A unit whose product cannot join the output goes back to the input.
                      Damage{"UnitThatWouldMix", 500, 0, kWool, 1, kWheat, kWheat, 1, kWool, 1, 500}),
    [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

// ---- dump ---------------------------------------------------------------------------------------

TEST_F(MachineTest, DumpsItsSlotsSpeedAndUnit) {
    Machine(ff::kCowBarn);
    PutIn(kWheat, 2);
    machine->processBaslat();
    nlohmann::json dump = ff::DumpProcessor(*machine);
    EXPECT_EQ(dump["INPUT"], kWheat);
    EXPECT_EQ(dump["INPUTCOUNT"], 1);
    EXPECT_EQ(dump["ISLEMDE"], kWheat);
    // An empty slot appears as 500, the same code the save uses.
    EXPECT_EQ(dump["OUTPUT"], 500);
    EXPECT_EQ(dump["OUTPUTCOUNT"], 0);
    EXPECT_FLOAT_EQ(dump["processTime"].get<float>(), 10.0f);
    // isWorking is a flag of its own and does not follow the unit: it is false here while a unit
    // is in process, so read unitInProcess to tell whether the machine is busy.
    EXPECT_EQ(dump["isWorking"], false);
    EXPECT_EQ(dump["unitInProcess"], true);
}

}  // namespace
}  // namespace machinetest
