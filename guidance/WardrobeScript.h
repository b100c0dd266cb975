// The wardrobe: while the farmer stands at it its button is offered, which
// opens the display: the four looks of the farmer on a turntable, seen by the
// display's own camera. Dragging the scrollbar turns the turntable (the bar's
// range covers the four looks, 90 degrees apart) and moves the camera; when
// the drag ends the turntable settles on the nearest look. Choosing a look
// stores it under "SkinCode" and dresses the farmer in it at once.
//
//   wardrobe.SkinDegistir(2);  // "SkinCode" 2, the farmer's meshes in Skinler[2]
//   wardrobe.Select();         // the look facing the display camera
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class WardrobeScript : public engine::Component {
   public:
    static constexpr float kButtonSeconds = 0.5f;
    static constexpr float kTurn = 270.0f;  // degrees the whole scrollbar turns the turntable
    static constexpr float kStep = 90.0f;   // between two looks
    // Where the display camera stands in its rig, rising with the scrollbar.
    static constexpr glm::vec3 kCameraLow{0.1110001f, 0.0f, -0.0822016f};
    static constexpr float kCameraRise = 0.0875f;

    engine::ObjectHandle Buton;                                       // the wardrobe's button
    std::vector<engine::Ref<engine::MeshRenderer>> renderer;          // the farmer's skinned meshes
    std::vector<engine::Ref<engine::MeshRenderer>> rendererSkinless;  // his other meshes that take a look
    std::vector<std::string> Skinler;  // one look per skin code: the farmer's models, in his own order
    engine::ObjectHandle cam;          // the display camera
    engine::Ref<engine::Scrollbar> scroll;
    engine::ObjectHandle Circle;  // the turntable
    int SecilenSkin = 0;          // the look chosen last
    bool dragging = false;

    // Ours: the display (its screen and camera) and where the camera looks.
    engine::ObjectHandle display;
    glm::vec3 focus{0.0f};         // the world point the display camera keeps in view
    std::function<void()> chosen;  // after Select has dressed him (the scene shows a note)

    void SkinDegistir(int a);     // choose, store and wear look `a`
    void SkinDegistirAna(int a);  // choose and store it only; the farmer wears it when he next starts
    void Dondur();                // the turntable follows the scrollbar
    void KameraOynat();           // the camera follows the scrollbar
    void BeginDrag();
    void EndDrag();  // the turntable settles on the nearest look

    void OpenDisplay();  // the wardrobe's button
    void CloseDisplay();
    void Select();  // the look facing the camera
    int FacingSkin() const;
    // An angle on the nearest multiple of 90 degrees, exact halves to the even one (45 to 0, 135 to 180).
    static float Snapped(float degrees);

    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    void TurnTo(float degrees);
    bool Valid(int skin) const;

    engine::TweenHandle button_;
};

}  // namespace ff
