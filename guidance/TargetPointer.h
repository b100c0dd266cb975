// A pointer that bounces on the screen to show where to tap (the dialogue's
// next button): while shown it moves between `target1` and `target2` over
// `duration` seconds each way; hidden, it stops where it is.
//
// The move is along the pointer's one free axis, the vertical of its
// anchored position; the other stays as it was when the move began.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace ff {

class TargetPointer : public engine::Component {
   public:
    engine::Ref<engine::RectTransform> pointer;  // what moves
    float duration = 0.3f;                       // seconds a move takes
    float target1 = -70.0f;                      // canvas pixels
    float target2 = -35.0f;
    engine::TweenHandle das;  // the running move

    void OnEnable() override;
    void OnDisable() override;

   private:
    void MoveTo(float goal);
};

}  // namespace ff
