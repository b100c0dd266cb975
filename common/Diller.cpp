// The language index, shared by every scene for the whole run.
#include "common/Diller.h"

#include "engine/core/RunStatics.h"

namespace ff {

int Diller::DIL = 0;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Diller::DIL = 0; });
}  // namespace

}  // namespace ff
