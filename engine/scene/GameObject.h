// A scene object: name, tag, active flag, transform and components.
// Objects are owned by the world and reached through handles; see World.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

// Only declared at this point because this header and Component.h need each other. Component.h is
// included below the class, ahead of the template bodies that need the whole type.
class Component;
class World;

class GameObject {
   public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own switch, which stays true while a hidden parent keeps the object out of
    // sight; ActiveInHierarchy tells whether it is really active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);                          // shows or hides the object and its children
    bool IsDestroyed() const { return pendingDestroy_; }  // destroyed, gone at the end of this frame

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    ObjectHandle Handle() const { return handle_; }
    int SceneIndex() const { return sceneIndex_; }
    World& GetWorld() const { return *world_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <typename T>
    T* GetComponentInParent();
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Object found among the descendants by name (depth first), or nullptr.
    GameObject* FindChild(std::string_view name, bool includeInactive = true);

   private:
    friend class World;
    friend class Transform;
    friend class Component;
    void OnParentChanged();
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    // Built with a reference to this object, which therefore must keep its address; copying is
    // deleted above.
    Transform transform_;
    // In order of attachment, which decides what GetComponent finds first. Each is held by
    // pointer, so references to components stay valid when the list grows.
    std::vector<std::unique_ptr<Component>> components_;
    ObjectHandle handle_;
    int sceneIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set true by the world once the object is live
    // While set, SetActive(true) no longer refreshes the activation.
    bool pendingDestroy_ = false;
    // While set, Component::SetEnabled only records the new value and leaves the world alone.
    bool inCreation_ = false;  // part of an unfinished creation step
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // The frame hooks must be worked out here, while the concrete type T is known; Attach sees
    // only a Component.
    Attach(std::move(component), detail::FrameHooksOf<T>());
    return ref;
}

// The cast also matches base classes, so asking for Selectable finds a control derived from it.
// With several matches the first attached wins, and with none the result is null.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    // Without includeInactive, a search that starts on a hidden object finds nothing, not even
    // that object's own component.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() {
    // The search starts at the object itself and climbs to the root, whether or not the objects on
    // the way are active.
    for (Transform* t = &transform_; t; t = t->Parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

// Appends to `out` without clearing it, so results of several calls can be gathered. An object's
// own matches, possibly more than one, come before those of its children.
template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (Transform* child : transform_.Children())
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
