// A pop-up panel that springs up whenever it is shown: its running pop is
// stopped and it scales to half size over 0.3 seconds, from whatever scale it
// has; hidden, it is at scale 0 at once. It pops up to half size, so what it
// holds is laid out at twice the size it shows at. Attach it; nothing calls it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ff {

class ShowPop : public engine::Component {
   public:
    static constexpr float kPoppedScale = 0.5f;
    static constexpr float kPopSeconds = 0.3f;

    engine::TweenHandle das;  // the running pop

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ff
