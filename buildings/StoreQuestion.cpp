// Asking before a building is stored.
#include "buildings/StoreQuestion.h"

#include "buildings/BuildingScript.h"
#include "common/Sounds.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

void Show(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void StoreQuestion::OnEnable() { Show(question, false); }

void StoreQuestion::Ask() {
    Sounds::ButonAc();
    Show(question, true);
}

// The question goes first, so a refusal's warning ("Not enough space in inventory!") is seen.
void StoreQuestion::Answer(bool store) {
    Show(question, false);
    if (!store) return Sounds::ButonKapa();
    if (BuildingScript* script = building.Get()) script->Store();
}

}  // namespace ff
