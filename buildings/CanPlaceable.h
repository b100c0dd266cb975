// CanPlaceable: the ghost of what is being put into the world. It is cyan
// while it overlaps nothing but ground and red while it does; its buttons
// nudge and turn it (Move) and put it down (Place): the farmer walks over,
// works on it for BuildTime seconds, and the real object grows out of the
// ground in a puff of dust, one unit leaves the backpack and the ghost goes.
// Moving the stick, touching anything else or nudging the ghost cancels the
// work; the ghost stays and can be placed again.
//
// One ghost makes one object at most: a Place while the farmer is on his way
// or at work starts that placement afresh instead of adding a second one.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiControls.h"

namespace ff {

class CanPlaceable : public engine::Component {
   public:
    engine::Template MainObject;  // the real object
    int BuildTime = 5;            // seconds of work
    glm::vec4 Red{1.0f, 0.0f, 0.0f, 0.5f}, Cyan{0.0f, 1.0f, 1.0f, 0.5f};
    bool canPlace = true;                           // overlaps nothing but ground
    engine::Ref<engine::Slider> Progress;           // the action bar over the farmer
    int DonmeDerecesi = 0;                          // turn about the upright axis: 0, -15, ... -345
    bool isMoved = false;                           // nudged or turned since the work began
    float Mesafe = 2.0f;                            // arrival distance of the walk to the ghost
    glm::vec4 dustColour{0.85f, 0.8f, 0.7f, 0.8f};  // the puff it comes up in (KoymaTozu)

    void Move(int a);
    void Place();

    void Awake() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerStay(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    engine::SequenceId placing_;

    void ShowColour(bool free);
    engine::Sequence PlaceIt();
    void Complete();
};

}  // namespace ff
