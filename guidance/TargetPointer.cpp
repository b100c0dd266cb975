// The bouncing pointer: one move after another, each toward the other end.
#include "guidance/TargetPointer.h"

#include "engine/Engine.h"

namespace ff {

void TargetPointer::OnEnable() { MoveTo(target1); }

void TargetPointer::OnDisable() { das.Kill(); }

// Completing a move calls this again with the other end, so the bounce sustains itself until das
// is killed: with the defaults, goal -70, then -35, then -70. The x it starts from is also the x
// it heads for, so only y changes.
void TargetPointer::MoveTo(float goal) {
    engine::RectTransform* moved = pointer.Get();
    if (!moved) return;
    engine::Ref<engine::RectTransform> handle = moved;
    const glm::vec2 from = moved->anchoredPosition;
    das = engine::Engine::Get()
              .tweens
              .Vector2(
                  moved->gameObject().Handle(),
                  [handle] { return handle ? handle->anchoredPosition : glm::vec2(0.0f); },
                  [handle](glm::vec2 at) {
                      // The handle is looked up at every step, so a rect destroyed in mid-move is
                      // skipped.
                      if (engine::RectTransform* r = handle.Get()) r->anchoredPosition = at;
                  },
                  {from.x, goal}, duration)
              .SetUnscaled()
              .OnComplete([this, goal] { MoveTo(goal == target1 ? target2 : target1); });
}

}  // namespace ff
