// The backpack record: 25 slots, shared by the backpack manager and the
// machine panels, which hold the same record and see the same slots.
#pragma once

#include <vector>

#include "economy/Slot.h"

namespace ff {

constexpr int kSlotCount = 25;       // the game addresses slots 0..24
constexpr int kEmptySlotCode = 500;  // what saves and the dump write for an empty slot

struct Inventory {
    Inventory() : Slots(kSlotCount) {}
    std::vector<Slot> Slots;
};

}  // namespace ff
