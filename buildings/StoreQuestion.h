// The question a building's panel asks before the building goes back into the
// backpack ("Store the building ?"): storing takes a machine's contents out
// and the building off the farm, so a slip of the finger on "Store" should not
// do it. The panel's "Store" asks; "StoreYes" stores, "StoreNo" takes the
// question away. It sits on the panel, and each showing of the panel starts
// without the question up.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class BuildingScript;

class StoreQuestion : public engine::Component {
   public:
    engine::Ref<BuildingScript> building;
    engine::ObjectHandle question;  // the panel that asks, hidden until asked

    void Ask();
    void Answer(bool store);

    void OnEnable() override;
};

}  // namespace ff
