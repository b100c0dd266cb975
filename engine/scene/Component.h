// Components: every behaviour of the game lives in one, on a scene object.
//
// Lifecycle, in this order (one place to read it, like a node's notifications):
//   Awake      — once, when the object is first active in the world; for objects
//                made in one creation step (a scene, a template) after the whole
//                step, in creation order.
//   OnEnable   — each time the component becomes active and enabled.
//   Start      — once, before the component's first frame; for a scene, after all
//                of the scene's creation-time work.
//   FixedUpdate (each physics step), Update (each frame), LateUpdate (each frame)
//   OnDisable  — each time it stops being active and enabled (hidden, disabled, destroyed).
//   OnDestroy  — once, at the end of the frame in which the object was destroyed.
// Frame hooks are only called for components that override them; override the
// hooks in a public section so the world can see them.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component {
   public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    ObjectHandle Object() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    template <typename T>
    T* GetComponent() const;

    // Timed sequences owned by this component (see Sequence.h).
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // Lifecycle and frame hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics: the other object of the pair, still alive during the call.
    virtual void OnTriggerEnter(GameObject&) {}
    virtual void OnTriggerStay(GameObject&) {}
    virtual void OnTriggerExit(GameObject&) {}
    virtual void OnCollisionEnter(GameObject&) {}
    virtual void OnCollisionStay(GameObject&) {}
    virtual void OnCollisionExit(GameObject&) {}

    // App events, sent to every awake component of an active object.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // A named event of the animation clip playing on this object.
    virtual void OnAnimationEvent(std::string_view) {}

   private:
    friend class World;
    friend class GameObject;
    friend class SequenceScheduler;

    GameObject* owner_ = nullptr;
    int liveSequences_ = 0;        // its sequences not yet stopped; kept by the scheduler
    std::uint8_t frameHooks_ = 0;  // which of FixedUpdate/Update/LateUpdate are overridden
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without its OnDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

namespace detail {
enum FrameHook : std::uint8_t { kFixedHook = 1, kUpdateHook = 2, kLateHook = 4 };

template <typename T>
constexpr std::uint8_t FrameHooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        hooks |= kFixedHook;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        hooks |= kLateHook;
    return hooks;
}
}  // namespace detail

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <typename T>
Ref<T>::Ref(T* component) : component_(component) {
    if (component) object_ = component->gameObject().Handle();
}

}  // namespace engine
