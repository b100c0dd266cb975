// A control that grows to its full size whenever it is shown and shrinks away
// when it is hidden, so that a button that went away shrinking comes back
// whole. Attach it; nothing calls it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ff {

class ShowScale : public engine::Component {
   public:
    static constexpr float kGrowSeconds = 0.6f;
    static constexpr float kShrinkSeconds = 0.05f;

    void OnEnable() override;
    void OnDisable() override;

   private:
    void ScaleTo(float scale, float seconds);
    // The one running, stopped by the next: a quick hide and show must not
    // leave two of them pulling the scale both ways.
    engine::TweenHandle running_;
};

}  // namespace ff
