// Decimal labels written through a stack buffer into the label's own string,
// whose capacity is reused from one number to the next.
#include "economy/HudText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/UiControls.h"

namespace ff {

// Formats integers into fixed stack buffers and copies the characters into a label, and turns a
// current and maximum pair into a bar fill. The Show functions resolve a control reference first
// and then use these writers.
void WriteNumber(engine::Text& label, int value) {
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    label.text.assign(buffer, end);
}

void WriteFraction(engine::Text& label, int current, int maximum) {
    char buffer[32];
    // An int needs at most 11 characters, sign included, so 12 suffice here and 32 hold both
    // numbers and the slash.
    char* end = std::to_chars(buffer, buffer + 12, current).ptr;
    *end++ = '/';
    end = std::to_chars(end, buffer + sizeof buffer, maximum).ptr;
    label.text.assign(buffer, end);
}

float FillOf(int current, int maximum) {
    // Avoids dividing by zero; otherwise 35 of 150 gives about 0.23.
    if (maximum <= 0) return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f);
}

void ShowNumber(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) WriteNumber(*text, value);
}

void ShowFraction(const engine::Ref<engine::Text>& label, int current, int maximum) {
    if (engine::Text* text = label.Get()) WriteFraction(*text, current, maximum);
}

void ShowFill(const engine::Ref<engine::Image>& fill, int current, int maximum) {
    if (engine::Image* image = fill.Get()) image->fillAmount = FillOf(current, maximum);
}

}  // namespace ff
