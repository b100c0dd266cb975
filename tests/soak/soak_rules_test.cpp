// The soak's rules on the real farm: quiet while the farm is as the game keeps
// it, and each names what is wrong when the state is broken in its way.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "tests/flow/FlowTestKit.h"
#include "tools/soak/SoakChecks.h"

namespace ff::test {
namespace {

// Runs a table of deliberate breakages through one parameterised test, then checks in a second
// that a spoiled file is named. Each row pairs a function that spoils live state with a fragment
// of the message expected back. The test starts the farm, requires an empty answer, applies the
// function and searches the new answer for the fragment. What the rows spoil is shared static
// state (gold, inventory, registry lists), so they run after the scene has started.
struct Breakage {
    const char* name;
    std::function<void(engine::Engine&)> breakIt;
    const char* named;  // what the broken rule's text names
};

class SoakRules : public FlowTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(SoakRules, AFarmAsTheGameKeepsItBreaksNoRuleAndEachBreakageIsNamed) {
    SaveSingle<OyuncuData>(folder, WellAlongPlayer());
    Start(kFarmScene);
    Frames(30);
    // Stops here if a rule is already broken, since a fault found later could then not be pinned
    // on the row's own change.
    ASSERT_EQ(soak::BrokenRule(), "") << "the farm as the game keeps it";
    GetParam().breakIt(*engine);
    EXPECT_NE(soak::BrokenRule().find(GetParam().named), std::string::npos) << soak::BrokenRule();
}

Slot& SlotAt(int i) { return Envanter::staticInventory->Slots.at(static_cast<std::size_t>(i)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SoakRules,
    ::testing::Values(
        Breakage{"GoldAboveTheCap",
                 [](engine::Engine&) { GOLD::instance->currentGOLD = GOLD::instance->MaxGOLD + 1; },
                 "gold 401 outside 0..400"},
        Breakage{"NegativeGold", [](engine::Engine&) { GOLD::instance->currentGOLD = -1; }, "gold -1"},
        Breakage{"AStackPastItsLimit", [](engine::Engine&) { SlotAt(5).ItemCount = 31; },
                 "backpack slot 5 holds 31 of item 19 (stack limit 30)"},
        Breakage{"AnEmptySlotThatCounts", [](engine::Engine&) { SlotAt(20).ItemCount = 3; },
                 "backpack slot 20 is empty but counts 3"},
        Breakage{"AGoneObjectInAList",
                 [](engine::Engine&) { WorldRegistry::crops.push_back(engine::ObjectHandle{}); },
                 "is no live object"},
        Breakage{"ABuildingWithoutItsMachine",
                 [](engine::Engine& e) {
                     // The object is a live one, so this row trips the count of buildings against
                     // machines and not the rule about gone objects.
                     WorldRegistry::binalar.push_back(e.world.CreateObject("Shed").Handle());
                 },
                 "1 buildings but 0 machines"}),
    [](const ::testing::TestParamInfo<Breakage>& p) { return std::string(p.param.name); });

class SoakSaves : public FlowTest {};

TEST_F(SoakSaves, TheSoakNamesASaveFileThatDoesNotReadBack) {
    Start(kFarmScene);
    Frames(5);
    Send(engine::AppEvent::Pause);
    ASSERT_EQ(soak::UnreadableSave(folder), "") << "what the pause wrote reads back";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(folder + "/Crops.crop10", std::ios::binary) << "not a save";
    // A find anchored at position 0 makes this a starts-with test: the file name must open the
    // message.
    EXPECT_EQ(soak::UnreadableSave(folder).rfind("Crops.crop10: ", 0), 0u) << soak::UnreadableSave(folder);
}

}  // namespace
}  // namespace ff::test
