// Cash credits, redraws and bursts.
#include "economy/CASH.h"

#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

void CASH::Start() { CashGuncelle(); }

void CASH::CASHKazan(int miktar) {
    PulseAndSound(CASHBar, &Sounds::Gold);
    // Must precede the redraw, which prints whatever currentCASH holds: a credit of 4 on 1 shows
    // 5.
    currentCASH += miktar;
    CashGuncelle();
}

void CASH::CashGuncelle() { ShowNumber(CashAmount, currentCASH); }

void CASH::CashEksilt(int a) {
    currentCASH -= a;
    CashGuncelle();
}

void CASH::CASHPatlat(int partikulSayisi, int CASHCarpani, const engine::Transform& mekan) {
    // The qualified name is the shared multiplier, written through a reference; the bare one is
    // this call's value. currentCASH stays untouched here.
    BurstAt(CASHParticles, partikulSayisi, ParticleController::CASHCarpani, CASHCarpani, mekan);
}

void CASH::CASHPatlat(int partikulSayisi) { BurstAtPlayer(CASHParticles, partikulSayisi); }

}  // namespace ff
