// Building the machine panel and opening it.
//
// Two cards of the same size in one window: the backpack copy and the machine,
// side by side on a landscape screen and one over the other on an upright one.
// The window is at most 896 x 612 (456 x 1160 upright) canvas pixels, inside
// the safe area of the narrowest screens: 4:3 landscape and an upright phone.
#include "buildings/ProcessorPanel.h"

#include <algorithm>
#include <string>

#include "buildings/Processor.h"
#include "common/ShowSound.h"
#include "common/Sounds.h"
#include "common/UiKit.h"
#include "economy/Envanter.h"
#include "economy/Inventory.h"
#include "engine/Engine.h"

namespace ff {

namespace {

constexpr int kLayerAboveHud = 5;  // as high over the heads-up display as the backpack
constexpr float kMargin = 16.0f;
constexpr float kTitleHeight = 56.0f;  // the title as big again as its font, for the larger text sizes
constexpr float kCloseSize = 44.0f;

// The backpack copy: five columns of slot buttons under the card's caption.
constexpr int kColumns = 5;
// A cell and its gap step by 80, so the five rows run from 40 down to 432 and leave the lower part
// of the 532 high card free.
constexpr float kCell = 72.0f, kCellGap = 8.0f, kCaptionHeight = 40.0f;
// 5 * 72 + 4 * 8 = 392: the gaps lie between the columns only. The machine card uses the same
// width for its rows, which lines its buttons and progress bar up with the card's margins.
constexpr float kGrid = kColumns * kCell + (kColumns - 1) * kCellGap;
constexpr glm::vec2 kCard{kGrid + 2 * kMargin, 532.0f};

// The window: a title band, then the two cards.
constexpr float kCardsTop = kTitleHeight + kMargin;
// 3 * 16 + 2 * 424 = 896 wide and 72 + 532 + 16 = 620 high: a margin left of, between and right of
// the cards.
constexpr glm::vec2 kWide{3 * kMargin + 2 * kCard.x, kCardsTop + kCard.y + kMargin};
// 456 wide and 72 + 2 * 532 + 2 * 16 = 1168 high; the second of the two margins is the one between
// the cards.
constexpr glm::vec2 kUpright{2 * kMargin + kCard.x, kCardsTop + 2 * kCard.y + 2 * kMargin};

// The machine card, top to bottom.
constexpr float kPicture = 72.0f;
// Two buttons and one margin fill the row: 188 + 16 + 188 = 392.
constexpr float kButtonWidth = (kGrid - kMargin) / 2, kButtonHeight = 52.0f;
// From here each top is the one before plus that control's height and a gap: 16, 104, 152, 224,
// 324, 364, 400, 464. The bare heights in the sums (36 slider, 32 caption, 20 progress bar) are
// repeated where the controls are placed, so change both together.
constexpr float kChooserTop = kMargin;
constexpr float kSliderTop = kChooserTop + kPicture + 16.0f;
constexpr float kInOutButtonsTop = kSliderTop + 36.0f + 12.0f;
constexpr float kSlot = 96.0f;
constexpr float kSlotsTop = kInOutButtonsTop + kButtonHeight + 20.0f;
constexpr float kSlotCaptionTop = kSlotsTop + kSlot + 4.0f;
constexpr float kProgressTop = kSlotCaptionTop + 32.0f + 8.0f;
constexpr float kWorkButtonsTop = kProgressTop + 20.0f + 16.0f;
constexpr float kRepeatTop = kWorkButtonsTop + kButtonHeight + 12.0f;
// The column fills the card exactly: 464 + 52 + 16 = 532. Anything made taller above needs a
// taller card, and that makes both window shapes higher.
static_assert(kRepeatTop + kButtonHeight + kMargin <= kCard.y, "the machine card holds its controls");
// The limits are 691.2 for the wide window and 1228.8 for the upright one, against 620 and 1168,
// so the cards can still grow a little. The upright shape counts each addition to the card's
// height twice.
static_assert(kWide.y <= 720.0f * 0.96f && kUpright.y <= 1280.0f * 0.96f, "the window fits the safe area");

engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const UiPlace& place, const std::string& sprite) {
    engine::Image& picture = MakePanel(world, parent, name, place, UiStyle::kPicture, 0.0f, false);
    picture.sprite = sprite;
    return picture;
}

engine::Text& Count(engine::World& world, engine::GameObject& slot) {
    engine::Text& count = MakeLabel(world, slot, "Count", "", BottomRight(6, 4, 56, 28), UiStyle::kCountFont,
                                    UiStyle::kSlotCount);
    count.align = engine::TextAlign::Right;
    return count;
}

// Adds slot i, counted row by row: slot 7 is column 2, row 1, at left 16 + 2 * 80 = 176 and top 40
// + 80 = 120. The picture and the button are appended to the machine's lists, so entry i stands
// for backpack slot i only if the lists start empty and the slots are added in order from 0.
void AddSlotButton(engine::World& world, engine::GameObject& card, Processor& processor, int i) {
    float left = kMargin + static_cast<float>(i % kColumns) * (kCell + kCellGap);
    float top = kCaptionHeight + static_cast<float>(i / kColumns) * (kCell + kCellGap);
    // The press holds a Ref and tests it before use, since the panel stands on a layer of its own
    // and doesn't keep the machine alive. The other callbacks to the machine do the same.
    engine::Ref<Processor> self = &processor;
    engine::GameObject& slot =
        MakePanelButton(world, card, "PSlot" + std::to_string(i), TopLeft(left, top, kCell, kCell),
                        UiStyle::kSlot, UiStyle::kSlotCorner,
                        [self, i] {
                            if (self) self->ItemSec(i);
                        })
            .gameObject();
    processor.EnvanterImages.push_back(&Picture(world, slot, "Icon", Fill(8), processor.BosSlot));
    Count(world, slot);
    processor.Butonlar.push_back(slot.Handle());
}

// Makes a card at its wide place and then gives PlaceByShape both places, so the same card and its
// contents serve either screen shape and nothing is built twice.
engine::GameObject& Card(engine::World& world, engine::GameObject& window, const char* name,
                         const UiPlace& wide, const UiPlace& upright) {
    engine::GameObject& card =
        MakePanel(world, window, name, wide, UiStyle::kInventoryCard, UiStyle::kInventoryCorner).gameObject();
    PlaceByShape(card, wide, upright);
    return card;
}

void BuildBackpackCard(engine::World& world, engine::GameObject& window, Processor& processor) {
    engine::GameObject& card = Card(world, window, "PBackpack", TopLeft(kMargin, kCardsTop, kCard.x, kCard.y),
                                    TopLeft(kMargin, kCardsTop, kCard.x, kCard.y));
    MakeLabel(world, card, "PBackpackTitle", ProcessorTexts::kBackpack, Top(0, 4, kGrid, kCaptionHeight - 8),
              UiStyle::kLabelFont);
    for (int i = 0; i < kSlotCount; ++i) AddSlotButton(world, card, processor, i);
}

// One of the machine's three slots: a light square with the item's picture and
// count, its caption under it.
void MachineSlot(engine::World& world, engine::GameObject& card, const char* name, const char* caption,
                 const UiPlace& place, const UiPlace& captionPlace, Processor& processor,
                 engine::Ref<engine::Image>& picture, engine::Ref<engine::Text>* count) {
    // The picture and count go back through references to the machine's own fields, which is how
    // the machine later shows its contents here. A null count means the slot gets no number.
    engine::GameObject& slot =
        MakePanel(world, card, name, place, UiStyle::kSlot, UiStyle::kSlotCorner, false).gameObject();
    picture = &Picture(world, slot, "Icon", Fill(10), processor.BosSlot);
    if (count) *count = &Count(world, slot);
    MakeLabel(world, card, std::string(name) + "Caption", caption, captionPlace, UiStyle::kLabelFont);
}

// Takes a plain function pointer, so the lambdas passed in must capture nothing; the machine
// reaches them as an argument once its Ref has been tested.
engine::Button& Action(engine::World& world, engine::GameObject& card, const char* name, const char* caption,
                       const UiPlace& place, Processor& processor, void (*act)(Processor&)) {
    engine::Ref<Processor> self = &processor;
    return MakeButton(world, card, name, caption, place, [self, act] {
        if (self) act(*self);
    });
}

void BuildAmountChooser(engine::World& world, engine::GameObject& card, Processor& processor) {
    processor.PopIcon = &Picture(world, card, "PopIcon", TopLeft(kMargin, kChooserTop, kPicture, kPicture),
                                 processor.BosSlot);
    // The texts start at 16 + 72 + 12 = 100 and are 308 wide, ending at 408, the card's right
    // margin.
    float textLeft = kMargin + kPicture + 12.0f, textWidth = kGrid - kPicture - 12.0f;
    engine::Text& name = MakeLabel(world, card, "AmountItemName", ProcessorTexts::kNoChoice,
                                   TopLeft(textLeft, kChooserTop, textWidth, 36), UiStyle::kCaptionFont);
    name.align = engine::TextAlign::Left;
    processor.AmountItemName = &name;
    engine::Text& text =
        MakeLabel(world, card, "AmountText", "0/0", TopLeft(textLeft, kChooserTop + 40, textWidth, 32),
                  UiStyle::kAmountFont, UiStyle::kNumber);
    text.align = engine::TextAlign::Left;
    processor.AmountText = &text;
    engine::Slider& slider =
        MakeSlider(world, card, "ProcessAmount", Top(0, kSliderTop, kGrid - 24, 36), 0.0f, 1.0f, false);
    engine::Ref<Processor> self = &processor;
    // The slider gives a share from 0 to 1, not a number of units; AmountGuncelle reads it back
    // through AmountSlider, so the value passed here is ignored.
    slider.onValueChanged = [self](float) {
        if (self) self->AmountGuncelle();
    };
    processor.AmountSlider = &slider;
    Action(world, card, "PutIn", ProcessorTexts::kPutIn,
           TopLeft(kMargin, kInOutButtonsTop, kButtonWidth, kButtonHeight), processor,
           [](Processor& p) { p.ProcessoreItemYolla(); });
    // One method serves both ways out of the machine: true takes from the input, and false, on the
    // Collect button, from the output.
    Action(world, card, "TakeBack", ProcessorTexts::kTakeBack,
           TopRight(kMargin, kInOutButtonsTop, kButtonWidth, kButtonHeight), processor,
           [](Processor& p) { p.EnvantereItemYolla(true); });
}

// The whole width under the work buttons: the remembered item's picture and
// amount on either side of the caption, so the player sees what it repeats.
void BuildRepeat(engine::World& world, engine::GameObject& card, Processor& processor) {
    engine::Button& repeat =
        Action(world, card, "Repeat", ProcessorTexts::kRepeat, Top(0, kRepeatTop, kGrid, kButtonHeight),
               processor, [](Processor& p) { p.Repeat(); });
    engine::GameObject& button = repeat.gameObject();
    processor.RepeatButton = button.Handle();
    constexpr float kIconRoom = 56.0f, kCountRoom = 88.0f;
    // Narrows the button's own caption to leave room at both ends. It is centred, so the wider
    // room counts twice: 392 - 2 * 88 = 216. This has to run before RepeatCount is added, because
    // that label is also a child with a Text and would be moved to the middle as well.
    for (engine::Transform* child : button.transform().Children())
        if (child->gameObject().GetComponent<engine::Text>())
            Place(child->gameObject(),
                  Centre(0, 0, kGrid - 2 * std::max(kIconRoom, kCountRoom), kButtonHeight - 8));
    processor.RepeatIcon = &Picture(world, button, "RepeatIcon", Left(8, 0, 40, 40), processor.BosSlot);
    engine::Text& count = MakeLabel(world, button, "RepeatCount", "", Right(12, 0, kCountRoom - 16, 36),
                                    UiStyle::kCountFont, UiStyle::kNumber);
    count.align = engine::TextAlign::Right;
    processor.RepeatCount = &count;
    // Comes last because it fills in the button, picture and count set just above; the button then
    // shows the machine's remembered put-in from the start.
    processor.ShowRepeat();
}

void BuildMachineCard(engine::World& world, engine::GameObject& window, Processor& processor) {
    // Beside the backpack card at left 456 on a wide screen, under it at top 620 on an upright
    // one.
    engine::GameObject& card =
        Card(world, window, "PMachine", TopLeft(2 * kMargin + kCard.x, kCardsTop, kCard.x, kCard.y),
             TopLeft(kMargin, kCardsTop + kCard.y + kMargin, kCard.x, kCard.y));
    BuildAmountChooser(world, card, processor);
    // A caption is 24 wider than its slot and starts 12 further out, so both share a centre: 28 +
    // 96 / 2 = 16 + 120 / 2 = 76.
    float captionWidth = kSlot + 24.0f, captionHeight = 32.0f;
    MachineSlot(world, card, "InputSlot", ProcessorTexts::kInput,
                TopLeft(kMargin + 12, kSlotsTop, kSlot, kSlot),
                TopLeft(kMargin, kSlotCaptionTop, captionWidth, captionHeight), processor,
                processor.INPUTimage, &processor.InputAmount);
    // No count here: the unit in process is a single one and belongs to neither the input's nor
    // the output's number.
    MachineSlot(world, card, "InProcessSlot", ProcessorTexts::kInProcess, Top(0, kSlotsTop, kSlot, kSlot),
                Top(0, kSlotCaptionTop, captionWidth, captionHeight), processor, processor.ISLEMDEimage,
                nullptr);
    MachineSlot(world, card, "OutputSlot", ProcessorTexts::kOutput,
                TopRight(kMargin + 12, kSlotsTop, kSlot, kSlot),
                TopRight(kMargin, kSlotCaptionTop, captionWidth, captionHeight), processor,
                processor.OUTPUTimage, &processor.OutputAmount);
    processor.ProcessSlider =
        &MakeProgressSlider(world, card, "ProcessSlider", Top(0, kProgressTop, kGrid, 20));
    Action(world, card, "processBaslat", ProcessorTexts::kStart,
           TopLeft(kMargin, kWorkButtonsTop, kButtonWidth, kButtonHeight), processor,
           [](Processor& p) { p.processBaslat(); });
    Action(world, card, "Collect", ProcessorTexts::kCollect,
           TopRight(kMargin, kWorkButtonsTop, kButtonWidth, kButtonHeight), processor,
           [](Processor& p) { p.EnvantereItemYolla(false); });
    BuildRepeat(world, card, processor);
}

// Hides the panel and keeps it built, so it can be opened again with its controls still tied to
// the machine. A handle whose panel is gone does nothing.
void Close(engine::ObjectHandle panel) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

}  // namespace

// Builds from the outside in: layer, window, the two cards, then the sounds. The given canvas is
// used only for its sort order; the panel hangs on the modal layer instead.
engine::GameObject& BuildProcessorPanel(engine::World& world, engine::GameObject& canvas,
                                        Processor& processor) {
    // Has to come before the cards, whose pictures copy this sprite name as they are made. A name
    // the machine already has is kept.
    if (processor.BosSlot.empty() && Envanter::Instance) processor.BosSlot = Envanter::Instance->Bos;
    // Paired with EndCreation at the end; a return added in between would have to close it too.
    world.BeginCreation();
    // Without a Canvas component the order counts as 0 and the layer gets 5; a canvas at 10 puts
    // it at 15.
    int hud = 0;
    if (auto* c = canvas.GetComponent<engine::Canvas>()) hud = c->sortOrder;
    engine::Ref<Processor> self = &processor;
    // The panel doesn't exist yet, so the backdrop's callback looks it up through the machine when
    // tapped. The close button is made later and can hold the panel's handle directly, without
    // needing the machine.
    ModalLayer& layer = MakeModalLayer(world, "ProcessorCanvas", hud + kLayerAboveHud, [self] {
        if (self) Close(self->panel);
    });
    engine::GameObject& panel =
        MakePanel(world, layer.gameObject(), "ProcessorPanel", Centre(0, 0, kWide.x, kWide.y),
                  UiStyle::kInventoryBack, UiStyle::kInventoryCorner)
            .gameObject();
    PlaceByShape(panel, Centre(0, 0, kWide.x, kWide.y), Centre(0, 0, kUpright.x, kUpright.y));
    MarkAsPanel(panel);
    layer.panels.push_back(panel.Handle());
    processor.panel = panel.Handle();
    // 336 wide and centred: even in the 456 wide upright window that leaves 60 on each side,
    // enough for the close button's 44 and its inset of 10.
    MakeLabel(world, panel, "ProcessorTitle", ProcessorTexts::kTitle,
              Top(0, 8, kCard.x - 2 * kCloseSize, kTitleHeight - 8), UiStyle::kPanelTitleFont);
    engine::ObjectHandle handle = panel.Handle();
    MakeIconButton(world, panel, "ProcessorClose", TopRight(10, 8, kCloseSize, kCloseSize), "hud_close",
                   kCloseSize / 2, [handle] { Close(handle); });
    BuildBackpackCard(world, panel, processor);
    BuildMachineCard(world, panel, processor);
    auto& sound = panel.AddComponent<ShowSound>();
    sound.ac = engine::Engine::Get().audio.Clip("Ac");
    sound.kapa = engine::Engine::Get().audio.Clip("Kapa");
    // Hidden before EndCreation, so the panel is already inactive when the creation closes;
    // OpenProcessorPanel is what shows it.
    panel.SetActive(false);
    world.EndCreation();
    return panel;
}

// A machine with no panel, or whose panel is gone, is left as it is. Otherwise the backpack copy
// is refreshed before the panel is shown, so old contents never appear first.
void OpenProcessorPanel(Processor& processor) {
    engine::GameObject* panel = processor.panel.Get();
    if (!panel) return;
    processor.ProcessorEnvanterYenile();  // storing and placing change the backpack without its buttons
    panel->SetActive(true);
}

}  // namespace ff
