// Building the help pages and their dump writer.
//
// The card is at most 680 canvas pixels wide and 540 tall, so one layout fits
// every screen: a landscape screen is 720 tall, an upright one 720 wide.
#include "scenes/HelpScreen.h"

#include <nlohmann/json.hpp>

#include "common/UiKit.h"
#include "engine/core/RunStatics.h"
#include "engine/runner/StateDump.h"
#include "guidance/ButtonTutorial.h"

namespace ff {

namespace {

// Builds the paged help as two hidden canvases and reports its state to the dump. BuildHelpPages
// creates the page layer with its ButtonTutorial, lets BuildCard and BuildEnd create the widgets
// and store them in that component, and then gives it the pages. The buttons only call the
// component or hide a layer, so closing the help destroys nothing and it can be shown again.
// Built() remembers the latest help for DumpHelp.
engine::Ref<ButtonTutorial>& Built() {
    static engine::Ref<ButtonTutorial> built;
    return built;
}

// Registers a reset that empties the remembered reference, so one run's help does not carry over
// into the next. Built() keeps its static inside a function, so it is ready whenever this
// initializer or the reset uses it.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Built() = {}; });

constexpr int kHelpSortOrder = 10;  // over the first-run screen
constexpr glm::vec2 kCard{680.0f, 540.0f};
constexpr glm::vec2 kPicture{400.0f, 150.0f};
constexpr float kPictureTop = 64.0f;
// Follows from the picture: 64 + 150 + 16 = 230 pixels from the card's top. Changing the picture's
// height moves the text with it, and the text must still end above the Back and Next buttons.
constexpr float kTextTop = kPictureTop + kPicture.y + 16.0f;
constexpr float kTextHeight = 4.0f * LineHeight(UiStyle::kCaptionFont);  // the longest page, in Filipino
constexpr glm::vec2 kTurn{200.0f, 64.0f};
constexpr float kClose = 48.0f;
constexpr glm::vec2 kEndCard{560.0f, 300.0f};

// Takes a handle, not a pointer, so a click that arrives after the layer is gone does nothing.
void Show(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

// The picture: an art kit picture and the HUD button as the HUD draws it (a
// panel, not a control: the help explains the button, it does not press it).
void BuildPicture(engine::World& world, engine::GameObject& card, ButtonTutorial& help) {
    engine::GameObject& picture =
        MakePanel(world, card, "HelpPicture", Top(0, kPictureTop, kPicture.x, kPicture.y), UiStyle::kInfoBox,
                  UiStyle::kButtonCorner, false)
            .gameObject();
    // The picture and the drawn button share one centred place in the box, and the component holds
    // both, so a page can show the one it needs.
    help.Image =
        &MakePanel(world, picture, "HelpSprite", Centre(0, 0, 120, 120), UiStyle::kPicture, 0.0f, false);
    engine::Image& look = MakePanel(world, picture, "HelpButtonLook", Centre(0, 0, 190, 64), UiStyle::kButton,
                                    UiStyle::kButtonCorner, false);
    // DumpHelp finds this label by the name "Caption"; rename it in both places or the dump
    // reports no button.
    MakeLabel(world, look.gameObject(), "Caption", "", Fill(), UiStyle::kCaptionFont);
    help.buttonLook = &look;
}

void BuildCard(engine::World& world, engine::GameObject& layer, ButtonTutorial& help) {
    engine::GameObject& card = MakePanel(world, layer, "HelpCard", Centre(0, 0, kCard.x, kCard.y),
                                         UiStyle::kInventoryCard, UiStyle::kInventoryCorner)
                                   .gameObject();
    help.pageNumber = &MakeLabel(world, card, "HelpPageNumber", "", Top(0, 12, 200, 44), UiStyle::kLabelFont,
                                 UiStyle::kNumber);
    BuildPicture(world, card, help);
    help.text = &MakeLabel(world, card, "HelpText", "", Top(0, kTextTop, kCard.x - 60, kTextHeight),
                           UiStyle::kCaptionFont);
    // The click handlers hold a Ref and test it, so they do not call into a component that no
    // longer exists.
    engine::Ref<ButtonTutorial> ref = &help;
    MakeButton(world, card, "Back", "Back", BottomLeft(28, 24, kTurn.x, kTurn.y), [ref] {
        if (ref) ref->onceki();
    });
    MakeButton(world, card, "Next", "Next", BottomRight(28, 24, kTurn.x, kTurn.y), [ref] {
        if (ref) ref->sonraki();
    });
    const engine::ObjectHandle shown = layer.Handle();
    // Hides the whole page layer, backdrop included, and leaves the component and its current page
    // as they are.
    MakeIconButton(world, card, "HelpClose", TopRight(14, 14, kClose, kClose), "hud_close", kClose / 2.0f,
                   [shown] { Show(shown, false); });
}

// The layer after the last page: on to the game, or back to the pages.
engine::GameObject& BuildEnd(engine::World& world, ButtonTutorial& help, std::function<void()> onStart) {
    // One above the pages' sort order, 10 + 1 = 11, so this layer covers them while they stay
    // visible underneath. That is why its Back button only has to hide this layer to return to
    // them.
    engine::GameObject& layer = MakeScreenCanvas(world, "HelpEnd", kHelpSortOrder + 1);
    MakePanel(world, layer, "HelpEndBackdrop", Fill(), UiStyle::kBackdrop);
    engine::GameObject& card = MakePanel(world, layer, "HelpEndCard", Centre(0, 0, kEndCard.x, kEndCard.y),
                                         UiStyle::kInventoryCard, UiStyle::kInventoryCorner)
                                   .gameObject();
    engine::Button& start = MakeButton(world, card, "StartGame", ButtonTutorial::kStartLabel,
                                       Top(0, 40, kEndCard.x - 80, 110), std::move(onStart));
    // Relies on MakeButton giving the button a child named "Caption" with a Text on it; the result
    // is dereferenced without a test.
    help.start = start.gameObject().FindChild("Caption")->GetComponent<engine::Text>();
    const engine::ObjectHandle shown = layer.Handle();
    MakeButton(world, card, "HelpEndBack", "Back", Bottom(0, 28, kTurn.x, kTurn.y),
               [shown] { Show(shown, false); });
    layer.SetActive(false);
    return layer;
}

// Turns an empty string into null, so the dump tells "nothing shown" from a real name.
nlohmann::json OrNull(const std::string& text) {
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

// Writes nothing when no help is alive, which leaves the key out of the dump. Each widget is
// tested before it is read, since any of these references may be empty.
void DumpHelp(nlohmann::json& root) {
    ButtonTutorial* help = Built().Get();
    if (!help) return;
    const engine::GameObject* pages = help->canvasi.Get();
    const engine::GameObject* end = help->canvasj.Get();
    const engine::Image* look = help->buttonLook.Get();
    const engine::Transform* caption = look ? look->transform().Find("Caption") : nullptr;
    const auto* captionText = caption ? caption->gameObject().GetComponent<engine::Text>() : nullptr;
    root["ButtonTutorial"] = {
        {"shown", pages && pages->ActiveSelf()},
        {"kacinci", help->kacinci},
        {"text", help->text ? help->text->text : std::string()},
        {"sprite",
         help->Image && help->Image->gameObject().ActiveSelf() ? OrNull(help->Image->sprite) : nullptr},
        {"button", captionText && look->gameObject().ActiveSelf() ? OrNull(captionText->text) : nullptr},
        {"start", help->start ? help->start->text : std::string()},
        {"endShown", end && end->ActiveSelf()}};
}

}  // namespace

// `onStart` is moved on to the start button, so it is empty here once BuildEnd has been called.
// The returned reference belongs to the page layer's object and is valid only as long as that
// object lives.
ButtonTutorial& BuildHelpPages(engine::World& world, const std::vector<HelpPage>& pages,
                               std::function<void()> onStart) {
    engine::GameObject& layer = MakeScreenCanvas(world, "HelpPages", kHelpSortOrder);
    MakePanel(world, layer, "HelpBackdrop", Fill(), UiStyle::kBackdrop);
    ButtonTutorial& help = layer.AddComponent<ButtonTutorial>();
    BuildCard(world, layer, help);
    help.canvasi = layer.Handle();
    help.canvasj = BuildEnd(world, help, std::move(onStart)).Handle();
    // Set after the widgets and both canvas handles are stored, so the component is fully wired
    // when it receives its pages.
    help.SetPages(pages);
    layer.SetActive(false);
    // A later call replaces this reference, so the dump describes the help built last.
    Built() = &help;
    return help;
}

void RegisterHelpDump() { engine::StateDump::Register("ButtonTutorial", DumpHelp); }

}  // namespace ff
