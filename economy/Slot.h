// One backpack slot: what it holds, how many, whether it takes more, and the
// level of a stored building.
//
// Kept by the backpack's operations (Envanter): a slot filled by adding units
// holds 1..StackLimit and is full exactly at StackLimit; a stored building is
// count 1, always full, with its level; an empty slot is count 0, not full.
#pragma once

namespace ff {

class Item;

struct Slot {
    const Item* item = nullptr;  // none: the slot is empty
    int ItemCount = 0;
    int Level = 0;  // a stored building's level; 0 otherwise
    bool isFull = false;
};

}  // namespace ff
