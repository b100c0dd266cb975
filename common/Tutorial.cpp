// The tutorial's published instance; none at the start of a run.
#include "common/Tutorial.h"

#include "engine/core/RunStatics.h"

namespace ff {

Tutorial* Tutorial::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Tutorial::instance = nullptr; });
}  // namespace

}  // namespace ff
