// Value animation: moves, scales, rotations, look-at, fields of components
// (field of view, anchored UI positions, colours) and any other float or
// vector target over a duration, with an optional delay, an easing curve and a
// completion action. The start value is read when the tween begins (after its
// delay). A tween belongs to its target object and ends silently, without
// completing, when that object is gone.
//
//   Engine::Get().tweens.Scale(panel.transform(), {1, 1, 1}, 0.3f).SetDelay(0.1f).OnComplete([] { ... });
//   engine::To(cameraRef, &Camera::fieldOfView, 40.0f, 1.0f);
//   engine::To(barRef, &Slider::Value, &Slider::SetValue, 0.5f, 0.4f);  // through a setter that notifies
//
// Tweens belong to the running engine. A handle names its tween by slot and a
// generation that is never reused in the process, and finds it through the
// running engine: a handle kept from an engine that is gone reads as no tween,
// and every call on it does nothing.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>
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

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> action);
    TweenHandle& SetUnscaled(bool unscaled = true);  // runs on unscaled time (UI while the game is slowed)
    void Kill(bool complete = false);  // complete: jump to the end and run the completion action
    bool IsActive() const;

   private:
    friend class TweenManager;
    TweenHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

// The value types a field tween moves.
template <typename V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> ||
    std::same_as<V, glm::vec4>;

class TweenManager {
   public:
    // The running engine's tweens, or nullptr when no engine runs.
    static TweenManager* Running();

    TweenHandle Move(Transform& target, const glm::vec3& worldTo, float duration);
    TweenHandle LocalMove(Transform& target, const glm::vec3& localTo, float duration);
    TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);
    TweenHandle Rotate(Transform& target, const glm::vec3& worldEulerTo, float duration);  // shortest way
    TweenHandle LocalRotate(Transform& target, const glm::vec3& localEulerTo, float duration);
    TweenHandle LookAt(Transform& target, const glm::vec3& worldPoint, float duration);

    // A field of a component; the tween belongs to the component's object. A
    // component that is already gone gets no tween (an empty handle).
    template <typename T, typename C, TweenValue V>
    TweenHandle To(Ref<T> target, V C::*field, std::type_identity_t<V> to, float duration);
    // The same through a getter and a setter, for values whose setter guards or
    // announces them (a slider's value and its onValueChanged).
    template <typename T, typename C, typename Got, typename Given>
    TweenHandle To(Ref<T> target, Got (C::*get)() const, void (C::*set)(Given), std::remove_cvref_t<Got> to,
                   float duration);

    // Any value that belongs to `owner`; the tween ends silently when the owner is gone.
    TweenHandle Float(ObjectHandle owner, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration);
    TweenHandle Vector2(ObjectHandle owner, std::function<glm::vec2()> get,
                        std::function<void(glm::vec2)> set, glm::vec2 to, float duration);

    void KillAllOf(ObjectHandle owner, bool complete = false);
    void Advance(float deltaTime, float unscaledDeltaTime);  // once per frame
    int ActiveCount() const;
    // True when a tween is changing its value, or starts to within `seconds`
    // (one still frame): one that still waits out a long delay moves nothing yet.
    bool AnyMovingWithin(float seconds) const;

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
        Vector2,
        Field
    };

    // A component's field (or getter and setter), reached without a heap
    // allocation: the member pointers are copied into `members` and read back
    // by functions made for their exact types.
    struct FieldAccess {
        void* component = nullptr;
        glm::vec4 (*read)(const FieldAccess&) = nullptr;
        void (*write)(const FieldAccess&, const glm::vec4&) = nullptr;
        std::array<std::byte, 32> members{};  // two member-function pointers fit
    };
    template <typename T, typename Member>
    static void StoreMembers(FieldAccess& access, T* component, const Member& members);
    template <typename Member>
    static Member LoadMembers(const FieldAccess& access);

    struct Tween {
        std::uint32_t generation = 0;  // of the running tween; 0 while free
        bool live = false;
        bool began = false;
        bool newThisPass = false;
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        bool unscaled = false;
        ObjectHandle owner;
        float delay = 0.0f, duration = 0.0f, elapsed = 0.0f;  // seconds
        glm::vec4 fromV{0.0f}, toV{0.0f};  // positions, scales and values (unused components are 0)
        glm::quat fromQ{1, 0, 0, 0}, toQ{1, 0, 0, 0};
        FieldAccess field;
        std::function<float()> getF;
        std::function<void(float)> setF;
        std::function<glm::vec2()> get2;
        std::function<void(glm::vec2)> set2;
        std::function<void()> onComplete;
    };

    TweenHandle Add(Kind kind, ObjectHandle owner, float duration);
    TweenHandle AddTransform(Kind kind, Transform& target, float duration);
    TweenHandle AddField(ObjectHandle owner, const FieldAccess& access, const glm::vec4& to, float duration);
    Tween* Find(std::uint32_t slot, std::uint32_t generation);
    Transform* TargetTransform(const Tween& tween) const;
    void Kill(std::uint32_t slot, bool complete);
    bool Begin(Tween& tween);
    bool Apply(Tween& tween, float progress);  // false once the target is gone
    void Finish(std::uint32_t slot, bool runCompletion);

    std::vector<Tween> tweens_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;
    bool advancing_ = false;
};

// The field tweens on the running engine's tweens; with no engine, an empty handle.
template <typename T, typename C, TweenValue V>
TweenHandle To(Ref<T> target, V C::*field, std::type_identity_t<V> to, float duration) {
    TweenManager* tweens = TweenManager::Running();
    return tweens ? tweens->To(target, field, to, duration) : TweenHandle{};
}

template <typename T, typename C, typename Got, typename Given>
TweenHandle To(Ref<T> target, Got (C::*get)() const, void (C::*set)(Given), std::remove_cvref_t<Got> to,
               float duration) {
    TweenManager* tweens = TweenManager::Running();
    return tweens ? tweens->To(target, get, set, to, duration) : TweenHandle{};
}

// --- Field tweens ----------------------------------------------------------------

namespace detail {
template <TweenValue V>
glm::vec4 WidenTweenValue(const V& v) {
    if constexpr (std::same_as<V, float>)
        return {v, 0.0f, 0.0f, 0.0f};
    else if constexpr (std::same_as<V, glm::vec2>)
        return {v, 0.0f, 0.0f};
    else if constexpr (std::same_as<V, glm::vec3>)
        return {v, 0.0f};
    else
        return v;
}

template <TweenValue V>
V NarrowTweenValue(const glm::vec4& v) {
    if constexpr (std::same_as<V, float>)
        return v.x;
    else
        return V(v);
}
}  // namespace detail

template <typename T, typename Member>
void TweenManager::StoreMembers(FieldAccess& access, T* component, const Member& members) {
    static_assert(sizeof(Member) <= sizeof(access.members), "member pointers too large for a field tween");
    static_assert(std::is_trivially_copyable_v<Member>);
    access.component = component;
    std::memcpy(access.members.data(), &members, sizeof(Member));
}

template <typename Member>
Member TweenManager::LoadMembers(const FieldAccess& access) {
    Member members;
    std::memcpy(&members, access.members.data(), sizeof(Member));
    return members;
}

template <typename T, typename C, TweenValue V>
TweenHandle TweenManager::To(Ref<T> target, V C::*field, std::type_identity_t<V> to, float duration) {
    static_assert(std::derived_from<T, C>, "the field must belong to the component's class");
    T* component = target.Get();
    if (!component) return {};
    using Member = V C::*;
    FieldAccess access;
    StoreMembers(access, component, field);
    access.read = [](const FieldAccess& a) {
        return detail::WidenTweenValue(static_cast<T*>(a.component)->*LoadMembers<Member>(a));
    };
    access.write = [](const FieldAccess& a, const glm::vec4& v) {
        static_cast<T*>(a.component)->*LoadMembers<Member>(a) = detail::NarrowTweenValue<V>(v);
    };
    return AddField(target.Object(), access, detail::WidenTweenValue(to), duration);
}

template <typename T, typename C, typename Got, typename Given>
TweenHandle TweenManager::To(Ref<T> target, Got (C::*get)() const, void (C::*set)(Given),
                             std::remove_cvref_t<Got> to, float duration) {
    using V = std::remove_cvref_t<Got>;
    static_assert(std::derived_from<T, C>, "the getter and setter must belong to the component's class");
    static_assert(TweenValue<V>, "a float or a glm::vec2, vec3 or vec4 value");
    static_assert(std::same_as<std::remove_cvref_t<Given>, V>, "the setter must take what the getter gives");
    struct Members {
        Got (C::*get)() const;
        void (C::*set)(Given);
    };
    T* component = target.Get();
    if (!component) return {};
    FieldAccess access;
    StoreMembers(access, component, Members{get, set});
    access.read = [](const FieldAccess& a) {
        return detail::WidenTweenValue<V>((static_cast<T*>(a.component)->*LoadMembers<Members>(a).get)());
    };
    access.write = [](const FieldAccess& a, const glm::vec4& v) {
        (static_cast<T*>(a.component)->*LoadMembers<Members>(a).set)(detail::NarrowTweenValue<V>(v));
    };
    return AddField(target.Object(), access, detail::WidenTweenValue(to), duration);
}

}  // namespace engine
