// The farmer stays in sight of the HUD: on every screen shape, from the
// starting 45 degree view and from the low 12 degree view, zoomed all the way
// in, not at all and all the way out, the farmer stands whole on screen with
// no control over him, above the open camera tray and its tab, and his health
// bar never touches a control either.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "player/CameraFollow.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"

namespace ff {
namespace {

struct ViewCase {
    const char* name;
    glm::ivec2 pixels;
    bool low;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class FarmerInView : public ::testing::TestWithParam<ViewCase> {
   protected:
    void SetUp() override {
        engine::Log::SetConsoleEcho(false);
        engine::EngineConfig config;
        config.dataFolder = scratch.Path();
        engine = std::make_unique<engine::Engine>(config);
        RegisterGame(*engine);
        engine::Screen::SetPixelSize(GetParam().pixels);
        ASSERT_TRUE(engine->Start(kFarmScene));
        fftest::StepFrames(*engine, 5);
    }
    void TearDown() override {
        engine.reset();
        engine::StateDump::Clear();
        engine::Screen::SetSize(engine::Screen::kReferenceSize);
        engine::Log::SetConsoleEcho(true);
    }
    engine::UiRectArea ScreenRectOf(const char* name) {
        engine::GameObject* object = engine->world.Find(name);
        EXPECT_NE(object, nullptr) << name;
        auto* rect = object->GetComponent<engine::RectTransform>();
        engine::UiRectArea area = rect->CanvasRect();
        glm::vec2 a, b;
        float scale;
        const engine::Canvas& canvas = *rect->OwningCanvas();
        EXPECT_TRUE(engine::CanvasToScreen(canvas, area.min, a, scale));
        EXPECT_TRUE(engine::CanvasToScreen(canvas, area.max, b, scale));
        return {glm::min(a, b), glm::max(a, b)};
    }
    // The control of a screen canvas at a point of the screen, if any.
    engine::GameObject* ControlAt(glm::vec2 point) {
        engine::Graphic* hit = engine->events.HitTest(point);
        if (!hit) return nullptr;
        auto* canvas = hit->GetComponent<engine::RectTransform>()->OwningCanvas();
        return canvas && canvas->mode == engine::CanvasMode::ScreenSpace ? &hit->gameObject() : nullptr;
    }

    fftest::ScratchFolder scratch;
    std::unique_ptr<engine::Engine> engine;
};

TEST_P(FarmerInView, TheFarmerAndHisBarStandClearOfTheControlsAtEveryZoom) {
    const ViewCase& c = GetParam();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    if (c.low) {
        engine->world.Find("Aci")->GetComponent<engine::Button>()->Click();
        fftest::StepSeconds(*engine, 3.0f);
        ASSERT_NE(camera->GetComponent<CameraFollow>()->degistiriciY, 0.0f);
    }
    const glm::vec2 screen = engine::Screen::Size();
    const engine::UiRectArea tab = ScreenRectOf("TrayButton");
    for (float fieldOfView : {25.0f, 40.0f, 65.0f}) {  // the zoom buttons' whole range, in steps of 5 from 40
        camera->fieldOfView = fieldOfView;
        fftest::StepFrames(*engine, 1);
        const std::string at = std::string(c.name) + " at a field of view of " + std::to_string(fieldOfView);
        glm::vec3 base = PlayerController::Oyuncu.Get()->transform().Position();
        glm::vec3 feet = camera->WorldToScreenPoint(base);
        glm::vec3 head = camera->WorldToScreenPoint(base + glm::vec3(0.0f, 1.8f, 0.0f));
        EXPECT_GT(head.y, 0.0f) << at;
        EXPECT_LT(feet.y, tab.min.y) << "the farmer's feet are above the camera tray's tab, " << at;
        for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            glm::vec2 point = glm::mix(glm::vec2(head), glm::vec2(feet), share);
            EXPECT_TRUE(point.x > 0.0f && point.x < screen.x) << at;
            engine::GameObject* over = ControlAt(point);
            EXPECT_EQ(over, nullptr) << (over ? over->Name() : "") << " covers the farmer at " << share
                                     << " of his height, " << at;
        }
        const engine::UiRectArea bar = ScreenRectOf("PlayerHealthBar");
        if (bar.max.y < 0.0f) continue;  // zoomed in on the low view, the bar is above the screen
        for (glm::vec2 corner : {bar.min, bar.max, glm::vec2(bar.min.x, bar.max.y),
                                 glm::vec2(bar.max.x, bar.min.y), bar.Center()}) {
            engine::GameObject* over = ControlAt(corner);
            EXPECT_EQ(over, nullptr) << (over ? over->Name() : "") << " touches the health bar, " << at;
        }
        EXPECT_LT(bar.max.y, tab.min.y) << "the health bar is clear of the tray's tab, " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FarmerInView,
    ::testing::Values(ViewCase{"FourByThreeHigh", {960, 720}, false},
                      ViewCase{"FourByThreeLow", {960, 720}, true}, ViewCase{"WideHigh", {1280, 720}, false},
                      ViewCase{"WideLow", {1280, 720}, true}, ViewCase{"UltraWideHigh", {2400, 1080}, false},
                      ViewCase{"UltraWideLow", {2400, 1080}, true},
                      ViewCase{"UprightHigh", {720, 1280}, false}, ViewCase{"UprightLow", {720, 1280}, true}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff
