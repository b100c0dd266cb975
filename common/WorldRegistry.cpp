// The world registry's lists.
#include "common/WorldRegistry.h"

#include <algorithm>

#include "engine/core/RunStatics.h"

namespace ff {

std::vector<engine::ObjectHandle> WorldRegistry::crops, WorldRegistry::saplings, WorldRegistry::fruits,
    WorldRegistry::decors, WorldRegistry::binalar, WorldRegistry::binaSlots, WorldRegistry::zombiler,
    WorldRegistry::tiles, WorldRegistry::wildTrees;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add(&WorldRegistry::Clear);
}  // namespace

void WorldRegistry::Clear() {
    // A list left out here would carry its handles into the next run.
    for (auto* list :
         {&crops, &saplings, &fruits, &decors, &binalar, &binaSlots, &zombiler, &tiles, &wildTrees})
        list->clear();
}

void WorldRegistry::Join(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object) {
    // A repeat is dropped and keeps its first position.
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void WorldRegistry::Leave(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object) {
    // Later entries shift down, so when entry 1 goes, entry 2 becomes 1; a building must leave
    // binalar and binaSlots together to keep them parallel. An absent object changes nothing.
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace ff
