// The world's signals; a new run starts with nobody listening.
#include "common/WorldEvents.h"

#include "engine/core/RunStatics.h"

namespace ff {

engine::Signal<> WorldEvents::farmerDied;
engine::Signal<> WorldEvents::farmerRespawned;
engine::Signal<engine::ObjectHandle> WorldEvents::targetGone;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    WorldEvents::farmerDied.Clear();
    WorldEvents::farmerRespawned.Clear();
    WorldEvents::targetGone.Clear();
});
}  // namespace

}  // namespace ff
