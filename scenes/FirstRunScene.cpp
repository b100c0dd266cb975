// The first-run scene (5): what a new player sees before the tutorial, over
// the scenery of assets/layouts/firstrun.json. They pick the language and the
// farmer's look (the farmer stands in the view wearing it), then start the
// tutorial or skip straight to the farm. Nothing is loaded or saved here; the
// choices live in the language index and the "SkinCode" preference, and
// skipping marks the tutorial done ("TutorBitti"), as finishing it does.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "player/PlayerController.h"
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

// The farmer the player is choosing, standing on the patch of ground in the
// middle of the view and facing the camera; it wears the chosen skin.
class FarmerPreview {
   public:
    explicit FarmerPreview(engine::MeshRenderer& look) : look_(&look) {}
    void Wear(int skin) {
        if (engine::MeshRenderer* look = look_.Get())
            look->model = kSkinModels[std::clamp(skin, 0, static_cast<int>(std::size(kSkinModels)) - 1)];
    }

   private:
    engine::Ref<engine::MeshRenderer> look_;
};

std::shared_ptr<FarmerPreview> MakeFarmerPreview(engine::World& world) {
    engine::GameObject& farmer = world.CreateObject("FarmerPreview");
    farmer.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // the camera looks along +z
    auto preview = std::make_shared<FarmerPreview>(farmer.AddComponent<engine::MeshRenderer>());
    preview->Wear(engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0));
    return preview;
}

// The column about the middle of the screen, top to bottom, as offsets from
// the middle: the title, the languages, the farmer himself (drawn by the
// camera, not a control), his four looks, and the two ways on. Its 650 pixels
// fit the 720 of a landscape screen inside its margins; upright, it stands in
// the middle of the taller screen.
constexpr float kTitleY = -285.0f, kLanguagesY = -175.0f, kSkinsY = 170.0f, kWaysOnY = 268.0f;

void AddTitle(engine::World& world, engine::GameObject& canvas) {
    // The title stands over the sky and the trees; a dark band keeps it readable over either.
    engine::GameObject& band = MakePanel(world, canvas, "TitleBack", Centre(0, kTitleY, 520, 110),
                                         UiStyle::kTitleBack, UiStyle::kTrayCorner, false)
                                   .gameObject();
    MakeLabel(world, band, "Title", "Furrowfield", Fill(), UiStyle::kTitleFont);
}

void AddLanguageRow(engine::World& world, engine::GameObject& canvas) {
    auto row = std::make_shared<ChoiceRow>();
    const char* languages[] = {"English", "Türkçe", "Filipino"};
    for (int i = 0; i < 3; ++i)
        row->Add(MakeButton(world, canvas, languages[i], languages[i],
                            Centre(-220.0f + 220.0f * static_cast<float>(i), kLanguagesY, 200, 64), [row, i] {
                                Diller::DIL = i;
                                row->Choose(static_cast<std::size_t>(i));
                            }));
    row->Choose(static_cast<std::size_t>(Diller::DIL));
}

void AddSkinRow(engine::World& world, engine::GameObject& canvas, std::shared_ptr<FarmerPreview> preview) {
    auto row = std::make_shared<ChoiceRow>();
    for (int i = 0; i < 4; ++i)
        row->Add(MakeButton(world, canvas, "Skin" + std::to_string(i), std::to_string(i + 1),
                            Centre(-225.0f + 150.0f * static_cast<float>(i), kSkinsY, 130, 72),
                            [row, preview, i] {
                                engine::Engine::Get().preferences.SetInt(kPrefSkinCode, i);
                                row->Choose(static_cast<std::size_t>(i));
                                preview->Wear(i);
                            }));
    row->Choose(static_cast<std::size_t>(engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0)));
}

void BuildFirstRunScene(engine::World& world) {
    Layout().Build(world);
    // Low and close, so the farmer on the patch of ground fills the gap between the rows of choices.
    MakeMainCamera(world, {0.0f, 2.3f, -7.8f}, 10.5f, 40.0f);
    MakeSun(world);
    std::shared_ptr<FarmerPreview> preview = MakeFarmerPreview(world);

    engine::GameObject& scripts = MakeScripts(world);
    SceneLoader& loader = scripts.AddComponent<SceneLoader>();
    SahneDegistir& toFarm = scripts.AddComponent<SahneDegistir>();
    toFarm.targetScene = kFarmScene;

    engine::GameObject& canvas = MakeScreenCanvas(world, "FirstRunCanvas");
    AddTitle(world, canvas);
    AddLanguageRow(world, canvas);
    AddSkinRow(world, canvas, preview);
    MakeButton(world, canvas, "Start", "Start", Centre(-130, kWaysOnY, 240, 80),
               [&loader] { loader.TutorialAc(); });
    // Skipping is as good as finishing: the next start opens the farm, not this screen again.
    MakeButton(world, canvas, "SkipTutorial", "Skip tutorial", Centre(130, kWaysOnY, 240, 80), [&toFarm] {
        engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, 1);
        toFarm.SahneyiDegistir(toFarm.targetScene);
    });
}

}  // namespace

engine::SceneDefinition FirstRunScene() {
    return {"FirstRun", BuildFirstRunScene, Layout().PreparationSteps()};
}

}  // namespace ff
