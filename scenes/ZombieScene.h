// The zombie as the scenes make it: its template, which the wave spawner
// creates at its spawn points and the farm's save manager makes again from a
// saved zombie.
#pragma once

#include "engine/scene/World.h"

namespace ff {

engine::Template ZombieTemplate();

}  // namespace ff
