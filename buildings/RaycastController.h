// RaycastController: turns touches on the world into selections. Every frame
// a finger (or the mouse button) is held on the world rather than on a
// control, it finds what is under the finger and records it: the touched
// object, and for the ground the whole-unit point the placement ghosts go to.
// A touch on an object with an info panel opens that panel and closes the one
// open before; touches on crops, trees and buildings start harvesting,
// chopping or the building's tap animation.
//
// A press on the world that moves on is a drag, not a tap (the event system
// tells them apart). In a mode with work to queue, the drag hands the field it
// passes over to that work instead of touching it: with the sickle every ripe
// crop joins the harvest, with the hoe every ground cell joins the row of
// ghosts, and with a seed chosen in the backpack every free tile joins the
// planting. Any other drag goes on touching as a held finger always did.
#pragma once

#include <glm/glm.hpp>

#include "common/Selection.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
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
    static inline std::uint32_t& WorldPresses = Selection::WorldPresses;

    engine::ObjectHandle gecici;  // the object whose panel is open

    // Each coordinate to the nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
    static glm::vec3 RoundToWholeUnits(glm::vec3 point);

    void Update() override;

   private:
    bool dragging_ = false;     // this press has become a drag with work to queue
    glm::vec3 lastCell_{0.0f};  // the ground cell the drag was over last frame

    static bool DragQueuesWork();
    void Drag(const engine::Ray& ray, const engine::GameObject* over);
    void DragOverCell(glm::vec3 cell);
    void DragOverObject(const engine::GameObject& object);
    void TouchGround(engine::GameObject& ground, glm::vec3 point);
    void TouchObject(engine::GameObject& object);
    void CloseOpenPanel(const engine::GameObject& touched);
    void OpenPanel(engine::GameObject& object, engine::Canvas& panel);
};

// The runner's dump gains "RaycastController": the touched ground point and the selected object's name.
void RegisterSelectionDump();

}  // namespace ff
