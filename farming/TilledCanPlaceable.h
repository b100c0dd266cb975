// TilledCanPlaceable: the hoe's ghost tile. It is cyan while it touches
// nothing but ground and red while it overlaps anything else; its buttons
// nudge and turn it (Move) and till where it stands (Place): the farmer walks
// over, works the soil for BuildTime seconds, and a tile of tilled land is
// made there, after which the ghost steps one unit along +X for the next one.
// Moving the stick, tapping another ground point, nudging the ghost or
// putting the hoe away cancels the tilling.
//
// When a drag has laid a row of ghosts beyond it (TilledLandKoy), one Place
// tills them all in turn: after each tile the ghost steps onto the row's next
// free cell instead of along +X, and the farmer walks on to it. Whatever
// cancels one tilling drops the rest of the row.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiControls.h"
#include "player/FarmAction.h"

namespace ff {

class TilledCanPlaceable : public engine::Component {
   public:
    static bool canPlace;  // the ghost overlaps nothing but ground

    engine::Template MainObject;  // the tile of tilled land to make
    int BuildTime = 5;            // seconds of tilling
    glm::vec4 Red{1.0f, 0.0f, 0.0f, 0.5f}, Cyan{0.0f, 1.0f, 1.0f, 0.5f};
    engine::Ref<engine::Slider> Progress;  // the action bar over the farmer
    int DonmeDerecesi = 0;                 // the ghost's yaw, a multiple of 15 in 0..345
    bool moved = false;                    // nudged or turned since the running tilling began
    bool koyuyoring = false;               // a tilling action is running

    void Move(int a);
    void Place();

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerStay(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    engine::SequenceId approach_;  // the walk and work started by the last Place

    void ShowColour(bool free);
    engine::Sequence TillInTurn();
    engine::Sequence BunuKoy(FarmActionResult& result);
    bool StepOntoRow();
    bool StillTilling(glm::vec3 remembered) const;
    void Complete();
    void EndTilling();
};

}  // namespace ff
