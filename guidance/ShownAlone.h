// One of a group of controls that share a place on the screen (the town's talk
// buttons, one per shopkeeper, above the joystick): when it is shown, any other
// of the group still on its way out finishes going at once, so they never show
// one over the other.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ff {

class ShownAlone : public engine::Component {
   public:
    std::vector<engine::ObjectHandle> group;  // every control of the group; this one's own is skipped

    void OnEnable() override;
};

}  // namespace ff
