// The loader scene (0): the title over a small farm view (assets/layouts/loader.json)
// and the progress bar while the scene to play is made ready. The app always starts here.
#include "engine/scene/World.h"
#include "scenes/AdsScene.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneLoader.h"

namespace ff {

namespace {

SceneLayout& Layout() { return Scenery(kLoaderLayout); }

void BuildLoaderScene(engine::World& world) {
    Layout().Build(world);
    MakeMainCamera(world, {0.0f, 4.0f, -10.0f}, 12.0f, 40.0f);
    MakeSun(world);

    engine::GameObject& scripts = MakeScripts(world);
    SceneLoader& loader = scripts.AddComponent<SceneLoader>();

    // The title over the middle of the screen, the bar near its bottom edge.
    engine::GameObject& canvas = MakeScreenCanvas(world, "LoaderCanvas");
    // A dark band keeps the title readable over the sky and the trees.
    engine::GameObject& band = MakePanel(world, canvas, "TitleBack", Centre(0, -140, 600, 140),
                                         UiStyle::kTitleBack, UiStyle::kTrayCorner, false)
                                   .gameObject();
    MakeLabel(world, band, "Title", "Furrowfield", Fill(), UiStyle::kLoaderTitleFont);
    loader.loadingSlider = &MakeProgressSlider(world, canvas, "LoadingSlider", Bottom(0, 106, 640, 28));
    MakeToastView(world, canvas);
    AddAppServices(world);
}

}  // namespace

engine::SceneDefinition LoaderScene() { return {"Loader", BuildLoaderScene, Layout().PreparationSteps()}; }

}  // namespace ff
