// Control behaviour shared by the pointer and by scripts.
#include "engine/ui/UiControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {
float g_textShare = 1.0f;
// The constant's value is not read; it exists so that its initializer registers the reset.
[[maybe_unused]] const bool kReset = RunStatics::Add([] { g_textShare = 1.0f; });
}  // namespace

float Text::SizeShare() { return g_textShare; }
// Text can only be enlarged, up to double: 0.5 becomes 1 and 3 becomes 2.
void Text::SetSizeShare(float share) { g_textShare = std::clamp(share, 1.0f, 2.0f); }

// Turns the x axis by the local rotation and measures its angle in the xy plane, from -180 to 180.
// A quarter turn about z gives (0, 1, 0) and so 90; the parents' rotation is not included.
float Image::TurnDegrees() const {
    glm::vec3 side = transform().LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(side.y, side.x));
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

// The check sits here so that a script's click obeys the same rule as the pointer's.
void Button::Click() {
    if (IsInteractable() && onClick) onClick();
}

float Slider::Constrain(float value) const {
    // The limits may be given in reverse; std::clamp needs the lower one first.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    return value;
}

// Compares after constraining, so asking for 12 on a 0 to 10 slider already at 10 notifies nobody.
// The value is stored before the handler runs, so a handler that sets the same value again does
// not loop.
void Slider::SetValue(float value) {
    value = Constrain(value);
    if (value == value_) return;
    value_ = value;
    if (onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Constrain(value); }

float Slider::NormalizedValue() const {
    // Also works for reversed limits: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75. Equal
    // limits would divide by zero, so they give 0.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Scrollbar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    if (onValueChanged) onValueChanged(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

void InputField::SetText(const std::string& value) {
    // The limit counts code points, not bytes, and the comparison uses the shortened text, so an
    // excess that is cut off causes no notification.
    std::string limited = value.substr(0, CodePointPrefix(value, characterLimit));
    if (limited == text) return;
    text = limited;
    if (onValueChanged) onValueChanged(text);
}

// Marks existing text as selected, so the first accepted character replaces it and a backspace
// deletes it all.
void InputField::BeginEdit() { wholeTextSelected_ = !text.empty(); }

// Takes the input one code point at a time and notifies at most once, after the whole batch.
void InputField::Type(std::string_view typed) {
    bool changed = false;
    std::size_t count = CountCodePoints(text);
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t length = Utf8SequenceAt(typed, at);
        // A malformed byte has length 0 but is stepped over as one byte, so the loop always
        // advances.
        const std::string_view piece = typed.substr(at, std::max<std::size_t>(length, 1));
        at += piece.size();
        const auto first = static_cast<unsigned char>(piece[0]);
        // Malformed bytes, and control characters such as a pasted line break or tab, are left out.
        if (length == 0 || first < 0x20 || first == 0x7F) continue;
        // Reached only by an accepted character, so a lone tab does not wipe the selected text.
        if (std::exchange(wholeTextSelected_, false)) {
            changed = true;
            text.clear();
            count = 0;
        }
        if (count >= characterLimit) break;
        text.append(piece);
        ++count;
        changed = true;
    }
    if (changed && onValueChanged) onValueChanged(text);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Erases from the given byte to the end: from 0 for selected text, else from the start of the
    // last code point, so a multi-byte character goes whole.
    text.erase(std::exchange(wholeTextSelected_, false) ? 0 : LastCodePointStart(text));
    if (onValueChanged) onValueChanged(text);
}

void InputField::EndEdit() {
    wholeTextSelected_ = false;
    if (onEndEdit) onEndEdit(text);
}

glm::vec2 Joystick::Axes() const {
    if (!IsActiveAndEnabled()) return {0.0f, 0.0f};
    glm::vec2 axes = dragging_ ? drag_ : UndraggedAxes();
    // The dead zone cuts without rescaling: at 0.2, a length of 0.19 gives zero and 0.21 stays
    // 0.21.
    if (glm::length(axes) < deadZone) return {0.0f, 0.0f};
    return axes;
}

// Without a finger on it the stick follows a controller's stick (or a script),
// else the movement keys, so a desktop plays with either and the knob shows
// whichever moves the farmer.
glm::vec2 Joystick::UndraggedAxes() const {
    const Input& input = Engine::Get().input;
    glm::vec2 stick = input.VirtualStick();
    if (stick != glm::vec2(0.0f)) return stick;
    glm::vec2 keys{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
    float length = glm::length(keys);
    // Keys at (1, 1) have length 1.41 and become about (0.71, 0.71); shorter vectors, zero
    // included, are not divided.
    return length > 1.0f ? keys / length : keys;  // a diagonal is no faster than a straight line
}

float Joystick::Horizontal() const { return Axes().x; }
float Joystick::Vertical() const { return Axes().y; }

void Joystick::BeginDrag(glm::vec2 canvasPoint) {
    dragging_ = true;
    Drag(canvasPoint);
}

void Joystick::Drag(glm::vec2 canvasPoint) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    UiRectArea area = rect->CanvasRect();
    // Measured per axis, so the offset is a share of the pad's half size: on a pad 200 wide with
    // handleRange 1, 50 right of centre gives 0.5. Points beyond the rim keep their direction at
    // length 1.
    glm::vec2 radius = area.Size() * 0.5f * std::max(handleRange, 1e-3f);
    glm::vec2 offset = (canvasPoint - area.Center()) / glm::max(radius, glm::vec2(1e-3f));
    if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
    drag_ = offset;
}

void Joystick::EndDrag() {
    dragging_ = false;
    drag_ = {0.0f, 0.0f};
}

// The knob shows where the stick points: from the middle of the pad out to its rim.
void Joystick::LateUpdate() {
    RectTransform* knob = handle.Get();
    auto* pad = GetComponent<RectTransform>();
    if (!knob || !pad) return;
    // A pad of 200 and a knob of 80 leave 60 each way, which keeps the knob inside the pad. A knob
    // larger than its pad stays in the middle.
    glm::vec2 travel = (pad->sizeDelta - knob->sizeDelta) * 0.5f;
    knob->anchoredPosition = Direction() * glm::max(travel, glm::vec2(0.0f));
}

}  // namespace engine
