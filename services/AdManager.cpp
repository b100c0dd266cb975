// The scene's ads: the rhythm of interstitials, the banner, the two rewarded
// ads with their buttons and rewards, and the retries of failed loads.
#include "services/AdManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "common/Localized.h"
#include "common/Tags.h"
#include "common/UiStyle.h"
#include "economy/CASH.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"
#include "player/DeathScript.h"

namespace ff {

AdManager* AdManager::instance = nullptr;

void AdManager::UseIdentifiers(const AdsConfig& config) {
    Vantor = config.Vantor;
    BannerID = config.BannerID;
    InterID = config.InterID;
    RewardID1 = config.RewardID1;
    RewardID2 = config.RewardID2;
    VTBannerID = config.VTBannerID;
    VTInterID = config.VTInterID;
    VTRewardID1 = config.VTRewardID1;
    VTRewardID2 = config.VTRewardID2;
}
std::shared_ptr<InterstitialAd> AdManager::interZA;
int AdManager::OdaDegistirmeSayisi = 0;

namespace {

[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    AdManager::instance = nullptr;
    AdManager::interZA.reset();
    AdManager::OdaDegistirmeSayisi = 0;
});

constexpr const char* kNoAdCaption = "No ad available";

// "1", "0.5": a reward's amount as the ad network gives it, without trailing zeros.
std::string AmountText(double amount) {
    std::ostringstream out;
    out << amount;
    return out.str();
}

std::string Seconds(double seconds) { return AmountText(seconds) + " s"; }

engine::Text* CaptionOf(engine::GameObject& button) {
    return button.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

const char* AdManager::NameOf(Kind kind) {
    switch (kind) {
        case kInterstitial:
            return "interstitial";
        case kRewarded1:
            return "rewarded1";
        case kRewarded2:
            return "rewarded2";
        case kBanner:
            return "banner";
        case kKinds:
            break;
    }
    return "?";
}

const char* AdManager::NameOf(Offer offer) {
    switch (offer) {
        case Offer::Hidden:
            return "hidden";
        case Offer::Watch:
            return "watch";
        case Offer::NoAd:
            return "no ad";
    }
    return "?";
}

const std::string& AdManager::ChosenId(Kind kind) const {
    switch (kind) {
        case kInterstitial:
            return Vantor ? VTInterID : InterID;
        case kRewarded1:
            return Vantor ? VTRewardID1 : RewardID1;
        case kRewarded2:
            return Vantor ? VTRewardID2 : RewardID2;
        default:
            return Vantor ? VTBannerID : BannerID;
    }
}

void AdManager::Awake() {
    instance = this;
    AdsFace::instance = this;
}

void AdManager::OnDestroy() {
    // The next scene's manager makes a banner of its own; this one goes with its scene.
    if (banner1) banner1->Destroy();
    for (Kind kind : {kRewarded1, kRewarded2})
        if (auto& ad = HandleOf(kind)) ad->Destroy();
    if (instance == this) instance = nullptr;
    if (AdsFace::instance == this) AdsFace::instance = nullptr;
}

// The scene start.
void AdManager::Start() {
    sdk_ = AdsSdk::Installed();
    adsOff_ = engine::Engine::Get().preferences.GetInt(kPrefAdsOff) == 1;
    for (Kind kind : {kRewarded1, kRewarded2})
        if (engine::GameObject* button = ButtonOf(kind).Get())
            if (auto* localized =
                    CaptionOf(*button) ? CaptionOf(*button)->gameObject().GetComponent<Localized>() : nullptr)
                offers_[kind] = localized->english;
    // 1. Count the start; the first of a run, and each 7th of eight, shows an interstitial.
    ++OdaDegistirmeSayisi;
    if (OdaDegistirmeSayisi == 1) showInterstitialOnLoad_ = true;
    if (OdaDegistirmeSayisi % kRhythm == kRhythmStart && !adsOff_) {
        if (interZA)
            ShowStoredInterstitial();
        else
            showInterstitialOnLoad_ = true;  // none ready: the one that loads now is this start's
    }
    // 2. No reward is offered before its ad has loaded.
    started_ = true;
    RefreshButtons();
    if (!sdk_) engine::Log::Warning("Ads: no ads SDK in this build; the game plays without ads");
    if (!adsOff_) BeginWithSdk();
}

// 3. Events on the main thread, and the SDK's start; 4. the four requests.
void AdManager::BeginWithSdk() {
    if (!sdk_) return;
    if (!sdkStarted_) {
        sdk_->RaiseAdEventsOnMainThread(true);
        sdk_->Initialize([] {});
        sdkStarted_ = true;
    }
    StartAds();
}

void AdManager::StartAds() {
    RequestInterstitial();
    RequestRewarded1();
    RequestRewarded2();
    RequestBanner();
}

// Ads turned off while the scene runs: the banner goes, nothing loads or waits to load.
void AdManager::StopAds() {
    StopAllSequences();
    loads_ = {};
    if (banner1) banner1->Destroy();
    banner1.reset();
    for (Kind kind : {kRewarded1, kRewarded2})
        if (auto& ad = HandleOf(kind)) {
            ad->Destroy();
            ad.reset();
        }
    showInterstitialOnLoad_ = false;
    RefreshButtons();
}

// The first frame asks once more for an interstitial (nothing while one is
// stored or loading); every frame follows the player's ads setting.
void AdManager::Update() {
    if (!Aktif) return;
    if (!goster) {
        goster = true;
        RequestInterstitial();
    }
    const bool off = engine::Engine::Get().preferences.GetInt(kPrefAdsOff) == 1;
    if (off == adsOff_) return;
    adsOff_ = off;
    if (off)
        StopAds();
    else
        BeginWithSdk();
    RefreshButtons();
}

// ---- loads and their retries --------------------------------------------------------------

bool AdManager::CanLoad(Kind kind) const {
    const Load& load = loads_[kind];
    return sdk_ && sdkStarted_ && !adsOff_ && !load.inFlight && load.retryDelay == 0.0;
}

void AdManager::Succeeded(Kind kind) {
    Load& load = loads_[kind];
    load.inFlight = false;
    load.failures = 0;
    load.networkDown = false;
}

// The next try waits 2 s, then twice as long each time, up to a minute.
void AdManager::Failed(Kind kind, const AdError& error) {
    Load& load = loads_[kind];
    load.inFlight = false;
    if (adsOff_) return;  // an answer to a load from before the player turned ads off: nothing to retry
    load.networkDown = error.code == AdError::kNetwork;
    const double delay =
        std::min(kFirstRetrySeconds * std::pow(2.0, std::min(load.failures, 16)), kLongestRetrySeconds);
    ++load.failures;
    load.retryDelay = delay;
    engine::Log::Info(std::string("Ads: the ") + NameOf(kind) + " did not load (" + error.message +
                      "); next try in " + Seconds(delay));
    load.retry = StartSequence(RetryLater(kind, delay));
}

engine::Sequence AdManager::RetryLater(Kind kind, double seconds) {
    co_await engine::WaitSecondsRealtime{static_cast<float>(seconds)};
    loads_[kind].retryDelay = 0.0;
    Request(kind);
}

void AdManager::Request(Kind kind) {
    switch (kind) {
        case kInterstitial:
            return RequestInterstitial();
        case kRewarded1:
            return RequestRewarded1();
        case kRewarded2:
            return RequestRewarded2();
        default:
            return RequestBanner();
    }
}

// ---- the interstitial ---------------------------------------------------------------------

void AdManager::RequestInterstitial() {
    if (interZA || !CanLoad(kInterstitial)) return;
    loads_[kInterstitial].inFlight = true;
    engine::Ref<AdManager> self = this;
    sdk_->LoadInterstitial(ChosenId(kInterstitial), AdRequest{},
                           [self](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
                               if (AdManager* manager = self.Get())
                                   manager->InterstitialLoaded(std::move(ad), error);
                               else if (ad)
                                   ad->Destroy();  // its scene went while it loaded
                           });
}

void AdManager::InterstitialLoaded(std::shared_ptr<InterstitialAd> ad, const AdError* error) {
    if (error || !ad) {
        engine::Log::Info("YUKLENMEDI HIC " + std::to_string(OdaDegistirmeSayisi));
        Failed(kInterstitial, error ? *error : AdError{AdError::kInternal, "no ad"});
        return;
    }
    engine::Log::Info("YUKLENDI " + std::to_string(OdaDegistirmeSayisi));
    Succeeded(kInterstitial);
    interZA = std::move(ad);
    if (showInterstitialOnLoad_) ShowStoredInterstitial();
}

// An interstitial is shown once: the store is emptied and the next one loads to wait for its start.
void AdManager::ShowStoredInterstitial() {
    showInterstitialOnLoad_ = false;
    std::shared_ptr<InterstitialAd> ad = std::exchange(interZA, nullptr);
    if (ad && ad->CanShowAd()) {
        // Weakly: an ad that held itself in its own events would never go.
        std::weak_ptr<InterstitialAd> shown = ad;
        ad->OnAdFullScreenContentClosed = [shown] {
            if (auto closed = shown.lock()) closed->Destroy();
        };
        ad->OnAdFullScreenContentFailed = [shown](const AdError& error) {
            engine::Log::Info("Ads: the interstitial could not be shown (" + error.message + ")");
            if (auto failed = shown.lock()) failed->Destroy();
        };
        ad->Show();
    } else if (ad) {
        showInterstitialOnLoad_ = true;  // spent or expired: the fresh one is shown instead
    }
    RequestInterstitial();
}

// ---- the banner ---------------------------------------------------------------------------

// A fresh banner view at every scene start (and every retry), in place of the last one.
void AdManager::RequestBanner() {
    if (!CanLoad(kBanner)) return;
    if (banner1) banner1->Destroy();
    banner1 = sdk_->CreateBanner(ChosenId(kBanner), AdSize::Banner, AdPosition::Top);
    engine::Ref<AdManager> self = this;
    banner1->OnBannerAdLoaded = [self] {
        if (AdManager* manager = self.Get()) manager->Succeeded(kBanner);
    };
    banner1->OnBannerAdLoadFailed = [self](const AdError& error) {
        if (AdManager* manager = self.Get()) manager->Failed(kBanner, error);
    };
    loads_[kBanner].inFlight = true;
    banner1->LoadAd(AdRequest{});
    banner1->Show();
}

// ---- the rewarded ads ---------------------------------------------------------------------

void AdManager::RequestRewarded1() { RequestRewarded(kRewarded1); }
void AdManager::RequestRewarded2() { RequestRewarded(kRewarded2); }

void AdManager::RequestRewarded(Kind kind) {
    if (!CanLoad(kind)) return;
    std::shared_ptr<RewardedAd>& handle = HandleOf(kind);
    if (handle) {
        handle->Destroy();
        handle.reset();
    }
    loads_[kind].inFlight = true;
    RefreshButtons();
    engine::Ref<AdManager> self = this;
    sdk_->LoadRewarded(ChosenId(kind), AdRequest{},
                       [self, kind](std::shared_ptr<RewardedAd> ad, const AdError* error) {
                           if (AdManager* manager = self.Get())
                               manager->RewardedLoaded(kind, std::move(ad), error);
                           else if (ad)
                               ad->Destroy();
                       });
}

void AdManager::RewardedLoaded(Kind kind, std::shared_ptr<RewardedAd> ad, const AdError* error) {
    if (error || !ad) {
        Failed(kind, error ? *error : AdError{AdError::kInternal, "no ad"});
    } else {
        Succeeded(kind);
        HandleOf(kind) = std::move(ad);
    }
    RefreshButtons();
}

void AdManager::ShowRewardedAd1() { ShowRewarded(kRewarded1); }
void AdManager::ShowRewardedAd2() { ShowRewarded(kRewarded2); }

// Nothing happens without a loaded ad. The ad leaves its handle once it is on
// screen (it can be shown only once), and goes when the player closes it.
void AdManager::ShowRewarded(Kind kind) {
    std::shared_ptr<RewardedAd>& handle = HandleOf(kind);
    if (!handle || !handle->CanShowAd()) return;
    std::shared_ptr<RewardedAd> ad = std::exchange(handle, nullptr);
    showing_[kind] = {ad, false};
    engine::Ref<AdManager> self = this;
    ad->OnAdFullScreenContentClosed = [self, kind] {
        if (AdManager* manager = self.Get()) manager->RewardedClosed(kind);
    };
    ad->OnAdFullScreenContentFailed = [self, kind](const AdError& error) {
        engine::Log::Info(std::string("Ads: the ") + NameOf(kind) + " could not be shown (" + error.message +
                          ")");
        if (AdManager* manager = self.Get()) manager->RewardedClosed(kind);
    };
    RefreshButtons();
    ad->Show([self, kind](const AdReward& reward) {
        if (AdManager* manager = self.Get()) manager->Rewarded(kind, reward);
    });
}

void AdManager::Rewarded(Kind kind, const AdReward& reward) {
    showing_[kind].rewarded = true;
    if (kind == kRewarded1) {
        RefreshButtons();  // ReklamButton hides
        if (CASH* cash = CASH::instance) cash->CASHPatlat(1);
        std::ostringstream line;
        line << "Rewarded ad rewarded the user. Type: " << reward.Type
             << ", amount: " << AmountText(reward.Amount) << ".";
        engine::Log::Info(line.str());
        RequestRewarded1();
    } else {
        if (DeathScript* death = DeathScript::instance) death->RespawnAD();
        RequestRewarded2();
    }
}

// An ad closed before its reward is spent all the same: a fresh one loads, so
// the button is not left offering an ad that cannot play.
void AdManager::RewardedClosed(Kind kind) {
    Showing shown = std::exchange(showing_[kind], {});
    if (!shown.ad) return;
    shown.ad->Destroy();
    if (!shown.rewarded) RequestRewarded(kind);
    RefreshButtons();
}

// ---- the buttons --------------------------------------------------------------------------

AdManager::Offer AdManager::OfferOf(Kind kind) const {
    if (!started_) return Offer::Hidden;
    if (adsOff_ || !sdk_) return Offer::NoAd;
    const std::shared_ptr<RewardedAd>& handle = HandleOf(kind);
    if (handle && handle->CanShowAd()) return Offer::Watch;
    if (loads_[kind].networkDown) return Offer::NoAd;
    return Offer::Hidden;
}

void AdManager::RefreshButtons() {
    for (Kind kind : {kRewarded1, kRewarded2}) {
        engine::GameObject* button = ButtonOf(kind).Get();
        if (!button) continue;  // a scene without that button: nothing to show or hide
        const Offer offer = OfferOf(kind);
        button->SetActive(offer != Offer::Hidden);
        if (offer == Offer::Hidden) continue;
        if (auto* control = button->GetComponent<engine::Button>())
            control->interactable = offer == Offer::Watch;
        if (auto* back = button->GetComponent<engine::Image>())
            back->color = offer == Offer::Watch ? UiStyle::kButton : UiStyle::kNoAd;
        if (engine::Text* caption = CaptionOf(*button))
            if (auto* localized = caption->gameObject().GetComponent<Localized>();
                !localized || localized->english != (offer == Offer::Watch ? offers_[kind] : kNoAdCaption))
                ShowTranslated(*caption, offer == Offer::Watch ? offers_[kind] : kNoAdCaption);
    }
}

}  // namespace ff
