// Walks the canvases as the event system sees them and lists their live controls.
#include "engine/runner/UiDump.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A graphic that stops taps, where it is on screen (reference pixels, top left origin).
struct Catcher {
    GameObject* object;
    glm::vec4 rect;  // x, y, w, h
};

bool CatchesTaps(GameObject& object) {
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && GroupsBlockRaycasts(object);
}

// Taps reach a control through its own graphic, so one without a visible,
// raycast-target graphic, or that is switched off, takes none.
bool TakesTaps(GameObject& object, const Selectable& control) {
    return control.IsInteractable() && CatchesTaps(object);
}

nlohmann::json LabelOf(GameObject& object) {
    if (const auto* field = object.GetComponent<InputField>()) return field->text;
    if (const auto* text = object.GetComponent<Text>()) return text->text;
    for (Transform* child : object.transform().Children())
        if (child->gameObject().ActiveInHierarchy())
            if (const auto* text = child->gameObject().GetComponent<Text>()) return text->text;
    return nullptr;
}

// The bounding box of the control's corners on screen.
bool ScreenRect(const Canvas& canvas, const RectTransform& rect, glm::vec4& out) {
    UiRectArea area = rect.CanvasRect();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner :
         {area.min, area.max, glm::vec2(area.min.x, area.max.y), glm::vec2(area.max.x, area.min.y)}) {
        glm::vec2 screen;
        float scale;
        if (!CanvasToScreen(canvas, corner, screen, scale)) return false;
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

bool Covers(const glm::vec4& outer, const glm::vec4& inner) {
    constexpr float kSlack = 0.01f;  // reference pixels
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.x + outer.z >= inner.x + inner.z - kSlack && outer.y + outer.w >= inner.y + inner.w - kSlack;
}

// Every graphic that stops taps, in the order a tap meets them (the event
// system's: later siblings and children first, then the object itself).
void CollectCatchers(const Canvas& canvas, GameObject& object, std::vector<Catcher>& out) {
    if (!object.ActiveInHierarchy()) return;
    const auto& children = object.transform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        CollectCatchers(canvas, (*it)->gameObject(), out);
    auto* rect = object.GetComponent<RectTransform>();
    glm::vec4 r;
    if (rect && CatchesTaps(object) && ScreenRect(canvas, *rect, r)) out.push_back({&object, r});
}

// A control under a cover that is not itself a control (a death screen over
// the whole screen, a lock over a skill) takes no tap anywhere on it. A control
// over another control hides nothing: both are listed, so an overlap shows.
bool Covered(GameObject& control, const glm::vec4& rect, const std::vector<Catcher>& catchers) {
    for (const Catcher& c : catchers) {
        if (c.object == &control) return false;  // everything after it lies below
        if (!c.object->GetComponent<Selectable>() && Covers(c.rect, rect)) return true;
    }
    return false;
}

nlohmann::json InPixels(const glm::vec4& r) {
    glm::vec2 at = Screen::ToPixels({r.x, r.y});
    glm::vec2 size = Screen::ToPixels({r.z, r.w});
    return {at.x, at.y, size.x, size.y};
}

void ListControls(const Canvas& canvas, GameObject& object, const std::vector<Catcher>& catchers,
                  nlohmann::json& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* control = object.GetComponent<Selectable>();
    auto* rect = object.GetComponent<RectTransform>();
    glm::vec4 r;
    if (control && rect && TakesTaps(object, *control) && ScreenRect(canvas, *rect, r) &&
        !Covered(object, r, catchers))
        out.push_back({{"name", object.Name()}, {"rect", InPixels(r)}, {"text", LabelOf(object)}});
    for (Transform* child : object.transform().Children())
        ListControls(canvas, child->gameObject(), catchers, out);
}

}  // namespace

nlohmann::json DumpControls() {
    std::vector<EventSystem::CanvasEntry> canvases;
    CollectCanvases(canvases);
    std::vector<Catcher> catchers;
    for (const EventSystem::CanvasEntry& entry : canvases)
        CollectCatchers(*entry.canvas, entry.canvas->gameObject(), catchers);
    nlohmann::json out = nlohmann::json::array();
    for (const EventSystem::CanvasEntry& entry : canvases)
        ListControls(*entry.canvas, entry.canvas->gameObject(), catchers, out);
    return out;
}

}  // namespace engine
