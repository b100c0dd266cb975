// Cash: the premium currency, earned from rewarded ads and converted into gold
// or experience. It has no cap; it is credited only by arriving orbs.
#pragma once

#include "economy/Currency.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/UiControls.h"

namespace ff {

// `instance` and `gecici` (the running bar pulse) come with Currency.
class CASH : public Currency<CASH> {
   public:
    engine::ObjectHandle CASHBar;          // pulsed on every credit
    engine::Ref<engine::Text> CashAmount;  // currentCASH in decimal
    int currentCASH = 1;
    engine::Ref<engine::ParticleEmitter> CASHParticles;

    void CASHKazan(int miktar);
    void CashGuncelle();
    void CashEksilt(int a);  // no check; spending code compares first

    void CASHPatlat(int partikulSayisi, int CASHCarpani, const engine::Transform& mekan);
    void CASHPatlat(int partikulSayisi);  // at the player, multiplier unchanged

    void Start() override;  // writes the amount before the first frame
};

}  // namespace ff
