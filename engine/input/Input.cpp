// Input: queued events become this frame's edges and held states.
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameKey(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has. The casts matter too: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Keys whose presses also arrive as typed text, and the arrows that steer.
bool IsTypingKey(std::string_view name) {
    if (name.size() == 1) return true;
    for (std::string_view key : {"space", "up", "down", "left", "right"})
        if (SameKey(name, key)) return true;
    return false;
}
}  // namespace

const Input::KeyState* Input::FindKey(std::string_view name) const {
    for (const KeyState& key : keys_)
        if (SameKey(key.name, name)) return &key;
    return nullptr;
}

// Adds the key, released, on its first event. The reference holds only until another key is added,
// since the vector may then move its entries.
Input::KeyState& Input::KeyFor(std::string_view name) {
    for (KeyState& key : keys_)
        if (SameKey(key.name, name)) return key;
    keys_.push_back({std::string(name)});
    return keys_.back();
}

// Null covers both a key hidden by text editing and one that has had no event yet; the three
// getters read either as released. The stored state is untouched, so a key still held reads as
// held again once editing ends.
const Input::KeyState* Input::ReadableKey(std::string_view name) const {
    if (textEditing_ && IsTypingKey(name)) return nullptr;
    return FindKey(name);
}

bool Input::GetKey(std::string_view name) const {
    const KeyState* key = ReadableKey(name);
    return key && key->held;
}

bool Input::GetKeyDown(std::string_view name) const {
    const KeyState* key = ReadableKey(name);
    return key && key->down;
}

bool Input::GetKeyUp(std::string_view name) const {
    const KeyState* key = ReadableKey(name);
    return key && key->up;
}

// Opposite keys cancel to 0, and an unknown axis name gives 0. Reading through GetKey is what
// makes the axes rest during text editing.
float Input::GetAxis(std::string_view axis) const {
    auto held = [&](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b); };
    if (axis == "Horizontal") return (held("d", "right") ? 1.0f : 0.0f) - (held("a", "left") ? 1.0f : 0.0f);
    if (axis == "Vertical") return (held("w", "up") ? 1.0f : 0.0f) - (held("s", "down") ? 1.0f : 0.0f);
    return 0.0f;
}

void Input::QueuePointer(bool down, glm::vec2 position) {
    queue_.push_back({Event::Pointer, down, position, {}});
}

void Input::QueuePointerMove(glm::vec2 position) { queue_.push_back({Event::Move, false, position, {}}); }

void Input::QueueKey(std::string_view name, bool down) {
    queue_.push_back({Event::Key, down, {}, std::string(name)});
}

void Input::QueueKeyRepeat(std::string_view name) { queue_.push_back({Event::KeyRepeat, true, {}, std::string(name)}); }

void Input::QueueText(std::string_view utf8) { queuedText_.append(utf8); }

// Not queued: the value applies at once and stays until the next call, as BeginFrame does not
// reset it.
void Input::SetVirtualStick(glm::vec2 axes) { stick_ = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f)); }

void Input::BeginFrame() {
    // Edges last one frame, so they are cleared before the events are applied; the held flags
    // carry over.
    pointerDown_ = pointerUp_ = false;
    for (KeyState& key : keys_) key.down = key.up = false;
    // Cleared before the swap, so that queuedText_ gets an empty buffer back and last frame's text
    // is not typed again.
    typed_.clear();
    typed_.swap(queuedText_);
    // applying_ was emptied at the end of the previous call, so queue_ starts the new frame empty.
    applying_.swap(queue_);
    eventsThisFrame_ = !applying_.empty() || !typed_.empty();
    for (const Event& e : applying_) {
        switch (e.kind) {
            case Event::Move:
                pointer_ = e.position;
                break;
            case Event::Pointer:
                pointer_ = e.position;
                // An edge needs a change of the held state, so a second press without a release
                // gives none. A press and release queued in the same frame set both edges and
                // leave the pointer not held.
                if (e.down && !pointerHeld_) pointerDown_ = true;
                if (!e.down && pointerHeld_) pointerUp_ = true;
                pointerHeld_ = e.down;
                break;
            case Event::Key: {
                KeyState& key = KeyFor(e.key);
                if (e.down && !key.held) key.down = true;
                if (!e.down && key.held) key.up = true;
                key.held = e.down;
                break;
            }
            case Event::KeyRepeat: {
                KeyState& key = KeyFor(e.key);
                // A repeat counts as a press only while the key is held; one that arrives after
                // the release does not.
                key.down = key.held;
                break;
            }
        }
    }
    applying_.clear();
}

bool Input::Busy() const {
    if (eventsThisFrame_ || pointerHeld_ || stick_ != glm::vec2(0.0f)) return true;
    // Looks at the stored keys directly, so a held key that text editing hides still counts as
    // activity.
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& key) { return key.held; });
}

}  // namespace engine
