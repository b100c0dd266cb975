// Choosing, the amount and the purchase loop of a shop panel.
#include "economy/MarketScripti.h"

#include <charconv>

#include "common/Sounds.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/HudText.h"
#include "economy/XP.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

void Show(engine::ObjectHandle warning) {
    if (engine::GameObject* object = warning.Get()) object->SetActive(true);
}

}  // namespace

const Item* MarketScripti::ChosenProduct() const {
    if (secilenItem < 0 || secilenItem >= static_cast<int>(Market.items.size())) return nullptr;
    return Market.items[static_cast<std::size_t>(secilenItem)];
}

bool MarketScripti::Locked(int product) const {
    if (product < 0 || product >= static_cast<int>(UnlockLevels.size())) return false;
    const int level = XP::instance ? XP::instance->currentLevel : 1;
    return level < UnlockLevels[static_cast<std::size_t>(product)];
}

int MarketScripti::FirstOpenProduct() const {
    for (int i = 0; i < static_cast<int>(Market.items.size()); ++i)
        if (Market.items[static_cast<std::size_t>(i)] && !Locked(i)) return i;
    return -1;
}

// A button with no product behind it, or one still locked, is refused; the
// choice stays as it was. (The lock over the button keeps the tap too; this
// holds for any other way in.)
void MarketScripti::ItemSec(int a) {
    if (a < 0 || a >= static_cast<int>(Market.items.size()) || !Market.items[static_cast<std::size_t>(a)] ||
        Locked(a)) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    Sounds::ButonAc();
    secilenItem = a;
}

void MarketScripti::InfoBoxGuncelle() {
    const Item* product = ChosenProduct();
    if (!product) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    miktar = 1;
    if (engine::Text* text = MiktarText.Get()) WriteFraction(*text, 1, kMostUnits);
    if (engine::Slider* slider = Slider.Get()) slider->SetValue(1.0f);
    ShowTotal(*product);
    if (engine::Image* icon = InfoIcon.Get()) icon->sprite = product->Icon;
}

// The slider moves in whole units, so its value and the amount read the same.
void MarketScripti::MiktarAyarla() {
    engine::Slider* slider = Slider.Get();
    if (!slider) return;
    miktar = static_cast<int>(slider->Value());
    if (engine::Text* text = MiktarText.Get()) WriteFraction(*text, miktar, kMostUnits);
    if (const Item* product = ChosenProduct()) ShowTotal(*product);
}

// Fifty of the dearest product may cost more than an int holds; the text is
// written through a stack buffer, as the bars' are.
void MarketScripti::ShowTotal(const Item& product) {
    engine::Text* text = GoldText.Get();
    if (!text) return;
    char buffer[24];
    long long total = static_cast<long long>(product.AlisFiyati) * miktar;
    text->text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, total).ptr);
}

void MarketScripti::SatinAl() {
    const Item* product = ChosenProduct();
    GOLD* gold = GOLD::instance;
    Envanter* backpack = Envanter::Instance;
    if (!product || !gold || !backpack || Locked(secilenItem)) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    const int p = product->AlisFiyati;
    // 1. The sound is decided once, before buying.
    Sounds::Play(gold->currentGOLD >= p ? &Sounds::Sell : &Sounds::Deny);
    // 2. One unit at a time, until the amount, the room or the gold runs out.
    for (int unit = 0; unit < miktar; ++unit) {
        if (!backpack->itemeYerVarMi(*product)) {
            Show(Doldu);
            return;
        }
        if (gold->currentGOLD < p) {
            Show(AltinYok);
            return;
        }
        gold->currentGOLD -= p;
        gold->GoldGuncelle();
        backpack->itemEkleCapsule(*product);
    }
}

void MarketScripti::KapatmaSesi() { Sounds::ButonKapa(); }

}  // namespace ff
