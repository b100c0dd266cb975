// Storage of the zombie target lists, the live zombies and the health bars,
// all empty again at the start of every run.
#include "common/EnemyTargets.h"

#include "engine/core/RunStatics.h"

namespace ff {

std::vector<engine::ObjectHandle> EnemyTargets::targets;
std::vector<engine::ObjectHandle> EnemyTargets::targets2;
std::vector<engine::ObjectHandle> LiveZombies::objects;
std::vector<engine::Ref<engine::Slider>> HealthBars::healthBars;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    EnemyTargets::targets.clear();
    EnemyTargets::targets2.clear();
    LiveZombies::objects.clear();
    HealthBars::healthBars.clear();
});
}  // namespace

}  // namespace ff
