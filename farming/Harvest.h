// Harvest: the sickle's harvest mode; while enabled, a tap on a ripe crop harvests it.
// The farmer's tool buttons switch it on and off through the published tool modes.
#pragma once

#include "common/ToolModes.h"

namespace ff {

class Harvest : public ModeKeeperOf<Harvest, FarmMode::Harvest> {};

}  // namespace ff
