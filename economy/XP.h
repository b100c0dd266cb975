// Experience and the player's level. Experience is only ever credited by
// arriving orbs; reaching the requirement raises the level (several levels for
// a large credit, each with its own level-up call), raises the next
// requirement by 15 and the gold cap by 100 x the new level. Experience has no
// cap and what is left over carries into the next level.
#pragma once

#include <functional>

#include "economy/Currency.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/UiControls.h"

namespace ff {

// `instance` and `gecici` (the running bar pulse) come with Currency.
class XP : public Currency<XP> {
   public:
    engine::ObjectHandle XPBar;             // pulsed on every credit
    engine::Ref<engine::Image> XPSlider;    // fill = currentXP / MaxXP
    engine::Ref<engine::Text> Level;        // the level number
    engine::Ref<engine::Text> LevelAmount;  // "currentXP/MaxXP"
    int currentLevel = 1;
    int MaxXP = 2;  // experience needed for the next level
    int currentXP = 1;
    engine::Ref<engine::ParticleEmitter> xpParticles;
    engine::Ref<engine::Text> onleveluptext;  // the level number on the level-up screen

    // Brings up the level-up screen for a new level, once for every level
    // gained. Whatever builds that screen binds it; while nothing is bound,
    // levels still rise, with no screen.
    std::function<void(int level)> levelEkraniGetir;

    void XPKazan(int miktar);
    void XPGuncelle();

    void xpPatlat(int partikulSayisi, int xpCarpani, const engine::Transform& mekan);
    void xpPatlat(int partikulSayisi);  // at the player, each orb worth 1

    void Start() override;  // draws the bar before the first frame

   private:
    void RaiseLevel();
};

}  // namespace ff
