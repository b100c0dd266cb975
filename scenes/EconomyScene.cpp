// Building the economy's managers, orb emitters and HUD, and its dump writers.
#include "scenes/EconomyScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/ShowSound.h"
#include "common/Sounds.h"
#include "common/UiKit.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/Item.h"
#include "economy/ItemDatabase.h"
#include "economy/OrbTarget.h"
#include "economy/ParticleController.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/runner/StateDump.h"
#include "scenes/LevelUpScreen.h"

namespace ff {

namespace {

// ---- the three bars ---------------------------------------------------------------

// A column at the top left of the safe area; each badge overhangs its bar's
// left end by half its width, so the bars start that far in.
constexpr float kBarHeight = 44.0f;
constexpr float kBadgeSize = 56.0f;
// Half of 56 is 28: the badge then reaches from 0 to 56 and its left edge meets the edge of the
// safe area.
constexpr float kBarLeft = kBadgeSize / 2.0f;
// The badge is 12 taller than the bar and centred on it, so a bar starting at 6 puts the top of
// its badge at 0.
constexpr float kBarTop = (kBadgeSize - kBarHeight) / 2.0f;  // the first badge at the top of the safe area
// The step is 60, so the three bars start at 6, 66 and 126.
constexpr float kBarStep = kBadgeSize + 4.0f;                // badges one under the other, just apart

// What MakeBar hands to the builder of a manager. The pointers are only borrowed from the world
// for the time of building; the managers keep handles and Refs.
struct Bar {
    engine::GameObject* object;
    engine::Image* fill;  // nullptr for the cash bar
    engine::Text* amount;
};

struct BarLayout {
    const char* name;
    float width;
    float top;                   // its top edge, in pixels below the screen's top edge
    const glm::vec4* fillColor;  // nullptr: no fill (cash has no maximum)
    const char* fillName;
    const char* amountName;
};

Bar MakeBar(engine::World& world, engine::GameObject& canvas, const BarLayout& layout) {
    engine::GameObject& bar = MakePanel(world, SafeAreaOf(world, canvas), layout.name,
                                        TopLeft(kBarLeft, layout.top, layout.width, kBarHeight),
                                        UiStyle::kBarBack, kBarHeight / 3.0f, false)
                                  .gameObject();
    // The fill is made before the number, so the number stands over it. A layout without a fill
    // colour leaves the pointer null, and the manager then has no slider to move.
    engine::Image* fill = nullptr;
    if (layout.fillColor)
        fill = &MakePanel(world, bar, layout.fillName, Fill(4), *layout.fillColor, kBarHeight / 4.0f, false);
    engine::Text& amount =
        MakeLabel(world, bar, layout.amountName, "", Fill(), UiStyle::kAmountFont, UiStyle::kNumber);
    return {&bar, fill, &amount};
}

// A round badge on the middle of the bar's left edge: the level, or the currency's picture.
engine::GameObject& BarBadge(engine::World& world, engine::GameObject& bar, const std::string& name,
                             const std::string& picture) {
    // An empty picture name means the badge is a plain disc that will carry text, so it takes the
    // level's colour; otherwise it takes the tint meant for pictures.
    glm::vec4 color = picture.empty() ? UiStyle::kLevelBadge : UiStyle::kPicture;
    engine::Image& badge = MakePanel(world, bar, name, CentredOn({0.0f, 0.5f}, kBadgeSize, kBadgeSize), color,
                                     kBadgeSize / 2, false);
    badge.sprite = picture;
    return badge.gameObject();
}

// ---- managers and their orbs -------------------------------------------------------

struct OrbLook {
    int maxParticles;
    glm::vec4 color;
};

// The orbs fly in the world while the bar lies on the canvas, so they are given an object of the
// world to aim at, which knows the bar it stands for.
engine::GameObject& MakeTarget(engine::World& world, const std::string& name, engine::GameObject& bar) {
    engine::GameObject& target = world.CreateObject(name);
    target.AddComponent<OrbTarget>().bar = bar.Handle();
    return target;
}

// The emitter and its controller share one object: the emitter throws the orbs out and the
// controller is told where they go and what they are. The particleType must agree with
// ParticleController: 0 is experience, 1 and 2 are the two kinds of gold orbs, 3 is cash.
engine::ParticleEmitter& MakeEmitter(engine::World& world, const std::string& name, const OrbLook& look,
                                     int particleType, engine::GameObject& target) {
    engine::GameObject& object = world.CreateObject(name);
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter.maxParticles = look.maxParticles;
    emitter.lifetime = 6.0f;    // long enough to reach the bar from anywhere (a flight takes about 1 s)
    emitter.startSpeed = 0.6f;  // a slight spread, so a burst reads as many orbs; the flight outpaces it
    emitter.spread = 1.0f;
    emitter.startSize = 0.25f;
    emitter.startColor = look.color;
    auto& controller = object.AddComponent<ParticleController>();
    controller.target = target.Handle();
    controller.particleType = particleType;
    return emitter;
}

// The largest bursts: a machine emptying a full output (49 + 48 + ... orbs of
// experience), a sale of a whole stack of the dearest goods (hundreds of fives).
constexpr OrbLook kXpOrbs{4096, {0.45f, 0.75f, 1.0f, 1.0f}};
constexpr OrbLook kGoldOrbs{2048, {1.0f, 0.82f, 0.2f, 1.0f}};
constexpr OrbLook kGoldRemainderOrbs{64, {1.0f, 0.9f, 0.45f, 1.0f}};
constexpr OrbLook kCashOrbs{256, {0.35f, 0.95f, 0.55f, 1.0f}};

// Returns the manager because the level-up screen, built later, needs it.
XP& BuildXP(engine::World& world, engine::GameObject& canvas) {
    Bar bar =
        MakeBar(world, canvas, {"XPBar", 200.0f, kBarTop, &UiStyle::kXpFill, "XPSlider", "LevelAmount"});
    // The empty picture gives the plain disc, and the level's number is laid over it.
    engine::GameObject& badge = BarBadge(world, *bar.object, "LevelBadge", "");
    engine::Text& level =
        MakeLabel(world, badge, "Level", "", Fill(), UiStyle::kCaptionFont, UiStyle::kNumber);
    engine::GameObject& target = MakeTarget(world, "XPTarget", *bar.object);
    XP& xp = world.CreateObject("XP").AddComponent<XP>();
    xp.XPBar = bar.object->Handle();
    xp.XPSlider = bar.fill;
    xp.LevelAmount = bar.amount;
    xp.Level = &level;
    xp.xpParticles = &MakeEmitter(world, "xpParticles", kXpOrbs, 0, target);
    return xp;
}

void BuildGold(engine::World& world, engine::GameObject& canvas) {
    // The second bar, 6 + 60 = 66 pixels down.
    Bar bar =
        MakeBar(world, canvas,
                {"GOLDBar", 200.0f, kBarTop + kBarStep, &UiStyle::kGoldFill, "GOLDSlider", "GoldAmount"});
    BarBadge(world, *bar.object, "GoldIcon", "hud_gold");
    engine::GameObject& target = MakeTarget(world, "GOLDTarget", *bar.object);
    GOLD& gold = world.CreateObject("GOLD").AddComponent<GOLD>();
    gold.GOLDBar = bar.object->Handle();
    gold.GOLDSlider = bar.fill;
    gold.GoldAmount = bar.amount;
    // Gold is the one of the three managers given a starting amount here.
    gold.currentGOLD = kStartingGold;
    gold.GOLDParticles = &MakeEmitter(world, "GOLDParticles", kGoldOrbs, 1, target);
    // Both gold emitters aim at the same target, but each has its own type and limit, so the
    // controller can tell their orbs apart.
    gold.GOLDParticles2 = &MakeEmitter(world, "GOLDParticles2", kGoldRemainderOrbs, 2, target);
}

void BuildCash(engine::World& world, engine::GameObject& canvas) {
    // The third bar, 6 + 2 * 60 = 126 pixels down. The null colour leaves out the fill, so the
    // empty fill name goes unused.
    Bar bar = MakeBar(world, canvas, {"CASHBar", 150.0f, kBarTop + 2 * kBarStep, nullptr, "", "CashAmount"});
    BarBadge(world, *bar.object, "CashIcon", "hud_cash");
    engine::GameObject& target = MakeTarget(world, "CASHTarget", *bar.object);
    CASH& cash = world.CreateObject("CASH").AddComponent<CASH>();
    cash.CASHBar = bar.object->Handle();
    cash.CashAmount = bar.amount;
    cash.CASHParticles = &MakeEmitter(world, "CASHParticles", kCashOrbs, 3, target);
}

// ---- the backpack -----------------------------------------------------------------

constexpr int kBackpackLayer = 5;  // above the heads-up display, below the death screen
constexpr int kColumns = 5;
constexpr float kCell = 96.0f, kGap = 12.0f, kPadding = 24.0f, kHeader = 56.0f;

// Declared ahead because the slot buttons call it, while its body stands after the panels it
// refreshes.
void ChooseSlot(int i);

// A width of 0 takes the ring away, so the colour can be set in both cases.
void ShowChosenSlot(engine::Image& slot, bool chosen) {
    slot.outlineWidth = chosen ? UiStyle::kChosenRingWidth : 0.0f;
    slot.outlineColor = UiStyle::kChosenRing;
}

void AddSlotButton(engine::World& world, engine::GameObject& screen, Envanter& envanter, int i) {
    // Slots run left to right and then down, one every 96 + 12 = 108 pixels. Slot 7 is column 2 of
    // row 1, so its left is 24 + 2 * 108 = 240 and its top 56 + 108 = 164.
    float left = kPadding + static_cast<float>(i % kColumns) * (kCell + kGap);
    float top = kHeader + static_cast<float>(i / kColumns) * (kCell + kGap);
    engine::GameObject& slot =
        MakePanelButton(world, screen, "Slot" + std::to_string(i), TopLeft(left, top, kCell, kCell),
                        UiStyle::kSlot, UiStyle::kSlotCorner, [i] { ChooseSlot(i); })
            .gameObject();
    engine::Image& icon = MakePanel(world, slot, "Icon", Fill(10), UiStyle::kPicture, 0.0f, false);
    // Envanter must have its empty picture set before the slots are made, or they would start with
    // whatever Bos held until then.
    icon.sprite = envanter.Bos;
    MakeLabel(world, slot, "Count", "", BottomRight(6, 4, 64, 28), UiStyle::kCountFont, UiStyle::kSlotCount)
        .align = engine::TextAlign::Right;
    // Both lists grow by one for each slot, so slots must be added in order from 0: an index into
    // either list is the slot's number.
    envanter.Butonlar.push_back(slot.Handle());
    envanter.ButonlarImages.push_back(&icon);
}

// ---- the information and sell panels -----------------------------------------------

// Beside the grid on a landscape screen, under it on an upright one; the grid
// moves over by half the panel so that the two stay centred together.
constexpr float kInfoWidth = 300.0f, kInfoHeight = 520.0f, kInfoGap = 16.0f;
// Leaves 16 pixels free on both sides of the panel: 300 - 32 = 268.
constexpr float kInfoInner = kInfoWidth - 32.0f;

// On a landscape screen the panel's top left corner hangs 16 to the right of the grid's top right
// corner. On an upright one the middle of its top edge hangs 16 below the middle of the grid's
// bottom edge; the offset is negative because y grows upward here.
UiPlace Beside(bool landscape) {
    UiPlace place;
    place.anchorMin = place.anchorMax = landscape ? glm::vec2{1.0f, 1.0f} : glm::vec2{0.5f, 0.0f};
    place.pivot = landscape ? glm::vec2{0.0f, 1.0f} : glm::vec2{0.5f, 1.0f};
    place.offset = landscape ? glm::vec2{kInfoGap, 0.0f} : glm::vec2{0.0f, -kInfoGap};
    place.size = {kInfoWidth, kInfoHeight};
    return place;
}

engine::Text& Caption(engine::World& world, engine::GameObject& parent, const std::string& name, float top,
                      float height, float font) {
    return MakeLabel(world, parent, name, "", Top(0, top, kInfoInner, height), font, UiStyle::kCaption);
}

engine::Button& Action(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& caption, const UiPlace& place, std::function<void()> onClick) {
    return MakeButton(world, parent, name, caption, place, std::move(onClick));
}

// The sell panel is a child of the information panel and covers it fully, so it goes out of sight
// together with it, and closing it brings the item's information back into view.
void BuildSellPanel(engine::World& world, engine::GameObject& info, Envanter& envanter) {
    engine::GameObject& sell =
        MakePanel(world, info, "SellPanel", Fill(), UiStyle::kInventoryCard, UiStyle::kInventoryCorner)
            .gameObject();
    envanter.SellPanel = sell.Handle();
    MarkAsPanel(sell);
    engine::Image& picture =
        MakePanel(world, sell, "SellImage", Top(0, 20, 112, 112), UiStyle::kPicture, 0.0f, false);
    envanter.SellImage = &picture;
    envanter.SellName = &Caption(world, sell, "SellName", 140, 56, UiStyle::kCaptionFont);
    engine::Ref<Envanter> self = &envanter;
    engine::Slider& amount =
        MakeSlider(world, sell, "SellAmount", Top(0, 220, kInfoInner - 24, 36), 0.0f, 1.0f, false);
    // The slider's value is not passed on, so Envanter has to read it from SellSlider, which is
    // set just below. The Ref guards against a slider that outlives the backpack.
    amount.onValueChanged = [self](float) {
        if (self) self->SellMiktarGuncelle();
    };
    envanter.SellSlider = &amount;
    envanter.SellAmount = &Caption(world, sell, "SellAmountText", 272, 36, UiStyle::kLabelFont);
    MakeLabel(world, sell, "GoldLabel", "Gold", Top(-60, 316, 100, 36), UiStyle::kLabelFont,
              UiStyle::kCaption);
    envanter.GetGoldAmount = &MakeLabel(world, sell, "GetGoldAmount", "0", Top(50, 316, 120, 36),
                                        UiStyle::kCaptionFont, UiStyle::kNumber);
    engine::ObjectHandle panel = sell.Handle();
    // Selling does not close the panel from here; that is left to Sat or to the "Back" button.
    Action(world, sell, "Sat", "Sell", Bottom(-68, 24, 124, 56), [self] {
        if (self) self->Sat();
    });
    // Hides the sell panel alone; the backpack and the chosen slot stay as they are.
    Action(world, sell, "SellClose", "Back", Bottom(68, 24, 124, 56), [panel] {
        Sounds::ButonKapa();
        if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    });
    sell.SetActive(false);
}

// The screen goes once the item is in hand or in use, so the world can be seen.
void ActOnSelected(const std::function<void(const Item&)>& act, engine::ObjectHandle screen) {
    // With no backpack, nothing selected or no hook set, the player hears the refusal and the
    // screen stays open.
    const Item* item = Envanter::Instance ? Envanter::Instance->SelectedItem() : nullptr;
    if (!item || !act) return Sounds::Play(&Sounds::Deny);
    act(*item);
    if (engine::GameObject* s = screen.Get()) s->SetActive(false);
}

// The placement keeper takes over from here: the screen goes so the ghost can be seen.
void PlaceSelected(engine::ObjectHandle screen) {
    // Unlike the hooks for holding and using, this one reports whether it worked. On false the
    // screen stays open, so the player can choose something else.
    if (!Envanter::hooks.StartPlacement || !Envanter::hooks.StartPlacement())
        return Sounds::Play(&Sounds::Deny);
    if (engine::GameObject* s = screen.Get()) s->SetActive(false);
}

void BuildInfoPanel(engine::World& world, engine::GameObject& screen, Envanter& envanter) {
    engine::GameObject& info =
        MakePanel(world, screen, "infoAll", Beside(true), UiStyle::kInventoryBack, UiStyle::kInventoryCorner)
            .gameObject();
    // The panel is made with the landscape place, and here it gets both, so that it can follow the
    // shape of the screen.
    PlaceByShape(info, Beside(true), Beside(false));
    envanter.infoAll = info.Handle();
    MarkAsPanel(info);
    engine::Image& picture =
        MakePanel(world, info, "InfoSprite", Top(0, 24, 128, 128), UiStyle::kPicture, 0.0f, false);
    envanter.InfoSprite = &picture;
    envanter.InfoName = &Caption(world, info, "InfoName", 160, 56, UiStyle::kCaptionFont);
    envanter.InfoDescription = &Caption(world, info, "InfoDescription", 220, 112, UiStyle::kCountFont);
    // The buttons keep a handle to the screen and look it up when pressed, since a reference would
    // not tell them that the screen is gone.
    engine::ObjectHandle screenHandle = screen.Handle();
    engine::Ref<Envanter> self = &envanter;
    // The hook is read when the button is pressed, not when it is built, so hooks set later still
    // work. The three buttons are 84 wide with their middles 92 apart: 2 * 92 + 84 = 268 fills the
    // inner width, with gaps of 8.
    envanter.Equip = &Action(world, info, "Equip", "Hold", Top(-92, 344, 84, 52),
                             [screenHandle] { ActOnSelected(Envanter::hooks.Equip, screenHandle); });
    envanter.Place = &Action(world, info, "Place", "Place", Top(0, 344, 84, 52),
                             [screenHandle] { PlaceSelected(screenHandle); });
    envanter.Use = &Action(world, info, "Use", "Plant", Top(92, 344, 84, 52),
                           [screenHandle] { ActOnSelected(Envanter::hooks.Use, screenHandle); });
    Action(world, info, "Sell", "Sell", Top(0, 412, kInfoInner, 56), [self] {
        if (!self) return;
        // The panel is prepared for the selected item before it is shown, so it does not open with
        // the values of an earlier one.
        self->SellPaneliAc();
        if (engine::GameObject* panel = self->SellPanel.Get()) panel->SetActive(true);
    });
    // Built after the other contents of the information panel, so that it lies over them when
    // open.
    BuildSellPanel(world, info, envanter);
    info.SetActive(false);
}

// Choosing a slot shows it on the information panel, and an open sell panel
// starts again from nothing for the new slot.
void ChooseSlot(int i) {
    Envanter* envanter = Envanter::Instance;
    if (!envanter) return;
    // The selection has to change first: the information panel and the sell panel are refreshed
    // below for the selected item.
    envanter->itemSec(i);
    // Goes through all the slots and not just the old and the new one, so no ring is left behind
    // however the earlier choice was made. Slots whose object or image is gone are skipped.
    for (int each = 0; each < static_cast<int>(envanter->Butonlar.size()); ++each)
        if (engine::GameObject* slot = envanter->Butonlar[static_cast<std::size_t>(each)].Get())
            if (auto* look = slot->GetComponent<engine::Image>()) ShowChosenSlot(*look, each == i);
    envanter->InfoGuncelle();
    engine::GameObject* sell = envanter->SellPanel.Get();
    // A closed sell panel is left alone, because its "Sell" button prepares it on opening.
    if (sell && sell->ActiveSelf()) envanter->SellPaneliAc();
}

engine::GameObject& BuildInventoryScreen(engine::World& world, engine::GameObject& canvas,
                                         Envanter& envanter) {
    // Two paddings, five cells and four gaps: 48 + 480 + 48 = 576.
    float side = 2.0f * kPadding + kColumns * kCell + (kColumns - 1) * kGap;
    // The header takes the place of the top padding: 576 + 56 - 24 = 608, which holds five rows of
    // slots.
    float height = side + kHeader - kPadding;
    engine::GameObject& screen = MakePanel(world, canvas, "EnvanterEkrani", Centre(0, 0, side, height),
                                           UiStyle::kInventoryBack, UiStyle::kInventoryCorner)
                                     .gameObject();
    // In landscape the grid moves 158 to the left, so it spans -446 to 130 and the panel 146 to
    // 446, which is even about the middle. Upright, the shift is (520 + 16) / 2 = 268 along the
    // height.
    PlaceByShape(screen, Centre(-(kInfoWidth + kInfoGap) / 2.0f, 0, side, height),
                 Centre(0, -(kInfoHeight + kInfoGap) / 2.0f, side, height));
    MarkAsPanel(screen);
    // Goes up from 0, as the slot lists need, and before the information panel, so that panel
    // comes later among the screen's children.
    for (int i = 0; i < kSlotCount; ++i) AddSlotButton(world, screen, envanter, i);
    BuildInfoPanel(world, screen, envanter);
    engine::ObjectHandle handle = screen.Handle();
    MakeIconButton(world, screen, "EnvanterKapat", TopRight(8, 8, 44, 44), "hud_close", 22, [handle] {
        if (engine::GameObject* s = handle.Get()) s->SetActive(false);
    });
    // The sounds hang on the screen itself, so the buttons that open and close it need not play
    // them.
    auto& sound = screen.AddComponent<ShowSound>();
    sound.ac = engine::Engine::Get().audio.Clip("Ac");
    sound.kapa = engine::Engine::Get().audio.Clip("Kapa");
    // Hidden once its contents are in place; the backpack button is what opens it.
    screen.SetActive(false);
    return screen;
}

// In the top right corner of the safe area.
void BuildInventoryButton(engine::World& world, engine::GameObject& canvas, engine::ObjectHandle screen) {
    MakeIconButton(world, SafeAreaOf(world, canvas), "InventoryButton", TopRight(0, 0, 88, 88),
                   "hud_backpack", UiStyle::kBackpackCorner, [screen] {
                       engine::GameObject* s = screen.Get();
                       if (!s) return;
                       // The slots are brought up to date before the screen is shown, so old
                       // contents do not appear first.
                       if (Envanter::Instance)
                           Envanter::Instance->EnvanterYenile();  // placing and storing skip the buttons
                       s->SetActive(true);
                   });
}

// The backpack takes the screen while it is open: over the heads-up display,
// which a dim backdrop covers; a tap beside the panels closes it.
void BuildBackpack(engine::World& world, engine::GameObject& canvas, const ItemDatabase& database,
                   engine::GameObject* player) {
    // The backpack lives on the player where there is one; a scene without a player gets an object
    // of its own to hold it.
    engine::GameObject& holder = player ? *player : world.CreateObject("Envanter");
    Envanter& envanter = holder.AddComponent<Envanter>();
    // Must come before BuildInventoryScreen, which gives this picture to the slots as it makes
    // them.
    envanter.Bos = kEmptySlotPicture;
    envanter.test1 = database.ByCode(9);   // wheat seeds
    envanter.test2 = database.ByCode(19);  // wheat
    engine::Ref<Envanter> self = &envanter;
    // The layer is made before the screen because the screen becomes its child. Its callback can
    // still name EnvanterEkrani, set further down, because it looks the screen up only when
    // called.
    ModalLayer& layer = MakeModalLayer(world, "EnvanterCanvas", kBackpackLayer, [self] {
        if (!self) return;
        if (engine::GameObject* screen = self->EnvanterEkrani.Get()) screen->SetActive(false);
    });
    engine::GameObject& screen = BuildInventoryScreen(world, layer.gameObject(), envanter);
    // Registers the screen with the layer, which otherwise would not know which panel its backdrop
    // belongs to.
    layer.panels.push_back(screen.Handle());
    envanter.EnvanterEkrani = screen.Handle();
    // This button goes on the heads-up display's canvas and not on the backpack's layer, so it can
    // be seen while the backpack is closed.
    BuildInventoryButton(world, canvas, screen.Handle());
}

// ---- dump -------------------------------------------------------------------------

void DumpEnvanter(nlohmann::json& root) {
    // Without a backpack or its inventory the key is left out of the dump, which sets that case
    // apart from a backpack of empty slots.
    Envanter* envanter = Envanter::Instance;
    if (!envanter || !envanter->inventory) return;
    nlohmann::json slots = nlohmann::json::array();
    // Empty slots are written too, with kEmptySlotCode, so a place in the list is the slot's
    // number.
    for (const Slot& slot : envanter->inventory->Slots)
        slots.push_back({{"code", slot.item ? slot.item->ItemKodu : kEmptySlotCode},
                         {"ItemCount", slot.ItemCount},
                         {"isFull", slot.isFull},
                         {"Level", slot.Level}});
    // A button that is gone counts as disabled.
    auto enabled = [](const engine::Ref<engine::Button>& b) { return b && b->interactable; };
    root["Envanter"] = {{"slots", slots},
                        {"secilenItem", Envanter::secilenItem},
                        {"TohumSelected", Envanter::TohumSelected},
                        {"toSellAmount", envanter->toSellAmount},
                        {"actions",
                         {{"Equip", enabled(envanter->Equip)},
                          {"Place", enabled(envanter->Place)},
                          {"Use", enabled(envanter->Use)}}}};
}

// Writes the names of the objects that carry the registered OpenPanel components; with none the
// list is there but empty.
void DumpPanels(nlohmann::json& root) {
    nlohmann::json open = nlohmann::json::array();
    OpenPanel::All().ForEach([&](OpenPanel& panel) { open.push_back(panel.gameObject().Name()); });
    root["panels"] = std::move(open);
}

}  // namespace

void BuildEconomy(engine::World& world, engine::GameObject& canvas, const ItemDatabase& database,
                  engine::GameObject* player, const LevelContent* levels) {
    // BeginCreation and EndCreation must stay paired around the building of the managers, which
    // refer to objects made one after another.
    world.BeginCreation();
    // Experience comes first because the level-up screen below takes the manager built here.
    XP& xp = BuildXP(world, canvas);
    BuildGold(world, canvas);
    BuildCash(world, canvas);
    BuildBackpack(world, canvas, database, player);
    BuildLevelUpScreen(world, canvas, xp, database, levels);  // last, so it stands over the rest of the HUD
    world.EndCreation();
}

// The writers look up the managers at the time of the dump, so they can be registered before a
// scene exists. A scene without gold, experience or cash leaves out that key.
void RegisterEconomyDump() {
    engine::StateDump::Register("Envanter", DumpEnvanter);
    engine::StateDump::Register("panels", DumpPanels);
    engine::StateDump::Register("GOLD", [](nlohmann::json& root) {
        if (GOLD* gold = GOLD::instance)
            root["GOLD"] = {{"currentGOLD", gold->currentGOLD}, {"MaxGOLD", gold->MaxGOLD}};
    });
    engine::StateDump::Register("XP", [](nlohmann::json& root) {
        if (XP* xp = XP::instance)
            root["XP"] = {
                {"currentXP", xp->currentXP}, {"MaxXP", xp->MaxXP}, {"currentLevel", xp->currentLevel}};
    });
    engine::StateDump::Register("CASH", [](nlohmann::json& root) {
        if (CASH* cash = CASH::instance) root["CASH"] = {{"currentCASH", cash->currentCASH}};
    });
    RegisterLevelUpDump();
}

}  // namespace ff
