// Building the tutorial's instruction strip, dialogue, banner and finish panel.
#include "scenes/TutorialHud.h"

#include <utility>

#include "common/UiKit.h"
#include "guidance/ShowPop2.h"
#include "guidance/TargetPointer.h"

namespace ff {

namespace {

// ---- the instruction strip ------------------------------------------------------------

// Landscape, under the finish button at the top left, clear of the wave's panel
// right of the middle and of the talk button above the joystick; upright, under
// the developer panel's place. Three lines hold the longest instruction.
constexpr float kStripTop = 252.0f, kStripWidth = 460.0f;
constexpr float kUprightStripTop = 700.0f, kUprightStripWidth = 560.0f;  // below the farmer in the middle
constexpr float kStripPadding = 10.0f;
constexpr int kStripLines = 3;
constexpr float kStripFont = UiStyle::kCountFont;

// ---- the dialogue -----------------------------------------------------------------------

// Over the HUD (which it hides), under the death screen.
constexpr int kDialogueSortOrder = 5;
// At the bottom of the screen, as wide as an upright phone allows, wider on a
// landscape screen; four lines hold the longest line on the narrow one.
constexpr float kDialogueWide = 920.0f, kDialogueNarrow = 680.0f;
constexpr float kPadding = 20.0f;
constexpr glm::vec2 kPlateSize{300.0f, 48.0f};
constexpr float kTextTop = 76.0f;
constexpr int kTextLines = 4;
constexpr float kDialogueHeight = kTextTop + kTextLines * LineHeight(UiStyle::kCaptionFont) + kPadding;
constexpr glm::vec2 kNextSize{120.0f, 56.0f};
constexpr glm::vec2 kPointerSize{44.0f, 32.0f};
constexpr float kPointerRise = 100.0f;

// ---- the banner and the panel ---------------------------------------------------------------

constexpr int kBannerSortOrder = 4;              // over the HUD, under the dialogue
constexpr glm::vec2 kBannerSize{440.0f, 96.0f};  // clear of the bars and the tool column on every screen
constexpr float kBannerRim = 6.0f;               // the white shows round the black
constexpr float kBannerRise = 190.0f;            // above the farmer in the middle of the screen
constexpr int kFinishSortOrder = 7;              // over the dialogue too: it is the player's question
constexpr glm::vec2 kCardSize{620.0f, 280.0f};
constexpr glm::vec2 kAnswerSize{220.0f, 64.0f};

// The typed text spans the panel less its padding, under the name plate.
UiPlace TextPlace() {
    UiPlace place;
    place.anchorMin = {0.0f, 1.0f};
    place.anchorMax = {1.0f, 1.0f};
    place.pivot = {0.5f, 1.0f};
    place.offset = {0.0f, -kTextTop};
    place.size = {-2.0f * kPadding, kTextLines * LineHeight(UiStyle::kCaptionFont)};
    return place;
}

// The banner hides itself after its seconds and says so.
class GoesByItself : public engine::Component {
   public:
    float seconds = kBannerSeconds;
    std::function<void()> onGone;

    void OnEnable() override { StartSequence(HideLater()); }

   private:
    engine::Sequence HideLater() {
        co_await engine::WaitSecondsRealtime{seconds};
        if (onGone) onGone();
        gameObject().SetActive(false);  // last: hiding it ends this sequence
    }
};

// A downward arrow over the next button, bouncing toward it once the line is out.
void MakePointer(engine::World& world, engine::GameObject& answers) {
    engine::GameObject& holder = world.CreateObject("Pointer", &answers.transform());
    engine::Image& arrow =
        MakeArrow(world, holder, "PointerArrow", Top(0, 0, kPointerSize.x, kPointerSize.y));
    arrow.gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // pointing down
    arrow.color = UiStyle::kChosenProduct;  // deep orange: it reads over the sky and the field
    // Over the next button: the bounce runs the arrow's offset from -70 to -35
    // below the holder's top, which stands kPointerRise over the panel's top, so
    // at its lowest the arrow's tip is just over the button.
    UiPlace place = TopRight(kPadding, 0, kNextSize.x, kPointerRise);
    place.offset.y += kPointerRise;
    Place(holder, place);
    auto& bounce = holder.AddComponent<TargetPointer>();
    bounce.pointer = arrow.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

engine::Text& MakeInstructionStrip(engine::World& world, engine::GameObject& canvas) {
    const float height = kStripLines * LineHeight(kStripFont) + 2.0f * kStripPadding;
    const UiPlace landscape = TopLeft(0, kStripTop, kStripWidth, height);
    engine::GameObject& strip = MakePanel(world, SafeAreaOf(world, canvas), "ShortInfoPanel", landscape,
                                          UiStyle::kToast, UiStyle::kButtonCorner, false)
                                    .gameObject();
    PlaceByShape(strip, landscape, TopLeft(0, kUprightStripTop, kUprightStripWidth, height));
    engine::Text& text = MakeLabel(world, strip, "ShortInfo", "", Fill(kStripPadding), kStripFont);
    text.align = engine::TextAlign::Left;
    return text;
}

TutorialDialogue MakeTutorialDialogue(engine::World& world, std::function<void()> onNext) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "NPCCanvas", kDialogueSortOrder);
    MarkAsPanel(canvas);
    // Takes every tap off the world behind the close-up: nothing starts a walk while he talks.
    MakePanel(world, canvas, "DialogueCatcher", Fill(), UiStyle::kClear);
    const UiPlace wide = Bottom(0, 0, kDialogueWide, kDialogueHeight);
    engine::GameObject& panel = MakePanel(world, SafeAreaOf(world, canvas), "DialoguePanel", wide,
                                          UiStyle::kDialogue, UiStyle::kDialogueCorner)
                                    .gameObject();
    PlaceByShape(panel, wide, Bottom(0, 0, kDialogueNarrow, kDialogueHeight));
    engine::GameObject& plate =
        MakePanel(world, panel, "NamePlate", TopLeft(kPadding, 16, kPlateSize.x, kPlateSize.y),
                  UiStyle::kNamePlate, UiStyle::kButtonCorner)
            .gameObject();
    engine::Text& name = MakeLabel(world, plate, "Borvik", "", Fill(), UiStyle::kCaptionFont);
    engine::Text& text = MakeLabel(world, panel, "konusma", "", TextPlace(), UiStyle::kCaptionFont);
    text.align = engine::TextAlign::Left;
    engine::Button& next = MakeButton(world, panel, "Continue", "",
                                      TopRight(kPadding, 12, kNextSize.x, kNextSize.y), std::move(onNext));
    engine::Image& arrow = MakeArrow(world, next.gameObject(), "ContinueArrow", Centre(0, 0, 30, 22));
    arrow.gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});  // pointing on
    engine::GameObject& answers = world.CreateObject("Answers", &panel.transform());
    Place(answers, Fill());
    MakePointer(world, answers);
    answers.SetActive(false);
    canvas.SetActive(false);
    return {&canvas, &answers, &text, &name};
}

QuestBanner MakeQuestBanner(engine::World& world, std::function<void()> onGone) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "QuestCompletedCanvas", kBannerSortOrder);
    auto& timer = canvas.AddComponent<GoesByItself>();
    timer.onGone = std::move(onGone);
    const glm::vec2 rim = kBannerSize + glm::vec2(2.0f * kBannerRim);
    engine::GameObject& white =
        MakePanel(world, canvas, "QuestCompletedWhite", Centre(0, -kBannerRise, rim.x, rim.y),
                  UiStyle::kCaption, UiStyle::kDialogueCorner + kBannerRim, false)
            .gameObject();
    engine::GameObject& black =
        MakePanel(world, canvas, "QuestCompletedBlack", Centre(0, -kBannerRise, kBannerSize.x, kBannerSize.y),
                  UiStyle::kDialogue, UiStyle::kDialogueCorner, false)
            .gameObject();
    engine::Text& text = MakeLabel(world, black, "QuestCompletedText", "", Fill(8), UiStyle::kPanelTitleFont);
    canvas.SetActive(false);
    return {&canvas, &white, &black, &text};
}

FinishPanel MakeFinishPanel(engine::World& world) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "FinishCanvas", kFinishSortOrder);
    engine::GameObject& backdrop =
        MakePanel(world, canvas, "FinishPanel", Fill(), UiStyle::kBackdrop).gameObject();
    MarkAsPanel(backdrop);
    engine::GameObject& card =
        MakePanel(world, backdrop, "FinishCard", Centre(0, 0, kCardSize.x, kCardSize.y), UiStyle::kLevelCard,
                  UiStyle::kLevelCardCorner)
            .gameObject();
    auto& pop = card.AddComponent<ShowPop2>();
    card.transform().SetLocalScale(glm::vec3(0.0f));  // the first showing pops up from nothing too
    engine::Text& question = MakeLabel(world, card, "finish", "",
                                       Top(0, 30, kCardSize.x - 60.0f, 2 * LineHeight(UiStyle::kCaptionFont)),
                                       UiStyle::kCaptionFont);
    engine::Button& yes = MakeButton(world, card, "Yes", "", Bottom(-130, 36, kAnswerSize.x, kAnswerSize.y),
                                     [&pop] { pop.tutorfinish(); });
    engine::ObjectHandle shown = backdrop.Handle();
    engine::Button& no =
        MakeButton(world, card, "No", "", Bottom(130, 36, kAnswerSize.x, kAnswerSize.y), [shown] {
            if (engine::GameObject* panel = shown.Get()) panel->SetActive(false);
        });
    backdrop.SetActive(false);
    auto caption = [](engine::Button& button) {
        return button.gameObject().GetComponentInChildren<engine::Text>(true);
    };
    return {&backdrop, &pop, &question, caption(yes), caption(no)};
}

}  // namespace ff
