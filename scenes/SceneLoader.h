// SceneLoader: runs the loader scene and offers the scene changes that go
// through it. In the loader scene it picks the scene to play (the first-run
// scene until the tutorial is finished, otherwise the last played scene on the
// first visit of the run and afterwards the one LoadThatScene asked for) and
// loads it behind the progress slider. Other scenes hold one for their
// controls (TutorialAc, LoadThatScene).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class SceneLoader : public engine::Component {
   public:
    static SceneLoader* instance;  // the last one created
    static int toLoad;             // build index the loader scene opens next
    static bool Yuklendi;          // the last played scene has been taken as the target this run

    bool sifirla = false;  // development switch: write tutorbitsinmi into "TutorBitti" when created
    int tutorbitsinmi = 0;
    engine::Ref<engine::Slider> loadingSlider;  // 0..1; the loader scene's progress bar

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Saves (except in the tutorial), then opens the loader scene, which opens `a`.
    void LoadThatScene(int a);
    // Opens the tutorial scene at once, without saving and without the loader.
    void TutorialAc();

   private:
    engine::Sequence Loading(int target);
    void SetSlider(float value);
};

}  // namespace ff
