// Retained UI controls: images, text labels, buttons, sliders, scrollbars, text
// inputs and the on-screen joystick. Each is a component next to a
// RectTransform; the event system (EventSystem.h) feeds them the pointer.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/ui/UiRect.h"

namespace engine {

// Anything drawn; raycastTarget makes it catch the pointer.
class Graphic : public Component {
   public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

class Image : public Graphic {
   public:
    std::string sprite;         // picture name; empty draws a plain panel
    float cornerRadius = 0.0f;  // rounded panels, in canvas pixels
    float fillAmount = 1.0f;    // 0..1, horizontal fill (bars)
    bool arrow = false;         // an upward arrowhead in its rectangle instead of a panel (tray toggles)
    float outlineWidth = 0.0f;  // canvas pixels: a ring just inside the edge; 0 draws none
    glm::vec4 outlineColor{1.0f};
    // A sign drawn in thick strokes over the image, in `markColor`: a tick (yes,
    // free) or a cross (no, blocked), which read without telling colours apart.
    enum class Mark { None, Tick, Cross };
    Mark mark = Mark::None;
    glm::vec4 markColor{1.0f};

    // An image turns with its object's own rotation about z, about its
    // rectangle's centre; rounded corners are dropped while turned. The turn,
    // in degrees counter-clockwise (-180..180), is read from where the object's
    // x axis points, so any rotation that looks the same reads the same.
    float TurnDegrees() const;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
   public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 24.0f;  // canvas pixels
    TextAlign align = TextAlign::Center;

    // The player's text size, as a share of every label's own (1 as laid out,
    // 1.5 half as big again): a label is drawn that much bigger as far as its
    // box holds it, and never smaller than its own size. 1 when a run starts.
    static float SizeShare();
    static void SetSizeShare(float share);  // kept within 1..2
};

// A control the pointer can work.
class Selectable : public Component {
   public:
    bool interactable = true;
    bool IsInteractable() const;  // own switch, canvas groups, active and enabled
    bool pressed = false;         // the pointer went down on it and is still held
};

class Button : public Selectable {
   public:
    std::function<void()> onClick;
    void Click();  // what a tap does: runs onClick when interactable
};

class Slider : public Selectable {
   public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);  // runs onValueChanged when the value changes
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

   private:
    float Constrain(float value) const;
    float value_ = 0.0f;
};

class Scrollbar : public Selectable {
   public:
    float size = 0.2f;  // handle length as a share of the track
    std::function<void(float)> onValueChanged;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

   private:
    float value_ = 0.0f;
};

// A one-line text box. Tapping it selects it; while selected, the event system
// hands it the typed text, backspace, and return (which ends the edit). An edit
// begins with the whole text selected, so the first key typed replaces it (a
// tuning field showing "2.5" reads "7" after typing 7) and a first backspace
// clears it; from then on typing appends and backspace deletes one code point.
class InputField : public Selectable {
   public:
    std::string text;                 // UTF-8
    std::size_t characterLimit = 64;  // in code points
    glm::vec4 textColor{0.1f, 0.1f, 0.1f, 1.0f};
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    void SetText(const std::string& value);  // cut to the limit; notifies onValueChanged

    // What the keyboard does to the field being edited; each change notifies onValueChanged.
    void BeginEdit();                  // selects the whole text
    void Type(std::string_view utf8);  // appends whole code points up to the limit, skipping bad bytes
    void Backspace();                  // removes the last code point (or the selected whole text)
    void EndEdit();                    // runs onEndEdit with the text
    bool WholeTextSelected() const { return wholeTextSelected_; }

   private:
    bool wholeTextSelected_ = false;
};

// The on-screen joystick: drag inside it to steer. Its axes follow the drag,
// or the virtual stick of the input system (controller, scripts) when not dragged.
// Its knob is a control of its own (`handle`, inside the pad) that the stick
// moves after every frame's updates: at full tilt it touches the pad's rim.
class Joystick : public Selectable {
   public:
    float handleRange = 1.0f;   // share of the radius the handle may travel
    float deadZone = 0.0f;      // axes shorter than this (0..1) read as 0
    Ref<RectTransform> handle;  // the knob, centred in the pad at rest

    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool Moved() const {
        return Direction() != glm::vec2(0.0f);
    }  // any input at all: it cancels farm actions
    bool Dragging() const { return dragging_; }

    void BeginDrag(glm::vec2 canvasPoint);
    void Drag(glm::vec2 canvasPoint);
    void EndDrag();

    void LateUpdate() override;

   private:
    glm::vec2 Axes() const;
    glm::vec2 UndraggedAxes() const;
    glm::vec2 drag_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine
