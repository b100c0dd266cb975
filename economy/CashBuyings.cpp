// The cash panel's sliders and its two conversions.
#include "economy/CashBuyings.h"

#include <cmath>

#include "common/Sounds.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/HudText.h"
#include "economy/XP.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

constexpr int kXpOrbs = 10;  // an experience conversion is ten orbs, each a tenth of it

float ValueOf(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* s = slider.Get();
    return s ? s->Value() : 0.0f;
}

// The other side goes back to nothing without notifying its slider, which
// would otherwise zero this side in turn.
void ZeroQuietly(const engine::Ref<engine::Slider>& slider) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(0.0f);
}

}  // namespace

int CashBuyings::ChosenCash(const engine::Ref<engine::Slider>& slider) {
    if (!CASH::instance) return 0;
    return static_cast<int>(std::floor(ValueOf(slider) * static_cast<float>(CASH::instance->currentCASH)));
}

void CashBuyings::alinacakXPGuncelle() {
    alinacakGOLD = 0;
    ZeroQuietly(Cash2);
    ShowNumber(GoldAmount, 0);
    ShowNumber(CashSliderText2, 0);  // the gold slider now chooses no cash; its text says so
    int c = ChosenCash(Cash1);
    alinacakXP = kPerCash * c;
    ShowNumber(CashSliderText1, c);
    ShowNumber(XPAmount, alinacakXP);
}

void CashBuyings::alinacakGOLDGuncelle() {
    alinacakXP = 0;
    ZeroQuietly(Cash1);
    ShowNumber(XPAmount, 0);
    ShowNumber(CashSliderText1, 0);
    int c = ChosenCash(Cash2);
    alinacakGOLD = kPerCash * c;
    ShowNumber(CashSliderText2, c);
    ShowNumber(GoldAmount, alinacakGOLD);
}

// Both sides back to nothing; the amounts too, since the sliders are set
// without notifying and so do not redraw them.
void CashBuyings::Guncelle() {
    alinacakXP = 0;
    alinacakGOLD = 0;
    ShowNumber(CashSliderText1, 0);
    ShowNumber(CashSliderText2, 0);
    ZeroQuietly(Cash1);
    ZeroQuietly(Cash2);
    ShowNumber(XPAmount, 0);
    ShowNumber(GoldAmount, 0);
}

int CashBuyings::CashToSpend(const engine::Ref<engine::Slider>& slider, int offered) {
    int held = CASH::instance ? CASH::instance->currentCASH : 0;
    int c = ChosenCash(slider);
    if (c > held || held <= 0 || offered <= 0 || c <= 0) {
        Sounds::Play(&Sounds::Deny);
        return 0;
    }
    return c;
}

// The reward is paid for the cash spent now: should cash have arrived since
// the slider moved, the player gets 100 for every unit taken, not the older offer.
void CashBuyings::GoldSatinAl() {
    int c = CashToSpend(Cash2, alinacakGOLD);  // 1.
    if (c == 0) return;
    Sounds::Play(&Sounds::Sell);  // 2.
    GOLD::PayGold(kPerCash * c, PlayerPlace());
    Spend(c);  // 3.
}

void CashBuyings::XPSatinAl() {
    int c = CashToSpend(Cash1, alinacakXP);  // 1.
    if (c == 0) return;
    Sounds::Play(&Sounds::Sell);  // 2.
    if (XP::instance) XP::instance->xpPatlat(kXpOrbs, kPerCash * c / kXpOrbs, PlayerPlace());
    Spend(c);  // 3.
}

void CashBuyings::Spend(int cash) {
    CASH::instance->currentCASH -= cash;
    CASH::instance->CashGuncelle();
    Guncelle();
    if (engine::GameObject* panel = Pencere.Get()) panel->SetActive(false);
}

// Rewards appear at the player, where the backpack manager sits.
const engine::Transform& CashBuyings::PlayerPlace() const {
    return Envanter::Instance ? Envanter::Instance->transform() : transform();
}

}  // namespace ff
