// The soak's rules, read straight from the running game's managers and lists.
#include "tools/soak/SoakChecks.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "buildings/BuildingScript.h"
#include "buildings/Processor.h"
#include "common/WorldRegistry.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/Item.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "farming/CropScript.h"
#include "scenes/save/Nrbf.h"
#include "zombies/ZombieScript.h"

namespace soak {

namespace {

using engine::GameObject;
using engine::ObjectHandle;

// Each rule here returns an empty string when it holds, otherwise a sentence about the first fault
// it meets. A null inventory passes, since there is nothing to count.
std::string Backpack() {
    const auto& inventory = ff::Envanter::staticInventory;
    if (!inventory) return {};
    if (inventory->Slots.size() != static_cast<std::size_t>(ff::kSlotCount))
        return "the backpack has " + std::to_string(inventory->Slots.size()) + " slots";
    for (std::size_t i = 0; i < inventory->Slots.size(); ++i) {
        const ff::Slot& slot = inventory->Slots[i];
        const std::string which = "backpack slot " + std::to_string(i);
        if (!slot.item && slot.ItemCount != 0)
            return which + " is empty but counts " + std::to_string(slot.ItemCount);
        // Item and count must agree: no item means a count of exactly 0, and an item means 1 up to
        // its stack limit. With a limit of 20, counts of 0 and 21 are both reported.
        if (slot.item && (slot.ItemCount < 1 || slot.ItemCount > slot.item->StackLimit))
            return which + " holds " + std::to_string(slot.ItemCount) + " of item " +
                   std::to_string(slot.item->ItemKodu) + " (stack limit " +
                   std::to_string(slot.item->StackLimit) + ")";
    }
    return {};
}

// A manager whose instance is null is skipped, so its absence is no fault. Gold is bounded at both
// ends, inclusive; experience and cash have lower bounds only, so 140/137 experience passes.
std::string Currencies() {
    if (const ff::GOLD* gold = ff::GOLD::instance;
        gold && (gold->currentGOLD < 0 || gold->currentGOLD > gold->MaxGOLD))
        return "gold " + std::to_string(gold->currentGOLD) + " outside 0.." + std::to_string(gold->MaxGOLD);
    if (const ff::XP* xp = ff::XP::instance;
        xp && (xp->currentXP < 0 || xp->currentLevel < 1 || xp->MaxXP < 1))
        return "experience " + std::to_string(xp->currentXP) + "/" + std::to_string(xp->MaxXP) +
               " at level " + std::to_string(xp->currentLevel);
    if (const ff::CASH* cash = ff::CASH::instance; cash && cash->currentCASH < 0)
        return "cash " + std::to_string(cash->currentCASH) + " below zero";
    return {};
}

// Takes the owning object as well, only to name it in the message.
std::string Machine(const ff::Processor& machine, const GameObject& object) {
    const std::string which = "the machine on " + object.Name();
    if (machine.INPUTCOUNT < 0 || machine.OUTPUTCOUNT < 0)
        return which + " counts " + std::to_string(machine.INPUTCOUNT) + " in and " +
               std::to_string(machine.OUTPUTCOUNT) + " out";
    // True when exactly one side holds: a count of 3 with a null INPUT fails, and so does a count
    // of 0 with INPUT still set. Negative counts have already returned above, so "not above zero"
    // means zero here.
    if ((machine.INPUTCOUNT > 0) != (machine.INPUT != nullptr))
        return which + " counts " + std::to_string(machine.INPUTCOUNT) + " of input " +
               (machine.INPUT ? std::to_string(machine.INPUT->ItemKodu) : "none");
    if ((machine.OUTPUTCOUNT > 0) != (machine.OUTPUT != nullptr))
        return which + " counts " + std::to_string(machine.OUTPUTCOUNT) + " of output " +
               (machine.OUTPUT ? std::to_string(machine.OUTPUT->ItemKodu) : "none");
    return {};
}

// Every entry live and listed once.
std::string LiveAndOnce(const std::vector<ObjectHandle>& list, const char* name) {
    std::set<std::uint64_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Dead handles must return before the insert: two of them would both give null and be
        // reported as a duplicate.
        if (!list[i].Get()) return std::string(name) + "[" + std::to_string(i) + "] is no live object";
        // The set keys on the object's address, so two handles to one object clash. For A, B, A
        // the insert fails at index 2.
        if (!seen.insert(reinterpret_cast<std::uintptr_t>(list[i].Get())).second)
            return std::string(name) + "[" + std::to_string(i) + "] is listed twice";
    }
    return {};
}

// Compares resolved addresses, so a dead handle never matches.
bool Listed(const std::vector<ObjectHandle>& list, const GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](ObjectHandle h) { return h.Get() == &object; });
}

// Climbs the parents starting at the object itself, so an object counts as within itself. A null
// object gives false.
bool Within(const GameObject* object, const GameObject* root) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
        if (&t->gameObject() == root) return true;
    return false;
}

std::string Registry() {
    using ff::WorldRegistry;
    const std::pair<const std::vector<ObjectHandle>*, const char*> lists[] = {
        {&WorldRegistry::crops, "crops"},        {&WorldRegistry::saplings, "saplings"},
        {&WorldRegistry::fruits, "fruits"},      {&WorldRegistry::decors, "decors"},
        {&WorldRegistry::binalar, "binalar"},    {&WorldRegistry::binaSlots, "binaSlots"},
        {&WorldRegistry::zombiler, "zombiler"},  {&WorldRegistry::tiles, "tiles"},
        {&WorldRegistry::wildTrees, "wildTrees"}};
    // Runs first, so the pairing loop below works on live objects only.
    for (const auto& [list, name] : lists)
        if (std::string broken = LiveAndOnce(*list, name); !broken.empty()) return broken;
    // The sizes must match before the loop, which uses one index for both lists and would
    // otherwise read past the end of binaSlots.
    if (WorldRegistry::binalar.size() != WorldRegistry::binaSlots.size())
        return std::to_string(WorldRegistry::binalar.size()) + " buildings but " +
               std::to_string(WorldRegistry::binaSlots.size()) + " machines";
    // The two lists run in parallel: entry i of binaSlots must sit on or beneath entry i of
    // binalar, so adding, removing or reordering has to touch both.
    for (std::size_t i = 0; i < WorldRegistry::binalar.size(); ++i)
        if (!Within(WorldRegistry::binaSlots[i].Get(), WorldRegistry::binalar[i].Get()))
            return "binaSlots[" + std::to_string(i) + "] is not the machine of binalar[" + std::to_string(i) +
                   "]";
    // Compares sizes only; LiveObjects looks up the individual zombies.
    if (ff::ZombieScript::Zombiler.size() != WorldRegistry::zombiler.size())
        return std::to_string(ff::ZombieScript::Zombiler.size()) + " live zombies but " +
               std::to_string(WorldRegistry::zombiler.size()) + " in the registry";
    return {};
}

// The other way round: what lives in the world and belongs in a list is in it.
std::string LiveObjects() {
    std::string broken;
    engine::Engine::Get().world.ForEachObject([&](GameObject& object) {
        // The walk goes on after a fault, so this early return keeps the first message from being
        // overwritten. Destroyed and inactive objects owe the lists nothing.
        if (!broken.empty() || object.IsDestroyed() || !object.ActiveInHierarchy()) return;
        if (const auto* crop = object.GetComponent<ff::CropScript>();
            crop && crop->Enabled() && !crop->isStarter && !Listed(ff::WorldRegistry::crops, object))
            broken = "the crop " + object.Name() + " is not in crops";
        if (const auto* machine = object.GetComponent<ff::Processor>()) {
            // The counts are checked on every active machine, even a starter or one not yet
            // started; only the list check below exempts those.
            if (std::string fault = Machine(*machine, object); !fault.empty()) broken = fault;
            if (broken.empty() && machine->Started() && !machine->isStarter &&
                !Listed(ff::WorldRegistry::binaSlots, object))
                broken = "the machine " + object.Name() + " is not in binaSlots";
        }
        if (const auto* building = object.GetComponent<ff::BuildingScript>();
            broken.empty() && building && building->Started() && !building->isStarter &&
            !Listed(ff::WorldRegistry::binalar, object))
            broken = "the building " + object.Name() + " is not in binalar";
        // This list holds script pointers rather than object handles, hence the direct search
        // instead of Listed.
        if (const auto* zombie = object.GetComponent<ff::ZombieScript>();
            broken.empty() && zombie &&
            std::find(ff::ZombieScript::Zombiler.begin(), ff::ZombieScript::Zombiler.end(), zombie) ==
                ff::ZombieScript::Zombiler.end() &&
            zombie->Started())
            broken = "the zombie " + object.Name() + " is not in ZombieScript::Zombiler";
    });
    return broken;
}

}  // namespace

std::string BrokenRule() {
    // Stops at the first broken rule, so list consistency is settled before LiveObjects searches
    // those lists.
    for (auto rule : {Backpack, Currencies, Registry, LiveObjects})
        if (std::string broken = rule(); !broken.empty()) return broken;
    return {};
}

std::string UnreadableSave(const std::string& dataFolder) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the last line reports it.
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, failure)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 is a prefix test, so any name beginning with
        // preferences.json is skipped too. Every other regular file must decode as a save.
        if (!entry.is_regular_file() || name.rfind("preferences.json", 0) == 0) continue;
        engine::ReadResult read = engine::ReadWholeFile(entry.path().string());
        if (read.status != engine::ReadStatus::Ok) return name + ": " + read.error;
        ff::nrbf::ReadOutcome outcome = ff::nrbf::Read(read.bytes);
        if (!outcome.ok()) return name + ": " + outcome.error;
    }
    return failure ? dataFolder + ": " + failure.message() : std::string();
}

}  // namespace soak
