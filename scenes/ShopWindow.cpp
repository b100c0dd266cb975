// Opening, choosing in and closing a shop panel.
#include "scenes/ShopWindow.h"

#include "common/Localized.h"
#include "common/UiStyle.h"
#include "economy/ItemText.h"
#include "economy/MarketTexts.h"
#include "engine/scene/GameObject.h"

namespace ff {

void ShopWindow::OnEnable() {
    CloseOtherShops();
    StartAfresh();
}

void ShopWindow::StartAfresh() {
    HideWarnings();
    if (MarketScripti* m = market.Get()) {
        m->secilenItem = m->FirstOpenProduct();  // a locked product is never chosen for the player
        if (m->secilenItem >= 0) m->InfoBoxGuncelle();
    }
    ShowChoice();
}

void ShopWindow::Choose(int product) {
    MarketScripti* m = market.Get();
    if (!m) return;
    HideWarnings();
    m->ItemSec(product);
    m->InfoBoxGuncelle();
    ShowChoice();
}

void ShopWindow::Buy() {
    MarketScripti* m = market.Get();
    if (!m) return;
    HideWarnings();  // so the warning of this purchase shows afresh, for its full seconds
    m->SatinAl();
}

void ShopWindow::Close() {
    if (MarketScripti* m = market.Get()) m->KapatmaSesi();
    gameObject().SetActive(false);
}

// The shop panels are siblings on the canvas; one is open at a time.
void ShopWindow::CloseOtherShops() {
    engine::Transform* parent = transform().Parent();
    if (!parent) return;
    for (engine::Transform* child : parent->Children()) {
        engine::GameObject& other = child->gameObject();
        if (&other != &gameObject() && other.ActiveSelf() && other.GetComponent<ShopWindow>())
            other.SetActive(false);
    }
}

void ShopWindow::ShowChoice() {
    MarketScripti* m = market.Get();
    if (!m) return;
    for (std::size_t i = 0; i < products.size(); ++i)
        if (engine::Image* button = products[i].Get())
            button->outlineWidth = static_cast<int>(i) == m->secilenItem ? UiStyle::kChosenProductRing : 0.0f;
    const Item* product = m->ChosenProduct();
    engine::Text* name = infoName.Get();
    if (!name) return;
    ShowItemText(*name, product);
    if (!product) ShowTranslated(*name, MarketTexts::kAllLocked);
}

void ShopWindow::HideWarnings() {
    MarketScripti* m = market.Get();
    if (!m) return;
    for (engine::ObjectHandle warning : {m->Doldu, m->AltinYok})
        if (engine::GameObject* object = warning.Get()) object->SetActive(false);
}

}  // namespace ff
