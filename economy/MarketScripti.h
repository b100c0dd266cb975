// One shop panel of the town's market. The player chooses a product, chooses
// an amount of 1 to 50 with the slider, and buys: gold is paid and units go
// into the backpack one at a time, until the amount is reached, the backpack
// has no room for another unit or the gold runs out — then the matching
// warning shows. Units bought before a stop stay bought and paid. Every
// product, a building too, goes in as an ordinary unit.
//
// The operations are the panel's control bindings: a product button calls
// ItemSec(i) then InfoBoxGuncelle(), the slider MiktarAyarla() on every change,
// the buy button SatinAl(), closing KapatmaSesi().
#pragma once

#include <vector>

#include "economy/ItemDatabase.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class MarketScripti : public engine::Component {
   public:
    static constexpr int kMostUnits = 50;  // the slider's top, as the amount text shows it ("12/50")

    ItemDatabase Market;                   // the shop's products in button order (main catalogue records)
    engine::Ref<engine::Slider> Slider;    // amount to buy, whole numbers 1..kMostUnits
    engine::Ref<engine::Image> InfoIcon;   // the chosen product's picture
    engine::Ref<engine::Text> GoldText;    // the total price
    engine::Ref<engine::Text> MiktarText;  // amount and the maximum, "12/50"
    engine::ObjectHandle Doldu;            // the backpack-full warning
    engine::ObjectHandle AltinYok;         // the gold-short warning
    int secilenItem = 0;                   // the chosen product's place in Market.items
    int miktar = 0;                        // units to buy
    std::vector<int> UnlockLevels;         // the level each product opens at, in Market.items' order

    void ItemSec(int a);
    void InfoBoxGuncelle();
    void MiktarAyarla();
    void SatinAl();
    void KapatmaSesi();

    // The chosen product, or none when secilenItem is outside the list.
    const Item* ChosenProduct() const;
    // A product the player's level has not reached yet can be neither chosen nor bought.
    bool Locked(int product) const;
    int FirstOpenProduct() const;  // -1 when every product is still locked

   private:
    void ShowTotal(const Item& product);
};

}  // namespace ff
