// Scenes by build index. A scene is a build function that creates its objects
// (one creation step) plus optional preparation steps (loading its content)
// that an asynchronous load spreads over frames. A change of scene always takes
// effect at the end of a frame: the old scene's objects are destroyed, the new
// scene is built, and its objects start before the next frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneDefinition {
    std::string name;
    std::function<void(World&)> build;
    std::vector<std::function<void()>> prepare;  // run one per frame by an asynchronous load
};

// Progress of an asynchronous load: 0..0.9 while preparing; done once active.
struct AsyncLoad {
    int sceneIndex = 0;
    float progress = 0.0f;
    bool isDone = false;
};

class SceneManager {
   public:
    void Register(int index, SceneDefinition definition);
    bool Has(int index) const { return scenes_.count(index) > 0; }
    int ActiveSceneIndex() const { return active_; }
    const std::string& ActiveSceneName() const;

    bool LoadScene(int index);  // at the end of this frame
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(int index);
    bool ChangePending() const { return pending_ >= 0; }
    bool Loading() const { return async_ && !async_->isDone; }  // an asynchronous load is under way
    // Called every time a scene has been built (the engine resets its per-scene state here).
    std::function<void(int oldIndex, int newIndex)> onSceneChanging;

    // Frame stages, called by the engine.
    void AdvanceLoads();             // one preparation step of the running asynchronous load
    void ApplyChange(World& world);  // end of frame

   private:
    std::map<int, SceneDefinition> scenes_;
    int active_ = -1;
    int pending_ = -1;
    std::shared_ptr<AsyncLoad> async_;
    std::size_t asyncStep_ = 0;
};

}  // namespace engine
