// The offline seconds, 0 at the start of every run until a farm begin finds an exit time.
#include "common/OfflineTime.h"

#include "engine/core/RunStatics.h"

namespace ff {

int OfflineTime::seconds = 0;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { OfflineTime::seconds = 0; });
}  // namespace

}  // namespace ff
