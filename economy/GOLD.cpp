// Gold credits, redraws, bursts and the payment rule.
#include "economy/GOLD.h"

#include <algorithm>

#include "economy/CurrencyEffects.h"
#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

GOLD* GOLD::instance = nullptr;

void GOLD::Awake() { instance = this; }

void GOLD::Start() { GoldGuncelle(); }

void GOLD::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GOLD::GOLDKazan(int miktar) {
    PulseBar(gecici, GOLDBar, &Sounds::Gold);
    currentGOLD = std::min(currentGOLD + miktar, MaxGOLD);
    GoldGuncelle();
}

void GOLD::GoldGuncelle() {
    if (engine::Image* fill = GOLDSlider.Get()) fill->fillAmount = FillOf(currentGOLD, MaxGOLD);
    if (engine::Text* label = GoldAmount.Get()) WriteFraction(*label, currentGOLD, MaxGOLD);
}

void GOLD::GOLDPatlat(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan) {
    ParticleController::GOLDCarpani = GOLDCarpani;
    EmitOrbs(GOLDParticles.Get(), partikulSayisi, &mekan);
}

void GOLD::GOLDPatlatArtik(int partikulSayisi, int GOLDCarpani, const engine::Transform& mekan) {
    ParticleController::GOLDCarpani2 = GOLDCarpani;
    EmitOrbs(GOLDParticles2.Get(), partikulSayisi, &mekan);
}

void GOLD::GOLDPatlat(int partikulSayisi) { EmitOrbs(GOLDParticles.Get(), partikulSayisi, PlayerPlace()); }

void GOLD::PayGold(int amount, const engine::Transform& place) {
    if (!instance) return;
    if (amount > 4) instance->GOLDPatlat(amount / 5, 5, place);
    instance->GOLDPatlatArtik(amount % 5, 1, place);
}

}  // namespace ff
