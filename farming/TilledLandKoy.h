// TilledLandKoy: the hoe's tilled-land placement mode. While it is enabled a
// ghost tile stands on the ground and follows the player's taps; the ghost
// itself (TilledCanPlaceable) tills where it stands. The farmer's tool buttons
// switch the mode on and off through the published tool modes, and the walk
// watches its ghost.
//
// A drag lays a row of ghosts beyond the ghost (AddToRow), one a ground cell in
// the order the finger passed them; Place then tills the ghost's cell and the
// row's in turn. The row goes when the ghost jumps to a new tap, is nudged, or
// the hoe is put away.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "common/ToolModes.h"
#include "engine/scene/World.h"

namespace ff {

class TilledLandKoy : public ModeKeeperOf<TilledLandKoy, FarmMode::TilledLand> {
   public:
    static inline TilledLandKoy*& Instance = instance;
    static bool TilledLandMod;  // hoe placement is on: a tap on a crop or tree opens no panel

    int buildI = 0;                // the scene the mode was switched on in
    engine::Template TilledGhost;  // the ghost (carries TilledCanPlaceable)
    glm::vec3 onceki{0.0f};        // the touched point seen on the previous frame
    engine::Template RowGhost;     // one of the row's ghosts (carries RowGhost)

    // Keeps the ghost inside the tutorial's tile plot (x 55.5..59.5, z 48..49, on the ground).
    static glm::vec3 ClampToTutorialPlot(glm::vec3 at);

    // A cell a drag passed over; the ghost's own cell, one already in the row,
    // and any cell outside the farm are left out.
    void AddToRow(glm::vec3 cell);
    // Takes the row's next free cell out of the row, and the blocked ones before it.
    bool NextInRow(glm::vec3& cell);
    void ClearRow();
    const std::vector<engine::ObjectHandle>& Row() const { return row_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

   private:
    std::vector<engine::ObjectHandle> row_;
};

// One ghost of the row: cyan while only ground (or the farmer, who walks on)
// is under it, red while anything else is.
class RowGhost : public engine::Component {
   public:
    bool Free() const { return free_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerStay(engine::GameObject& other) override { OnTriggerEnter(other); }

   private:
    bool free_ = true;
    bool blockedThisStep_ = false;
};

}  // namespace ff
