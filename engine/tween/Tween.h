// Value animation: moves, scales, rotations, look-at and any float or vector
// target (slider values, field of view, audio volume, opacity, anchored UI
// positions) over a duration, with an optional delay, an easing curve and a
// completion action. The start value is read when the tween begins (after its
// delay). A tween whose target object is gone ends silently, without completing.
//
//   Tweens().Scale(panel.transform(), {1, 1, 1}, 0.3f).SetDelay(0.1f).OnComplete([] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Transform;
class TweenManager;

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack
};
constexpr Ease kDefaultEase = Ease::OutQuad;
float EaseValue(Ease ease, float t);  // t in [0, 1] → eased progress (OutBack overshoots)

class TweenHandle {
   public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> action);
    TweenHandle& SetUnscaled(bool unscaled = true);  // runs on unscaled time (UI while the game is slowed)
    void Kill(bool complete = false);  // complete: jump to the end and run the completion action
    bool IsActive() const;

   private:
    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class TweenManager {
   public:
    TweenHandle Move(Transform& target, const glm::vec3& worldTo, float duration);
    TweenHandle LocalMove(Transform& target, const glm::vec3& localTo, float duration);
    TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);
    TweenHandle Rotate(Transform& target, const glm::vec3& worldEulerTo, float duration);  // shortest way
    TweenHandle LocalRotate(Transform& target, const glm::vec3& localEulerTo, float duration);
    TweenHandle LookAt(Transform& target, const glm::vec3& worldPoint, float duration);
    // Any value that belongs to `owner`; the tween ends silently when the owner is gone.
    TweenHandle Float(ObjectHandle owner, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration);
    TweenHandle Vector2(ObjectHandle owner, std::function<glm::vec2()> get,
                        std::function<void(glm::vec2)> set, glm::vec2 to, float duration);

    void KillAllOf(ObjectHandle owner, bool complete = false);
    void Advance(float deltaTime, float unscaledDeltaTime);  // once per frame
    int ActiveCount() const;

   private:
    friend class TweenHandle;
    enum class Kind : std::uint8_t {
        Position,
        LocalPosition,
        Scale,
        Rotation,
        LocalRotation,
        LookAt,
        Float,
        Vector2
    };

    struct Tween {
        std::uint32_t generation = 1;
        bool live = false;
        bool began = false;
        bool newThisPass = false;
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        bool unscaled = false;
        ObjectHandle owner;
        float delay = 0.0f, duration = 0.0f, elapsed = 0.0f;
        glm::vec3 fromV{0.0f}, toV{0.0f};
        glm::quat fromQ{1, 0, 0, 0}, toQ{1, 0, 0, 0};
        std::function<float()> getF;
        std::function<void(float)> setF;
        std::function<glm::vec2()> get2;
        std::function<void(glm::vec2)> set2;
        std::function<void()> onComplete;
    };

    TweenHandle Add(Kind kind, ObjectHandle owner, float duration);
    TweenHandle AddTransform(Kind kind, Transform& target, float duration);
    Tween* Find(std::uint32_t slot, std::uint32_t generation);
    Transform* TargetTransform(const Tween& tween) const;
    bool Begin(Tween& tween);
    bool Apply(Tween& tween, float progress);  // false once the target is gone
    void Finish(std::uint32_t slot, bool runCompletion);

    std::vector<Tween> tweens_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;
    bool advancing_ = false;
};

}  // namespace engine
