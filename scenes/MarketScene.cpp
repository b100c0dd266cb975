// Building the shop panels and the cash panel, and their dump writers.
//
// Both windows are at most 680 canvas pixels wide and tall, so one layout
// fits every screen: a landscape screen is 720 tall, an upright one 720 wide,
// and the safe area leaves a little over 690 of that.
#include "scenes/MarketScene.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/ShowSound.h"
#include "common/ShownBriefly.h"
#include "common/UiKit.h"
#include "economy/CashBuyings.h"
#include "economy/ItemText.h"
#include "economy/MarketScripti.h"
#include "economy/MarketTexts.h"
#include "economy/UnlockerScript.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/runner/StateDump.h"
#include "scenes/GameContent.h"
#include "scenes/ShopWindow.h"

namespace ff {

namespace {

// ---- what the dump and OpenShop find -------------------------------------------------

struct Built {
    // One slot for each shop, indexed by the numeric value of Shop. The refs are looked up through
    // Get() and checked on each use, so an empty slot simply means that the scene has no such
    // panel.
    std::array<engine::Ref<MarketScripti>, MarketContent::kShopCount> shops;
    // Stays empty in a scene where BuildCashPanel has not run; the dump then leaves the cash entry
    // out.
    engine::Ref<CashBuyings> cash;
};

// A static inside a function is constructed on its first call, so the reset registered below and
// the builders can reach it whatever the order of static initialization.
Built& Panels() {
    static Built built;
    return built;
}

// This constant exists for its initializer, which registers a reset with RunStatics. The reset
// replaces every ref with an empty one, so that panels of one run are not found in the next.
// Nothing reads the constant itself, hence the attribute.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Panels() = {}; });

// ---- what every panel has ------------------------------------------------------------------

constexpr float kCloseSize = 44.0f;
// With the title's top at 12 it ends at 60, which leaves 12 pixels before the shop's product grid
// at 72.
constexpr float kTitleHeight = 48.0f;

// The shade over the whole screen that is the panel's object, and the window in its middle.
struct Panel {
    // Carries the panel's scripts and is what gets shown and hidden; the window is its child and
    // so goes with it.
    engine::GameObject* shade;
    // The parent for the title, the close button and everything else the player sees in the panel.
    engine::GameObject* window;
};

// Leaves the panel active: the caller adds its scripts to the shade, fills the window and then
// hides the shade. Both pointers refer to objects made in the world, so the returned struct owns
// nothing.
Panel MakeModalPanel(engine::World& world, engine::GameObject& canvas, const char* name, glm::vec2 size,
                     const char* title) {
    engine::GameObject& shade = MakePanel(world, canvas, name, Fill(), UiStyle::kShade).gameObject();
    MarkAsPanel(shade);
    engine::GameObject& window = MakePanel(world, shade, "Window", Centre(0, 0, size.x, size.y),
                                           UiStyle::kInventoryBack, UiStyle::kInventoryCorner)
                                     .gameObject();
    // The title is centred and gives up four button widths, two on each side. In a 680 wide window
    // it is 504 wide with 88 free at each end, while the close button needs 14 + 44 = 58 at the
    // right.
    MakeLabel(world, window, "Title", title, Top(0, 12, size.x - 4 * kCloseSize, kTitleHeight),
              UiStyle::kPanelTitleFont);
    return {&shade, &window};
}

engine::Button& MakeCloseButton(engine::World& world, engine::GameObject& window, const char* name,
                                std::function<void()> onClick) {
    // Half the size as the corner radius makes the button round.
    return MakeIconButton(world, window, name, TopRight(14, 14, kCloseSize, kCloseSize), "hud_close",
                          kCloseSize / 2, std::move(onClick));
}

engine::Image& MakePicture(engine::World& world, engine::GameObject& parent, const char* name,
                           const UiPlace& place, std::string sprite) {
    // The sprite is set after the panel is made, because MakePanel takes a colour and a corner but
    // no picture. An empty sprite name is passed for the info box's icon, which has no product at
    // build time.
    engine::Image& picture = MakePanel(world, parent, name, place, UiStyle::kPicture, 0.0f, false);
    picture.sprite = std::move(sprite);
    return picture;
}

// A label that reads from the left (or as `align` says) rather than from its middle.
engine::Text& MakeAlignedLabel(engine::World& world, engine::GameObject& parent, const char* name,
                               std::string text, const UiPlace& place, float font,
                               glm::vec4 color = UiStyle::kCaption,
                               engine::TextAlign align = engine::TextAlign::Left) {
    engine::Text& label = MakeLabel(world, parent, name, std::move(text), place, font, color);
    // MakeLabel has no parameter for alignment, so it is changed on the finished label.
    label.align = align;
    return label;
}

// ---- a shop panel -------------------------------------------------------------------------

constexpr glm::vec2 kShopWindow{680.0f, 672.0f};
// The grid's capacity, 5 x 2 = 10 products. ProductPlace may use fewer columns than this, but not
// more.
constexpr int kColumns = 5, kGridRows = 2;
// Raising kMostProducts without enlarging the grid stops the build here, rather than letting a
// third row run into the info box.
static_assert(kColumns * kGridRows == MarketContent::kMostProducts, "the grid holds the longest shop");
constexpr glm::vec2 kProduct{104.0f, 164.0f};
constexpr float kProductGap = 12.0f;
constexpr float kGridTop = 72.0f;
// The info box starts 16 below a full grid: 72 + 2 * 164 + 12 + 16 = 428. It keeps this place when
// a shop fills only one row.
constexpr float kInfoTop = kGridTop + kGridRows * kProduct.y + (kGridRows - 1) * kProductGap + 16.0f;
// What remains of the window with a margin of 24 at the sides and the bottom: 632 x 220. A taller
// product or a lower grid takes its height from this box.
constexpr glm::vec2 kInfoBox{kShopWindow.x - 48.0f, kShopWindow.y - kInfoTop - 24.0f};
constexpr float kInfoRight = 176.0f;  // where the info box's amount, total and buy column starts

// Product i of n, in as few rows as the grid needs, as evenly filled as they
// can be (six are two rows of three); each row centred across the window, and
// the rows in the middle of the grid's height.
UiPlace ProductPlace(int i, int n) {
    // Division rounded up: 5 products need one row, 6 need two. n must be at least 1, since no
    // rows would make the next line divide by zero; BuildShop calls this only from a loop over its
    // products.
    int rows = (n + kColumns - 1) / kColumns;
    // Rounded up again, so that the earlier rows take the extra product: 7 in two rows gives 4
    // columns, then rows of 4 and 3.
    int columns = (n + rows - 1) / rows;
    // The last row holds what is left. For n = 7 and row 1 that is min(4, 7 - 4) = 3, and its
    // width is measured from 3 products so that it is centred on its own.
    int row = i / columns, inRow = std::min(columns, n - row * columns);
    float rowWidth = static_cast<float>(inRow) * kProduct.x + static_cast<float>(inRow - 1) * kProductGap;
    // For a row of three the width is 3 * 104 + 2 * 12 = 336, so its first product starts at (680
    // - 336) / 2 = 172 and the next at 172 + 116 = 288.
    float left =
        (kShopWindow.x - rowWidth) / 2.0f + static_cast<float>(i % columns) * (kProduct.x + kProductGap);
    // The height of the unused rows, each with its gap. One row leaves 176, half of which moves it
    // down from 72 to 160; two rows leave 0.
    float spare = static_cast<float>(kGridRows - rows) * (kProduct.y + kProductGap);
    float top = kGridTop + spare / 2.0f + static_cast<float>(row) * (kProduct.y + kProductGap);
    return TopLeft(left, top, kProduct.x, kProduct.y);
}

engine::Image& MakeProductButton(engine::World& world, engine::GameObject& window, ShopWindow& shop,
                                 const Item& item, int i, int n) {
    // The click handler holds a ref rather than the reference passed in, and checks it at each
    // click, so it does nothing once the shop window is gone.
    engine::Ref<ShopWindow> ref(&shop);
    engine::Button& button = MakePanelButton(world, window, "Product" + std::to_string(i), ProductPlace(i, n),
                                             UiStyle::kSlot, UiStyle::kSlotCorner, [ref, i] {
                                                 if (ShopWindow* s = ref.Get()) s->Choose(i);
                                             });
    engine::GameObject& object = button.gameObject();
    // The name first: a button's label is its first text. It is the item's own name, in the
    // player's language, and follows a switch of language.
    ShowItemText(MakeLabel(world, object, "Name", "", Top(0, 88, kProduct.x - 8, 44), UiStyle::kProductFont,
                           UiStyle::kSlotCount),
                 &item);
    MakePicture(world, object, "Icon", Top(0, 6, 80, 80), item.Icon);
    MakePicture(world, object, "Coin", BottomLeft(10, 9, 24, 24), "hud_gold");
    MakeAlignedLabel(world, object, "Price", std::to_string(item.AlisFiyati), BottomRight(8, 7, 58, 28),
                     UiStyle::kCountFont, UiStyle::kSlotCount, engine::TextAlign::Right);
    // The button's own image, whose outline colour marks a chosen product. The pointer is used
    // unchecked, so this relies on MakePanelButton putting an Image on the object it returns.
    auto* image = object.GetComponent<engine::Image>();
    image->outlineColor = UiStyle::kChosenProduct;
    return *image;
}

// A warning in the info box, left of the buy button; only one shows at a time.
engine::ObjectHandle MakeWarning(engine::World& world, engine::GameObject& info, const char* name,
                                 const char* text) {
    // Both warnings take this same place, which works because they are not shown together. It
    // spans 176 to 412 of the box's 632, and the buy button starts at 632 - 16 - 180 = 436.
    engine::GameObject& warning = MakePanel(world, info, name, BottomLeft(kInfoRight, 14, 236, 56),
                                            UiStyle::kWarning, UiStyle::kButtonCorner, false)
                                      .gameObject();
    MakeLabel(world, warning, "Text", text, Fill(6), UiStyle::kCountFont);
    warning.AddComponent<ShownBriefly>();
    // Hidden from the start; the market script shows it later through the returned handle.
    warning.SetActive(false);
    return warning.Handle();
}

// Builds the controls and hands them to the two scripts as it goes: the shop window gets the name
// label, the market script gets the picture, the amount, the total, the slider and the warnings. A
// control that is rebuilt or renamed must still be assigned to its field here.
void BuildInfoBox(engine::World& world, engine::GameObject& window, MarketScripti& market, ShopWindow& shop) {
    engine::GameObject& info =
        MakePanel(world, window, "InfoBox", TopLeft(24, kInfoTop, kInfoBox.x, kInfoBox.y), UiStyle::kInfoBox,
                  UiStyle::kButtonCorner, false)
            .gameObject();
    engine::GameObject& back = MakePanel(world, info, "PictureBack", TopLeft(16, 16, 132, 132),
                                         UiStyle::kSlot, UiStyle::kSlotCorner, false)
                                   .gameObject();
    market.InfoIcon = &MakePicture(world, back, "InfoIcon", Fill(8), "");
    shop.infoName = &MakeLabel(world, info, "InfoName", "", TopLeft(8, 152, 148, 60), UiStyle::kCountFont);

    MakeAlignedLabel(world, info, "AmountCaption", MarketTexts::kAmount, TopLeft(kInfoRight, 14, 200, 40),
                     UiStyle::kLabelFont);
    // "1/50" is the text for one unit, matching the slider's starting value below. Its second
    // number is written out here, so it has to be kept in step with kMostUnits.
    market.MiktarText = &MakeAlignedLabel(world, info, "MiktarText", "1/50", TopRight(16, 14, 120, 40),
                                          UiStyle::kLabelFont, UiStyle::kNumber, engine::TextAlign::Right);
    // The range starts at 1, so the slider cannot choose an empty purchase.
    engine::Slider& amount = MakeSlider(world, info, "Amount", TopLeft(kInfoRight + 24, 64, 392, 32), 1.0f,
                                        static_cast<float>(MarketScripti::kMostUnits), true);
    engine::Ref<MarketScripti> ref(&market);
    // The new value is ignored: MiktarAyarla takes no argument, and the market script has the
    // slider itself in the field set just below.
    amount.onValueChanged = [ref](float) {
        if (MarketScripti* m = ref.Get()) m->MiktarAyarla();
    };
    market.Slider = &amount;
    MakeAlignedLabel(world, info, "TotalCaption", MarketTexts::kTotal, TopLeft(kInfoRight, 112, 200, 40),
                     UiStyle::kLabelFont);
    // The coin just before the total, which reads from the left so that it stays beside the coin.
    MakePicture(world, info, "Coin", TopRight(136, 118, 28, 28), "hud_gold");
    // 112 wide and 16 from the right edge, it starts at 504; the coin ends at 632 - 136 = 496, 8
    // pixels before it.
    market.GoldText = &MakeAlignedLabel(world, info, "GoldText", "", TopRight(16, 112, 112, 40),
                                        UiStyle::kLabelFont, UiStyle::kNumber);

    market.Doldu = MakeWarning(world, info, "Doldu", MarketTexts::kInventoryFull);
    market.AltinYok = MakeWarning(world, info, "AltinYok", MarketTexts::kNotEnoughGold);
    // Buying goes through the shop window and not straight to the market script, unlike the
    // slider's handler above.
    engine::Ref<ShopWindow> shopRef(&shop);
    MakeButton(world, info, "SatinAl", MarketTexts::kBuy, BottomRight(16, 14, 180, 56), [shopRef] {
        if (ShopWindow* s = shopRef.Get()) s->Buy();
    });
}

// Turns one kind of shop into a hidden panel. The scripts come first, then the product lists, then
// the buttons made from those lists, and last the info box and the close button.
MarketScripti& BuildShop(engine::World& world, engine::GameObject& canvas, Shop kind) {
    const auto s = static_cast<std::size_t>(kind);
    // The same index picks the object's name and its title, so both arrays must keep the order of
    // Shop. ShopPanel later finds the panel by this name.
    Panel panel = MakeModalPanel(world, canvas, kShopPanels[s], kShopWindow, MarketTexts::kShopTitles[s]);
    MarketScripti& market = panel.shade->AddComponent<MarketScripti>();
    ShopWindow& shop = panel.shade->AddComponent<ShopWindow>();
    shop.market = &market;
    const ItemDatabase& catalogue = Content().items;
    for (int code : Content().market.ProductsOf(kind))
        if (const Item* item = catalogue.ByCode(code)) {
            // The item and its unlock level are added together, so one index serves both lists. A
            // code the catalogue does not know is skipped in both, leaving no gap.
            market.Market.items.push_back(item);
            market.UnlockLevels.push_back(Content().levels.UnlockLevelOf(code));
        }
    // Counted after unknown codes were dropped, so the grid is laid out for the products that
    // really appear: 7 listed codes with one unknown give two rows of three.
    const int n = static_cast<int>(market.Market.items.size());
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        engine::Image& button = MakeProductButton(world, *panel.window, shop, *market.Market.items[at], i, n);
        // Added in the order of the market's items. The number a button passes to Choose is
        // therefore also its place in this list, in the items and in the unlock levels.
        shop.products.push_back(&button);
        // A product of a level not reached yet is shown under its lock.
        if (market.UnlockLevels[at] > 1) AddLevelLock(world, button.gameObject(), market.UnlockLevels[at]);
    }
    BuildInfoBox(world, *panel.window, market, shop);
    engine::Ref<ShopWindow> shopRef(&shop);
    MakeCloseButton(world, *panel.window, "ShopClose", [shopRef] {
        if (ShopWindow* w = shopRef.Get()) w->Close();
    });
    // Hidden only once everything is built and wired.
    panel.shade->SetActive(false);
    return market;
}

// ---- the cash panel -----------------------------------------------------------------------

constexpr glm::vec2 kCashWindow{680.0f, 480.0f};
// Two of these with margins of 24 leave 680 - 48 - 616 = 16 between them. Placed at 116, they end
// at 456, 24 above the window's bottom.
constexpr glm::vec2 kCashSide{308.0f, 340.0f};

// Describes one half of the cash panel as data. The pointers to members say which fields of
// CashBuyings to fill and which of its methods to call, so BuildCashSide serves both halves
// without a branch.
struct CashSide {
    const char* name;
    const char* caption;
    const char* slider;
    const char* button;
    // Where the finished slider is stored, so that CashBuyings can read it.
    engine::Ref<engine::Slider> CashBuyings::*sliderField;
    engine::Ref<engine::Text> CashBuyings::*cashText;
    engine::Ref<engine::Text> CashBuyings::*amountText;
    // Called at each change of the slider.
    void (CashBuyings::*onSlide)();
    // Called by the convert button.
    void (CashBuyings::*onConvert)();
};

// The experience half uses the fields numbered 1. The entries go by position, and several
// neighbours share a type, so a swapped pair would still compile.
constexpr CashSide kToXp{"ToExperience",
                         MarketTexts::kToExperience,
                         "Cash1",
                         "XPSatinAl",
                         &CashBuyings::Cash1,
                         &CashBuyings::CashSliderText1,
                         &CashBuyings::XPAmount,
                         &CashBuyings::alinacakXPGuncelle,
                         &CashBuyings::XPSatinAl};
// The gold half, with the fields numbered 2; its entries must follow the same order as those
// above.
constexpr CashSide kToGold{"ToGold",
                           MarketTexts::kToGold,
                           "Cash2",
                           "GOLDSatinAl",
                           &CashBuyings::Cash2,
                           &CashBuyings::CashSliderText2,
                           &CashBuyings::GoldAmount,
                           &CashBuyings::alinacakGOLDGuncelle,
                           &CashBuyings::GoldSatinAl};

// One side of the panel: what it turns cash into, the amount on offer, the
// slider with the cash it chooses, and the convert button.
void BuildCashSide(engine::World& world, engine::GameObject& window, CashBuyings& cash, const CashSide& side,
                   const UiPlace& place) {
    engine::GameObject& column =
        MakePanel(world, window, side.name, place, UiStyle::kInfoBox, UiStyle::kButtonCorner, false)
            .gameObject();
    MakeLabel(world, column, "Caption", side.caption, Top(0, 14, kCashSide.x - 28, 40),
              UiStyle::kCaptionFont);
    // The member access on side is evaluated first, so this assigns to the field of cash that
    // side.amountText points to.
    cash.*side.amountText = &MakeLabel(world, column, "Amount", "0", Top(0, 62, kCashSide.x - 28, 56),
                                       UiStyle::kPanelTitleFont, UiStyle::kNumber);
    engine::Slider& slider = MakeSlider(world, column, side.slider, Top(0, 140, 220, 32), 0.0f, 1.0f, false);
    engine::Ref<CashBuyings> ref(&cash);
    // Copied into a local so that the handler captures the pointer to member by value and does not
    // depend on the side parameter after this function returns.
    void (CashBuyings::*onSlide)() = side.onSlide;
    slider.onValueChanged = [ref, onSlide](float) {
        // The brackets around c->*onSlide are required, because a call binds more tightly than
        // ->*.
        if (CashBuyings* c = ref.Get()) (c->*onSlide)();
    };
    cash.*side.sliderField = &slider;
    MakePicture(world, column, "CashIcon", Top(-30, 192, 36, 36), "hud_cash");
    cash.*side.cashText = &MakeAlignedLabel(world, column, "Cash", "0", Top(24, 188, 60, 44),
                                            UiStyle::kLabelFont, UiStyle::kNumber);
    // Copied for the same reason as onSlide.
    void (CashBuyings::*onConvert)() = side.onConvert;
    MakeButton(world, column, side.button, MarketTexts::kConvert, Bottom(0, 20, 200, 60), [ref, onConvert] {
        if (CashBuyings* c = ref.Get()) (c->*onConvert)();
    });
}

// Opening and closing both start the two sides from nothing.
void ShowCashPanel(const engine::Ref<CashBuyings>& ref, bool shown) {
    CashBuyings* cash = ref.Get();
    if (!cash) return;
    // Run before the visibility changes, so a panel being opened does not appear with the amounts
    // of its last use.
    cash->Guncelle();
    if (engine::GameObject* panel = cash->Pencere.Get()) panel->SetActive(shown);
}

}  // namespace

// All four shops are made within one creation step, and each is recorded under its Shop value,
// which is the index the loop casts.
void BuildShops(engine::World& world, engine::GameObject& canvas) {
    world.BeginCreation();
    for (std::size_t s = 0; s < MarketContent::kShopCount; ++s)
        Panels().shops[s] = &BuildShop(world, canvas, static_cast<Shop>(s));
    world.EndCreation();
}

// Needs the HUD's "CASHBar" to exist under the canvas's safe area already: it is looked up once,
// here, and without it the panel is built but gets no button to open it.
void BuildCashPanel(engine::World& world, engine::GameObject& canvas) {
    world.BeginCreation();
    Panel panel = MakeModalPanel(world, canvas, "CashPanel", kCashWindow, MarketTexts::kCashTitle);
    CashBuyings& cash = panel.shade->AddComponent<CashBuyings>();
    // ShowCashPanel switches this object, so it has to be the shade and not the window inside it;
    // otherwise the shade would stay behind.
    cash.Pencere = panel.shade->Handle();
    MakeLabel(world, *panel.window, "Rate", MarketTexts::kCashRate, Top(0, 66, kCashWindow.x - 48, 36),
              UiStyle::kLabelFont);
    BuildCashSide(world, *panel.window, cash, kToXp, TopLeft(24, 116, kCashSide.x, kCashSide.y));
    BuildCashSide(world, *panel.window, cash, kToGold, TopRight(24, 116, kCashSide.x, kCashSide.y));
    engine::Ref<CashBuyings> ref(&cash);
    // The same function as the "+" button uses, with false for closing, so both ways go through
    // Guncelle.
    MakeCloseButton(world, *panel.window, "CashClose", [ref] { ShowCashPanel(ref, false); });
    auto& sound = panel.shade->AddComponent<ShowSound>();
    // The clips are assigned before the panel is hidden below, while it is still being built.
    sound.ac = engine::Engine::Get().audio.Clip("Ac");
    sound.kapa = engine::Engine::Get().audio.Clip("Kapa");
    panel.shade->SetActive(false);
    // The "+" at the cash bar's right end, clear of its amount: the bar's own button.
    if (engine::GameObject* bar = SafeAreaOf(world, canvas).FindChild("CASHBar"))
        MakeButton(world, *bar, "CashButton", "+", Right(0, 0, UiStyle::kLeastTouch, UiStyle::kLeastTouch),
                   [ref] { ShowCashPanel(ref, true); });
    // Lets the dump find the panel.
    Panels().cash = &cash;
    world.EndCreation();
}

// Finds hidden panels too, because it goes through the recorded refs and not through what is
// active. Names match exactly; an unknown name, or a scene without shops, gives null.
engine::GameObject* ShopPanel(std::string_view name) {
    for (const engine::Ref<MarketScripti>& shop : Panels().shops)
        if (MarketScripti* m = shop.Get(); m && m->gameObject().Name() == name) return &m->gameObject();
    return nullptr;
}

// Showing it starts it afresh; one open already is started afresh in place.
void OpenShop(engine::GameObject& panel) {
    // A hidden panel only needs showing. One that is open already would go through no change from
    // hidden to shown, so its restart is called directly.
    if (!panel.ActiveSelf())
        panel.SetActive(true);
    else if (ShopWindow* shop = panel.GetComponent<ShopWindow>())
        shop->StartAfresh();
}

// Registers writers that look the panels up each time a dump is made, so registering once serves
// scenes built later.
void RegisterMarketDump() {
    engine::StateDump::Register("Market", [](nlohmann::json& root) {
        nlohmann::json shops = nlohmann::json::array();
        for (const engine::Ref<MarketScripti>& shop : Panels().shops)
            if (MarketScripti* m = shop.Get())
                shops.push_back({{"name", m->gameObject().Name()},
                                 {"open", m->gameObject().ActiveSelf()},
                                 {"secilenItem", m->secilenItem},
                                 {"miktar", m->miktar}});
        // With no live shop the key is left out altogether, rather than written as an empty array.
        if (!shops.empty()) root["Market"] = shops;
    });
    engine::StateDump::Register("CashBuyings", [](nlohmann::json& root) {
        CashBuyings* cash = Panels().cash.Get();
        if (!cash) return;
        // Reports 0 for a slider that is not there, so the dump keeps the same fields either way.
        auto value = [](const engine::Ref<engine::Slider>& s) { return s ? s->Value() : 0.0f; };
        root["CashBuyings"] = {{"open", cash->gameObject().ActiveSelf()},
                               {"alinacakXP", cash->alinacakXP},
                               {"alinacakGOLD", cash->alinacakGOLD},
                               {"Cash1", value(cash->Cash1)},
                               {"Cash2", value(cash->Cash2)}};
    });
}

}  // namespace ff
