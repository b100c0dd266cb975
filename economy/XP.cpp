// Experience credits, the level-up loop, redraws and bursts.
#include "economy/XP.h"

#include "economy/CurrencyEffects.h"
#include "economy/GOLD.h"
#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

XP* XP::instance = nullptr;

namespace {
constexpr int kRequirementStep = 15;   // each level needs this much more than the last
constexpr int kGoldCapPerLevel = 100;  // the gold cap grows by this times the new level
}  // namespace

void XP::Awake() { instance = this; }

void XP::Start() { XPGuncelle(); }

void XP::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void XP::XPKazan(int miktar) {
    PulseBar(gecici, XPBar, &Sounds::XP);
    currentXP += miktar;
    if (engine::Image* fill = XPSlider.Get()) fill->fillAmount = FillOf(currentXP, MaxXP);
    for (;;) {
        if (engine::Text* label = LevelAmount.Get()) WriteFraction(*label, currentXP, MaxXP);
        if (currentXP < MaxXP) return;
        RaiseLevel();
    }
}

void XP::RaiseLevel() {
    ++currentLevel;
    if (engine::Text* text = onleveluptext.Get()) WriteNumber(*text, currentLevel);
    if (levelEkraniGetir) levelEkraniGetir(currentLevel);
    if (engine::Text* text = Level.Get()) WriteNumber(*text, currentLevel);
    currentXP -= MaxXP;
    MaxXP += kRequirementStep;
    if (engine::Image* fill = XPSlider.Get()) fill->fillAmount = FillOf(currentXP, MaxXP);
    if (GOLD::instance) {
        GOLD::instance->MaxGOLD += kGoldCapPerLevel * currentLevel;
        GOLD::instance->GoldGuncelle();
    }
}

void XP::XPGuncelle() {
    if (engine::Text* text = Level.Get()) WriteNumber(*text, currentLevel);
    if (engine::Text* label = LevelAmount.Get()) WriteFraction(*label, currentXP, MaxXP);
    if (engine::Image* fill = XPSlider.Get()) fill->fillAmount = FillOf(currentXP, MaxXP);
}

void XP::xpPatlat(int partikulSayisi, int xpCarpani, const engine::Transform& mekan) {
    ParticleController::xpCarpani = xpCarpani;
    EmitOrbs(xpParticles.Get(), partikulSayisi, &mekan);
}

void XP::xpPatlat(int partikulSayisi) {
    ParticleController::xpCarpani = 1;
    EmitOrbs(xpParticles.Get(), partikulSayisi, PlayerPlace());
}

}  // namespace ff
