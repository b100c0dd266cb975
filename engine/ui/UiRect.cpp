// Rectangle layout in canvas space.
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Maps a point of an object's own unscaled layout into canvas space.
struct Affine2 {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
    // The scale comes first and the offset second; the composition in LayoutOf relies on that
    // order.
    glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
};

struct Layout {
    UiRectArea rect;   // in the parent's unscaled space
    Affine2 toCanvas;  // this object's unscaled space to canvas space
};

// Climbs the parents by recursion until it meets a canvas or a parent without a RectTransform,
// then places each rectangle on the way back down. Nothing is cached, so a changed anchor or scale
// shows in the next call, and each call costs the depth of the tree.
Layout LayoutOf(const RectTransform& rt) {
    Transform* parentT = rt.transform().Parent();
    RectTransform* parent = parentT ? parentT->gameObject().GetComponent<RectTransform>() : nullptr;
    bool isCanvasRoot = rt.gameObject().GetComponent<Canvas>() != nullptr;
    Layout parentLayout;
    if (parent && !isCanvasRoot) {
        parentLayout = LayoutOf(*parent);
    } else {
        // A screen canvas, or a rectangle whose parent has no RectTransform, is anchored to the
        // whole screen.
        parentLayout.rect = {{0.0f, 0.0f}, Screen::Size()};
        if (isCanvasRoot && rt.gameObject().GetComponent<Canvas>()->mode == CanvasMode::WorldSpace) {
            // A world canvas is its own space: its rectangle is centred on its pivot.
            Layout own;
            // Anchors, anchored position and local scale play no part here; the pivot lands on (0,
            // 0), which CanvasToScreen relies on when it measures points from the canvas's
            // projected position.
            own.rect.min = -rt.sizeDelta * rt.pivot;
            own.rect.max = own.rect.min + rt.sizeDelta;
            return own;
        }
    }
    const UiRectArea& p = parentLayout.rect;
    glm::vec2 anchorLow = p.min + p.Size() * rt.anchorMin;
    glm::vec2 anchorHigh = p.min + p.Size() * rt.anchorMax;
    // With a 200x100 parent at the origin, anchors (0, 0) and (1, 0), size delta (-20, 30), pivot
    // (0.5, 0) and anchored position (0, 5), the size is (180, 30), the pivot point (100, 5) and
    // the rectangle runs from (10, 5) to (190, 35).
    glm::vec2 size = (anchorHigh - anchorLow) + rt.sizeDelta;
    glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * rt.pivot + rt.anchoredPosition;
    Layout layout;
    layout.rect.min = pivotPoint - size * rt.pivot;
    layout.rect.max = layout.rect.min + size;
    glm::vec2 scale(rt.transform().LocalScale());
    // own space → parent space: scale about the pivot; then the parent's mapping.
    Affine2 local{scale, pivotPoint - pivotPoint * scale};
    // Applies the local mapping first, then the parent's. At scale 0.5 about a pivot at x = 100
    // the local offset is 50, so 100 stays at 100 and 10 moves to 55.
    layout.toCanvas = {parentLayout.toCanvas.scale * local.scale, parentLayout.toCanvas.Apply(local.offset)};
    return layout;
}
}  // namespace

void RectTransform::Fill() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

UiRectArea RectTransform::CanvasRect() const {
    Layout layout = LayoutOf(*this);
    UiRectArea out{layout.toCanvas.Apply(layout.rect.min), layout.toCanvas.Apply(layout.rect.max)};
    // A negative scale mirrors the corners; without the swap Contains would reject every point and
    // Size would be negative.
    if (out.min.x > out.max.x) std::swap(out.min.x, out.max.x);
    if (out.min.y > out.max.y) std::swap(out.min.y, out.max.y);
    return out;
}

Canvas* RectTransform::OwningCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

namespace {
constexpr float kScreenMargin = 8.0f;  // canvas pixels left between a kept panel and the edge

// How far a camera-facing canvas drawn about `origin` must move for its whole
// rectangle to stand inside the screen; one larger than the screen is centred.
glm::vec2 ShiftOntoScreen(const Canvas& canvas, glm::vec2 origin, float scale) {
    const auto* rt = canvas.gameObject().GetComponent<RectTransform>();
    if (!rt) return glm::vec2(0.0f);
    const glm::vec2 low = -rt->sizeDelta * rt->pivot, high = low + rt->sizeDelta;
    // Canvas y grows upwards, the screen's downwards.
    const glm::vec2 screenLow = origin + glm::vec2(low.x, -high.y) * scale;
    const glm::vec2 screenHigh = origin + glm::vec2(high.x, -low.y) * scale;
    const glm::vec2 room = Screen::Size();
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float lowEdge = kScreenMargin, highEdge = room[axis] - kScreenMargin;
        // Each axis is settled alone. On an 800 wide screen the edges are 8 and 792: a panel from
        // -20 to 180 shifts by 28, while one wider than 784 is centred. A panel that fits can
        // overrun only one edge, so one shift is enough.
        if (screenHigh[axis] - screenLow[axis] > highEdge - lowEdge)
            shift[axis] = room[axis] * 0.5f - (screenLow[axis] + screenHigh[axis]) * 0.5f;
        else if (screenLow[axis] < lowEdge)
            shift[axis] = lowEdge - screenLow[axis];
        else if (screenHigh[axis] > highEdge)
            shift[axis] = highEdge - screenHigh[axis];
    }
    return shift;
}
}  // namespace

// The outputs count only when this returns true: without a main camera they are left unset, and
// for a canvas that does not face the camera they are written even when the point lies behind it.
bool CanvasToScreen(const Canvas& canvas, glm::vec2 p, glm::vec2& screen, float& scale) {
    if (canvas.mode == CanvasMode::ScreenSpace) {
        screen = {p.x, Screen::Size().y - p.y};
        scale = 1.0f;
        return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Transform& t = canvas.transform();
    if (!canvas.faceCamera) {
        glm::vec3 s = camera->WorldToScreenPoint(t.TransformPoint(glm::vec3(p, 0.0f)));
        screen = {s.x, s.y};
        scale = 1.0f;
        return s.z > 0.0f;
    }
    glm::vec3 centre = camera->WorldToScreenPoint(t.Position());
    // Besides hiding a canvas behind the camera, this keeps the division below from meeting a zero
    // depth.
    if (centre.z <= 0.0f) return false;
    // Half the screen height over half the view's height at that depth: 1000 pixels, a 90 degree
    // field and depth 10 give 500 / 10 = 50 pixels per unit. A world scale of 0.01 then makes one
    // canvas pixel half a screen pixel.
    float pixelsPerUnit =
        Screen::Size().y * 0.5f / (std::tan(glm::radians(camera->VerticalFieldOfView()) * 0.5f) * centre.z);
    scale = pixelsPerUnit * t.LossyScale().x;
    glm::vec2 origin(centre.x, centre.y);
    // Moving the origin rather than the point shifts the whole canvas by one amount, so its
    // controls keep their places relative to each other.
    if (canvas.keepOnScreen) origin += ShiftOntoScreen(canvas, origin, scale);
    screen = origin + glm::vec2(p.x, -p.y) * scale;
    return true;
}

bool ShownOnScreen(GameObject& object) {
    if (!object.ActiveInHierarchy() || EffectiveAlpha(object) <= 0.0f) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    glm::vec2 screen;
    float scale = 1.0f;
    if (!CanvasToScreen(*canvas, rect->CanvasRect().Center(), screen, scale)) return false;
    const glm::vec2 size = Screen::Size();
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= size.x && screen.y <= size.y;
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25, and a zero anywhere above hides the object.
float EffectiveAlpha(GameObject& object) {
    float alpha = 1.0f;
    for (Transform* t = &object.transform(); t; t = t->Parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

// One locked group at any level is enough; a group further down cannot unlock its part again.
bool GroupsAllowInteraction(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->Parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

bool GroupsBlockRaycasts(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->Parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
    return true;
}

}  // namespace engine
