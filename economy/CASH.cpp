// Cash credits, redraws and bursts.
#include "economy/CASH.h"

#include "economy/CurrencyEffects.h"
#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

CASH* CASH::instance = nullptr;

void CASH::Awake() { instance = this; }

void CASH::Start() { CashGuncelle(); }

void CASH::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CASH::CASHKazan(int miktar) {
    PulseBar(gecici, CASHBar, &Sounds::Gold);
    currentCASH += miktar;
    CashGuncelle();
}

void CASH::CashGuncelle() {
    if (engine::Text* label = CashAmount.Get()) WriteNumber(*label, currentCASH);
}

void CASH::CashEksilt(int a) {
    currentCASH -= a;
    CashGuncelle();
}

void CASH::CASHPatlat(int partikulSayisi, int CASHCarpani, const engine::Transform& mekan) {
    ParticleController::CASHCarpani = CASHCarpani;
    EmitOrbs(CASHParticles.Get(), partikulSayisi, &mekan);
}

void CASH::CASHPatlat(int partikulSayisi) { EmitOrbs(CASHParticles.Get(), partikulSayisi, PlayerPlace()); }

}  // namespace ff
