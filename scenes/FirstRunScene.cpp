// The first-run scene (5): what a new player sees before the tutorial, over
// the scenery of assets/layouts/firstrun.json. They pick the language and the
// farmer's look, then start the tutorial or skip straight to the farm. Nothing is loaded or saved here; the
// choices live in the language index and the "SkinCode" preference.
#include <memory>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/SahneDegistir.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneLoader.h"

namespace ff {

namespace {

SceneLayout& Layout() { return Scenery(kFirstRunLayout); }

// A row of buttons of which one is the current choice; picking one lights it
// up. The row's buttons share it, so it lives as long as they do.
class ChoiceRow {
   public:
    void Add(engine::Button& button) { images_.emplace_back(button.GetComponent<engine::Image>()); }
    void Choose(std::size_t chosen) {
        for (std::size_t i = 0; i < images_.size(); ++i)
            if (engine::Image* image = images_[i].Get()) ShowChosen(*image, i == chosen);
    }

   private:
    std::vector<engine::Ref<engine::Image>> images_;
};

void AddLanguageRow(engine::World& world, engine::GameObject& canvas) {
    auto row = std::make_shared<ChoiceRow>();
    const char* languages[] = {"English", "Türkçe", "Filipino"};
    for (int i = 0; i < 3; ++i)
        row->Add(MakeButton(world, canvas, languages[i], languages[i],
                            Centre(-240.0f + 240.0f * static_cast<float>(i), -100, 220, 64), [row, i] {
                                Diller::DIL = i;
                                row->Choose(static_cast<std::size_t>(i));
                            }));
    row->Choose(static_cast<std::size_t>(Diller::DIL));
}

void AddSkinRow(engine::World& world, engine::GameObject& canvas) {
    auto row = std::make_shared<ChoiceRow>();
    for (int i = 0; i < 4; ++i)
        row->Add(MakeButton(world, canvas, "Skin" + std::to_string(i), std::to_string(i + 1),
                            Centre(-270.0f + 180.0f * static_cast<float>(i), 60, 150, 96), [row, i] {
                                engine::Engine::Get().preferences.SetInt(kPrefSkinCode, i);
                                row->Choose(static_cast<std::size_t>(i));
                            }));
    row->Choose(static_cast<std::size_t>(engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0)));
}

void BuildFirstRunScene(engine::World& world) {
    Layout().Build(world);
    MakeMainCamera(world, {0.0f, 4.0f, -10.0f}, 12.0f, 40.0f);
    MakeSun(world);

    engine::GameObject& scripts = MakeScripts(world);
    SceneLoader& loader = scripts.AddComponent<SceneLoader>();
    SahneDegistir& toFarm = scripts.AddComponent<SahneDegistir>();
    toFarm.targetScene = kFarmScene;

    // One column about the middle of the screen: the title, the two rows of
    // choices, and the two ways on.
    engine::GameObject& canvas = MakeScreenCanvas(world, "FirstRunCanvas");
    MakeLabel(world, canvas, "Title", "Furrowfield", Centre(0, -240, 900, LineHeight(UiStyle::kTitleFont)),
              UiStyle::kTitleFont);
    AddLanguageRow(world, canvas);
    AddSkinRow(world, canvas);
    MakeButton(world, canvas, "Start", "Start", Centre(-100, 240, 240, 80),
               [&loader] { loader.TutorialAc(); });
    MakeButton(world, canvas, "SkipTutorial", "Skip tutorial", Centre(180, 240, 240, 80),
               [&toFarm] { toFarm.SahneyiDegistir(toFarm.targetScene); });
}

}  // namespace

engine::SceneDefinition FirstRunScene() {
    return {"FirstRun", BuildFirstRunScene, Layout().PreparationSteps()};
}

}  // namespace ff
