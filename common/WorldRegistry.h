// The world registry: the live saveable objects of the running scene, by kind,
// and how each kind becomes a save record and is made again.
//
// Objects add themselves when they are created or shown and remove themselves
// when they are destroyed; objects laid out as a scene's fixed content never
// join. binaSlots is parallel to binalar: entry i of both belongs to one
// building. The save manager (scenes/SaveSystem) walks the lists by index.
//
// A kind's own folder registers its SavedKind once, when the game is put
// together: the save manager then writes and restores that kind without
// knowing its classes.
//
//   SavedKindOf<CropData>() = {
//       [](engine::GameObject& crop, std::size_t) { return crop.GetComponent<CropScript>()->Record(); },
//       [](engine::GameObject& crop, const CropData& r) { crop.GetComponent<CropScript>()->Restore(r); }};
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace ff {

struct WorldRegistry {
    static std::vector<engine::ObjectHandle> crops, saplings, fruits, decors, binalar, binaSlots, zombiler;
    // The farm's own kinds: tiles of tilled land and the wild trees still standing.
    static std::vector<engine::ObjectHandle> tiles, wildTrees;

    // An object joins a list once, however often it is shown again, and leaves it when it goes.
    static void Join(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object);
    static void Leave(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object);

    static void Clear();  // a new run starts with an empty world
};

template <class Record>
struct SavedKind {
    // The record of the object at `index` of its kind's list; none when it
    // cannot be described, and then it is not written.
    std::function<std::optional<Record>(engine::GameObject& object, std::size_t index)> describe;
    // Gives an object just made again from its template the record's state
    // (stage, timers, level, machine, health); its position and rotation are already set.
    std::function<void(engine::GameObject& object, const Record& record)> restore;

    bool Registered() const { return static_cast<bool>(describe); }
};

// The one SavedKind of a record type: wiring, set when the game is put
// together, so it outlives the runs that reset the registry's lists.
template <class Record>
SavedKind<Record>& SavedKindOf() {
    static SavedKind<Record> kind;
    return kind;
}

}  // namespace ff
