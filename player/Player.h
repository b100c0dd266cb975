// The farmer's body relaying its contacts: grounding on the ground and on
// buildings, and stopping a running dash on anything solid but ground and zombies.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class Player : public engine::Component {
   public:
    void OnCollisionEnter(engine::GameObject& other) override { Touching(other); }
    void OnCollisionStay(engine::GameObject& other) override { Touching(other); }
    void OnCollisionExit(engine::GameObject& other) override;

   private:
    static void Touching(engine::GameObject& other);
};

}  // namespace ff
