// Scene object: component attachment and activation go through its world.
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

// Defined here, where Component is a whole type, as deleting the components requires.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object awaiting destruction can still be hidden, but showing it only changes its own
    // flag.
    if (!pendingDestroy_ || active == false) world_->RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The world is told after the component is in the list, so a lookup made from that call finds
    // it.
    world_->Attached(*this, ref, frameHooks);
    return ref;
}

// The new parent may be hidden where the old one was not, or the reverse.
void GameObject::OnParentChanged() { world_->RefreshActivation(*this); }

GameObject* GameObject::FindChild(std::string_view name, bool includeInactive) {
    for (Transform* child : transform_.Children()) {
        GameObject& o = child->gameObject();
        // Skips the whole branch, since nothing below a hidden object is active either.
        if (!includeInactive && !o.activeInHierarchy_) continue;
        if (o.name_ == name) return &o;
        if (GameObject* deeper = o.FindChild(name, includeInactive)) return deeper;
    }
    return nullptr;
}

}  // namespace engine
