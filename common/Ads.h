// The face of the ads manager, for the controls built below the ads layer:
// the death screen's "watch an ad" button asks for the respawn ad through it.
// The ads manager (services/) publishes itself here when it wakes; a scene
// without one leaves `instance` null.
#pragma once

namespace ff {

class AdsFace {
   public:
    static AdsFace* instance;

    virtual ~AdsFace() = default;
    virtual void ShowRewardedAd1() = 0;  // a cash reward, if an ad is loaded
    virtual void ShowRewardedAd2() = 0;  // the respawn, if an ad is loaded
};

}  // namespace ff
