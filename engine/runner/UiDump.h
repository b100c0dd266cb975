// The dump's "ui" part: every visible control that takes taps, where it is on
// the screen and what it says, so a script can check a layout (nothing off
// screen, nothing overlapping) and find what to tap.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// [{"name", "rect": [x, y, w, h], "text"}, ...]: pixels of the screen
// (engine/core/Screen.h) with the origin at the top left; "text" is the
// control's label (its own text, its caption, or an input field's text), or
// null. Topmost canvas first. A control wholly under a cover that takes the
// taps instead (a death screen, a skill's lock) is not listed.
nlohmann::json DumpControls();

}  // namespace engine
