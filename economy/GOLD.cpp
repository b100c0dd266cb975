// Gold credits, redraws, bursts and the payment rule.
#include "economy/GOLD.h"

#include <algorithm>

#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

// Holds the gold total against its cap and turns payments into orb bursts. A payment changes no
// total here: it only emits orbs, and the total rises when GOLDKazan is called. Each credit ends
// in GoldGuncelle, which redraws fill and label together.
void GOLD::Start() { GoldGuncelle(); }

void GOLD::GOLDKazan(int miktar) {
    PulseAndSound(GOLDBar, &Sounds::Gold);
    // Gold above the cap is lost: 95 plus 10 with a cap of 100 gives 100.
    currentGOLD = std::min(currentGOLD + miktar, MaxGOLD);
    GoldGuncelle();
}

void GOLD::GoldGuncelle() {
    ShowFill(GOLDSlider, currentGOLD, MaxGOLD);
    ShowFraction(GoldAmount, currentGOLD, MaxGOLD);
}

void GOLD::GOLDPatlat(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan) {
    BurstAt(GOLDParticles, partikulSayisi, ParticleController::GOLDCarpani, GOLDCarpani, mekan);
}

void GOLD::GOLDPatlatArtik(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan) {
    BurstAt(GOLDParticles2, partikulSayisi, ParticleController::GOLDCarpani2, GOLDCarpani, mekan);
}

void GOLD::GOLDPatlat(int partikulSayisi) { BurstAtPlayer(GOLDParticles, partikulSayisi); }

void GOLD::PayGold(int amount, const engine::Transform& place) {
    if (!instance) return;
    if (amount > 4) instance->GOLDPatlat(amount / 5, 5, place);
    // Paying 23 gives 4 orbs of 5 and 3 of 1.
    instance->GOLDPatlatArtik(amount % 5, 1, place);
}

}  // namespace ff
