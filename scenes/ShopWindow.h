// A shop panel on screen, around its MarketScripti: however it is shown (by a
// shopkeeper, by OpenShop) it closes any other shop panel and opens with its
// first product chosen; it rings the chosen product in the grid and names it
// in the info box; and a stopped purchase's warning goes away at the next
// choice, purchase or close, if its seconds are not up already.
#pragma once

#include <vector>

#include "economy/MarketScripti.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class ShopWindow : public engine::Component {
   public:
    engine::Ref<MarketScripti> market;
    std::vector<engine::Ref<engine::Image>> products;  // the product buttons, in the order of Market.items
    engine::Ref<engine::Text> infoName;                // the chosen product's name in the info box

    void StartAfresh();        // the first product chosen, one unit, no warning up
    void Choose(int product);  // product button `product`
    void Buy();                // the buy button
    void Close();              // the close button

    void OnEnable() override;

   private:
    void CloseOtherShops();
    void ShowChoice();
    void HideWarnings();
};

}  // namespace ff
