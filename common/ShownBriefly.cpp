// Hiding a shown message after its seconds.
#include "common/ShownBriefly.h"

#include "engine/scene/GameObject.h"

namespace ff {

void ShownBriefly::OnEnable() { StartSequence(HideLater()); }

engine::Sequence ShownBriefly::HideLater() {
    co_await engine::WaitSecondsRealtime{seconds};
    gameObject().SetActive(false);
}

}  // namespace ff
