// Every control a finger works is at least 44 points across both ways, as phone
// guidelines ask: on the reference screen (1280 x 720, one point a canvas pixel),
// in every scene with every panel it can open (the texts' tour), each button,
// slider, scrollbar, text field and the joystick, on the screen's canvases and
// on the little panels floating over the world as the camera shows them.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "common/SceneIds.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "tests/texts/TextsTour.h"

namespace ff::texttest {
namespace {

constexpr float kLeastPoints = 44.0f;
constexpr float kRounding = 0.5f;

void CollectControls(engine::GameObject& object, std::vector<engine::Selectable*>& out) {
    if (!object.ActiveInHierarchy()) return;
    // A bar the player cannot drag (health, progress, loading) is a display, not a control.
    auto* bar = object.GetComponent<engine::Slider>();
    if (auto* control = object.GetComponent<engine::Selectable>();
        control && control->IsActiveAndEnabled() && !(bar && !bar->interactable))
        out.push_back(control);
    for (engine::Transform* child : object.transform().Children()) CollectControls(child->gameObject(), out);
}

// The control's size on the screen, in points; false off the camera's view.
bool PointsAcross(const engine::Selectable& control, glm::vec2& size) {
    auto* rect = control.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
    if (!canvas) return false;
    const engine::UiRectArea area = rect->CanvasRect();
    glm::vec2 at;
    float scale = 1.0f;
    if (!engine::CanvasToScreen(*canvas, area.Center(), at, scale)) return false;
    size = area.Size() * scale;
    return true;
}

class EveryControlIsBigEnough : public ::testing::TestWithParam<int> {};

TEST_P(EveryControlIsBigEnough, ToTouchAtTheReferenceSize) {
    const int scene = GetParam();
    TextsRun run(scene, glm::ivec2(engine::Screen::kReferenceSize), 0, Way::Saved);
    std::map<std::string, std::string> faults;  // by object: the first fault seen
    int looked = 0;
    run.Tour([&](const Stop& stop) {
        std::vector<engine::EventSystem::CanvasEntry> canvases;
        engine::CollectCanvases(canvases);
        std::vector<engine::Selectable*> controls;
        for (const auto& entry : canvases) CollectControls(entry.canvas->gameObject(), controls);
        for (engine::Selectable* control : controls) {
            glm::vec2 size;
            if (!PointsAcross(*control, size)) continue;
            ++looked;
            const std::string path = PathOf(control->gameObject());
            if (faults.count(path) ||
                (size.x >= kLeastPoints - kRounding && size.y >= kLeastPoints - kRounding))
                continue;
            std::ostringstream fault;
            fault << size.x << " x " << size.y << " points, at " << stop.Where();
            faults[path] = fault.str();
        }
    });
    EXPECT_GT(looked, 0);
    for (const auto& [path, fault] : faults) ADD_FAILURE() << path << " is " << fault;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryControlIsBigEnough,
                         // The loader has nothing to touch.
                         ::testing::Values(kFarmScene, kTownScene, kTutorialScene, kFirstRunScene),
                         SceneCaseName);

}  // namespace
}  // namespace ff::texttest
