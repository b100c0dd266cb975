// Keeps a world object where a HUD bar appears on screen, so that currency
// orbs, which live in the world, fly to the bar: the object sits on the main
// camera's ray through the bar's centre, a fixed distance in front of the
// camera. Without a camera (or a bar) it stays where it was put.
//
// It follows every frame, since the camera moves every frame; the bar seldom
// moves on its canvas, and laying it out looks up the components of the bar
// and of every rectangle above it. So the bar's centre on its canvas is kept
// with what it was worked out from — the screen's size, and the anchors,
// position, size, pivot, scale and parent of each rectangle from the bar up to
// its canvas — and the bar is laid out again only in a frame in which some of
// that has changed, or the bar has been replaced or is gone. (The bar's own
// scale about its centre, the pulse of every credit, moves nothing.) The
// rectangles are held by reference: one that is destroyed reads as a change.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace ff {

class OrbTarget : public engine::Component {
   public:
    engine::ObjectHandle bar;  // the HUD element the orbs fly to
    float distance = 3.0f;     // metres in front of the camera

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }  // after the camera has followed the player

   private:
    // What one rectangle's place on the canvas is worked out from.
    struct RectState {
        glm::vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        glm::vec3 scale;
        const engine::Transform* parent;
        bool operator==(const RectState&) const = default;
    };
    struct LaidOutRect {
        engine::Ref<engine::RectTransform> rect;
        RectState state;  // as it was when the bar was laid out
    };

    void Follow();
    bool BarCentre(glm::vec2& screen);
    bool StillLaidOut() const;
    bool LayOut();
    static RectState StateOf(const engine::RectTransform& rect, bool isBar);

    engine::ObjectHandle laidOutBar_;  // the bar the layout below belongs to; none until laid out
    engine::Ref<engine::Canvas> canvas_;
    engine::CanvasMode canvasMode_ = engine::CanvasMode::ScreenSpace;
    std::vector<LaidOutRect> rects_;  // the bar first, then each rectangle above it up to its canvas
    glm::vec2 screenSize_{0.0f};      // reference pixels, when laid out
    glm::vec2 centre_{0.0f};          // the bar's centre on its canvas, canvas pixels
};

}  // namespace ff
