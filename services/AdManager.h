// The ads of a scene: the banner at the top, an interstitial on the first scene
// start of a run and then on every 8th start from the 7th (kept loaded in
// between), and two rewarded ads the player chooses to watch: one for a cash
// orb (ReklamButton, "ShowRewardedAd1") and one for coming back to life with
// full health (the death screen's RespawnADButton, "ShowRewardedAd2", which a
// scene may lack). It drives the ads SDK installed for the run (AdsSdk.h) and
// hears every answer on the main thread, in a frame after the one that asked.
//
// A load that fails is tried again after 2 s, then 4, 8, ... up to a minute,
// so a device without network waits instead of asking again and again. While
// a kind has no ad the button hides; when the player turned ads off (the
// preference "AdsOff"), when the network is down or when the build has no ads
// SDK, the buttons stay and say that no ad is available.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/Ads.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/AdsConfig.h"
#include "services/AdsSdk.h"

namespace ff {

class AdManager : public engine::Component, public AdsFace {
   public:
    static AdManager* instance;

    // Scene values: from the build's ads setting (AdsConfig.h).
    bool Vantor = false;
    std::string BannerID, InterID, RewardID1, RewardID2;
    std::string VTBannerID, VTInterID, VTRewardID1, VTRewardID2;
    // Takes the edition and the eight identifiers of the build's ads setting.
    void UseIdentifiers(const AdsConfig& config);

    std::shared_ptr<BannerView> banner1;
    std::shared_ptr<RewardedAd> rewarded1;           // the loaded cash-reward ad, or none
    std::shared_ptr<RewardedAd> rewarded2;           // the loaded respawn ad, or none
    static std::shared_ptr<InterstitialAd> interZA;  // the stored interstitial, kept across scenes
    engine::ObjectHandle ReklamButton;
    engine::ObjectHandle RespawnADButton;  // none in a scene without a death screen
    static int OdaDegistirmeSayisi;        // scene starts with an ads manager in this run
    bool goster = false;
    bool Aktif = true;

    // The rhythm: the start whose count is kRhythmStart modulo kRhythm shows the stored interstitial.
    static constexpr int kRhythm = 8;
    static constexpr int kRhythmStart = 7;
    static constexpr double kFirstRetrySeconds = 2.0;
    static constexpr double kLongestRetrySeconds = 60.0;

    void ShowRewardedAd1() override;
    void ShowRewardedAd2() override;
    void RequestRewarded1();
    void RequestRewarded2();
    void RequestInterstitial();
    void RequestBanner();

    // What each of the four kinds is doing, for the dump and the tests.
    enum Kind { kInterstitial, kRewarded1, kRewarded2, kBanner, kKinds };
    static const char* NameOf(Kind kind);
    const std::string& ChosenId(Kind kind) const;  // the VT… identifier when Vantor is set
    double RetryDelay(Kind kind) const {
        return loads_[kind].retryDelay;
    }  // of the retry waiting; 0 for none
    bool Loading(Kind kind) const { return loads_[kind].inFlight; }
    // How a reward button stands: hidden, offering its ad, or saying that there is none.
    enum class Offer { Hidden, Watch, NoAd };
    Offer OfferOf(Kind rewardedKind) const;
    static const char* NameOf(Offer offer);
    bool AdsOff() const { return adsOff_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

   private:
    struct Load {
        bool inFlight = false;
        int failures = 0;          // in a row; a success starts again at the first delay
        double retryDelay = 0.0;   // of the retry waiting, or 0
        bool networkDown = false;  // the last answer said the device is offline
        engine::SequenceId retry{};
    };
    // A rewarded ad on screen: it is no longer loaded, and goes once it is closed.
    struct Showing {
        std::shared_ptr<RewardedAd> ad;
        bool rewarded = false;
    };

    bool CanLoad(Kind kind) const;
    void Succeeded(Kind kind);
    void Failed(Kind kind, const AdError& error);
    engine::Sequence RetryLater(Kind kind, double seconds);
    void Request(Kind kind);
    void RequestRewarded(Kind kind);
    void RewardedLoaded(Kind kind, std::shared_ptr<RewardedAd> ad, const AdError* error);
    void InterstitialLoaded(std::shared_ptr<InterstitialAd> ad, const AdError* error);
    void ShowStoredInterstitial();
    void ShowRewarded(Kind kind);
    void Rewarded(Kind kind, const AdReward& reward);
    void RewardedClosed(Kind kind);
    std::shared_ptr<RewardedAd>& HandleOf(Kind kind) { return kind == kRewarded1 ? rewarded1 : rewarded2; }
    const std::shared_ptr<RewardedAd>& HandleOf(Kind kind) const {
        return kind == kRewarded1 ? rewarded1 : rewarded2;
    }
    engine::ObjectHandle ButtonOf(Kind kind) const {
        return kind == kRewarded1 ? ReklamButton : RespawnADButton;
    }
    void RefreshButtons();
    void StartAds();
    void StopAds();
    void BeginWithSdk();

    AdsSdk* sdk_ = nullptr;
    std::array<Load, kKinds> loads_{};
    std::array<Showing, kKinds> showing_{};
    std::array<std::string, kKinds> offers_{};  // the English caption each reward button offers its ad with
    bool showInterstitialOnLoad_ = false;       // this start shows the next interstitial that loads
    bool adsOff_ = false;
    bool started_ = false;
    bool sdkStarted_ = false;
};

}  // namespace ff
