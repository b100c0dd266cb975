// What the local ads SDK puts on the screen, in the running scene, above
// everything else of the game:
//   - a banner strip "AdBanner" at the top (or bottom) edge of the safe area;
//   - a full-screen ad "AdOverlay" with its card, a countdown "AdCountdown" and
//     the close button "AdClose": an interstitial's close button comes once its
//     countdown is over; a rewarded ad's is there from the start, and its
//     reward is earned when the countdown ends.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/AdsSdk.h"

namespace engine {
class Text;
}

namespace ff {

enum class AdOverlayKind { Interstitial, Rewarded };

class LocalAdOverlay : public engine::Component {
   public:
    AdOverlayKind kind = AdOverlayKind::Interstitial;
    float seconds = 3.0f;          // real seconds of the countdown
    std::function<void()> earned;  // a rewarded ad watched to its end
    std::function<void()> closed;  // the player closed it (or the scene went)
    engine::Ref<engine::Text> countdown;
    engine::ObjectHandle closeButton;

    void Close();  // the close button: the overlay goes at once

    void Start() override;
    void OnDestroy() override;

   private:
    engine::Sequence Countdown();
    void ShowLeft(int left);
    bool closed_ = false;
    int shownLeft_ = -1;
};

// The overlay of a full-screen ad in the running scene; its canvas object.
engine::ObjectHandle OpenAdOverlay(AdOverlayKind kind, float seconds, std::function<void()> earned,
                                   std::function<void()> closed);
// A banner strip in the running scene; its canvas object.
engine::ObjectHandle OpenBannerStrip(AdPosition position);

// The banner strip on the canvas. Landscape it hangs at the top under the top
// tray's tab, between the currency bars and the right column even at 4:3 (the
// game's messages go under it); upright that gap is too narrow, and it hangs
// under the settings button, over the world.
constexpr float kBannerWidth = 360.0f;
constexpr float kBannerHeight = 52.0f;
constexpr float kBannerTop = 84.0f, kUprightBannerTop = 290.0f;

}  // namespace ff
