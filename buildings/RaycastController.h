// RaycastController: turns touches on the world into selections. Every frame
// a finger (or the mouse button) is held on the world rather than on a
// control, it finds what is under the finger and records it: the touched
// object, and for the ground the whole-unit point the placement ghosts go to.
// A touch on an object with an info panel opens that panel and closes the one
// open before; touches on crops, trees and buildings start harvesting,
// chopping or the building's tap animation.
#pragma once

#include <glm/glm.hpp>

#include "common/Selection.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace ff {

class RaycastController : public engine::Component {
   public:
    // The selection state lives in common/ (Selection), where farming and the
    // farmer's buttons read it; these are its names here.
    static inline glm::vec3& SecilenYer = Selection::SecilenYer;
    static inline engine::ObjectHandle& SelectedObject = Selection::SelectedObject;
    static inline engine::ObjectHandle& geciciCanvas = Selection::geciciCanvas;

    engine::ObjectHandle gecici;  // the object whose panel is open

    // Each coordinate to the nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
    static glm::vec3 RoundToWholeUnits(glm::vec3 point);

    void Update() override;

   private:
    void TouchGround(engine::GameObject& ground, glm::vec3 point);
    void TouchObject(engine::GameObject& object);
    void CloseOpenPanel(const engine::GameObject& touched);
    void OpenPanel(engine::GameObject& object, engine::Canvas& panel);
};

// The runner's dump gains "RaycastController": the touched ground point and the selected object's name.
void RegisterSelectionDump();

}  // namespace ff
