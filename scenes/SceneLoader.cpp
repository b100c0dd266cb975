// SceneLoader: the choice of the scene to play and the loading sequence.
#include "scenes/SceneLoader.h"

#include <algorithm>

#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "scenes/GameScenes.h"
#include "scenes/SaveSystem.h"

namespace ff {

SceneLoader* SceneLoader::instance = nullptr;
int SceneLoader::toLoad = 1;
bool SceneLoader::Yuklendi = false;

namespace {
// A new run opens the last played scene again.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    SceneLoader::instance = nullptr;
    SceneLoader::toLoad = 1;
    SceneLoader::Yuklendi = false;
});
}  // namespace

namespace {
constexpr float kFillSeconds = 0.3f;     // the slider fills once this fast before the real load
constexpr float kLoadedProgress = 0.9f;  // an asynchronous load reports this when it is prepared
}  // namespace

void SceneLoader::Awake() {
    instance = this;
    if (sifirla) engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, tutorbitsinmi);
}

void SceneLoader::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Every SaveSystem of the scene has loaded the last-scene record by now (all
// creation-time work comes before the first frame), so sonSahne is known.
void SceneLoader::Start() {
    engine::Log::Info(SaveSystem::TutorBitti ? "True" : "False");
    if (!Yuklendi) {
        toLoad = SaveSystem::sonSahne;
        Yuklendi = true;
    }
    engine::Engine& engine = engine::Engine::Get();
    if (engine.scenes.ActiveSceneIndex() != kLoaderScene) return;
    bool tutorialDone = engine.preferences.GetInt(kPrefTutorBitti, 0) == 1;
    StartSequence(Loading(tutorialDone ? toLoad : kFirstRunScene));
}

engine::Sequence SceneLoader::Loading(int target) {
    // 1. From empty.
    SetSlider(0.0f);
    // 2. One quick fill, the first step at once.
    co_await engine::Over(kFillSeconds, [this](float, float fraction) { SetSlider(fraction); });
    // 3. The real load; the engine switches to the scene once it is prepared.
    auto load = engine::Engine::Get().scenes.LoadSceneAsync(target);
    // 4. Follow its progress until it is done.
    while (!load->isDone) {
        SetSlider(std::clamp(load->progress / kLoadedProgress, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void SceneLoader::SetSlider(float value) {
    if (engine::Slider* slider = loadingSlider.Get()) slider->SetValue(value);
}

void SceneLoader::LoadThatScene(int a) {
    engine::Engine& engine = engine::Engine::Get();
    if (engine.scenes.ActiveSceneIndex() != kTutorialScene) {
        if (SaveSystem* saves = SaveSystem::instance) {
            saves->OyuncuSave();
            saves->SaveSettings();
        } else {
            engine::Log::Warning("LoadThatScene: no SaveSystem in this scene, so nothing was saved");
        }
    }
    toLoad = a;
    engine.scenes.LoadScene(kLoaderScene);
}

void SceneLoader::TutorialAc() { engine::Engine::Get().scenes.LoadScene(kTutorialScene); }

}  // namespace ff
