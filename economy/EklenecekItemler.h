// A grant: adds a fixed list of items to the backpack, one of each, in order.
// An item that does not fit is dropped without a message.
#pragma once

#include <vector>

#include "economy/Item.h"
#include "engine/scene/Component.h"

namespace ff {

class EklenecekItemler : public engine::Component {
   public:
    std::vector<const Item*> items;  // records of the main catalogue

    void itemEkle();  // a control's binding
};

}  // namespace ff
