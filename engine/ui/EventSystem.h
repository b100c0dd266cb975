// The UI event system: hit-tests the pointer against every canvas, presses and
// clicks buttons, drags sliders, scrollbars and the joystick, and tracks which
// control holds the selection. Gameplay asks it whether the pointer is over a
// control before treating a tap as a touch on the world.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Canvas;
class Input;
class GameObject;
class Graphic;
class Selectable;

class EventSystem {
   public:
    // Once per frame, in the input stage.
    void Process(const Input& input);

    bool IsPointerOverControl() const { return overControl_; }
    bool HasSelection() const { return selected_.Alive(); }
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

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

    mutable std::vector<CanvasEntry> canvases_;  // reused by every hit test
    ObjectHandle pressed_;                       // the control under the pointer when it went down
    ObjectHandle selected_;
    bool overControl_ = false;
};

// Every canvas that is not inside another canvas, topmost first: screen
// canvases above world panels, then by sort order. Hit tests walk it in this
// order; the painter walks it backwards.
void CollectCanvases(std::vector<EventSystem::CanvasEntry>& out);

}  // namespace engine
