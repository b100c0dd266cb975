// The world owns every scene object, runs the lifecycle of their components and
// defers destruction to the end of the frame. Objects live in a slot table with
// generations, so handles to destroyed objects read as "none"; generations are
// never reused in the process (engine/core/Slots.h), so neither do handles kept
// from an earlier world.
//
// A creation step (a scene being built, a template being instantiated) collects
// the new components and wakes them (Awake, OnEnable) only once the whole step
// is done, in creation order; so every object of a step can find the others.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"

namespace engine {

// A template builds an object tree below the root it is given.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
   public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();  // the world of the running engine, or nullptr

    // --- Objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& templ, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    void Destroy(GameObject& object);  // at the end of this frame, with its children
    void Destroy(ObjectHandle handle);

    GameObject* Resolve(ObjectHandle handle) const;
    GameObject* Find(std::string_view name) const;  // first active object of that name
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <typename T>
    T* FindObjectOfType() const;
    std::size_t ObjectCount() const { return liveObjects_; }
    template <typename F>
    void ForEachObject(F&& f) const;

    // --- Creation steps
    void BeginCreation();
    void EndCreation();

    // --- Scenes: objects take the scene index that is active when they are made
    void SetActiveSceneIndex(int index) { activeScene_ = index; }
    int ActiveSceneIndex() const { return activeScene_; }
    void DestroySceneNow(int sceneIndex);  // scene change: every object of that scene, at once

    // --- Frame stages (called by the engine, in its frame order)
    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    SequenceScheduler& Sequences() { return sequences_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    template <typename F>
    void ForEachAwakeComponent(F&& f);  // awake components of active objects, in creation order

   private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 0;  // of the occupant; 0 while free
    };

    void Attached(GameObject& object, Component& component, std::uint8_t frameHooks);
    void Wake(Component& component);
    void RefreshEnabled(Component& component);
    void RefreshActivation(GameObject& root);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    void DestroyTreeNow(GameObject& root);
    void CompactLists();
    void FreeDead();
    template <typename Hook>
    void RunFrameHook(std::vector<Component*>& list, Hook hook);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::vector<Component*> allComponents_;  // creation order
    std::vector<Component*> fixedList_, updateList_, lateList_, startQueue_;
    std::vector<std::vector<Component*>> creationSteps_;  // a stack: steps can nest
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> dead_;  // freed once nothing can reach them
    std::vector<GameObject*> scratch_;
    // Two lists per level of nested activation (an OnEnable may show another
    // object); a deque keeps the outer levels' lists in place as it grows.
    std::deque<std::vector<GameObject*>> activationScratch_;
    int activationDepth_ = 0;
    SequenceScheduler sequences_;
    int activeScene_ = 0;
    bool listsDirty_ = false;
};

template <typename T>
T* World::FindObjectOfType() const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->ActiveInHierarchy() && !slot.object->IsDestroyed())
            if (T* found = slot.object->GetComponent<T>()) return found;
    return nullptr;
}

template <typename F>
void World::ForEachObject(F&& f) const {
    for (const Slot& slot : slots_)
        if (slot.object) f(*slot.object);
}

template <typename F>
void World::ForEachAwakeComponent(F&& f) {
    const std::size_t count = allComponents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = allComponents_[i];
        if (!c->destroyed_ && c->awoken_ && c->owner_->activeInHierarchy_) f(*c);
    }
}

}  // namespace engine
