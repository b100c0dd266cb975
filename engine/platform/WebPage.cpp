// The page's visibility and the data folder's persistent storage (see WebPage.h).
#include "engine/platform/WebPage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cstdint>
#include <utility>

#include "engine/core/FileIO.h"

namespace engine {

namespace {
std::function<void(bool)>& Handler() {
    static std::function<void(bool)> handler;
    return handler;
}
}  // namespace

void OnPageVisibility(std::function<void(bool hidden)> handler) { Handler() = std::move(handler); }

#if defined(__EMSCRIPTEN__)

namespace {
bool pageHidden = false;
std::uint64_t keptChanges = 0;
}  // namespace

void KeepDataFolder() {
    std::uint64_t changes = FileChanges();
    if (changes == keptChanges) return;
    keptChanges = changes;
    EM_ASM({ Module.keepDataFolder(); });
}

// Called by page.js. A page being left says it twice (visibilitychange, then
// pagehide); the second says nothing new.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_visibility(int hidden) {
    if ((hidden != 0) == pageHidden) return;
    pageHidden = hidden != 0;
    if (Handler()) Handler()(pageHidden);
}

#else

void KeepDataFolder() {}

#endif

}  // namespace engine
