// The UI kit: every screen builds its canvases and controls from these, so
// that buttons, labels, fields and bars look and behave the same everywhere,
// and every control is placed the same way, through a UiPlace.
#include "common/UiKit.h"

#include "common/Localized.h"
#include "common/Texts.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace ff {

namespace {

// Builds the game's canvases and controls and keeps them placed as the screen's shape and the
// player's hand change. The control makers create an object under a parent, position it through
// Place and add engine components, the larger controls being made from the smaller ones.
// ShapedPlace picks a landscape or a portrait place, and MirroredByHand flips an area's children;
// both remember the state last applied and move a control when it differs, so a slide in between
// isn't undone every frame. ModalLayer and OutOfSightHider show or hide other objects in
// LateUpdate.
constexpr float kKnobShare = 0.4f;  // the joystick's knob, as a share of the pad

// A control pinned by the same point of itself and of its parent (`corner`),
// `x` and `y` in from there as the screen reads: inward from a right or a
// bottom edge, otherwise to the right and downward.
UiPlace Pin(glm::vec2 corner, float x, float y, float width, float height) {
    UiPlace place;
    place.anchorMin = place.anchorMax = place.pivot = corner;
    // Offsets count right and up, so BottomRight(20, 30, ...) gives (-20, 30) and TopLeft(20, 30,
    // ...) gives (20, -30). A corner.y of 0.5 takes the last branch, so y runs downward for Left,
    // Centre and Right too.
    place.offset = {corner.x == 1.0f ? -x : x, corner.y == 0.0f ? y : -y};
    place.size = {width, height};
    return place;
}

// Null both when the object behind the handle is gone and when it has no rectangle, so OffsetOf,
// SetOffset and SlideTo need a single check.
engine::RectTransform* RectOf(engine::ObjectHandle control) {
    engine::GameObject* object = control.Get();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

engine::GameObject& MakeControl(engine::World& world, engine::GameObject& parent, std::string name,
                                const UiPlace& place) {
    engine::GameObject& control = world.CreateObject(std::move(name), &parent.transform());
    Place(control, place);
    return control;
}

}  // namespace

// ---- places ----------------------------------------------------------------------------

UiPlace TopLeft(float x, float y, float width, float height) {
    return Pin({0.0f, 1.0f}, x, y, width, height);
}
UiPlace Top(float x, float y, float width, float height) { return Pin({0.5f, 1.0f}, x, y, width, height); }
UiPlace TopRight(float x, float y, float width, float height) {
    return Pin({1.0f, 1.0f}, x, y, width, height);
}
UiPlace Left(float x, float y, float width, float height) { return Pin({0.0f, 0.5f}, x, y, width, height); }
UiPlace Centre(float x, float y, float width, float height) { return Pin({0.5f, 0.5f}, x, y, width, height); }
UiPlace Right(float x, float y, float width, float height) { return Pin({1.0f, 0.5f}, x, y, width, height); }
UiPlace BottomLeft(float x, float y, float width, float height) {
    return Pin({0.0f, 0.0f}, x, y, width, height);
}
UiPlace Bottom(float x, float y, float width, float height) { return Pin({0.5f, 0.0f}, x, y, width, height); }
UiPlace BottomRight(float x, float y, float width, float height) {
    return Pin({1.0f, 0.0f}, x, y, width, height);
}

UiPlace CentredOn(glm::vec2 point, float width, float height) {
    UiPlace place;
    place.anchorMin = place.anchorMax = point;
    place.size = {width, height};
    return place;
}

UiPlace Above(float gap, float width, float height) {
    // The control's bottom middle is pinned to the parent's top middle, so it sits outside the
    // parent, higher by gap.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, gap}, {width, height}};
}

UiPlace Below(float gap, float width, float height) {
    return {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -gap}, {width, height}};
}

UiPlace Fill(float inset) {
    // With the anchors at opposite corners, size is what is added to the parent's own size: an
    // inset of 10 gives -20 on each axis, which leaves 10 free at each edge.
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(-2.0f * inset)};
}

void Place(engine::GameObject& control, const UiPlace& place) {
    auto* rect = control.GetComponent<engine::RectTransform>();
    // Reuses the rectangle a control already has, so Place can be called again to move it. The
    // offset is overwritten too, which is why ShapedPlace reads it beforehand.
    if (!rect) rect = &control.AddComponent<engine::RectTransform>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.offset;
    rect->sizeDelta = place.size;
}

glm::vec2 OffsetOf(engine::ObjectHandle control) {
    engine::RectTransform* rect = RectOf(control);
    return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}

void SetOffset(engine::ObjectHandle control, glm::vec2 offset) {
    if (engine::RectTransform* rect = RectOf(control)) rect->anchoredPosition = offset;
}

engine::TweenHandle SlideTo(engine::ObjectHandle control, glm::vec2 offset, float seconds) {
    engine::RectTransform* rect = RectOf(control);
    if (!rect) return {};
    // The control may go while the slide runs, so both callbacks hold a Ref and test it at each
    // step instead of keeping the raw pointer.
    engine::Ref<engine::RectTransform> ref(rect);
    return engine::Engine::Get().tweens.Vector2(
        control, [ref] { return ref ? ref->anchoredPosition : glm::vec2(0.0f); },
        [ref](glm::vec2 at) {
            if (ref) ref->anchoredPosition = at;
        },
        offset, seconds);
}

// ---- screen shapes ---------------------------------------------------------------------

engine::GameObject& SafeAreaOf(engine::World& world, engine::GameObject& canvas) {
    constexpr const char* kName = "SafeArea";
    // Repeated calls for one canvas share a single area. Direct children are searched by name, so
    // another child called "SafeArea" would be taken for it.
    for (engine::Transform* child : canvas.transform().Children())
        if (child->gameObject().Name() == kName) return child->gameObject();
    engine::GameObject& area = world.CreateObject(kName, &canvas.transform());
    Place(area, {{kSafeMargin, kSafeMargin}, {1.0f - kSafeMargin, 1.0f - kSafeMargin}, {0.5f, 0.5f}, {}, {}});
    return area;
}

void ShapedPlace::Follow() {
    const bool portraitNow = engine::Screen::IsPortrait();
    // Four shapes in one number: 0 landscape, 1 portrait, 2 and 3 the same two mirrored. Comparing
    // it with shape_ lets Update return at once until the screen or the hand changes.
    const int shape = (portraitNow ? 1 : 0) + (mirrored ? 2 : 0);
    if (shape == shape_) return;
    // The offset carried over belongs to the old side, so it changes sign when the side does: 40
    // to the right becomes 40 to the left. Going from 0 to 3 flips it, from 2 to 3 doesn't, and
    // neither does a start from -1, when no shape was applied yet.
    const bool flipped = shape_ >= 0 && (shape_ >= 2) != mirrored;
    shape_ = shape;
    glm::vec2 offset = OffsetOf(gameObject().Handle());
    const UiPlace& place = portraitNow ? portrait : landscape;
    Place(gameObject(), mirrored ? Mirrored(place) : place);
    if (flipped) offset.x = -offset.x;
    if (keepsOffset) SetOffset(gameObject().Handle(), offset);
}

void ShapedPlace::SetPlaces(const UiPlace& landscapePlace, const UiPlace& portraitPlace, bool keepOffset) {
    landscape = landscapePlace;
    portrait = portraitPlace;
    keepsOffset = keepOffset;
    // Forgetting the shape makes Follow apply the new places even when screen and hand are
    // unchanged; otherwise it would return early.
    shape_ = -1;
    Follow();
}

void ShapedPlace::OnEnable() { Follow(); }
void ShapedPlace::Update() { Follow(); }

void PlaceByShape(engine::GameObject& control, const UiPlace& landscape, const UiPlace& portrait,
                  bool keepsOffset) {
    auto* shaped = control.GetComponent<ShapedPlace>();
    if (!shaped) shaped = &control.AddComponent<ShapedPlace>();  // on a live object its OnEnable runs here
    shaped->SetPlaces(landscape, portrait, keepsOffset);
}

// ---- the hand -----------------------------------------------------------------------------

namespace {

bool g_leftHanded = false;
[[maybe_unused]] const bool kHandReset = engine::RunStatics::Add([] { g_leftHanded = false; });

// Which side a control of a mirrored area stands on now.
class HandSide : public engine::Component {
   public:
    // False at first, so a child is taken to be built for the right hand. Mirroring twice undoes
    // itself, so this flag is what keeps Follow from flipping a control back on its next call.
    bool mirrored = false;
};

void Mirror(engine::RectTransform& rect) {
    // Kept because anchorMin.x is overwritten before its old value is needed: anchors 0.1 to 0.3
    // become 0.7 to 0.9, with the minimum still the smaller.
    const float min = rect.anchorMin.x;
    rect.anchorMin.x = 1.0f - rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - min;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

}  // namespace

UiPlace Mirrored(const UiPlace& place) {
    UiPlace mirrored = place;
    mirrored.anchorMin.x = 1.0f - place.anchorMax.x;
    mirrored.anchorMax.x = 1.0f - place.anchorMin.x;
    mirrored.pivot.x = 1.0f - place.pivot.x;
    mirrored.offset.x = -place.offset.x;
    return mirrored;
}

bool LeftHanded() { return g_leftHanded; }
void SetLeftHanded(bool left) { g_leftHanded = left; }

void MirrorWithHand(engine::GameObject& area) {
    if (!area.GetComponent<MirroredByHand>()) area.AddComponent<MirroredByHand>();
}

void MirroredByHand::Follow() {
    const bool left = g_leftHanded;
    for (engine::Transform* child : transform().Children()) {
        engine::GameObject& control = child->gameObject();
        // The children are gone through on each call, so one added later gets its HandSide and is
        // flipped then.
        auto* side = control.GetComponent<HandSide>();
        if (!side) side = &control.AddComponent<HandSide>();
        if (side->mirrored == left) continue;
        side->mirrored = left;
        // A ShapedPlace starts from its stored, unmirrored places, so it has to do the flipping
        // itself; a rectangle mirrored directly would be overwritten at the next shape change.
        if (auto* shaped = control.GetComponent<ShapedPlace>()) {
            shaped->mirrored = left;
            shaped->Follow();
        } else if (auto* rect = control.GetComponent<engine::RectTransform>()) {
            Mirror(*rect);
        }
    }
}

void OutOfSightHider::Start() { Follow(); }
void OutOfSightHider::LateUpdate() { Follow(); }

void OutOfSightHider::Follow() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::UiRectArea area = rect->CanvasRect();
    glm::vec2 screen = engine::Screen::Size();
    // The comparisons are strict: an area from x = -50 to x = 0 only touches the screen's edge and
    // counts as out of sight.
    bool inSight = area.max.x > 0.0f && area.min.x < screen.x && area.max.y > 0.0f && area.min.y < screen.y;
    for (engine::ObjectHandle content : contents)
        if (engine::GameObject* object = content.Get(); object && object->ActiveSelf() != inSight)
            object->SetActive(inSight);
}

void ShowChosen(engine::Image& button, bool chosen) {
    button.color = chosen ? UiStyle::kChosenButton : UiStyle::kButton;
    // The width alone turns the ring off; its colour is set either way.
    button.outlineWidth = chosen ? UiStyle::kChosenRingWidth : 0.0f;
    button.outlineColor = UiStyle::kChosenRing;
}

// ---- canvases --------------------------------------------------------------------------

engine::GameObject& MakeScreenCanvas(engine::World& world, std::string name, int sortOrder) {
    engine::GameObject& canvas = world.CreateObject(std::move(name));
    canvas.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    Place(canvas, Fill());
    return canvas;
}

engine::RegisteredList<OpenPanel>& OpenPanel::All() {
    // Built on first use, so registering doesn't depend on start-up order. Panels join in OnEnable
    // and leave in OnDisable, so a disabled one isn't listed.
    static engine::RegisteredList<OpenPanel> shown;
    return shown;
}
void OpenPanel::OnEnable() { All().Register(this); }
void OpenPanel::OnDisable() { All().Unregister(this); }
void MarkAsPanel(engine::GameObject& panel) {
    // A second OpenPanel on the same object would list the panel twice.
    if (!panel.GetComponent<OpenPanel>()) panel.AddComponent<OpenPanel>();
}

void ModalLayer::LateUpdate() {
    bool anyShown = false;
    // Handles of destroyed panels give null and are skipped, so they may stay in the list. With no
    // panels, or all of them hidden, the backdrop goes away.
    for (engine::ObjectHandle handle : panels)
        if (engine::GameObject* panel = handle.Get()) anyShown = anyShown || panel->ActiveSelf();
    engine::GameObject* dim = backdrop.Get();
    if (dim && dim->ActiveSelf() != anyShown) dim->SetActive(anyShown);
}

ModalLayer& MakeModalLayer(engine::World& world, std::string name, int sortOrder,
                           std::function<void()> onTapOutside) {
    engine::GameObject& canvas = MakeScreenCanvas(world, std::move(name), sortOrder);
    auto& layer = canvas.AddComponent<ModalLayer>();
    engine::GameObject& dim =
        MakePanelButton(world, canvas, "Backdrop", Fill(), UiStyle::kBackdrop, 0.0f, std::move(onTapOutside))
            .gameObject();
    // Hidden until LateUpdate finds an active panel; for that the caller has to put its panels
    // into the layer's list.
    dim.SetActive(false);
    layer.backdrop = dim.Handle();
    return layer;
}

engine::GameObject& MakeWorldCanvas(engine::World& world, engine::GameObject& holder, std::string name,
                                    glm::vec3 offset, glm::vec2 size, float unitsPerPixel) {
    engine::GameObject& canvas = world.CreateObject(std::move(name), &holder.transform());
    canvas.transform().SetLocalPosition(offset);
    // size is in canvas pixels, and this scale turns them into world units: 200 by 100 pixels at
    // 0.01 make 2 by 1, before the holder's own scale.
    canvas.transform().SetLocalScale(glm::vec3(unitsPerPixel));
    canvas.AddComponent<engine::Canvas>().mode = engine::CanvasMode::WorldSpace;
    canvas.AddComponent<engine::RectTransform>().sizeDelta = size;
    return canvas;
}

engine::GameObject& MakeWorldPanel(engine::World& world, engine::GameObject& holder, std::string name,
                                   glm::vec3 offset, glm::vec2 size, float unitsPerPixel) {
    engine::GameObject& panel = MakeWorldCanvas(world, holder, std::move(name), offset, size, unitsPerPixel);
    panel.GetComponent<engine::Canvas>()->keepOnScreen = true;
    return panel;
}

// ---- controls --------------------------------------------------------------------------

engine::Image& MakePanel(engine::World& world, engine::GameObject& parent, std::string name,
                         const UiPlace& place, glm::vec4 color, float cornerRadius, bool catchesPointer) {
    auto& image = MakeControl(world, parent, std::move(name), place).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    // Off for pictures laid over a control, such as a bar's fill or a joystick's knob, so that the
    // pointer reaches the control beneath.
    image.raycastTarget = catchesPointer;
    return image;
}

engine::Image& MakeArrow(engine::World& world, engine::GameObject& parent, std::string name,
                         const UiPlace& place) {
    engine::Image& head = MakePanel(world, parent, std::move(name), place, UiStyle::kPicture, 0.0f, false);
    head.arrow = true;
    return head;
}

engine::Text& MakeLabel(engine::World& world, engine::GameObject& parent, std::string name, std::string text,
                        const UiPlace& place, float fontSize, glm::vec4 color) {
    engine::GameObject& object = MakeControl(world, parent, std::move(name), place);
    auto& label = object.AddComponent<engine::Text>();
    // Copied, not moved, because Localized takes the original text below. "Lv {0}" gets a
    // Localized; "12/50" and an empty text don't.
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    // Every text made with words follows the language; numbers and empty labels the game fills itself.
    if (HasLetters(text)) object.AddComponent<Localized>(std::move(text));
    return label;
}

engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, std::string name,
                           std::string caption, const UiPlace& place, std::function<void()> onClick) {
    engine::GameObject& object = MakeControl(world, parent, std::move(name), place);
    auto& image = object.AddComponent<engine::Image>();
    image.color = UiStyle::kButton;
    image.cornerRadius = UiStyle::kButtonCorner;
    // The caption is a label on a child object that fills the button, so the rule for labels holds
    // here too: a "+" gets no Localized.
    MakeLabel(world, object, "Caption", std::move(caption), Fill(), UiStyle::kCaptionFont);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick = std::move(onClick);
    return button;
}

engine::Button& MakePanelButton(engine::World& world, engine::GameObject& parent, std::string name,
                                const UiPlace& place, glm::vec4 color, float cornerRadius,
                                std::function<void()> onClick) {
    engine::Image& panel = MakePanel(world, parent, std::move(name), place, color, cornerRadius);
    auto& button = panel.gameObject().AddComponent<engine::Button>();
    button.onClick = std::move(onClick);
    return button;
}

engine::Button& MakeIconButton(engine::World& world, engine::GameObject& parent, std::string name,
                               const UiPlace& place, std::string sprite, float cornerRadius,
                               std::function<void()> onClick) {
    engine::Button& button = MakePanelButton(world, parent, std::move(name), place, UiStyle::kPicture,
                                             cornerRadius, std::move(onClick));
    button.GetComponent<engine::Image>()->sprite = std::move(sprite);
    return button;
}

engine::InputField& MakeInputField(engine::World& world, engine::GameObject& parent, std::string name,
                                   std::string text, const UiPlace& place) {
    engine::Image& box =
        MakePanel(world, parent, std::move(name), place, UiStyle::kField, UiStyle::kFieldCorner);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.text = std::move(text);
    return field;
}

engine::Slider& MakeProgressSlider(engine::World& world, engine::GameObject& parent, std::string name,
                                   const UiPlace& place, glm::vec4 fillColor) {
    // Half the height as the corner radius rounds the ends fully, so place needs a fixed height;
    // with vertically stretched anchors size.y isn't the height.
    const float round = place.size.y * 0.5f;  // rounded ends
    engine::Image& track = MakePanel(world, parent, std::move(name), place, UiStyle::kTrack, round);
    engine::GameObject& object = track.gameObject();
    engine::Image& fill = MakePanel(world, object, "Fill", Fill(), fillColor, round, false);
    fill.fillAmount = 0.0f;
    auto& slider = object.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Ref<engine::Image> fillRef(&fill);
    // The value goes into fillAmount unscaled. Only this callback moves the bar, so a value set
    // without notifying leaves the fill where it was. The Ref covers a fill that is destroyed
    // before the slider.
    slider.onValueChanged = [fillRef](float value) {
        if (engine::Image* image = fillRef.Get()) image->fillAmount = value;
    };
    return slider;
}

engine::Slider& MakeSlider(engine::World& world, engine::GameObject& parent, std::string name,
                           const UiPlace& shown, float minimum, float maximum, bool wholeNumbers) {
    // Grown about its middle, so it keeps the middle its row gave it.
    UiPlace place = shown;
    // A vertically stretched place is left alone, since its size.y isn't its height.
    if (place.anchorMin.y == place.anchorMax.y && place.size.y < UiStyle::kLeastTouch) {
        // Moves the pinned point so that the middle stays put. With a top pivot (1), a height of
        // 20 and a least height of, say, 44, the offset rises by 0.5 * 24 = 12: the middle was 10
        // below the old offset and is 22 below the new one, the same spot. A pivot of 0.5 needs no
        // shift.
        place.offset.y += (place.pivot.y - 0.5f) * (UiStyle::kLeastTouch - place.size.y);
        place.size.y = UiStyle::kLeastTouch;
    }
    engine::Image& track =
        MakePanel(world, parent, std::move(name), place, UiStyle::kTrack, place.size.y * 0.5f);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.minValue = minimum;
    slider.maxValue = maximum;
    slider.wholeNumbers = wholeNumbers;
    // Comes after the range is set, so the slider starts at its own minimum, and without calling a
    // listener.
    slider.SetValueWithoutNotify(minimum);
    return slider;
}

engine::Joystick& MakeJoystick(engine::World& world, engine::GameObject& parent, std::string name,
                               const UiPlace& place) {
    engine::Image& pad =
        MakePanel(world, parent, std::move(name), place, UiStyle::kJoystickPad, place.size.x * 0.5f);
    engine::GameObject& object = pad.gameObject();
    // A pad of 200 gets a knob of 80 with a corner radius of 40, a circle. Both radii come from
    // the width, so the pad has to be square and of fixed size to look round.
    glm::vec2 knob = place.size * kKnobShare;
    engine::Image& handle = MakePanel(world, object, "Handle", Centre(0.0f, 0.0f, knob.x, knob.y),
                                      UiStyle::kJoystickKnob, knob.x * 0.5f, false);
    auto& joystick = object.AddComponent<engine::Joystick>();
    joystick.handle = handle.GetComponent<engine::RectTransform>();
    return joystick;
}

}  // namespace ff
