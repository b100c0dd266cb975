// Storage of the zombie target lists.
#include "common/EnemyTargets.h"

namespace ff {

std::vector<engine::ObjectHandle> EnemyTargets::targets;
std::vector<engine::ObjectHandle> EnemyTargets::targets2;

}  // namespace ff
