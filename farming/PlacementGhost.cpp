// The ghost's tint, nudges and buttons.
#include "farming/PlacementGhost.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/Selection.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "player/PlayerController.h"

namespace ff {

void TintGhost(engine::GameObject& ghost, glm::vec4 colour) {
    if (auto* own = ghost.GetComponent<engine::MeshRenderer>()) own->tint = colour;
    for (engine::Transform* child : ghost.transform().Children()) TintGhost(child->gameObject(), colour);
}

bool BlocksGhost(const engine::GameObject& other) { return !other.CompareTag(kTagZemin); }

glm::vec3 NudgeOffset(const engine::Transform& ghost, int button) {
    glm::vec3 local{0.0f};
    switch (button) {
        case 1:
            local = {1.0f, 0.0f, 0.0f};
            break;
        case 2:
            local = {-1.0f, 0.0f, 0.0f};
            break;
        case 3:
            local = {0.0f, 0.0f, 1.0f};
            break;
        case 4:
            local = {0.0f, 0.0f, -1.0f};
            break;
        default:
            return local;
    }
    return ghost.Rotation() * local;
}

void SlideGhost(engine::Transform& ghost, glm::vec3 offset) {
    if (engine::TweenManager* tweens = engine::TweenManager::Running())
        tweens->Move(ghost, ghost.Position() + offset, kGhostNudgeSeconds);
}

void TurnGhost(engine::Transform& ghost, int yawDegrees) {
    if (engine::TweenManager* tweens = engine::TweenManager::Running())
        tweens->Rotate(ghost, {0.0f, static_cast<float>(yawDegrees), 0.0f}, kGhostNudgeSeconds);
}

namespace {

// Whether the player can see a ground point.
bool OnScreen(glm::vec3 point) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    glm::vec3 screen = camera->WorldToScreenPoint(point);
    glm::vec2 size = engine::Screen::Size();
    return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= size.x &&
           screen.y <= size.y;
}

}  // namespace

glm::vec3 GhostStartPoint() {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    if (!farmer) return Selection::SecilenYer;
    const engine::Transform& body = farmer->transform();
    // The last touched point, unless it is off screen or under the farmer's
    // feet (nothing touched yet), where a ghost would only stand in his way.
    glm::vec3 fromFarmer = Selection::SecilenYer - body.Position();
    fromFarmer.y = 0.0f;
    if (OnScreen(Selection::SecilenYer) && glm::dot(fromFarmer, fromFarmer) >= 1.5f * 1.5f)
        return Selection::SecilenYer;
    glm::vec3 ahead = body.Position() + body.Rotation() * glm::vec3(0.0f, 0.0f, 2.0f);
    Selection::SecilenYer = {std::nearbyint(ahead.x), 0.0f, std::nearbyint(ahead.z)};
    return Selection::SecilenYer;
}

namespace {

// At the farm camera's default distance one panel pixel is about one screen
// pixel of a 720-line screen, so the buttons are as big as the heads-up ones.
constexpr float kPanelUnitsPerPixel = 0.014f;
constexpr float kCell = 76.0f;  // one button and its gap
constexpr float kButton = 68.0f;
// A 3 x 3 grid around the ghost: the arrows on its sides, turn and Place in
// the top corners. Kept this tight, it seldom reaches under the heads-up
// controls at the screen's edges, which would take its taps.
constexpr glm::vec2 kPanelSize{3.0f * kCell, 3.0f * kCell};

struct GhostButton {
    const char* name;
    const char* caption;
    int column, row;  // in the 3 x 3 grid, the ghost in the middle cell (1, 1)
};

// Slides the ghost's buttons out from under the heads-up controls, which are
// drawn over them and would take their taps: when the ghost stands near a
// screen edge, the panel moves half a cell at a time toward the middle of the
// screen until every button is clear. Looked at every frame, as the ghost and
// the camera move.
class GhostButtonsClearOfHud : public engine::Component {
   public:
    glm::vec3 above{0.0f};  // the panel's place over the ghost

    void Start() override { gameObject().GetComponentsInChildren(buttons_); }

    void LateUpdate() override {
        engine::Camera* camera = engine::Camera::Main();
        engine::Transform* ghost = transform().Parent();
        if (!camera || !ghost) return;
        const glm::vec3 home = ghost->Position() + above;
        const glm::vec3 screenHome = camera->WorldToScreenPoint(home);
        const float towardMiddle = screenHome.x > engine::Screen::Size().x * 0.5f ? -1.0f : 1.0f;
        const glm::vec3 step = camera->transform().Rotation() *
                               glm::vec3(towardMiddle * 0.5f * kCell * kPanelUnitsPerPixel, 0, 0);
        for (int steps = 0; steps <= kMostSteps; ++steps) {
            transform().SetPosition(home + step * static_cast<float>(steps));
            if (!Covered()) return;
        }
    }

   private:
    static constexpr int kMostSteps = 8;    // half cells
    std::vector<engine::Button*> buttons_;  // the panel's own, made with it

    // A button's middle or a corner is off the screen or under a control of another canvas.
    bool Covered() {
        const engine::EventSystem& events = engine::Engine::Get().events;
        const glm::vec2 screen = engine::Screen::Size();
        const engine::Canvas* own = gameObject().GetComponent<engine::Canvas>();
        for (engine::Button* button : buttons_) {
            auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || !own) continue;
            const engine::UiRectArea area = rect->CanvasRect();
            const glm::vec2 inset{4.0f};
            const glm::vec2 points[] = {area.Center(),
                                        area.min + inset,
                                        area.max - inset,
                                        {area.min.x + inset.x, area.max.y - inset.y},
                                        {area.max.x - inset.x, area.min.y + inset.y}};
            for (glm::vec2 point : points) {
                glm::vec2 at;
                float scale;
                if (!engine::CanvasToScreen(*own, point, at, scale)) return true;
                if (at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y) return true;
                engine::Graphic* top = events.HitTest(at);
                if (top && !top->transform().IsChildOf(&transform())) return true;
            }
        }
        return false;
    }
};

}  // namespace

void MakeGhostButtons(engine::World& world, engine::GameObject& ghost, std::function<void(int)> move,
                      std::function<void()> place) {
    engine::GameObject& panel =
        MakeWorldCanvas(world, ghost, "GhostButtons", {0.0f, 0.3f, 0.0f}, kPanelSize, kPanelUnitsPerPixel);
    panel.AddComponent<GhostButtonsClearOfHud>().above = {0.0f, 0.3f, 0.0f};
    const GhostButton buttons[] = {{"Move0", "\u21bb", 0, 0}, {"Move3", "\u2191", 1, 0},
                                   {"Move2", "\u2190", 0, 1}, {"Move1", "\u2192", 2, 1},
                                   {"Move4", "\u2193", 1, 2}, {"Place", "Place", 2, 0}};
    for (const GhostButton& b : buttons) {
        float left = static_cast<float>(b.column) * kCell + (kCell - kButton) / 2.0f;
        float top = static_cast<float>(b.row) * kCell + (kCell - kButton) / 2.0f;
        std::string name = b.name;
        std::function<void()> onClick;
        if (name == "Place")
            onClick = place;
        else
            onClick = [move, a = name.back() - '0'] { move(a); };
        MakeButton(world, panel, name, b.caption, TopLeft(left, top, kButton, kButton), std::move(onClick));
    }
}

}  // namespace ff
