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
//
// A press on the world: the pointer went down on no graphic of the UI. It is a
// tap while it stays within kDragSlop canvas pixels of where it went down, and a
// drag of the world from the moment it goes further until it comes up, wherever
// it passes meanwhile. A press that went down on the UI is never a world drag,
// so a drag that starts on a control stays the control's.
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

    // How far a press on the world moves before it is a drag rather than a tap:
    // more than a steady finger wobbles, less than the width of a tile.
    static constexpr float kDragSlop = 16.0f;  // canvas pixels

    bool IsPointerOverControl() const { return overControl_; }
    bool IsDraggingWorld() const { return worldDrag_; }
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
    bool worldPress_ = false;  // the pointer is held and went down on no graphic
    bool worldDrag_ = false;
    glm::vec2 pressedAt_{0.0f};
};

// Every canvas that is not inside another canvas, topmost first: screen
// canvases above world panels, then by sort order. Hit tests walk it in this
// order; the painter walks it backwards.
void CollectCanvases(std::vector<EventSystem::CanvasEntry>& out);

}  // namespace engine
