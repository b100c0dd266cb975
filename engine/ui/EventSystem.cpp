// Pointer hit testing over screen and world canvases, and control behaviour.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"

namespace engine {

namespace {

using CanvasEntry = EventSystem::CanvasEntry;

}  // namespace

// Refills `out` with the root canvases, topmost first. Clearing before the world check means a
// call with no current world leaves an empty list, not last frame's pointers.
void CollectCanvases(std::vector<CanvasEntry>& out) {
    out.clear();
    World* world = World::Current();
    if (!world) return;
    world->ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
        auto* canvas = o.GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) return;
        // The search starts at the parent, so a canvas cannot find itself and be mistaken for a
        // nested one.
        Transform* parent = o.transform().Parent();
        if (parent && parent->gameObject().GetComponentInParent<Canvas>())
            return;  // nested: part of its root
        // Screen canvases sit above every world panel.
        int order = canvas->sortOrder + (canvas->mode == CanvasMode::ScreenSpace ? (1 << 20) : 0);
        // The bias of 1 << 20 is 1048576: a screen canvas with sortOrder -5 gets 1048571 and still
        // precedes a world panel with sortOrder 100. This holds while sort orders stay far smaller
        // than the bias.
        out.push_back({canvas, order});
    });
    // A stable insertion sort: a scene has few canvases, and std::stable_sort
    // would allocate its buffer every frame.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1].order < out[j].order; --j) std::swap(out[j - 1], out[j]);
}

namespace {

// The sign tells on which side of `a` the vector `b` lies: (1, 0) with (0, 1) gives 1, and
// swapping them gives -1.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// A point is inside when it lies on the same side of all four edges. The corners must go round a
// convex shape, but either direction works, because the first non-zero sign sets the one expected.
// For the unit square, (2, 0.5) gives 0.5 on the first edge and -1 on the second, so it is
// outside.
bool InQuad(const glm::vec2 (&quad)[4], glm::vec2 p) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(quad[(i + 1) % 4] - quad[i], p - quad[i]);
        int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
        // A point exactly on an edge's line takes neither side, so the border counts as inside.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

// Projects the rectangle's corners to the screen and tests there, so a world panel seen at an
// angle is hit where it appears. One corner that cannot be projected makes the whole rectangle a
// miss.
bool Contains(Canvas& canvas, RectTransform& rect, glm::vec2 screen) {
    UiRectArea area = rect.CanvasRect();
    // The corners go round the rectangle in order, as InQuad needs; listing them by rows would
    // make the edges cross.
    glm::vec2 corners[4] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    glm::vec2 quad[4];
    float scale;
    for (int i = 0; i < 4; ++i)
        if (!CanvasToScreen(canvas, corners[i], quad[i], scale)) return false;
    return InQuad(quad, screen);
}

// Reverse drawing order: later siblings and children are on top.
Graphic* HitIn(Canvas& canvas, GameObject& object, glm::vec2 screen) {
    if (!object.ActiveInHierarchy()) return nullptr;
    // Leaving here skips the whole subtree, so the search goes on to whatever lies behind it.
    if (!GroupsBlockRaycasts(object)) return nullptr;
    const auto& children = object.transform().Children();
    // Children are searched before the object's own graphic and without testing its rectangle, so
    // a child that sticks out of its parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = HitIn(canvas, (*it)->gameObject(), screen)) return hit;
    auto* graphic = object.GetComponent<Graphic>();
    auto* rect = object.GetComponent<RectTransform>();
    if (graphic && rect && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
        Contains(canvas, *rect, screen))
        return graphic;
    return nullptr;
}

// A tap belongs to the control whose own graphic was hit. Any other graphic
// that takes taps (a lock or a cover laid over a control, even as its child)
// keeps the tap for itself, so a control shown as covered refuses it; the
// decorative parts of a control (captions, arrows, fills, knobs) take no taps.
Selectable* ControlOf(Graphic* graphic) {
    return graphic ? graphic->GetComponent<Selectable>() : nullptr;
}

// Gives 0 at the left or bottom edge and 1 at the right or top, without clamping. On a track
// starting at x = 100 and 200 wide, a pointer at 150 gives 0.25 and one at 350 gives 1.25. The
// lower bound on the size avoids a division by zero.
float AlongTrack(Selectable& control, glm::vec2 screen, bool vertical) {
    auto* rect = control.GetComponent<RectTransform>();
    if (!rect) return 0.0f;
    UiRectArea area = rect->CanvasRect();
    glm::vec2 p = EventSystem::ScreenToCanvas(screen);
    return vertical ? (p.y - area.min.y) / std::max(area.Size().y, 1e-3f)
                    : (p.x - area.min.x) / std::max(area.Size().x, 1e-3f);
}

}  // namespace

// Flips y from a top-left to a bottom-left origin: with a screen height of 1080, y = 80 becomes
// 1000.
glm::vec2 EventSystem::ScreenToCanvas(glm::vec2 screen) { return {screen.x, Screen::Size().y - screen.y}; }

// The canvas list is rebuilt for each test, so its raw pointers are not carried over from an
// earlier one; only the vector's storage is reused.
Graphic* EventSystem::HitTest(glm::vec2 screen) const {
    CollectCanvases(canvases_);
    for (const CanvasEntry& entry : canvases_)
        if (Graphic* hit = HitIn(*entry.canvas, entry.canvas->gameObject(), screen)) return hit;
    return nullptr;
}

bool EventSystem::ScreenCenterOf(GameObject& uiObject, glm::vec2& screen) {
    auto* rect = uiObject.GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
    float scale;
    // The checks run left to right, so the canvas is dereferenced only when there is one. Callers
    // should use `screen` only after a true result.
    return rect && canvas && CanvasToScreen(*canvas, rect->CanvasRect().Center(), screen, scale);
}

void EventSystem::SetSelected(GameObject* object) {
    // Selecting the field already being edited keeps its edit going; a new BeginEdit would mark
    // its text as selected, and the next character would replace it.
    bool stillEditing = editing_.Alive() && editing_.Get() == object;
    // The old edit ends before the new selection is stored, because EndEdit can clear selected_
    // and its handler may select something else. The object passed here wins.
    if (editing_.Alive() && !stillEditing) EndEdit();
    selected_ = object ? object->Handle() : ObjectHandle{};
    auto* field = object ? object->GetComponent<InputField>() : nullptr;
    if (stillEditing || !field || !field->IsInteractable()) return;
    editing_ = object->Handle();
    field->BeginEdit();
}

// Gives null once the field stops being interactable, even though editing_ still names it. Process
// uses that difference to end the edit.
InputField* EventSystem::EditingField() const {
    GameObject* object = editing_.Get();
    auto* field = object ? object->GetComponent<InputField>() : nullptr;
    return field && field->IsInteractable() ? field : nullptr;
}

// The selection is cleared before onEndEdit runs, so the handler may select something else.
void EventSystem::EndEdit() {
    // The object is read before the handle is cleared, and the handle is cleared before the
    // handler runs, so a SetSelected call from the handler does not end the same edit twice.
    GameObject* object = editing_.Get();
    editing_ = {};
    if (!object) return;
    if (selected_.Get() == object) selected_ = {};
    if (auto* field = object->GetComponent<InputField>()) field->EndEdit();
}

// Drops the handles without calling EndEdit, so no onEndEdit handler runs. pressedAt_ may stay, as
// it is read only during a world press, which sets it anew.
void EventSystem::Reset() {
    pressed_ = {};
    selected_ = {};
    editing_ = {};
    overControl_ = false;
    worldPress_ = worldDrag_ = false;
}

// Typing comes before the pointer, so this frame's text reaches the current field before a tap can
// move the selection. The switch is set last, from the outcome of both.
void EventSystem::Process(Input& input) {
    if (editing_.Alive() && !EditingField()) EndEdit();  // hidden or switched off while typed into
    TypeIntoField(input);
    ProcessPointer(input);
    input.SetTextEditing(EditingField() != nullptr);
}

void EventSystem::TypeIntoField(const Input& input) {
    InputField* field = EditingField();
    if (!field) return;
    // Text goes in before the return key is looked at, so characters arriving in the same frame
    // are part of what onEndEdit receives.
    if (!input.TypedText().empty()) field->Type(input.TypedText());
    if (input.GetKeyDown("backspace")) field->Backspace();
    if (input.GetKeyDown("return") || input.GetKeyDown("keypad enter")) EndEdit();
}

void EventSystem::ProcessPointer(const Input& input) {
    if (!input.PointerDown() && !input.PointerHeld() && !input.PointerUp()) {
        overControl_ = false;
        return;
    }
    glm::vec2 screen = input.PointerPosition();
    // When one frame reports several phases, they run in the order of a press, so a quick tap
    // still presses before it releases.
    if (input.PointerDown()) PointerDown(screen);
    if (input.PointerHeld()) PointerHeld(screen);
    if (input.PointerUp()) PointerUp(screen);
}

void EventSystem::PointerDown(glm::vec2 screen) {
    Graphic* hit = HitTest(screen);
    overControl_ = hit != nullptr;
    worldPress_ = hit == nullptr;
    worldDrag_ = false;
    pressedAt_ = screen;
    Selectable* control = ControlOf(hit);
    // A control that is not interactable is remembered too, so holding on it still counts as over
    // the UI. It is selected as well, but gets no pressed state or drag.
    pressed_ = control ? control->gameObject().Handle() : ObjectHandle{};
    SetSelected(control ? &control->gameObject() : nullptr);
    if (!control || !control->IsInteractable()) return;
    control->pressed = true;
    if (auto* joystick = dynamic_cast<Joystick*>(control)) joystick->BeginDrag(ScreenToCanvas(screen));
    if (auto* slider = dynamic_cast<Slider*>(control))
        slider->SetNormalizedValue(AlongTrack(*slider, screen, false));
    // Unlike a slider, a scrollbar does not take a value here; its value follows the pointer in
    // PointerHeld.
    if (auto* scrollbar = dynamic_cast<Scrollbar*>(control); scrollbar && scrollbar->onBeginDrag)
        scrollbar->onBeginDrag();
}

void EventSystem::PointerHeld(glm::vec2 screen) {
    // The flag is only ever raised here, so coming back does not undo a drag. From (100, 100), a
    // move to (112, 109) is 15 pixels and still a tap; (120, 100) is 20 and a drag.
    if (worldPress_ && glm::distance(screen, pressedAt_) > kDragSlop) worldDrag_ = true;
    GameObject* pressedObject = pressed_.Get();
    // Empty when the press hit no control, and also when the pressed object has gone since.
    if (!pressedObject) {
        overControl_ = HitTest(screen) != nullptr;
        return;
    }
    overControl_ = true;  // a drag that began on a control stays the UI's
    auto* control = pressedObject->GetComponent<Selectable>();
    if (!control || !control->IsInteractable()) return;
    if (auto* joystick = dynamic_cast<Joystick*>(control)) joystick->Drag(ScreenToCanvas(screen));
    if (auto* slider = dynamic_cast<Slider*>(control))
        slider->SetNormalizedValue(AlongTrack(*slider, screen, false));
    if (auto* scrollbar = dynamic_cast<Scrollbar*>(control))
        scrollbar->SetValue(AlongTrack(*scrollbar, screen, true));
}

void EventSystem::PointerUp(glm::vec2 screen) {
    GameObject* pressedObject = pressed_.Get();
    // Cleared before any handler runs, so a handler already sees the press as over; the local
    // pointer carries the object through the rest.
    pressed_ = {};
    worldPress_ = worldDrag_ = false;
    Graphic* hit = HitTest(screen);
    overControl_ = hit != nullptr || pressedObject != nullptr;
    if (!pressedObject) return;
    // Interactability is not asked here, so a control switched off during the press still loses
    // its pressed state and ends its drag.
    auto* control = pressedObject->GetComponent<Selectable>();
    if (!control) return;
    control->pressed = false;
    if (auto* joystick = dynamic_cast<Joystick*>(control)) joystick->EndDrag();
    if (auto* scrollbar = dynamic_cast<Scrollbar*>(control); scrollbar && scrollbar->onEndDrag)
        scrollbar->onEndDrag();
    // Sliding off the button before letting go cancels the click. Click checks interactability
    // itself.
    if (auto* button = dynamic_cast<Button*>(control); button && ControlOf(hit) == control) button->Click();
}

}  // namespace engine
