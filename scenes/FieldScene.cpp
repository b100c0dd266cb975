// What the scenes give the save manager of what grows, and the dump of it.
#include "scenes/FieldScene.h"

#include <nlohmann/json.hpp>

#include "common/WorldRegistry.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/GameObject.h"
#include "farming/CropScript.h"
#include "farming/FieldSaves.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/SaplingScript.h"
#include "scenes/SaveSystem.h"

namespace ff {

namespace {

nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

// One entry per registered object that still carries its script, in list order.
template <class Script>
void DumpList(nlohmann::json& root, const char* part, const char* codeKey,
              const std::vector<engine::ObjectHandle>& list, int Script::*code) {
    nlohmann::json entries = nlohmann::json::array();
    for (engine::ObjectHandle handle : list) {
        engine::GameObject* object = handle.Get();
        const Script* script = object ? object->GetComponent<Script>() : nullptr;
        if (!script) continue;
        entries.push_back({{codeKey, script->*code},
                           {"position", Vec(object->transform().Position())},
                           {"currentStage", script->currentStage},
                           {"gosterge", script->gosterge}});
    }
    root[part] = std::move(entries);
}

}  // namespace

// The save manager that makes them again also gives them back their state.
void GiveFieldTemplates(SaveSystem& saves) {
    RegisterFieldSaves();
    saves.CropTemplates = CropTemplates();
    saves.SaplingTemplates = SaplingTemplates();
    saves.FruitTemplates = FruitTemplates();
}

void RegisterFieldDump() {
    engine::StateDump::Register("crops", [](nlohmann::json& root) {
        DumpList<CropScript>(root, "crops", "cropKodu", WorldRegistry::crops, &CropScript::cropKodu);
    });
    engine::StateDump::Register("saplings", [](nlohmann::json& root) {
        DumpList<SaplingScript>(root, "saplings", "saplingKodu", WorldRegistry::saplings,
                                &SaplingScript::saplingKodu);
    });
    engine::StateDump::Register("fruits", [](nlohmann::json& root) {
        DumpList<FruitScript>(root, "fruits", "fruitKodu", WorldRegistry::fruits, &FruitScript::fruitKodu);
    });
}

}  // namespace ff
