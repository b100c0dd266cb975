// The registry of per-run statics.
#include "engine/core/RunStatics.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Function-local, so it exists before the first registration whatever order
// the translation units' statics are initialised in.
std::vector<RunStatics::Reset>& Resets() {
    static std::vector<RunStatics::Reset> resets;
    return resets;
}
}  // namespace

bool RunStatics::Add(Reset reset) {
    std::vector<Reset>& resets = Resets();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    return true;
}

void RunStatics::ResetAll() {
    const std::vector<Reset>& resets = Resets();
    for (std::size_t i = 0; i < resets.size(); ++i) resets[i]();  // by index: a reset may register another
}

}  // namespace engine
