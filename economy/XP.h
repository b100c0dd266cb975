// Experience and the player's level. Experience is only ever credited by
// arriving orbs; reaching the requirement raises the level (several levels for
// a large credit, each with its own level-up call), raises the next
// requirement by 15 and the gold cap by 100 x the new level. Experience has no
// cap and what is left over carries into the next level.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class XP : public engine::Component {
   public:
    static XP* instance;

    engine::ObjectHandle XPBar;             // pulsed on every credit
    engine::Ref<engine::Image> XPSlider;    // fill = currentXP / MaxXP
    engine::Ref<engine::Text> Level;        // the level number
    engine::Ref<engine::Text> LevelAmount;  // "currentXP/MaxXP"
    int currentLevel = 1;
    int MaxXP = 2;  // experience needed for the next level
    int currentXP = 1;
    engine::Ref<engine::ParticleEmitter> xpParticles;
    engine::Ref<engine::Text> onleveluptext;  // the level number on the level-up screen
    engine::TweenHandle gecici;               // the running bar pulse

    // OnLevelUp.LevelEkraniGetir: the level-up screen's controller binds it
    // when it is created; called once for every level gained, with the new level.
    std::function<void(int level)> levelEkraniGetir;

    void XPKazan(int miktar);
    void XPGuncelle();

    void xpPatlat(int partikulSayisi, int xpCarpani, const engine::Transform& mekan);
    void xpPatlat(int partikulSayisi);  // at the player, each orb worth 1

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

   private:
    void RaiseLevel();
};

}  // namespace ff
