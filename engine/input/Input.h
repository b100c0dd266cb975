// Input state for one frame: the pointer (a finger or the mouse), keys, the
// named axes "Horizontal" and "Vertical", the virtual stick that a game
// controller or a test script drives, and the text typed on a keyboard. Events
// are queued by the platform or the script runner and applied at the start of
// the frame, so every stage of a frame sees the same input.
//
// Text editing: while an input field takes typing (the event system switches
// this on and off), the keys that type — one-character names such as "w" or
// "7", and "space" — and the arrow keys read as released, and so do the axes
// built from them. Typing "wasd" into a field does not walk the farmer. Keys
// such as "return", "backspace", "escape" and "f2" still read as they are.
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

    std::string_view TypedText() const { return typed_; }  // UTF-8 typed this frame, in order
    bool TextEditing() const { return textEditing_; }

    // The player is doing something this frame: an event came, or the pointer,
    // a key or the stick is held.
    bool Busy() const;
    void SetTextEditing(bool on) { textEditing_ = on; }

    // --- Feeding (platform layer, script runner)
    void QueuePointer(bool down, glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueueKey(std::string_view name, bool down);
    // The keyboard repeating a held key: it reads as pressed again this frame.
    void QueueKeyRepeat(std::string_view name);
    void QueueText(std::string_view utf8);
    void SetVirtualStick(glm::vec2 axes);

    // Applies the queued events; called once at the start of each frame.
    void BeginFrame();

   private:
    struct KeyState {
        std::string name;
        bool held = false, down = false, up = false;
    };
    struct Event {
        enum Kind { Pointer, Move, Key, KeyRepeat } kind;
        bool down;
        glm::vec2 position;
        std::string key;
    };
    const KeyState* FindKey(std::string_view name) const;
    const KeyState* ReadableKey(std::string_view name) const;  // none while text editing hides it
    KeyState& KeyFor(std::string_view name);

    std::vector<Event> queue_;
    std::vector<Event> applying_;
    std::vector<KeyState> keys_;
    std::string queuedText_;  // swapped with typed_ each frame, so both buffers are reused
    std::string typed_;
    glm::vec2 pointer_{0.0f};
    glm::vec2 stick_{0.0f};
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool textEditing_ = false;
    bool eventsThisFrame_ = false;
};

}  // namespace engine
