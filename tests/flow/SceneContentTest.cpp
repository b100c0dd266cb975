// Each scene holds what the flow and the player need there: its managers, its
// named controls, its models, a camera and a sun, and preparation steps for the loader.
#include <algorithm>

#include "FlowTestKit.h"
#include "common/Tags.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"

namespace ff::test {
namespace {

// One row of the scene table. PrintTo makes GoogleTest show the row's name in its output instead
// of the raw bytes of the struct. The name also becomes the end of the test's name, so it must be
// unique in the table and hold only letters, digits and underscores.
struct ContentCase {
    const char* name;
    int scene;
    std::vector<std::string> models;
    std::vector<std::string> controls;
    // Turns on the ray cast and the navigation check; Loader and FirstRun leave it off.
    bool hasGround;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class SceneContentTest : public FlowTest, public ::testing::WithParamInterface<ContentCase> {
   protected:
    // Gathers the models into a set, so the many objects that share one, such as fence pieces,
    // count once and a lookup gives 0 or 1.
    std::set<std::string> Models() const {
        std::set<std::string> models;
        engine->world.ForEachObject([&](engine::GameObject& o) {
            if (auto* look = o.GetComponent<engine::MeshRenderer>()) models.insert(look->model);
        });
        return models;
    }
};

TEST_P(SceneContentTest, TheSceneHoldsItsManagersControlsAndModels) {
    const ContentCase& c = GetParam();
    NewRun();
    Start(c.scene);
    Frames(1);
    EXPECT_NE(SaveSystem::instance, nullptr);
    std::set<std::string> models = Models();
    // Each listed model must be there at least once. Models the scene holds beyond the list do not
    // fail the test.
    for (const std::string& model : c.models) EXPECT_EQ(models.count(model), 1u) << model;
    for (const std::string& control : c.controls) {
        engine::GameObject* object = engine->world.Find(control);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(object, nullptr) << control;
        EXPECT_TRUE(object->GetComponent<engine::Button>() || object->GetComponent<engine::Slider>())
            << control;
    }
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_NE(engine->world.FindObjectOfType<engine::Light>(), nullptr);
    if (c.hasGround) {
        // The tutorial's farm is laid about the middle its content gives, away from the origin.
        const glm::vec3 middle = c.scene == kTutorialScene ? Content().tutorialFarm.centre : glm::vec3(0.0f);
        // The ray starts 5 above the middle, 3 to the side on both axes, and goes straight down
        // for 10. From a middle at height 0 it covers 5 down to -5 and meets the ground halfway.
        auto hit = engine->physics.Raycast(middle + glm::vec3(3.0f, 5.0f, 3.0f), {0.0f, -1.0f, 0.0f}, 10.0f);
        // The hit is an optional, so it has to hold a value before the lines below read it.
        ASSERT_TRUE(hit.has_value());
        // The ray reports what it met, so a solid piece standing over this spot would show here as
        // a wrong tag.
        EXPECT_TRUE(hit->object->CompareTag("Zemin"));
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
        EXPECT_TRUE(engine->navigation.World().IsBuilt());
    }
}

// Expected content per scene. The lambda at the end names each test after its row, so a failure
// reads as Farm or Town and not as a number.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneContentTest,
    ::testing::Values(
        ContentCase{"Loader", kLoaderScene, {"farmhouse", "tree_oak"}, {"LoadingSlider"}, false},
        ContentCase{"Farm",
                    kFarmScene,
                    {"farmhouse", "fence", "gate", "tree_oak", "rock", "grass", "ground_farm"},
                    {"ToTown"},
                    true},
        ContentCase{"Town",
                    kTownScene,
                    {"stall_seeds", "stall_saplings", "stall_buildings", "stall_animals", "ground_farm"},
                    {"ToFarm"},
                    true},
        ContentCase{"Tutorial",
                    kTutorialScene,
                    {"farmhouse", "fence", "ground_farm", "old_farmer", "guide_arrow", "quest_ring",
                     "cow_barn", "tomato_3", "fruittree_orange_2"},
                    {"FinishTutorial", "SoundButton"},
                    true},
        ContentCase{
            "FirstRun",
            kFirstRunScene,
            {"farmhouse"},
            {"Lang0", "Lang1", "Lang2", "Skin0", "Skin1", "Skin2", "Skin3", "Start", "SkipTutorial", "Help"},
            false}),
    [](const ::testing::TestParamInfo<ContentCase>& p) { return std::string(p.param.name); });

TEST_F(FlowTest, TheFarmCameraLooksDownOnTheFarmerAtFortyFiveDegreesAlongTheDiagonal) {
    Start(kFarmScene);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    glm::vec3 forward = camera->transform().Forward();
    // Looking down at 45 degrees gives a height part of -sin 45 = -0.7071. The other 0.7071 lies
    // level, and split evenly between x and z it is 0.5 on each.
    EXPECT_NEAR(forward.y, -0.7071f, 1e-3f);
    EXPECT_NEAR(forward.x, forward.z, 1e-3f) << "yawed 45 degrees, so the stick's up is the view's up";
    // Equal x and z would also fit a camera turned the opposite way, with -0.5 on both; the sign
    // settles it.
    EXPECT_GT(forward.z, 0.4f) << "toward the farmhouse";
    // The world origin must land on 640, 360, the centre of a 1280 by 720 screen, within a pixel.
    glm::vec3 farmer = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(farmer.x, 640.0f, 1.0f);
    EXPECT_NEAR(farmer.y, 360.0f, 1.0f) << "the farmer is in the middle of the screen";
}

TEST_F(FlowTest, EveryScenePreparesInSeveralStepsForTheLoader) {
    // EXPECT lets the loop go on, so each scene that falls short is reported by name.
    for (const auto& definition : {LoaderScene(), FarmScene(), TownScene(), TutorialScene(), FirstRunScene()})
        EXPECT_GE(definition.prepare.size(), 2u) << definition.name;
}

}  // namespace
}  // namespace ff::test

namespace ff::test {
namespace {

// The first-run screen shows the farmer the player is choosing, standing in
// the view wearing the chosen skin: the one already chosen when the screen
// opens, and each one as its button is pressed. On every screen shape he stands
// whole on screen, in the gap between the rows of choices, under no control.
class FirstRunPreviewTest : public FlowTest {
   protected:
    // Finds the farmer afresh at each call, so no test keeps a reference to the renderer from one
    // frame to the next.
    engine::MeshRenderer& Preview() {
        engine::GameObject* farmer = engine->world.Find("FarmerPreview");
        EXPECT_NE(farmer, nullptr);
        return *farmer->GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(FirstRunPreviewTest, TheFarmerInTheViewWearsTheSkinChosen) {
    NewRun();
    // Must be set before the scene starts, so that the screen opens with skin 2 already chosen.
    engine->preferences.SetInt(kPrefSkinCode, 2);
    Start(kFirstRunScene);
    Frames(1);
    EXPECT_EQ(Preview().model, kSkinModels[2]) << "the skin chosen before";
    // Starting from skin 2, this order changes the skin at each press, so a button that did
    // nothing would leave the old model and fail.
    for (int skin : {3, 0, 1, 2}) {
        Press("Skin" + std::to_string(skin));
        Frames(1);
        EXPECT_EQ(Preview().model, kSkinModels[skin]);
        EXPECT_EQ(engine->preferences.GetInt(kPrefSkinCode), skin);
    }
}

TEST_F(FirstRunPreviewTest, TheFarmerStandsWholeOnScreenUnderNoControlOnEveryShape) {
    // Puts the reference size back when the test ends, also when an ASSERT leaves it early. The
    // screen size is static, so the tests run after this one would otherwise inherit the last
    // shape.
    struct ScreenBack {
        ~ScreenBack() { engine::Screen::SetSize(engine::Screen::kReferenceSize); }
    } back;
    Start(kFirstRunScene);
    // The shapes are 4:3, 16:9, 20:9 and an upright 9:16.
    for (glm::ivec2 pixels :
         {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(720, 1280)}) {
        engine::Screen::SetPixelSize(pixels);
        // A frame runs under the new shape before anything is measured.
        Frames(1);
        const std::string at = std::to_string(pixels.x) + "x" + std::to_string(pixels.y);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        glm::vec3 base = Preview().transform().Position();
        glm::vec3 feet = camera->WorldToScreenPoint(base);
        // The head is taken as 1.8 above the object's own position, which counts as the feet.
        glm::vec3 head = camera->WorldToScreenPoint(base + glm::vec3(0.0f, 1.8f, 0.0f));
        glm::vec2 screen = engine::Screen::Size();
        // Screen y grows downward, so the head has the smaller value: it must be below the top
        // edge at 0 and the feet above the bottom edge.
        EXPECT_GT(head.y, 0.0f) << at;
        EXPECT_LT(feet.y, screen.y) << at;
        // With a shorter side of 720 he must be more than 180 high.
        EXPECT_GT(feet.y - head.y, std::min(screen.x, screen.y) * 0.25f)
            << "tall enough to tell the skins apart, " << at;
        // Five points down the line from head (share 0) to feet (share 1); a control over any of
        // them is named in the failure.
        for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            glm::vec2 point = glm::mix(glm::vec2(head), glm::vec2(feet), share);
            engine::Graphic* hit = engine->events.HitTest(point);
            EXPECT_EQ(hit, nullptr) << (hit ? hit->gameObject().Name() : "") << " covers the farmer at "
                                    << share << " of his height, " << at;
        }
    }
}

}  // namespace
}  // namespace ff::test
