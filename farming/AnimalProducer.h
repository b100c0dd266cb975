// AnimalProducer: marks a building whose goods come from its animals (the
// chicken coop, the sheep pen, the cow barn). It has no behaviour of its own;
// what the pen makes is its machine's.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class AnimalProducer : public engine::Component {};

}  // namespace ff
