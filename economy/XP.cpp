// Experience credits, the level-up loop, redraws and bursts.
#include "economy/XP.h"

#include "economy/GOLD.h"
#include "economy/HudText.h"
#include "economy/ParticleController.h"

namespace ff {

namespace {
constexpr int kRequirementStep = 15;   // each level needs this much more than the last
constexpr int kGoldCapPerLevel = 100;  // the gold cap grows by this times the new level
}  // namespace

void XP::Start() { XPGuncelle(); }

void XP::XPKazan(int miktar) {
    PulseAndSound(XPBar, &Sounds::XP);
    currentXP += miktar;
    ShowFill(XPSlider, currentXP, MaxXP);
    for (;;) {
        ShowFraction(LevelAmount, currentXP, MaxXP);
        if (currentXP < MaxXP) return;
        RaiseLevel();
    }
}

void XP::RaiseLevel() {
    ++currentLevel;
    ShowNumber(onleveluptext, currentLevel);
    if (levelEkraniGetir) levelEkraniGetir(currentLevel);
    ShowNumber(Level, currentLevel);
    currentXP -= MaxXP;
    MaxXP += kRequirementStep;
    ShowFill(XPSlider, currentXP, MaxXP);
    if (GOLD::instance) {
        GOLD::instance->MaxGOLD += kGoldCapPerLevel * currentLevel;
        GOLD::instance->GoldGuncelle();
    }
}

void XP::XPGuncelle() {
    ShowNumber(Level, currentLevel);
    ShowFraction(LevelAmount, currentXP, MaxXP);
    ShowFill(XPSlider, currentXP, MaxXP);
}

void XP::xpPatlat(int partikulSayisi, int xpCarpani, const engine::Transform& mekan) {
    BurstAt(xpParticles, partikulSayisi, ParticleController::xpCarpani, xpCarpani, mekan);
}

void XP::xpPatlat(int partikulSayisi) {
    ParticleController::xpCarpani = 1;
    BurstAtPlayer(xpParticles, partikulSayisi);
}

}  // namespace ff
