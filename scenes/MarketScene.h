// Scene wiring of the market: the town's four shop panels and the cash panel
// of the farm and the town.
//
//   BuildShops(world, canvas);      // the town: SeedShop, SaplingShop, BuildingShop, AnimalShop
//   BuildCashPanel(world, canvas);  // the farm and the town: CashButton and CashPanel
//   RegisterMarketDump();           // once per run
//
// Each builds its panels on `canvas` (the scene's AnaCanvas) over a shade that
// covers the whole screen, so that while one is open nothing else takes a tap;
// build them after the rest of the canvas, so that they lie on top of it.
//
// A shop panel ("SeedShop", ...) is hidden until it is shown — by its
// shopkeeper, or by OpenShop — and then opens with its first product chosen,
// closing any other shop. It holds the product buttons "Product0", "Product1",
// ... (picture, name, price), the info box with the chosen product's picture,
// the amount text ("1/50"), the amount slider "Amount" (1..50), the total
// price, the buy button "SatinAl" and the two warnings (each hides itself after
// two seconds, or at the next choice, purchase or close), and the close button
// "ShopClose". The cash panel "CashPanel" opens from "CashButton", the "+" at
// the right end of the HUD's cash bar, and holds the sliders "Cash1" (to experience) and "Cash2" (to
// gold) with their cash and amounts, the buttons "XPSatinAl" and "GOLDSatinAl",
// and "CashClose"; opening and closing it starts both sides from nothing.
#pragma once

#include <array>
#include <string_view>

#include "economy/MarketContent.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ff {

// The shop panels' names, in the order of Shop.
constexpr std::array<const char*, MarketContent::kShopCount> kShopPanels = {"SeedShop", "SaplingShop",
                                                                            "BuildingShop", "AnimalShop"};

// The shops sell what the loaded content lists (assets/market/shops.json).
void BuildShops(engine::World& world, engine::GameObject& canvas);
void BuildCashPanel(engine::World& world, engine::GameObject& canvas);

// The shop panel of that name in the running scene, shown or hidden; none
// where the scene has no shops.
engine::GameObject* ShopPanel(std::string_view name);
// Shows a shop panel with its first product chosen and one unit, closing any
// other shop; a shop already open starts afresh.
void OpenShop(engine::GameObject& panel);

// The dump's "Market" (each shop panel: its name, whether it is open, the
// chosen product and the amount) and "CashBuyings" (whether the panel is open,
// the experience and gold on offer, the two sliders); each is left out where
// the scene has no such panel.
void RegisterMarketDump();

}  // namespace ff
