// The farm's wild trees: oaks and pines that stand on the land until the
// farmer chops them. They are saved like the other world objects (the farm's
// own tree kind), so a tree once felled stays felled.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace ff {

class WildTree : public engine::Component {
   public:
    int treeKodu = 0;  // its template's index
};

// A wild tree of that code, wearing `model`: tagged "Tree", solid at its trunk,
// a trigger round its crown for taps, a navigation obstacle, in the registry's wild trees.
engine::Template WildTreeTemplate(int treeKodu, const std::string& model);

}  // namespace ff
