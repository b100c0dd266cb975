// The face of the tutorial that the rest of the game reports to. In the
// tutorial scene planting, harvesting, building and the machines call
// Progress() when their action happens, and tilling and the zombie wave add to
// GorevProgressi themselves; the quest flow (guidance/) reads the count and
// moves the story on. Other parts read the running quest's number and the
// quest spots. Outside the tutorial scene there is no Tutorial and `instance`
// is null.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class Tutorial : public engine::Component {
   public:
    static Tutorial* instance;

    int GorevSayisi = 0;       // the running quest, 0..9
    float GorevProgressi = 0;  // progress events counted in the running quest
    // Entry 0: the farmer; entry q + 1: the spot of quest q (q = 0..7).
    std::vector<engine::ObjectHandle> targets;

    // One progress event of the running quest; accepted at any time.
    virtual void Progress() { GorevProgressi += 1.0f; }
    // Applies the texts of the current language (the language switch calls it in the tutorial scene).
    virtual void Quoteler() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// Reports one progress event to the tutorial when the game is in the tutorial
// scene; elsewhere it does nothing.
inline void TutorialProgress() {
    if (Tutorial::instance) Tutorial::instance->Progress();
}

}  // namespace ff
