// The death screen: slides in with the death sound, counts down before the
// free respawn can be pressed, and respawns the farmer for free (20 health)
// or after a rewarded ad (100 health).
#pragma once

#include "engine/ui/UiControls.h"

namespace ff {

class DeathScript : public engine::Component {
   public:
    static DeathScript* instance;
    static constexpr float kHiddenX = -2700.0f;  // the panels' offset while hidden: far off to the left

    engine::ObjectHandle SiyahArka;  // black backdrop
    engine::ObjectHandle Arka;       // background panel
    engine::ObjectHandle gecici;
    engine::Ref<engine::Text> Sayac;
    engine::ObjectHandle BlockingButon;  // covers the free respawn button during the countdown
    int RemainingTime = 10;

    void Respawn();
    void RespawnAD();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

   private:
    void RespawnWith(float health, float bar, float barSeconds);
    engine::Sequence Countdown();
};

}  // namespace ff
