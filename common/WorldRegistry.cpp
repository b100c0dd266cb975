// The world registry's lists.
#include "common/WorldRegistry.h"

namespace ff {

void WorldRegistry::Clear() {
    for (auto* list : {&crops, &saplings, &fruits, &decors, &binalar, &binaSlots, &zombiler}) list->clear();
}

}  // namespace ff
