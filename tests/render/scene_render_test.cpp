// Every scene of the game drawn in a hidden window: the frame is neither blank
// nor one colour, and the scene's known controls are on screen where their
// layout puts them.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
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
                                           SceneCase{"FirstRun", ff::kFirstRunScene, {"Start", "English"}}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
