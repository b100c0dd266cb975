// The saved kinds of what grows.
#include "farming/FieldSaves.h"

#include "common/WorldRegistry.h"
#include "engine/scene/GameObject.h"
#include "farming/CropScript.h"
#include "farming/FruitScript.h"
#include "farming/SaplingScript.h"

namespace ff {

namespace {

// An object of the list without the kind's script (a stranger in the list) is not written.
template <class Script, class Record>
SavedKind<Record> KindOf() {
    return {[](engine::GameObject& object, std::size_t) -> std::optional<Record> {
                const Script* script = object.GetComponent<Script>();
                if (!script) return std::nullopt;
                return script->Record();
            },
            [](engine::GameObject& object, const Record& record) {
                if (Script* script = object.GetComponent<Script>()) script->Restore(record);
            }};
}

}  // namespace

void RegisterFieldSaves() {
    SavedKindOf<CropData>() = KindOf<CropScript, CropData>();
    SavedKindOf<SaplingData>() = KindOf<SaplingScript, SaplingData>();
    SavedKindOf<FruitData>() = KindOf<FruitScript, FruitData>();
}

}  // namespace ff
