// The main loop (see MainLoop.h).
#include "engine/platform/MainLoop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <memory>

namespace engine {

#if defined(__EMSCRIPTEN__)

namespace {
void CallFrame(void* arg) {
    auto* frame = static_cast<std::function<bool()>*>(arg);
    if (!(*frame)()) emscripten_cancel_main_loop();
}
}  // namespace

void RunMainLoop(std::function<bool()> frame) {
    // Held for the rest of the page's life: the page calls it after this returns to JavaScript.
    auto* held = new std::function<bool()>(std::move(frame));
    // 0: at the display's rate. true: unwind to the page here, keeping the caller's stack.
    emscripten_set_main_loop_arg(&CallFrame, held, 0, true);
}

#else

void RunMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

#endif

}  // namespace engine
