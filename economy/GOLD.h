// Gold: the currency earned by selling, killing zombies and converting cash,
// spent in the market and on building upgrades, capped by a maximum that grows
// with the player's level. Gold is only ever credited by arriving orbs.
//
// Paying an amount at a place (the gold payment rule, PayGold) uses two
// emitters: amount div 5 orbs worth 5 when the amount is over 4, then always
// amount mod 5 orbs worth 1 — two emitters so that the remainder's value 1
// never overwrites the 5 of the whole-five orbs still in flight.
#pragma once

#include "economy/Currency.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/UiControls.h"

namespace ff {

// `instance` and `gecici` (the running bar pulse) come with Currency.
class GOLD : public Currency<GOLD> {
   public:
    engine::ObjectHandle GOLDBar;           // pulsed on every credit
    engine::Ref<engine::Image> GOLDSlider;  // fill = currentGOLD / MaxGOLD
    engine::Ref<engine::Text> GoldAmount;   // "35/150"
    int MaxGOLD = 100;
    int currentGOLD = 1;
    engine::Ref<engine::ParticleEmitter> GOLDParticles;   // whole-five orbs (GOLDCarpani)
    engine::Ref<engine::ParticleEmitter> GOLDParticles2;  // remainder orbs (GOLDCarpani2)

    // Credit (arriving orbs only): pulse and sound, then add up to the cap, then redraw.
    void GOLDKazan(int miktar);
    void GoldGuncelle();

    // Bursts: `partikulSayisi` orbs at `mekan` (or at the player).
    void GOLDPatlat(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan);
    void GOLDPatlatArtik(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan);
    void GOLDPatlat(int partikulSayisi);  // multiplier unchanged

    // The gold payment rule: pays `amount` gold as orbs at `place`.
    static void PayGold(int amount, const engine::Transform& place);

    void Start() override;  // draws the bar before the first frame
};

}  // namespace ff
