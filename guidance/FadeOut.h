// A message that goes by itself: before its first frame it waits
// `delayBeforeDestroy` seconds, fades its group to nothing over `fadeDuration`
// seconds and then removes its object. The wait comes before the fade, not
// between the fade and the removal. Attach it to a one-off message.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace ff {

class FadeOut : public engine::Component {
   public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // what fades
    float fadeDuration = 0.7f;                     // seconds
    float delayBeforeDestroy = 0.2f;               // seconds, before the fade

    void Start() override;

   private:
    engine::Sequence FadeAndGo();
};

}  // namespace ff
