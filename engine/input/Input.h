// Input state for one frame: the pointer (a finger or the mouse), keys, the
// named axes "Horizontal" and "Vertical", and the virtual stick that a game
// controller or a test script drives. Events are queued by the platform or the
// script runner and applied at the start of the frame, so every stage of a
// frame sees the same input.
//
// Pointer positions are in pixels of the 1280x720 reference screen, with the
// origin at the top left (as in a screenshot).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input {
   public:
    // --- Reading (gameplay and UI)
    bool PointerDown() const { return pointerDown_; }  // went down this frame
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerUp() const { return pointerUp_; }  // came up this frame
    glm::vec2 PointerPosition() const { return pointer_; }

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    float GetAxis(std::string_view axis) const;  // -1..1 from the keyboard

    glm::vec2 VirtualStick() const { return stick_; }  // controller stick or script, each axis -1..1

    // --- Feeding (platform layer, script runner)
    void QueuePointer(bool down, glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueueKey(std::string_view name, bool down);
    void SetVirtualStick(glm::vec2 axes);

    // Applies the queued events; called once at the start of each frame.
    void BeginFrame();

   private:
    struct KeyState {
        std::string name;
        bool held = false, down = false, up = false;
    };
    struct Event {
        enum Kind { Pointer, Move, Key } kind;
        bool down;
        glm::vec2 position;
        std::string key;
    };
    const KeyState* FindKey(std::string_view name) const;
    KeyState& KeyFor(std::string_view name);

    std::vector<Event> queue_;
    std::vector<Event> applying_;
    std::vector<KeyState> keys_;
    glm::vec2 pointer_{0.0f};
    glm::vec2 stick_{0.0f};
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
};

}  // namespace engine
