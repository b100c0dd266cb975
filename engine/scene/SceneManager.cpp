// Scene changes at the end of the frame; asynchronous loads step by step.
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

// Holds at most one waiting scene change and carries it out in ApplyChange. A direct load sets
// pending_ at once, while an asynchronous one runs its prepare steps through AdvanceLoads and sets
// pending_ after the last, so both end in the same swap.
void SceneManager::Register(int index, SceneDefinition definition) { scenes_[index] = std::move(definition); }

const std::string& SceneManager::ActiveSceneName() const {
    static const std::string none;
    auto it = scenes_.find(active_);
    return it == scenes_.end() ? none : it->second.name;
}

bool SceneManager::LoadScene(int index) {
    if (!Has(index)) {
        Log::Error("No scene with build index " + std::to_string(index));
        return false;
    }
    pending_ = index;
    // A direct load drops a running asynchronous one, whose caller then keeps a handle that stays
    // at isDone false.
    async_.reset();
    return true;
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(int index) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneIndex = index;
    if (!Has(index)) {
        Log::Error("No scene with build index " + std::to_string(index));
        return load;  // never completes, like a load of a scene that is not in the build
    }
    async_ = load;
    asyncStep_ = 0;
    return load;
}

void SceneManager::AdvanceLoads() {
    if (!async_ || pending_ >= 0) return;
    const auto& steps = scenes_[async_->sceneIndex].prepare;
    if (asyncStep_ < steps.size()) steps[asyncStep_++]();
    // After two of four steps the fraction is 0.5 and progress 0.45; an empty list counts as
    // finished, which avoids 0/0.
    float fraction = steps.empty() ? 1.0f : static_cast<float>(asyncStep_) / static_cast<float>(steps.size());
    async_->progress = 0.9f * fraction;
    if (fraction >= 1.0f) pending_ = async_->sceneIndex;  // prepared: becomes active at the end of this frame
}

void SceneManager::ApplyChange(World& world) {
    if (pending_ < 0) return;
    int next = pending_;
    int old = active_;
    // Cleared before any callback, so a load requested during teardown or build waits for the next
    // ApplyChange.
    pending_ = -1;
    std::shared_ptr<AsyncLoad> finishing = std::move(async_);
    if (old >= 0) world.DestroySceneNow(old);
    if (onSceneChanging) onSceneChanging(old, next);
    active_ = next;
    // Set before the build, because CreateObject stamps this index on new objects.
    world.SetActiveSceneIndex(next);
    world.BeginCreation();
    if (scenes_[next].build) scenes_[next].build(world);
    world.EndCreation();
    if (finishing) {
        finishing->progress = 1.0f;
        finishing->isDone = true;
    }
}

}  // namespace engine
