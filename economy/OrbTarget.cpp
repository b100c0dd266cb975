// Placing an orb target on the camera ray through its bar, and keeping the
// bar's layout between frames.
#include "economy/OrbTarget.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {
// Rectangles from a bar up to its canvas that the first layout makes room for;
// a deeper HUD grows the room once.
constexpr std::size_t kUsualDepth = 8;
}  // namespace

void OrbTarget::Follow() {
    engine::Camera* camera = engine::Camera::Main();
    glm::vec2 screen;
    if (!camera || !BarCentre(screen)) return;
    engine::Ray ray = camera->ScreenPointToRay(screen);
    transform().SetPosition(ray.origin + ray.direction * distance);
}

// The bar's centre on screen; false while there is no bar on a canvas to aim at.
bool OrbTarget::BarCentre(glm::vec2& screen) {
    if (!StillLaidOut() && !LayOut()) return false;
    float scale;
    return engine::CanvasToScreen(*canvas_.Get(), centre_, screen, scale);
}

bool OrbTarget::StillLaidOut() const {
    if (!laidOutBar_ || laidOutBar_ != bar || !canvas_ || canvas_->mode != canvasMode_) return false;
    if (engine::Screen::Size() != screenSize_) return false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const engine::RectTransform* rect = rects_[i].rect.Get();
        if (!rect || !(StateOf(*rect, i == 0) == rects_[i].state)) return false;
    }
    return true;
}

// Walks from the bar up to the first object with a canvas, as the layout itself does.
bool OrbTarget::LayOut() {
    laidOutBar_ = {};
    rects_.clear();
    rects_.reserve(kUsualDepth);
    engine::GameObject* object = bar.Get();
    engine::RectTransform* own = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    engine::Canvas* canvas = own ? own->OwningCanvas() : nullptr;
    if (!canvas) return false;
    for (engine::Transform* t = &object->transform(); t; t = t->Parent()) {
        auto* rect = t->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) break;
        rects_.push_back({rect, StateOf(*rect, rects_.empty())});
        if (t->gameObject().GetComponent<engine::Canvas>()) break;
    }
    canvas_ = canvas;
    canvasMode_ = canvas->mode;
    screenSize_ = engine::Screen::Size();
    centre_ = own->CanvasRect().Center();
    laidOutBar_ = bar;
    return true;
}

// Scaling a rectangle about its centre leaves its centre where it was, so the
// bar's own scale counts only when its pivot is off centre: the pulse of every
// credit does not lay the bar out again.
OrbTarget::RectState OrbTarget::StateOf(const engine::RectTransform& rect, bool isBar) {
    glm::vec3 scale = rect.transform().LocalScale();
    if (isBar && rect.pivot == glm::vec2(0.5f)) scale = glm::vec3(1.0f);
    return {rect.anchorMin, rect.anchorMax, rect.anchoredPosition,    rect.sizeDelta,
            rect.pivot,     scale,          rect.transform().Parent()};
}

}  // namespace ff
