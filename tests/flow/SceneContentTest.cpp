// Each scene holds what the flow and the player need there: its managers, its
// named controls, its models, a camera and a sun, and preparation steps for the loader.
#include <algorithm>

#include "FlowTestKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace ff::test {
namespace {

struct ContentCase {
    const char* name;
    int scene;
    std::vector<std::string> models;
    std::vector<std::string> controls;
    bool hasGround;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class SceneContentTest : public FlowTest, public ::testing::WithParamInterface<ContentCase> {
   protected:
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
    for (const std::string& model : c.models) EXPECT_EQ(models.count(model), 1u) << model;
    for (const std::string& control : c.controls) {
        engine::GameObject* object = engine->world.Find(control);
        ASSERT_NE(object, nullptr) << control;
        EXPECT_TRUE(object->GetComponent<engine::Button>() || object->GetComponent<engine::Slider>())
            << control;
    }
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_NE(engine->world.FindObjectOfType<engine::Light>(), nullptr);
    if (c.hasGround) {
        auto hit = engine->physics.Raycast({3.0f, 5.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_TRUE(hit->object->CompareTag("Zemin"));
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
        EXPECT_TRUE(engine->navigation.World().IsBuilt());
    }
}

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
        ContentCase{
            "Tutorial", kTutorialScene, {"farmhouse", "fence", "ground_farm"}, {"FinishTutorial"}, true},
        ContentCase{
            "FirstRun",
            kFirstRunScene,
            {"farmhouse"},
            {"English", "Türkçe", "Filipino", "Skin0", "Skin1", "Skin2", "Skin3", "Start", "SkipTutorial"},
            false}),
    [](const ::testing::TestParamInfo<ContentCase>& p) { return std::string(p.param.name); });

TEST_F(FlowTest, TheFarmCameraLooksDownOnTheFarmerAtFortyFiveDegreesAlongTheDiagonal) {
    Start(kFarmScene);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    glm::vec3 forward = camera->transform().Forward();
    EXPECT_NEAR(forward.y, -0.7071f, 1e-3f);
    EXPECT_NEAR(forward.x, forward.z, 1e-3f) << "yawed 45 degrees, so the stick's up is the view's up";
    EXPECT_GT(forward.z, 0.4f) << "toward the farmhouse";
    glm::vec3 farmer = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(farmer.x, 640.0f, 1.0f);
    EXPECT_NEAR(farmer.y, 360.0f, 1.0f) << "the farmer is in the middle of the screen";
}

TEST_F(FlowTest, EveryScenePreparesInSeveralStepsForTheLoader) {
    for (const auto& definition : {LoaderScene(), FarmScene(), TownScene(), TutorialScene(), FirstRunScene()})
        EXPECT_GE(definition.prepare.size(), 2u) << definition.name;
}

}  // namespace
}  // namespace ff::test
