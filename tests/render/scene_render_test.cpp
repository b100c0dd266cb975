// Every scene of the game drawn in a hidden window: the frame is neither blank
// nor one colour, the scene's known controls are on screen where their layout
// puts them, and in the widest, lowest view a player can reach, from the middle
// or a corner of the farmer's ground, the world reaches the horizon: no bare
// sky shows under it.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiControls.h"
#include "scenes/GameScenes.h"
#include "tests/render/RenderKit.h"

using namespace engine;

namespace {

struct SceneCase {
    const char* name;
    int index;
    std::vector<const char*> controls;  // buttons that must show
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }
};

class SceneRenderTest : public ::testing::TestWithParam<SceneCase>, protected rendertest::RenderKit {
   protected:
    void SetUp() override { OpenWindow(std::string(FF_SOURCE_DIR) + "/assets/models", "scene render test"); }
};

TEST_P(SceneRenderTest, DrawsTheSceneAndItsControls) {
    const SceneCase& c = GetParam();
    ff::RegisterGame(engine);
    ASSERT_TRUE(engine.Start(c.index));
    fftest::StepUntil(engine, 5, [&] { return engine.scenes.ActiveSceneIndex() != c.index; });
    glm::ivec2 size;
    std::vector<unsigned char> pixels = ReadBack(size);
    std::string error;
    platform.WritePng(std::string(FF_BINARY_DIR) + "/scene_" + c.name + ".png", error);
    std::size_t changes = 0;
    for (std::size_t i = 4; i < pixels.size(); i += 4 * 61)
        changes += pixels[i] != pixels[i - 4] || pixels[i + 2] != pixels[i - 2];
    EXPECT_GT(changes, 40u) << "the frame is not one colour";
    for (const char* name : c.controls) {
        GameObject* control = engine.world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        glm::vec2 centre;
        ASSERT_TRUE(EventSystem::ScreenCenterOf(*control, centre)) << name;
        // Sample near the left edge, mid-height: on the control's own colour, clear of its label.
        auto* rect = control->GetComponent<RectTransform>();
        UiRectArea area = rect->CanvasRect();
        glm::vec2 probe;
        float scale;
        ASSERT_TRUE(CanvasToScreen(*rect->OwningCanvas(), {area.min.x + area.Size().x * 0.06f, area.Center().y}, probe, scale));
        ASSERT_TRUE(centre.x > 0 && centre.x < Screen::Size().x && centre.y > 0 && centre.y < 720)
            << name << " is off screen";
        auto* image = control->GetComponent<Image>();
        ASSERT_NE(image, nullptr) << name;
        int x = static_cast<int>(probe.x / Screen::Size().x * size.x);
        int y = size.y - 1 - static_cast<int>(probe.y / 720.0f * size.y);
        const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4];
        glm::vec3 drawn = glm::vec3(p[0], p[1], p[2]) / 255.0f;
        EXPECT_LT(glm::length(drawn - glm::vec3(image->color)), 0.12f)
            << name << " shows " << drawn.r << "," << drawn.g << "," << drawn.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneRenderTest,
                         ::testing::Values(SceneCase{"Loader", ff::kLoaderScene, {}},
                                           SceneCase{"Farm", ff::kFarmScene, {"ToTown"}},
                                           SceneCase{"Town", ff::kTownScene, {"ToFarm"}},
                                           SceneCase{"Tutorial", ff::kTutorialScene, {"FinishTutorial"}},
                                           SceneCase{"FirstRun", ff::kFirstRunScene, {"Start", "Lang0"}}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) {
                             return std::string(p.param.name);
                         });

// ---- to the horizon -------------------------------------------------------------------------

struct HorizonCase {
    const char* name;
    int index;
    bool playing;        // has the farmer, the zoom and the low view
    glm::vec3 farmerAt;  // where he stands, looking out over his ground's corner
    friend void PrintTo(const HorizonCase& c, std::ostream* os) { *os << c.name; }
};

class HorizonRenderTest : public ::testing::TestWithParam<HorizonCase>, protected rendertest::RenderKit {
   protected:
    void SetUp() override {
        OpenWindow(std::string(FF_SOURCE_DIR) + "/assets/models", "horizon render test");
    }

    void Press(const char* name, int times) {
        GameObject* control = engine.world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        for (int i = 0; i < times; ++i) {
            control->GetComponent<Button>()->Click();
            fftest::StepFrames(engine, 20);
        }
    }
};

TEST_P(HorizonRenderTest, ShowsNoBareSkyBelowTheHorizon) {
    const HorizonCase& c = GetParam();
    ff::RegisterGame(engine);
    ASSERT_TRUE(engine.Start(c.index));
    fftest::StepFrames(engine, 3);
    if (c.playing) {
        GameObject* farmer = engine.world.Find("Farmer");
        ASSERT_NE(farmer, nullptr);
        farmer->transform().SetPosition(c.farmerAt);
        Press("ZoomOut", 6);  // as wide as the zoom goes
        Press("Aci", 1);      // the low view, toward the horizon
        fftest::StepFrames(engine, 120);  // the camera settles behind the farmer
    }
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    if (c.playing) {
        EXPECT_GT(camera->fieldOfView, 63.0f) << "zoomed all the way out";
    }
    glm::ivec2 size;
    std::vector<unsigned char> pixels = ReadBack(size);
    std::string error;
    platform.WritePng(std::string(FF_BINARY_DIR) + "/horizon_" + c.name + ".png", error);

    // The horizon is where a point far off at the camera's own height shows; 3
    // degrees under it the view meets the ground some 100 m out.
    glm::vec3 eye = camera->transform().Position();
    glm::vec3 ahead = camera->transform().Forward();
    ahead.y = 0.0f;
    float horizon = camera->WorldToScreenPoint(eye + glm::normalize(ahead) * 900.0f).y / 720.0f;
    float below = horizon + 3.0f / camera->fieldOfView;
    ASSERT_LT(below, 0.9f) << "the view shows the ground under the horizon";
    const glm::vec4 sky = camera->clearColor;
    int bare = 0, looked = 0;
    for (int row = static_cast<int>(below * size.y); row < size.y; row += 3)
        for (int column = 0; column < size.x; column += 3) {
            const unsigned char* p = &pixels[(static_cast<std::size_t>(size.y - 1 - row) * size.x + column) * 4];
            glm::vec3 drawn = glm::vec3(p[0], p[1], p[2]) / 255.0f;
            ++looked;
            bare += glm::length(drawn - glm::vec3(sky)) < 0.02f;
        }
    EXPECT_GT(looked, 1000);
    EXPECT_EQ(bare, 0) << "pixels of bare sky under the horizon in " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Views, HorizonRenderTest,
    ::testing::Values(HorizonCase{"Loader", ff::kLoaderScene, false, {}},
                      HorizonCase{"FirstRun", ff::kFirstRunScene, false, {}},
                      HorizonCase{"FarmMiddle", ff::kFarmScene, true, {0.0f, 0.0f, 0.0f}},
                      HorizonCase{"FarmCorner", ff::kFarmScene, true, {23.0f, 0.0f, 23.0f}},
                      HorizonCase{"TownCorner", ff::kTownScene, true, {17.0f, 0.0f, 17.0f}},
                      HorizonCase{"TutorialCorner", ff::kTutorialScene, true, {13.0f, 0.0f, 13.0f}}),
    [](const ::testing::TestParamInfo<HorizonCase>& p) { return std::string(p.param.name); });

}  // namespace
