// The UI event system: hit-tests the pointer against every canvas, presses and
// clicks buttons, drags sliders, scrollbars and the joystick, and tracks which
// control holds the selection. Gameplay asks it whether the pointer is over a
// control before treating a tap as a touch on the world.
//
// Text input: the pointer going down on a control selects it. While the
// selection is an interactable input field, that field is being edited: the
// frame's typed text goes into it, "backspace" deletes, and "return" (or
// "keypad enter") ends the edit — onEndEdit, and nothing is selected. Selecting
// anything else (a tap elsewhere, on the world too), or the field being hidden
// or switched off, also ends the edit. The input's text-editing switch follows,
// so the platform shows its keyboard and typing keys do not steer.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Canvas;
class Input;
class GameObject;
class Graphic;
class InputField;
class Selectable;

class EventSystem {
   public:
    // Once per frame, in the input stage; sets the input's text-editing switch.
    void Process(Input& input);

    bool IsPointerOverControl() const { return overControl_; }
    bool HasSelection() const { return selected_.Alive(); }
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);  // ends the edit of a field that loses the selection
    InputField* EditingField() const;      // the field taking typed text, if any

    // Topmost raycast-target graphic at a screen point (reference pixels, top-left origin).
    Graphic* HitTest(glm::vec2 screenPoint) const;
    // Screen point → canvas point of the hit graphic's canvas.
    static glm::vec2 ScreenToCanvas(glm::vec2 screenPoint);
    // The centre of a UI object on screen (for scripts pressing controls by name).
    static bool ScreenCenterOf(GameObject& uiObject, glm::vec2& screenPoint);

    void Reset();  // scene change: nothing pressed, nothing selected

    struct CanvasEntry {
        Canvas* canvas;
        int order;  // screen canvases above world panels, then by sort order
    };

   private:
    void PointerDown(glm::vec2 screen);
    void PointerHeld(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);
    void ProcessPointer(const Input& input);
    void TypeIntoField(const Input& input);
    void EndEdit();

    mutable std::vector<CanvasEntry> canvases_;  // reused by every hit test
    ObjectHandle pressed_;                       // the control under the pointer when it went down
    ObjectHandle selected_;
    ObjectHandle editing_;  // the selected input field, while it is being edited
    bool overControl_ = false;
};

// Every canvas that is not inside another canvas, topmost first: screen
// canvases above world panels, then by sort order. Hit tests walk it in this
// order; the painter walks it backwards.
void CollectCanvases(std::vector<EventSystem::CanvasEntry>& out);

}  // namespace engine
