// The ads SDK as the game sees it: banner, interstitial and rewarded ads by ad
// unit identifier. The game talks only to this interface; the SDK installed for
// the run does the work (LocalAdsSdk, or a real network's SDK behind an adapter
// of the same shape: see the README). The shape follows how mobile ads SDKs
// work: a load answers later with an ad or an error, an ad is shown once, and
// every answer and event reaches the game on its main thread once the game has
// asked for that (RaiseAdEventsOnMainThread), never inside the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ff {

struct AdRequest {};  // a fresh request for every load: no targeting, nothing kept between loads

// Why a load or a show failed. The codes are the SDK's; the game tells the
// network's silence apart from an ad that is not there.
struct AdError {
    enum Code { kInternal = 0, kInvalidRequest = 1, kNetwork = 2, kNoFill = 3, kAlreadyShown = 4 };
    int code = kInternal;
    std::string message;
};

struct AdReward {
    std::string Type;
    double Amount = 0.0;
};

enum class AdSize { Banner };  // the standard 320 x 50 banner
enum class AdPosition { Top, Bottom };

// An interstitial or a rewarded ad: loaded, shown once, and destroyed by the game.
class FullScreenAd {
   public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;  // loaded, not yet shown, not destroyed
    virtual void Destroy() = 0;

    // Events of the ad on screen (bound before Show).
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
   public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
   public:
    // `onReward` runs once the player has watched the ad to its end; an ad closed sooner gives nothing.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;  // off the screen for good; later calls do nothing

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
};

class AdsSdk {
   public:
    // Either an ad or an error, never both.
    template <class Ad>
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

    virtual ~AdsSdk() = default;
    virtual void RaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  Loaded<InterstitialAd> done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              Loaded<RewardedAd> done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;

    // The SDK of this run, or none (an engine made for a test that gave none):
    // the app installs one after making its engine; a new engine's run starts without.
    static AdsSdk* Installed();
    static void Install(std::unique_ptr<AdsSdk> sdk);
};

}  // namespace ff
