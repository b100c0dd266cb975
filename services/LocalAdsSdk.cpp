// The local ads SDK: its loads, its ads and its banner.
#include "services/LocalAdsSdk.h"

#include <utility>

#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "services/LocalAdOverlay.h"

namespace ff {

namespace {

// Turns each ad request into an outcome decided by preferences and chance, then delivers it
// through the engine's main-thread queue. A load passes through DecideLoad, which fixes result and
// wait at the moment of asking, and then Answer, which posts the callback. Full-screen ads must
// pass BeginShow before Open, while the banner recomputes its visibility in Follow after each
// change of state. Ads and banner hold a plain reference to the SDK, so it has to outlive them and
// their queued answers. Outcomes carry pointers to the error constants across the delay, which is
// why those live at namespace scope.
const AdError kNoNetwork{AdError::kNetwork, "Network error: the device is offline"};
const AdError kNoFill{AdError::kNoFill, "No fill: no ad to show"};
const AdError kNoUnit{AdError::kInvalidRequest, "Invalid request: no ad unit identifier"};
const AdError kShown{AdError::kAlreadyShown, "The ad was shown already"};
const AdError kCannotPlay{AdError::kInternal, "Internal error: the ad could not be played"};

// An offline device notices at once; a network that answers takes its time.
constexpr double kOfflineSeconds = 0.0;
constexpr int kMaxLoadDelayMs = 60000;

// One preference within [low, high]; an absent one is `fallback`, a bad one too, and it is named in `fault`.
int Ranged(const engine::Preferences& preferences, const char* key, int low, int high, int fallback,
           std::string& fault) {
    if (!preferences.HasKey(key)) return fallback;
    const int value = preferences.GetInt(key);
    if (value >= low && value <= high) return value;
    // Only the first fault is kept: with AdFillRate at 150 and AdOffline at 2, both fall back but
    // the text names AdFillRate alone.
    if (fault.empty())
        fault = "the preference " + std::string(key) + " must be " + std::to_string(low) + ".." +
                std::to_string(high) + ", not " + std::to_string(value);
    return fallback;
}

// What every full-screen ad of this SDK shares: it is shown once, and its events come through the SDK.
template <class Face>
class LocalFullScreenAd : public Face, public std::enable_shared_from_this<LocalFullScreenAd<Face>> {
   public:
    explicit LocalFullScreenAd(LocalAdsSdk& sdk) : sdk_(sdk) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Destroy() override {
        destroyed_ = true;
        if (engine::GameObject* overlay = overlay_.Get()) engine::Engine::Get().world.Destroy(*overlay);
    }

   protected:
    // False (with the failure on its way) when the ad cannot go on screen.
    bool BeginShow() {
        if (!CanShowAd()) return Fail(kShown), false;
        // Set before the failure check, so an ad that could not be played is spent too: a second
        // Show fails with kShown.
        shown_ = true;
        if (sdk_.ShowFails()) return Fail(kCannotPlay), false;
        return true;
    }
    void Open(AdOverlayKind kind, float seconds, std::function<void()> earned) {
        // The close callback holds a shared_ptr to the ad, so the ad outlives a caller that lets
        // go of it while the overlay is open. The handler is looked up when the answer runs, so it
        // may be set after Show.
        auto self = this->shared_from_this();
        overlay_ = OpenAdOverlay(kind, seconds, std::move(earned), [self] {
            self->sdk_.Answer(0.0, [self] {
                if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
            });
        });
    }
    void Fail(const AdError& error) {
        auto self = this->shared_from_this();
        // The error is copied because the answer runs after this call has returned.
        sdk_.Answer(0.0, [self, error] {
            if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(error);
        });
    }

    LocalAdsSdk& sdk_;

   private:
    bool shown_ = false;
    bool destroyed_ = false;
    engine::ObjectHandle overlay_;
};

class LocalInterstitial final : public LocalFullScreenAd<InterstitialAd> {
   public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override {
        if (BeginShow()) Open(AdOverlayKind::Interstitial, LocalAdsSdk::kInterstitialSeconds, nullptr);
    }
};

class LocalRewarded final : public LocalFullScreenAd<RewardedAd> {
   public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(const AdReward&)> onReward) override {
        if (!BeginShow()) return;
        // Capturing the SDK through a local reference keeps `this` out of the lambda; naming sdk_
        // inside it would capture a raw pointer to the ad.
        LocalAdsSdk& sdk = sdk_;
        Open(AdOverlayKind::Rewarded, LocalAdsSdk::kRewardedSeconds, [&sdk, onReward = std::move(onReward)] {
            sdk.Answer(0.0, [onReward] {
                if (onReward) onReward({LocalAdsSdk::kRewardType, LocalAdsSdk::kRewardAmount});
            });
        });
    }
};

class LocalBanner final : public BannerView, public std::enable_shared_from_this<LocalBanner> {
   public:
    LocalBanner(LocalAdsSdk& sdk, std::string adUnitId, AdPosition position)
        : sdk_(sdk), adUnitId_(std::move(adUnitId)), position_(position) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        // Decided now, so a preference changed during the wait affects the next load, not this
        // one.
        const LocalAdsSdk::LoadOutcome outcome = sdk_.DecideLoad(adUnitId_);
        auto self = shared_from_this();
        const AdError* error = outcome.error;
        sdk_.Answer(outcome.seconds, [self, error] {
            // Destroy may come while the answer waits; self keeps the object alive, and this check
            // keeps its load handlers from being called afterwards.
            if (self->destroyed_) return;
            if (error) {
                if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(*error);
                return;
            }
            // Never reset, so a later load that fails leaves a visible strip in place. Follow runs
            // before the handler, which can therefore still hide the strip.
            self->loaded_ = true;
            self->Follow();
            if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
        });
    }
    void Show() override {
        wanted_ = true;
        Follow();
    }
    void Hide() override {
        wanted_ = false;
        Follow();
    }
    void Destroy() override {
        destroyed_ = true;
        Follow();
    }

   private:
    // On screen while it is loaded, wanted and not destroyed.
    void Follow() {
        // Show before the load has answered only records the wish, and the answer opens the strip.
        // Hide then removes it, and another Show reopens it without a new load. Looking up the
        // existing strip first prevents a second one.
        const bool shown = loaded_ && wanted_ && !destroyed_;
        engine::GameObject* strip = strip_.Get();
        if (shown && !strip) strip_ = OpenBannerStrip(position_);
        if (!shown && strip) engine::Engine::Get().world.Destroy(*strip);
    }

    LocalAdsSdk& sdk_;
    std::string adUnitId_;
    AdPosition position_;
    bool loaded_ = false, wanted_ = false, destroyed_ = false;
    engine::ObjectHandle strip_;
};

template <class Ad>
void Load(LocalAdsSdk& sdk, const std::string& adUnitId, AdsSdk::Loaded<Ad> done, std::shared_ptr<Ad> ad) {
    // The caller has already built the ad; on failure it is simply released with the lambda.
    // `done` gets either an ad or an error, never both.
    const LocalAdsSdk::LoadOutcome outcome = sdk.DecideLoad(adUnitId);
    const AdError* error = outcome.error;
    sdk.Answer(outcome.seconds, [done = std::move(done), ad = std::move(ad), error] {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(ad, nullptr);
    });
}

}  // namespace

LocalAdBehaviour LocalAdBehaviourOf(const engine::Preferences& preferences, std::string& fault) {
    LocalAdBehaviour b;
    // The struct's own initial values serve as fallbacks, so the defaults are set in one place.
    b.fillRate = Ranged(preferences, kPrefAdFillRate, 0, 100, b.fillRate, fault);
    b.loadDelayMs = Ranged(preferences, kPrefAdLoadDelayMs, 0, kMaxLoadDelayMs, b.loadDelayMs, fault);
    b.offline = Ranged(preferences, kPrefAdOffline, 0, 1, 0, fault) == 1;
    b.showFails = Ranged(preferences, kPrefAdShowFails, 0, 1, 0, fault) == 1;
    return b;
}

LocalAdBehaviour LocalAdsSdk::Behaviour() {
    std::string fault;
    LocalAdBehaviour b = LocalAdBehaviourOf(engine::Engine::Get().preferences, fault);
    if (!fault.empty() && fault != lastFault_)
        engine::Log::Error("Local ads SDK: " + fault + "; using the default");
    // Stored even when empty, so a fault that is corrected and later returns is logged again,
    // while one that persists is logged once.
    lastFault_ = fault;
    return b;
}

void LocalAdsSdk::Answer(double seconds, std::function<void()> answer) {
    if (!onMainThread_ && !warnedThread_) {
        // A real SDK would call from its own threads now; this one keeps to the main thread regardless.
        engine::Log::Warning("Local ads SDK: ad events were not asked for on the main thread");
        warnedThread_ = true;
    }
    engine::Engine& engine = engine::Engine::Get();
    // Due times count in unscaledTime, so a load delay does not stretch when game time is slowed.
    engine.mainThread.PostAt(engine.time.unscaledTime + seconds, std::move(answer));
}

LocalAdsSdk::LoadOutcome LocalAdsSdk::DecideLoad(const std::string& adUnitId) {
    const LocalAdBehaviour b = Behaviour();
    // Requests without an identifier and offline ones return before the random draw, so they do
    // not advance the seeded sequence.
    if (adUnitId.empty()) return {&kNoUnit, 0.0};
    if (b.offline) return {&kNoNetwork, kOfflineSeconds};
    const double seconds = b.loadDelayMs / 1000.0;
    // At a fillRate of 0 no draw is below it, so every load fails; the wait applies to filled and
    // unfilled loads alike, 1500 ms giving 1.5 s.
    const bool filled = random_.Range(0, 100) < b.fillRate;
    return {filled ? nullptr : &kNoFill, seconds};
}

// Read afresh at each show, so the preference also affects ads that are already loaded.
bool LocalAdsSdk::ShowFails() { return Behaviour().showFails; }

void LocalAdsSdk::Initialize(std::function<void()> done) {
    Answer(0.0, [done = std::move(done)] {
        if (done) done();
    });
}

void LocalAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                                   Loaded<InterstitialAd> done) {
    Load<InterstitialAd>(*this, adUnitId, std::move(done), std::make_shared<LocalInterstitial>(*this));
}

void LocalAdsSdk::LoadRewarded(const std::string& adUnitId, const AdRequest&, Loaded<RewardedAd> done) {
    Load<RewardedAd>(*this, adUnitId, std::move(done), std::make_shared<LocalRewarded>(*this));
}

std::shared_ptr<BannerView> LocalAdsSdk::CreateBanner(const std::string& adUnitId, AdSize,
                                                      AdPosition position) {
    // The size is ignored, and nothing appears until LoadAd has succeeded and Show was called.
    return std::make_shared<LocalBanner>(*this, adUnitId, position);
}

}  // namespace ff
