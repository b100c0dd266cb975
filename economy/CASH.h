// Cash: the premium currency, earned from rewarded ads and converted into gold
// or experience. It has no cap; it is credited only by arriving orbs.
#pragma once

#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class CASH : public engine::Component {
   public:
    static CASH* instance;

    engine::ObjectHandle CASHBar;          // pulsed on every credit
    engine::Ref<engine::Text> CashAmount;  // currentCASH in decimal
    int currentCASH = 1;
    engine::Ref<engine::ParticleEmitter> CASHParticles;
    engine::TweenHandle gecici;  // the running bar pulse

    void CASHKazan(int miktar);
    void CashGuncelle();
    void CashEksilt(int a);  // no check; spending code compares first

    void CASHPatlat(int partikulSayisi, int CASHCarpani, const engine::Transform& mekan);
    void CASHPatlat(int partikulSayisi);  // at the player, multiplier unchanged

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ff
