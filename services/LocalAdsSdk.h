// The ads SDK the game ships with until a real network's SDK takes its place:
// it really loads (after a delay, with a share of loads that bring no ad, or
// none at all when there is no network), really shows its ads as in-game
// overlays (LocalAdOverlay.h: a banner strip at the top, a full-screen
// interstitial whose close button comes after a countdown, a rewarded ad that
// pays only when watched to the end), and answers every call later, through
// the engine's main-thread queue, never inside the call that asked.
//
// How it behaves comes from the preferences, read at every load so a script's
// `pref` changes it mid-run: "AdFillRate" (0..100, the share of loads that bring an
// ad; 100 when unset), "AdLoadDelayMs" (0..60000; 1500), "AdOffline" (1: every load
// fails with a network error) and "AdShowFails" (1: every show fails).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "services/AdsSdk.h"

namespace engine {
class Preferences;
}

namespace ff {

struct LocalAdBehaviour {
    int fillRate = 100;
    int loadDelayMs = 1500;
    bool offline = false;
    bool showFails = false;
};

// The behaviour the preferences ask for. A value outside its range is named in
// `fault` ("the preference AdFillRate must be 0..100, not 150") and its default is used.
LocalAdBehaviour LocalAdBehaviourOf(const engine::Preferences& preferences, std::string& fault);

class LocalAdsSdk : public AdsSdk {
   public:
    // How long each ad keeps the player, in real seconds.
    static constexpr float kInterstitialSeconds = 3.0f;  // before its close button comes
    static constexpr float kRewardedSeconds = 5.0f;      // before its reward is earned
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 1.0;

    explicit LocalAdsSdk(std::uint64_t seed = 1) : random_(seed) {}

    void RaiseAdEventsOnMainThread(bool onMainThread) override { onMainThread_ = onMainThread; }
    void Initialize(std::function<void()> done) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          Loaded<InterstitialAd> done) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      Loaded<RewardedAd> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;

    // Runs `answer` on the main thread, `seconds` of real time from now, and never before the next frame.
    void Answer(double seconds, std::function<void()> answer);
    // What a load of `adUnitId` comes to now: none (an ad) or the error it fails with, and after how long.
    struct LoadOutcome {
        const AdError* error;
        double seconds;
    };
    LoadOutcome DecideLoad(const std::string& adUnitId);
    bool ShowFails();

   private:
    LocalAdBehaviour Behaviour();

    engine::Random random_;
    bool onMainThread_ = false;
    bool warnedThread_ = false;
    std::string lastFault_;  // the bad preference logged last, so it is said once
};

}  // namespace ff
