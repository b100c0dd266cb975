// Shows two objects a while after its own first frame: ten seconds on, `one`
// and `two` come into sight (a hint that waits for the player who lingers).
// Like every sequence, the wait ends early, for good, if its object is hidden.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class ActivateTimer : public engine::Component {
   public:
    static constexpr float kDelay = 10.0f;  // seconds

    engine::ObjectHandle one, two;  // shown when the time is up

    void Start() override;

   private:
    engine::Sequence ShowLater();
};

}  // namespace ff
