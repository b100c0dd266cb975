// The ghost's tint, nudges and buttons.
#include "farming/PlacementGhost.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/Selection.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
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

namespace {

constexpr const char* kEdgeModel = "ghost_edge";  // a unit box, stretched into each stroke
constexpr float kEdgeWidth = 0.1f, kEdgeHeight = 0.06f;
// The outline lies outside the ghost's volume, clear of its model, which stands
// a little wider than the volume (so that a neighbour just touching does not block it).
constexpr float kOutlineMargin = 0.15f;
constexpr float kSignPixels = 56.0f;     // the sign's disc, in pixels of its little canvas
constexpr float kSignUnitsPerPixel = 0.014f;
constexpr float kSignAbove = 0.5f;  // metres over the ghost's top

// One stroke of the outline from `from` to `to` on the ground, in the ghost's own space.
void AddStroke(engine::World& world, engine::GameObject& outline, glm::vec2 from, glm::vec2 to,
               bool closesCorners) {
    engine::GameObject& stroke = world.CreateObject("Edge", &outline.transform());
    const glm::vec2 middle = (from + to) * 0.5f, along = to - from;
    const bool alongX = std::fabs(along.x) > std::fabs(along.y);
    const float length = glm::length(along) + (alongX && closesCorners ? kEdgeWidth : 0.0f);
    stroke.transform().SetLocalPosition({middle.x, 0.0f, middle.y});  // the model stands on its base
    stroke.transform().SetLocalScale(alongX ? glm::vec3(length, kEdgeHeight, kEdgeWidth)
                                            : glm::vec3(kEdgeWidth, kEdgeHeight, length));
    auto& look = stroke.AddComponent<engine::MeshRenderer>();
    look.model = kEdgeModel;
    look.castShadow = false;
}

// The four sides of `half` around `centre`: each whole, or in dashes with gaps between.
void AddOutline(engine::World& world, engine::GameObject& outline, glm::vec2 centre, glm::vec2 half,
                bool dashed) {
    const glm::vec2 corners[] = {centre + glm::vec2(-half.x, -half.y), centre + glm::vec2(half.x, -half.y),
                                 centre + glm::vec2(half.x, half.y), centre + glm::vec2(-half.x, half.y)};
    for (int side = 0; side < 4; ++side) {
        const glm::vec2 from = corners[side], to = corners[(side + 1) % 4];
        if (!dashed) {
            AddStroke(world, outline, from, to, true);
            continue;
        }
        const float length = glm::length(to - from);
        const glm::vec2 step = (to - from) / length;
        // Whole dashes spread evenly, one starting at each corner.
        const int dashes =
            std::max(2, static_cast<int>((length + kGhostDashGap) / (kGhostDash + kGhostDashGap)));
        const float dash = std::min(kGhostDash, length / static_cast<float>(2 * dashes - 1));
        const float pitch = dashes > 1 ? (length - dash) / static_cast<float>(dashes - 1) : 0.0f;
        for (int i = 0; i < dashes; ++i) {
            const glm::vec2 start = from + step * (pitch * static_cast<float>(i));
            AddStroke(world, outline, start, start + step * dash, false);
        }
    }
}

engine::GameObject* SignPart(engine::GameObject& ghost, const char* name) { return ghost.FindChild(name); }

}  // namespace

void MakeGhostSigns(engine::World& world, engine::GameObject& ghost) {
    glm::vec3 centre{0.0f}, half{0.5f, 0.05f, 0.5f};
    if (auto* volume = ghost.GetComponent<engine::Collider>()) {
        centre = volume->shape.center;
        half = volume->shape.halfExtents;
    }
    engine::GameObject& outline = world.CreateObject("GhostOutline", &ghost.transform());
    const glm::vec2 around = glm::vec2(half.x, half.z) + kOutlineMargin;
    engine::GameObject& whole = world.CreateObject("Solid", &outline.transform());
    AddOutline(world, whole, {centre.x, centre.z}, around, false);
    engine::GameObject& dashed = world.CreateObject("Dashed", &outline.transform());
    AddOutline(world, dashed, {centre.x, centre.z}, around, true);

    engine::GameObject& sign =
        MakeWorldCanvas(world, ghost, "GhostSign", {centre.x, centre.y + half.y + kSignAbove, centre.z},
                        glm::vec2(kSignPixels), kSignUnitsPerPixel);
    engine::Image& disc =
        MakePanel(world, sign, "Sign", Fill(), UiStyle::kFieldQuestion, kSignPixels * 0.5f, false);
    disc.markColor = UiStyle::kCaption;
    ShowGhostFree(ghost, true, kGhostCyan);
}

void ShowGhostFree(engine::GameObject& ghost, bool free, glm::vec4 colour) {
    TintGhost(ghost, colour);
    if (engine::GameObject* outline = SignPart(ghost, "GhostOutline")) {
        // The outline stands out more than the see-through ghost it rings.
        const glm::vec4 edge{colour.r, colour.g, colour.b, 0.9f};
        for (engine::Transform* part : outline->transform().Children()) {
            part->gameObject().SetActive(part->gameObject().Name() == (free ? "Solid" : "Dashed"));
            for (engine::Transform* stroke : part->Children())
                if (auto* look = stroke->gameObject().GetComponent<engine::MeshRenderer>()) look->tint = edge;
        }
    }
    if (engine::GameObject* sign = SignPart(ghost, "GhostSign"))
        if (engine::GameObject* disc = sign->FindChild("Sign"))
            if (auto* image = disc->GetComponent<engine::Image>())
                image->mark = free ? engine::Image::Mark::Tick : engine::Image::Mark::Cross;
}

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
