// Object table, component lifecycle and end-of-frame destruction.
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace engine {

namespace {
// Keeps objects in slots addressed by index and generation, and takes their components from Awake
// through Start and the frame hooks to OnDestroy. Attached files a new component under its hooks,
// then leaves it to the open creation step or wakes it; RefreshEnabled queues its Start. Destroy
// only marks and queues, and FlushDestroyed later runs the callbacks, empties the slots and frees
// the memory last. Callbacks may create, show or destroy objects midway, so flags such as awoken_
// are set before the call. The pointer here is the world that handles resolve in: the one
// constructed last.
World* g_current = nullptr;
}

GameObject* ObjectHandle::Get() const { return g_current ? g_current->Resolve(*this) : nullptr; }

World::World() {
    slots_.push_back({});  // slot 0 is never used, so a zero handle is always "none"
    g_current = this;
}

World::~World() {
    for (Slot& slot : slots_)
        if (slot.object && !slot.object->transform().Parent()) DestroyTreeNow(*slot.object);
    // The lists are purged while the dead components can still be read, then stopped sequences are
    // swept, and only then is the memory freed.
    CompactLists();
    sequences_.Sweep();
    FreeDead();
    // A newer world may have taken over the pointer already, in which case it must stay.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

// --- Objects -------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    std::uint32_t index = TakeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.generation = FreshGeneration();
    slot.object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *slot.object;
    object.handle_ = {index, slot.generation};
    object.sceneIndex_ = activeScene_;
    object.inCreation_ = !creationSteps_.empty();
    ++liveObjects_;
    if (parent) {
        // Linked directly rather than through SetParent, so the owner gets no OnParentChanged and
        // the local values keep their defaults.
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    }
    bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    // A child made under a parent that is already marked for destruction starts inactive, so its
    // components are not woken.
    object.activeInHierarchy_ =
        parentActive && object.activeSelf_ && !(parent && parent->gameObject().pendingDestroy_);
    return object;
}

GameObject& World::Instantiate(const Template& templ, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    BeginCreation();
    GameObject& root = CreateObject(templ.name, parent);
    // Placed before the build function runs, so that it can already read the root's world
    // position, which is not relative to the parent.
    root.transform().SetPositionAndRotation(position, rotation);
    if (templ.build) templ.build(root);
    EndCreation();
    return root;
}

void World::Destroy(GameObject& object) {
    // Marking covers the whole subtree, so destroying a child after its parent in the same frame
    // adds nothing to the queue.
    if (object.pendingDestroy_) return;
    scratch_.clear();
    CollectSubtree(object, scratch_);
    for (GameObject* o : scratch_) o->pendingDestroy_ = true;
    destroyQueue_.push_back(&object);
}

void World::Destroy(ObjectHandle handle) {
    if (GameObject* object = Resolve(handle)) Destroy(*object);
}

// A stale handle fails on the generation: {5, 7} reads as null once slot 5 is free (0) or holds a
// later object, say generation 9. An object waiting for destruction still resolves until it is
// flushed.
GameObject* World::Resolve(ObjectHandle handle) const {
    if (handle.index == 0 || handle.generation == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

// Searches in slot order and passes over hidden objects and those marked for destruction.
GameObject* World::Find(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->activeInHierarchy_ && !slot.object->pendingDestroy_ &&
            slot.object->name_ == name)
            return slot.object.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->activeInHierarchy_ && !slot.object->pendingDestroy_ &&
            slot.object->tag_ == tag)
            return slot.object.get();
    return nullptr;
}

// Appends to out without clearing it, so results of several calls can be gathered in one list.
void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->activeInHierarchy_ && !slot.object->pendingDestroy_ &&
            slot.object->tag_ == tag)
            out.push_back(slot.object.get());
}

// --- Components and activation ---------------------------------------------------

void World::Attached(GameObject& object, Component& component, std::uint8_t frameHooks) {
    component.owner_ = &object;
    component.frameHooks_ = frameHooks;
    allComponents_.push_back(&component);
    // Listing a component only under the hooks it was flagged with keeps the frame passes from
    // visiting the others.
    if (frameHooks & detail::kFixedHook) fixedList_.push_back(&component);
    if (frameHooks & detail::kUpdateHook) updateList_.push_back(&component);
    if (frameHooks & detail::kLateHook) lateList_.push_back(&component);
    if (object.inCreation_ && !creationSteps_.empty()) {
        creationSteps_.back().push_back(&component);
        return;
    }
    if (object.activeInHierarchy_) Wake(component);
}

void World::Wake(Component& component) {
    if (component.destroyed_) return;
    // Awake runs once, when the object is first active, even if the component itself is disabled;
    // only OnEnable depends on enabled_.
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    RefreshEnabled(component);
}

void World::RefreshEnabled(Component& c) {
    bool should = c.enabled_ && c.awoken_ && !c.destroyed_ && c.owner_->activeInHierarchy_;
    // Calls back only on a change of the combined state, so OnEnable and OnDisable strictly
    // alternate however often this is called.
    if (should == c.enableCalled_) return;
    c.enableCalled_ = should;
    if (should) {
        c.OnEnable();
        // Start is queued on the first enable and, if the component was disabled before its turn
        // came, again on a later one; startQueued_ prevents double entries.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    } else {
        c.OnDisable();
    }
}

void World::BeginCreation() { creationSteps_.emplace_back(); }

void World::EndCreation() {
    if (creationSteps_.empty()) return;
    // Taken off the stack before anything wakes, so an Awake that instantiates a template opens
    // and closes its own step without touching this list.
    std::vector<Component*> step = std::move(creationSteps_.back());
    creationSteps_.pop_back();
    // Cleared for the whole step first, so a component added from an Awake below is no longer held
    // back by its owner's flag.
    for (Component* c : step) c->owner_->inCreation_ = false;
    for (Component* c : step)
        if (!c->destroyed_ && c->owner_->activeInHierarchy_) Wake(*c);
}

// Uses out as its own queue, level by level, which puts parents before their children;
// RefreshActivation relies on that order. Entries already in out are left alone.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    std::size_t first = out.size();
    out.push_back(&root);
    for (std::size_t i = first; i < out.size(); ++i)
        for (Transform* child : out[i]->transform_.children_) out.push_back(&child->gameObject());
}

// Showing and hiding happens during play (effects, lock overlays), so the
// lists are reused; callbacks may show or hide other objects, so each nesting
// level has its own pair.
void World::RefreshActivation(GameObject& root) {
    // The outermost call uses lists 0 and 1, a call made from one of its callbacks 2 and 3, and so
    // on.
    std::size_t level = static_cast<std::size_t>(activationDepth_++) * 2;
    while (activationScratch_.size() < level + 2) activationScratch_.emplace_back();
    std::vector<GameObject*>& subtree = activationScratch_[level];
    std::vector<GameObject*>& changed = activationScratch_[level + 1];
    subtree.clear();
    changed.clear();
    CollectSubtree(root, subtree);
    // All flags are settled before the first callback, so an OnEnable sees the final state of the
    // subtree. Parents come first, so hiding the root reaches a grandchild through its already
    // updated parent.
    for (GameObject* o : subtree) {
        Transform* parent = o->transform_.parent_;
        bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
        bool now = parentActive && o->activeSelf_;
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
    }
    for (GameObject* o : changed) {
        if (o->inCreation_) continue;  // woken when its creation step ends
        // The size is read again each round because a callback may add components to this object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (o->activeInHierarchy_) {
                Wake(c);
            } else {
                // Done before OnDisable, which therefore finds none of the component's earlier
                // sequences running.
                sequences_.StopAllOf(&c);
                RefreshEnabled(c);
            }
        }
    }
    --activationDepth_;
}

// --- Frame stages ------------------------------------------------------------------

void World::RunPendingStarts() {
    // Starts may create objects whose own Start then runs in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // Reset even when the entry is skipped, or a component disabled before its Start could not
        // be queued again.
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->enableCalled_) continue;  // re-queued when enabled again
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

template <typename Hook>
void World::RunFrameHook(std::vector<Component*>& list, Hook hook) {
    const std::size_t count = list.size();  // components added during the pass start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // No frame hook runs before Start or while the component is disabled. A component
        // destroyed earlier in the pass is skipped too, and its entry stays until CompactLists.
        if (c->enableCalled_ && c->started_ && !c->destroyed_) hook(*c);
    }
}

void World::RunFixedUpdates() {
    RunFrameHook(fixedList_, [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdates() {
    RunFrameHook(updateList_, [](Component& c) { c.Update(); });
}
void World::RunLateUpdates() {
    RunFrameHook(lateList_, [](Component& c) { c.LateUpdate(); });
}

// Goes to disabled components as well, since being awake on an active object is enough.
void World::SendApplicationPause(bool paused) {
    ForEachAwakeComponent([&](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachAwakeComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachAwakeComponent([](Component& c) { c.OnApplicationQuit(); });
}

// --- Destruction ---------------------------------------------------------------------

void World::DestroyTreeNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Marks the whole tree inactive first, which makes RefreshEnabled below see each component as
    // due for OnDisable.
    for (GameObject* o : subtree) {
        o->pendingDestroy_ = true;
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            sequences_.StopAllOf(&c);
            RefreshEnabled(c);  // OnDisable for those that were enabled
        }
    // A separate pass, so the whole tree has had its OnDisable before the first OnDestroy. The
    // slots are still filled here, so handles within the tree resolve in both callbacks.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_ && !c.destroyed_) c.OnDestroy();
            c.destroyed_ = true;
        }
    root.transform_.DetachFromParent();
    for (GameObject* o : subtree) {
        Slot& slot = slots_[o->handle_.index];
        // From here on handles read as none, while the object itself lives on in dead_ until
        // FreeDead.
        slot.generation = 0;
        dead_.push_back(std::move(slot.object));
        freeSlots_.push_back(o->handle_.index);
        --liveObjects_;
    }
    listsDirty_ = true;
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more objects; keep going until the queue stays empty.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out so that a Destroy made from a callback goes into a fresh queue, handled by
        // the next round.
        batch.swap(destroyQueue_);
        for (GameObject* o : batch) {
            // Reading o is possible even if it is gone, because dead_ keeps its memory until after
            // this loop.
            if (!Resolve(o->handle_)) continue;  // gone with an ancestor
            DestroyTreeNow(*o);
        }
    }
    // Also covers trees that DestroySceneNow took down without using the queue; a frame that
    // destroyed nothing skips the cleanup.
    if (listsDirty_) {
        CompactLists();
        sequences_.Sweep();  // frames of stopped sequences go before their components do
        FreeDead();
    }
}

void World::DestroySceneNow(int sceneIndex) {
    for (std::size_t i = 1; i < slots_.size(); ++i) {
        GameObject* o = slots_[i].object.get();
        // Only roots are matched by scene index. Children go with their root whatever index they
        // carry, so an object moved below another scene's root outlives its own scene.
        if (o && o->sceneIndex_ == sceneIndex && !o->transform_.parent_) DestroyTreeNow(*o);
    }
    FlushDestroyed();
}

// Must run before FreeDead, since it reads destroyed_ from the components and would otherwise
// leave dangling pointers in the lists. Open creation steps are purged too, as EndCreation still
// walks them.
void World::CompactLists() {
    auto dead = [](Component* c) { return c->destroyed_; };
    for (auto* list : {&allComponents_, &fixedList_, &updateList_, &lateList_, &startQueue_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    for (auto& step : creationSteps_) step.erase(std::remove_if(step.begin(), step.end(), dead), step.end());
}

void World::FreeDead() {
    // Components may hold other components' objects in their destructors' reach; the
    // whole batch is already unreachable through handles, so order does not matter.
    dead_.clear();
    listsDirty_ = false;
}

}  // namespace engine
