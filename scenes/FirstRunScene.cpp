// The first-run scene (5): what a new player sees before the tutorial, over
// the scenery of assets/layouts/firstrun.json. They pick the language
// ("Lang0".."Lang2": every text of the screen follows at once) and the
// farmer's look ("Skin0".."Skin3": the farmer stands in the view wearing it),
// may read the help of the HUD's buttons ("Help"), then start the tutorial
// ("Start") or skip straight to the farm ("SkipTutorial"). Nothing is loaded
// or saved here; the choices live in the language index and the "SkinCode"
// preference, and skipping marks the tutorial done ("TutorBitti"), as
// finishing it does.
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
#include "guidance/ButtonTutorial.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/HelpScreen.h"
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
// camera, not a control), the tray of his four looks under its title, and the
// two ways on. Its 670 pixels fit the 720 of a landscape screen inside its
// margins; upright, it stands in the middle of the taller screen. "Help" keeps
// to the top right corner of a landscape screen, clear of the column, and
// stands under the column on an upright one.
constexpr float kTitleY = -300.0f, kLanguagesY = -215.0f, kSkinsY = 168.0f, kWaysOnY = 284.0f;
constexpr glm::vec2 kSkinTray{640.0f, 132.0f};

// Each language's name is written in that language, whatever the current one.
constexpr const char* kLanguageNames[] = {"English", "Türkçe", "Filipino"};

void AddTitle(engine::World& world, engine::GameObject& canvas) {
    // The title stands over the sky and the trees; a dark band keeps it readable over either.
    engine::GameObject& band = MakePanel(world, canvas, "TitleBack", Centre(0, kTitleY, 520, 90),
                                         UiStyle::kTitleBack, UiStyle::kTrayCorner, false)
                                   .gameObject();
    MakeLabel(world, band, "Title", "Furrowfield", Fill(), UiStyle::kHeadingFont);
}

void AddLanguageRow(engine::World& world, engine::GameObject& canvas) {
    auto row = std::make_shared<ChoiceRow>();
    for (int i = 0; i < 3; ++i) {
        engine::Button& button =
            MakeButton(world, canvas, "Lang" + std::to_string(i), "",
                       Centre(-220.0f + 220.0f * static_cast<float>(i), kLanguagesY, 200, 60), [row, i] {
                           Diller::DilDegistir(i);
                           row->Choose(static_cast<std::size_t>(i));
                       });
        button.gameObject().FindChild("Caption")->GetComponent<engine::Text>()->text = kLanguageNames[i];
        row->Add(button);
    }
    row->Choose(static_cast<std::size_t>(Diller::DIL));
}

// The four looks under the screen's title (Diller's SecimEkrani), on a dark tray over the grass.
void AddSkinTray(engine::World& world, engine::GameObject& canvas, Diller& diller,
                 std::shared_ptr<FarmerPreview> preview) {
    engine::GameObject& tray =
        MakePanel(world, canvas, "CharacterTray", Centre(0, kSkinsY, kSkinTray.x, kSkinTray.y),
                  UiStyle::kTitleBack, UiStyle::kTrayCorner, false)
            .gameObject();
    diller.SecimEkrani =
        &MakeLabel(world, tray, "SecimEkrani", "Select a Character!",
                   Top(0, 8, kSkinTray.x - 40, LineHeight(UiStyle::kCaptionFont)), UiStyle::kCaptionFont);
    auto row = std::make_shared<ChoiceRow>();
    for (int i = 0; i < 4; ++i)
        row->Add(MakeButton(world, tray, "Skin" + std::to_string(i), std::to_string(i + 1),
                            Bottom(-225.0f + 150.0f * static_cast<float>(i), 12, 130, 60), [row, preview, i] {
                                engine::Engine::Get().preferences.SetInt(kPrefSkinCode, i);
                                row->Choose(static_cast<std::size_t>(i));
                                preview->Wear(i);
                            }));
    row->Choose(static_cast<std::size_t>(engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0)));
}

void AddWaysOn(engine::World& world, engine::GameObject& canvas, SceneLoader& loader, SahneDegistir& toFarm) {
    MakeButton(world, canvas, "Start", "Start", Centre(-160, kWaysOnY, 300, 76),
               [&loader] { loader.TutorialAc(); });
    // Skipping is as good as finishing: the next start opens the farm, not this screen again.
    MakeButton(world, canvas, "SkipTutorial", "Skip tutorial", Centre(160, kWaysOnY, 300, 76), [&toFarm] {
        engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, 1);
        toFarm.SahneyiDegistir(toFarm.targetScene);
    });
}

// "Help" opens the pages that explain the HUD's buttons; their last page leads on to the tutorial.
void AddHelp(engine::World& world, engine::GameObject& canvas, SceneLoader& loader) {
    ButtonTutorial& help = BuildHelpPages(world, Content().help.pages, [&loader] { loader.TutorialAc(); });
    const engine::ObjectHandle pages = help.canvasi;
    engine::Button& button =
        MakeButton(world, SafeAreaOf(world, canvas), "Help", "Help", TopRight(0, 0, 160, 64), [pages] {
            Diller::butonses();
            if (engine::GameObject* shown = pages.Get()) shown->SetActive(true);
        });
    // Upright, the corner is far above the column: the button joins it, under the ways on.
    PlaceByShape(button.gameObject(), TopRight(0, 0, 160, 64), Centre(0, kWaysOnY + 96, 160, 64));
}

void BuildFirstRunScene(engine::World& world) {
    Layout().Build(world);
    // Low and close, so the farmer on the patch of ground fills the gap between the rows of choices.
    MakeMainCamera(world, {0.0f, 2.3f, -7.8f}, 12.0f, 40.0f);
    MakeSun(world);
    std::shared_ptr<FarmerPreview> preview = MakeFarmerPreview(world);

    engine::GameObject& scripts = MakeScripts(world);
    SceneLoader& loader = scripts.AddComponent<SceneLoader>();
    SahneDegistir& toFarm = scripts.AddComponent<SahneDegistir>();
    toFarm.targetScene = kFarmScene;
    Diller& diller = scripts.AddComponent<Diller>();

    engine::GameObject& canvas = MakeScreenCanvas(world, "FirstRunCanvas");
    AddTitle(world, canvas);
    AddLanguageRow(world, canvas);
    AddSkinTray(world, canvas, diller, preview);
    AddWaysOn(world, canvas, loader, toFarm);
    AddHelp(world, canvas, loader);
}

}  // namespace

engine::SceneDefinition FirstRunScene() {
    return {"FirstRun", BuildFirstRunScene, Layout().PreparationSteps()};
}

}  // namespace ff
