// A marker on a harvestable world object (a crop, a fruit tree): the item that
// harvesting it adds to the backpack and whose picture the collect burst shows.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class Item;

class ItemHolder : public engine::Component {
   public:
    const Item* item = nullptr;
};

}  // namespace ff
