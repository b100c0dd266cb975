// Numbers into HUD labels without building strings: the currency bars change
// on every arriving orb, and a running scene must not allocate per frame.
// Numbers are plain decimal with no grouping; bars read current "/" maximum.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ff {

void WriteNumber(engine::Text& label, int value);
void WriteFraction(engine::Text& label, int current, int maximum);  // "35/150"
// A bar's fill for current of maximum, kept within 0..1 (0 for a maximum of 0 or less).
float FillOf(int current, int maximum);

// The same into the controls a manager holds by reference: a control that is
// gone (or was never set) is left out, and the rest is still drawn.
void ShowNumber(const engine::Ref<engine::Text>& label, int value);
void ShowFraction(const engine::Ref<engine::Text>& label, int current, int maximum);
void ShowFill(const engine::Ref<engine::Image>& fill, int current, int maximum);

}  // namespace ff
