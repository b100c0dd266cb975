// Showing two objects after a delay.
#include "guidance/ActivateTimer.h"

#include "engine/scene/GameObject.h"

namespace ff {

void ActivateTimer::Start() { StartSequence(ShowLater()); }

engine::Sequence ActivateTimer::ShowLater() {
    co_await engine::WaitSeconds{kDelay};
    for (engine::ObjectHandle shown : {one, two})
        if (engine::GameObject* object = shown.Get()) object->SetActive(true);
}

}  // namespace ff
