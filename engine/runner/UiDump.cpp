// Walks the canvases as the event system sees them and lists their live controls.
#include "engine/runner/UiDump.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Taps reach a control through its own graphic, so one without a visible,
// raycast-target graphic, or that is switched off, takes none.
bool TakesTaps(GameObject& object, const Selectable& control) {
    const auto* graphic = object.GetComponent<Graphic>();
    return control.IsInteractable() && graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
           GroupsBlockRaycasts(object);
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

void ListControls(const Canvas& canvas, GameObject& object, nlohmann::json& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* control = object.GetComponent<Selectable>();
    auto* rect = object.GetComponent<RectTransform>();
    glm::vec4 r;
    if (control && rect && TakesTaps(object, *control) && ScreenRect(canvas, *rect, r))
        out.push_back({{"name", object.Name()}, {"rect", {r.x, r.y, r.z, r.w}}, {"text", LabelOf(object)}});
    for (Transform* child : object.transform().Children()) ListControls(canvas, child->gameObject(), out);
}

}  // namespace

nlohmann::json DumpControls() {
    std::vector<EventSystem::CanvasEntry> canvases;
    CollectCanvases(canvases);
    nlohmann::json out = nlohmann::json::array();
    for (const EventSystem::CanvasEntry& entry : canvases)
        ListControls(*entry.canvas, entry.canvas->gameObject(), out);
    return out;
}

}  // namespace engine
