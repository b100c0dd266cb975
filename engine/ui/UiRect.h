// Retained UI layout: canvases and rectangles with anchors.
//
// Canvas space is the screen of engine/core/Screen.h (or a world-space canvas's
// own rectangle) with the origin at the bottom left and y up. A rectangle is placed
// from its parent's: the anchors pick two points inside the parent, the size
// delta grows the span between them, the pivot is the point that the anchored
// position offsets, and the local scale of its object scales it (and everything
// under it) about its pivot.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct UiRectArea {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Canvas;

class RectTransform : public Component {
   public:
    glm::vec2 anchorMin{0.5f};            // share of the parent, from its bottom left
    glm::vec2 anchorMax{0.5f};            // share of the parent, from its bottom left
    glm::vec2 anchoredPosition{0.0f};     // canvas pixels
    glm::vec2 sizeDelta{100.0f, 100.0f};  // canvas pixels
    glm::vec2 pivot{0.5f};                // share of the rectangle itself

    // Stretches over the whole parent.
    void Fill();
    // The rectangle in its canvas's space, with the scales of it and its parents applied.
    UiRectArea CanvasRect() const;
    Canvas* OwningCanvas() const;
};

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
   public:
    CanvasMode mode = CanvasMode::ScreenSpace;
    int sortOrder = 0;       // higher draws on top and is hit first
    bool faceCamera = true;  // world-space panels turn to the camera when drawn
    // A panel the player works in (not a marker like a health bar) slides back
    // inside the screen when its anchor in the world stands near an edge.
    bool keepOnScreen = false;
};

// Fades and locks a whole subtree of controls.
class CanvasGroup : public Component {
   public:
    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Where a point of a canvas lands on screen (reference pixels, top-left origin),
// and how many screen pixels one canvas pixel covers there. Screen canvases map
// one to one; world canvases go through the main camera, and those that face
// the camera are drawn upright at their projected centre, sized by distance.
bool CanvasToScreen(const Canvas& canvas, glm::vec2 canvasPoint, glm::vec2& screen, float& scale);

// Whether a UI object can be seen now: shown, not faded out, and its middle on
// the screen (a world canvas in front of the main camera). What covers it is
// not looked at.
bool ShownOnScreen(GameObject& object);

// Product of the canvas groups' alphas above a UI object (and its own).
float EffectiveAlpha(GameObject& object);
bool GroupsAllowInteraction(GameObject& object);
bool GroupsBlockRaycasts(GameObject& object);

}  // namespace engine
