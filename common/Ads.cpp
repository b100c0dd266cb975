// The ads manager's published face; none at the start of a run.
#include "common/Ads.h"

#include "engine/core/RunStatics.h"

namespace ff {

AdsFace* AdsFace::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { AdsFace::instance = nullptr; });
}  // namespace

}  // namespace ff
