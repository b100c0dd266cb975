// The world registry's lists.
#include "common/WorldRegistry.h"

#include "engine/core/RunStatics.h"

namespace ff {

std::vector<engine::ObjectHandle> WorldRegistry::crops, WorldRegistry::saplings, WorldRegistry::fruits,
    WorldRegistry::decors, WorldRegistry::binalar, WorldRegistry::binaSlots, WorldRegistry::zombiler;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add(&WorldRegistry::Clear);
}  // namespace

void WorldRegistry::Clear() {
    for (auto* list : {&crops, &saplings, &fruits, &decors, &binalar, &binaSlots, &zombiler}) list->clear();
}

}  // namespace ff
