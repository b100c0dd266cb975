// The loop that runs the game's frames. On desktops and phones it is a plain
// loop. In a browser the page owns the loop: it calls back once per display
// refresh (requestAnimationFrame), and a function that never returned would
// freeze the page.
#pragma once

#include <functional>

namespace engine {

// Calls `frame` once per display refresh until it returns false.
// Desktops and phones: returns when `frame` has returned false.
// Browser: never returns to the caller. Its stack is left as it is (no
// destructor runs), so what the caller built stays alive for `frame`, and
// after the last frame the page simply stops calling.
void RunMainLoop(std::function<bool()> frame);

// Whether a turn of the loop may sleep until its next frame is due. A page may
// not: its turn returns, and the turns before the frame is due do nothing.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kMainLoopSleeps = false;
#else
inline constexpr bool kMainLoopSleeps = true;
#endif

}  // namespace engine
