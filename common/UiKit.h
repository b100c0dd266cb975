// The UI kit: canvases and the controls every screen is built from, and the
// one way a control is placed in its parent (UiPlace). The look comes from
// common/UiStyle.h.
//
// A place says which point of the parent the control hangs from (the anchor),
// which point of the control hangs there (the pivot), how far it is moved from
// there (the offset) and how big it is. The named helpers pin a control to a
// corner, an edge or the middle of its parent, so that on a wider, narrower or
// taller screen it keeps its distance from that corner or edge:
//
//   MakeButton(world, canvas, "Hoe", "Hoe", TopRight(40, 272, 120, 56), onClick);
//   MakePanel(world, bar, "XPSlider", Fill(4), UiStyle::kXpFill, 11);
//
// Helper arguments are canvas pixels as the screen reads them: a corner's or
// an edge's x and y are the distances from that corner or edge inward; along
// an edge, and in the middle, x is to the right and y downward. A place's own
// offset is the engine's: x to the right, y upward; code that slides a panel
// (trays, the death screen) moves that offset with SlideTo.
//
// The screen's shorter side is always 720 canvas pixels (engine/core/Screen.h):
// a landscape screen is 720 tall and 960 (4:3) to 1680 (21:9) wide, an upright
// phone 720 wide and 1280 or more tall. Heads-up controls sit in the canvas's
// safe area (SafeAreaOf), kSafeMargin of the screen in from every edge, clear of
// a phone's notch and rounded corners; a control that must stand elsewhere on
// an upright screen has a second place for it (PlaceByShape).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "common/UiStyle.h"
#include "engine/core/Slots.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

struct UiPlace {
    glm::vec2 anchorMin{0.5f};  // share of the parent's size, from its bottom-left corner
    glm::vec2 anchorMax{0.5f};  // equals anchorMin, except for a place that stretches
    glm::vec2 pivot{0.5f};      // the control's own point that sits on the anchor (0..1)
    glm::vec2 offset{0.0f};     // canvas pixels from the anchor to the pivot, y upward
    glm::vec2 size{100.0f};     // canvas pixels; a stretching place adds it to the span
};

// ---- places ----------------------------------------------------------------------------
UiPlace TopLeft(float x, float y, float width, float height);
UiPlace Top(float x, float y, float width, float height);
UiPlace TopRight(float x, float y, float width, float height);
UiPlace Left(float x, float y, float width, float height);
UiPlace Centre(float x, float y, float width, float height);
UiPlace Right(float x, float y, float width, float height);
UiPlace BottomLeft(float x, float y, float width, float height);
UiPlace Bottom(float x, float y, float width, float height);
UiPlace BottomRight(float x, float y, float width, float height);
// Centred on a point of the parent, given as a share of its size from the
// bottom-left corner ({0, 0.5}: the middle of its left edge).
UiPlace CentredOn(glm::vec2 point, float width, float height);
// Centred on the parent's top (bottom) edge, outside it, `gap` pixels clear:
// a tab over a panel, or a panel out of sight above (below) the screen.
UiPlace Above(float gap, float width, float height);
UiPlace Below(float gap, float width, float height);
// Stretched over the whole parent, `inset` pixels in from every edge.
UiPlace Fill(float inset = 0.0f);

// Gives `control` its place in its parent (adding the rectangle it needs).
void Place(engine::GameObject& control, const UiPlace& place);
// The offset of a placed control now (zero for none), set at once, or eased
// to `offset` over `seconds` of game time (the tween ends with the control).
glm::vec2 OffsetOf(engine::ObjectHandle control);
void SetOffset(engine::ObjectHandle control, glm::vec2 offset);
engine::TweenHandle SlideTo(engine::ObjectHandle control, glm::vec2 offset, float seconds);

// ---- screen shapes ---------------------------------------------------------------------
// The share of the screen kept clear at every edge.
constexpr float kSafeMargin = 0.02f;
// The canvas's safe area "SafeArea": the screen less kSafeMargin at every edge
// (made on first use). Its corners and edges are where heads-up controls pin.
engine::GameObject& SafeAreaOf(engine::World& world, engine::GameObject& canvas);

// A control with one place on a landscape (or square) screen and another on
// an upright one; it moves to the place of the screen's shape whenever the
// shape changes (a phone turned, a window resized), and whenever it is shown.
class ShapedPlace : public engine::Component {
   public:
    UiPlace landscape, portrait;
    bool keepsOffset = false;  // a sliding panel keeps the offset its slide has reached
    bool mirrored = false;     // left for right (MirroredByHand sets it)

    // New places, taken at once.
    void SetPlaces(const UiPlace& landscapePlace, const UiPlace& portraitPlace, bool keepOffset);
    void Follow();  // takes the place of the screen's shape, if it is not in it already

    void OnEnable() override;
    void Update() override;

   private:
    int shape_ = -1;  // 0 landscape, 1 portrait, 2 and 3 the same mirrored; -1 before the first place
};
void PlaceByShape(engine::GameObject& control, const UiPlace& landscape, const UiPlace& portrait,
                  bool keepsOffset = false);

// ---- the hand -----------------------------------------------------------------------------
// A left-handed player has the heads-up layout mirrored, left for right: the
// joystick under the right thumb and the sword bar and the tool column under the
// left, and with them everything else that pins to a side, so that the mirror
// of a layout that overlaps nowhere overlaps nowhere either. A run starts
// right-handed; the game sets the hand from the player's choice.
UiPlace Mirrored(const UiPlace& place);
bool LeftHanded();
void SetLeftHanded(bool left);
// Keeps every control in `area` (a canvas's safe area) on the side of the
// hand, whenever the hand changes and for controls added later.
void MirrorWithHand(engine::GameObject& area);
class MirroredByHand : public engine::Component {
   public:
    void Start() override { Follow(); }
    void Update() override { Follow(); }
    void Follow();
};

// A panel that slides off the screen (a tray) hides what it holds once the
// panel is wholly out of sight, so nothing off screen takes a tap, and shows it
// again as soon as any of the panel is back on screen.
class OutOfSightHider : public engine::Component {
   public:
    std::vector<engine::ObjectHandle> contents;

    void Start() override;
    void LateUpdate() override;  // after the frame's slides

   private:
    void Follow();
};

// The chosen one of a row of buttons (the tool in hand, the picked language)
// stands out by its colour and a light ring; the others are plain buttons.
void ShowChosen(engine::Image& button, bool chosen);

// ---- canvases --------------------------------------------------------------------------
// A canvas over the whole screen; a higher sort order draws on top and takes taps first.
engine::GameObject& MakeScreenCanvas(engine::World& world, std::string name, int sortOrder = 0);
// A small canvas that floats over `holder` at `offset` and turns to the camera
// (bars over the farmer, a building or a zombie). One canvas pixel is
// `unitsPerPixel` world units; controls are placed in its `size` as on screen.
engine::GameObject& MakeWorldCanvas(engine::World& world, engine::GameObject& holder, std::string name,
                                    glm::vec3 offset, glm::vec2 size, float unitsPerPixel);
// The same for a panel the player works in (a building's, a tile's): it stays
// whole on screen when what it floats over stands near an edge.
engine::GameObject& MakeWorldPanel(engine::World& world, engine::GameObject& holder, std::string name,
                                   glm::vec3 offset, glm::vec2 size, float unitsPerPixel);

// A screen canvas for panels that take the whole screen's attention (the
// backpack, a shop): while any panel put in it is shown, a dim backdrop under
// them covers the rest of the screen and keeps its taps; a tap on the
// backdrop runs `onTapOutside` (closing the panel, usually).
class ModalLayer : public engine::Component {
   public:
    engine::ObjectHandle backdrop;
    std::vector<engine::ObjectHandle> panels;

    void LateUpdate() override;
};
ModalLayer& MakeModalLayer(engine::World& world, std::string name, int sortOrder,
                           std::function<void()> onTapOutside);

// A panel the player opens and closes (the backpack, a shop, the level-up
// screen): while it is shown it is listed, so the state dump can tell which
// panels are open by name.
class OpenPanel : public engine::Component {
   public:
    static engine::RegisteredList<OpenPanel>& All();  // the panels shown now
    void OnEnable() override;
    void OnDisable() override;
};
void MarkAsPanel(engine::GameObject& panel);

// ---- controls --------------------------------------------------------------------------
// A plain panel; with a sprite it shows that picture. `catchesPointer`: taps on
// it stop here rather than reaching the world or the controls under it.
engine::Image& MakePanel(engine::World& world, engine::GameObject& parent, std::string name,
                         const UiPlace& place, glm::vec4 color, float cornerRadius = 0.0f,
                         bool catchesPointer = true);
// An upward arrowhead (a tray's toggle turns it); it never takes a tap.
engine::Image& MakeArrow(engine::World& world, engine::GameObject& parent, std::string name,
                         const UiPlace& place);
// The height of one line of text of that size, the natural height of a label's place.
constexpr float LineHeight(float fontSize) { return fontSize * UiStyle::kLineHeight; }
// Text centred in its place.
engine::Text& MakeLabel(engine::World& world, engine::GameObject& parent, std::string name, std::string text,
                        const UiPlace& place, float fontSize, glm::vec4 color = UiStyle::kCaption);
// A rounded button with a centred caption ("Caption"); the object carries `name`, so scripts press it by
// name.
engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, std::string name,
                           std::string caption, const UiPlace& place, std::function<void()> onClick);
// A button that is a plain panel without a caption (a backpack slot, which
// shows its item's picture on top), or a picture alone (the backpack, a close cross).
engine::Button& MakePanelButton(engine::World& world, engine::GameObject& parent, std::string name,
                                const UiPlace& place, glm::vec4 color, float cornerRadius,
                                std::function<void()> onClick);
engine::Button& MakeIconButton(engine::World& world, engine::GameObject& parent, std::string name,
                               const UiPlace& place, std::string sprite, float cornerRadius,
                               std::function<void()> onClick);
// A light one-line text box the player taps and types into; the field draws its own text.
engine::InputField& MakeInputField(engine::World& world, engine::GameObject& parent, std::string name,
                                   std::string text, const UiPlace& place);
// A 0..1 bar the player cannot drag; its fill ("Fill") follows the value.
engine::Slider& MakeProgressSlider(engine::World& world, engine::GameObject& parent, std::string name,
                                   const UiPlace& place, glm::vec4 fillColor = UiStyle::kProgressFill);
// A slider the player drags from `minimum` to `maximum` (in whole steps when
// `wholeNumbers`); the track is the place, at least UiStyle::kLeastTouch tall
// (a thinner place grows about its middle), and the fill and the knob at its
// end are drawn over it. The caller binds onValueChanged.
engine::Slider& MakeSlider(engine::World& world, engine::GameObject& parent, std::string name,
                           const UiPlace& place, float minimum, float maximum, bool wholeNumbers);
// The round steering stick with its knob ("Handle").
engine::Joystick& MakeJoystick(engine::World& world, engine::GameObject& parent, std::string name,
                               const UiPlace& place);

}  // namespace ff
