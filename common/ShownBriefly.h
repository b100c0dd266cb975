// A message that goes away by itself: its object hides a few seconds of real
// time after each time it is shown (a shop's "Not enough gold!"). Hiding it
// sooner ends the wait; showing it again starts a new one.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class ShownBriefly : public engine::Component {
   public:
    float seconds = 2.0f;  // real seconds, so a slowed game does not keep it up

    void OnEnable() override;

   private:
    engine::Sequence HideLater();
};

}  // namespace ff
