// The ads manager on the smallest scene: which scene starts show an
// interstitial, the identifiers it asks for, failed loads and their growing
// retries, the reward buttons without an ad, a scene without the respawn
// button, and answers that arrive on the main thread in a later frame.
#include <thread>

#include "services/AppServicesControl.h"
#include "tests/ads/AdsTestKit.h"

namespace ff::test {

namespace {

// ---- the rhythm of interstitials ------------------------------------------------------------

class InterstitialRhythm : public AdsTest {};

TEST_F(InterstitialRhythm, TheFirstStartOfARunShowsOneAndThenEverySeventhOfEight) {
    UseLocalSdk();
    for (int start = 1; start <= 16; ++start) {
        StartScene();
        Frames(2);  // the loads answer
        const bool shown = start == 1 || start % 8 == 7;
        EXPECT_EQ(AdShown(), shown) << "scene start " << start;
        EXPECT_EQ(AdManager::OdaDegistirmeSayisi, start);
        if (shown) CloseAd();
        // Between the starts that show one, the next is kept loaded for its start.
        EXPECT_TRUE(AdManager::interZA) << "after scene start " << start;
    }
}

TEST_F(InterstitialRhythm, ARhythmStartWithNoneStoredShowsTheOneThatLoadsThen) {
    UseLocalSdk(0);  // nothing loads for the first six starts
    for (int start = 1; start <= 6; ++start) StartScene();
    engine.preferences.SetInt(kPrefAdFillRate, 100);
    StartScene();  // the 7th
    ASSERT_GE(fftest::StepUntil(engine, 3 * 60 * 60, [&] { return AdShown(); }), 0);
    CloseAd();
    StartScene();  // the 8th shows none, although one is stored by now
    Frames(5);
    EXPECT_FALSE(AdShown());
}

// ---- the identifiers ------------------------------------------------------------------------

class AdIdentifiers : public AdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdIdentifiers, EveryRequestUsesTheIdentifierOfItsKindAndEdition) {
    vantor = GetParam();
    RecordingAdsSdk& sdk = UseRecordingSdk();
    StartScene();
    const AdsConfig& ids = Content().ads;
    using Asked = RecordingAdsSdk::Asked;
    std::vector<std::pair<std::string, std::string>> asked;
    for (const Asked& a : sdk.asked) asked.emplace_back(a.what, a.adUnitId);
    const std::vector<std::pair<std::string, std::string>> expected =
        vantor ? std::vector<std::pair<std::string, std::string>>{{"interstitial", ids.VTInterID},
                                                                  {"rewarded", ids.VTRewardID1},
                                                                  {"rewarded", ids.VTRewardID2},
                                                                  {"banner", ids.VTBannerID}}
               : std::vector<std::pair<std::string, std::string>>{{"interstitial", ids.InterID},
                                                                  {"rewarded", ids.RewardID1},
                                                                  {"rewarded", ids.RewardID2},
                                                                  {"banner", ids.BannerID}};
    EXPECT_EQ(asked, expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, AdIdentifiers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& edition) {
                             return edition.param ? "Vantor" : "Standard";
                         });

// ---- failed loads ---------------------------------------------------------------------------

class FailedLoads : public AdsTest {};

TEST_F(FailedLoads, AreTriedAgainAfterTwiceTheWaitEachTimeUpToAMinute) {
    UseLocalSdk(0);
    StartScene();
    Frames(1);  // the first answers
    const std::vector<double> waits{2, 4, 8, 16, 32, 60, 60};
    for (double wait : waits) {
        ASSERT_EQ(Ads().RetryDelay(AdManager::kInterstitial), wait);
        for (auto kind : {AdManager::kRewarded1, AdManager::kRewarded2, AdManager::kBanner})
            EXPECT_EQ(Ads().RetryDelay(kind), wait) << AdManager::NameOf(kind);
        // The next answer (a failure again) comes once the wait is over, not sooner.
        const int failures = log.Count("YUKLENMEDI HIC 1");
        const double from = engine.time.unscaledTime;
        ASSERT_GE(
            fftest::StepUntil(engine, 61 * 60, [&] { return log.Count("YUKLENMEDI HIC 1") > failures; }), 0);
        EXPECT_NEAR(engine.time.unscaledTime - from, wait, 2.5 * fftest::kFrame)
            << "after the wait of " << wait;
    }
    EXPECT_EQ(log.Count("YUKLENMEDI HIC 1"), static_cast<int>(waits.size()) + 1);  // and the first
    EXPECT_TRUE(log.Contains("Ads: the interstitial did not load (No fill: no ad to show); next try in 2 s"));
    EXPECT_TRUE(log.Contains("Ads: the rewarded2 did not load (No fill: no ad to show); next try in 60 s"));
    EXPECT_EQ(log.Count("YUKLENDI"), 0);
}

TEST_F(FailedLoads, ALoadThatSucceedsStartsTheWaitsAgainFromTheFirst) {
    UseLocalSdk(0);
    StartScene();
    Seconds(2.1f + 4.1f);  // two failures more: the next wait is 8 s
    ASSERT_EQ(Ads().RetryDelay(AdManager::kRewarded1), 8.0);
    engine.preferences.SetInt(kPrefAdFillRate, 100);
    Seconds(8.1f);
    EXPECT_TRUE(Ads().rewarded1);
    CloseAd();  // the first start's interstitial, shown now that one has loaded
    EXPECT_EQ(Ads().RetryDelay(AdManager::kRewarded1), 0.0);
    engine.preferences.SetInt(kPrefAdFillRate, 0);
    Press("ShowRewardedAd1");
    Frames(1);
    Press("AdClose");  // closed at once: spent, and the fresh load fails
    Frames(3);
    EXPECT_EQ(Ads().RetryDelay(AdManager::kRewarded1), 2.0);
}

TEST_F(FailedLoads, WithoutNetworkTheButtonsSayThereIsNoAdWhileTheLoadsWait) {
    engine.preferences.SetInt(kPrefAdOffline, 1);
    UseLocalSdk();
    StartScene();
    Frames(1);
    EXPECT_EQ(Ads().OfferOf(AdManager::kRewarded1), AdManager::Offer::NoAd);
    EXPECT_EQ(Ads().OfferOf(AdManager::kRewarded2), AdManager::Offer::NoAd);
    ASSERT_TRUE(CashButton()->ActiveSelf());
    EXPECT_FALSE(CashButton()->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(CashButton()->GetComponentInChildren<engine::Text>()->text, "No ad available");
    EXPECT_EQ(Ads().RetryDelay(AdManager::kBanner), 2.0);
    // The network comes back: the next try brings the ads, and the buttons offer them.
    engine.preferences.SetInt(kPrefAdOffline, 0);
    Seconds(2.1f);
    EXPECT_EQ(Ads().OfferOf(AdManager::kRewarded1), AdManager::Offer::Watch);
    EXPECT_TRUE(CashButton()->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(CashButton()->GetComponentInChildren<engine::Text>()->text, "Watch ad: +1 cash");
}

TEST_F(FailedLoads, AnAdThatCannotBeShownGivesNothingAndAFreshOneLoads) {
    UseLocalSdk();
    StartScene();
    CloseAd();  // the first start's interstitial
    engine.preferences.SetInt(kPrefAdShowFails, 1);
    Press("ShowRewardedAd1");
    Frames(2);
    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(
        log.Contains("Ads: the rewarded1 could not be shown (Internal error: the ad could not be played)"));
    EXPECT_TRUE(Ads().rewarded1) << "a fresh one";
    EXPECT_FALSE(log.Contains("Rewarded ad rewarded the user"));
}

// ---- the buttons ----------------------------------------------------------------------------

class RewardButtons : public AdsTest {};

TEST_F(RewardButtons, WithNothingLoadedArePressedForNothing) {
    RecordingAdsSdk& sdk = UseRecordingSdk();  // its loads never answer
    StartScene();
    EXPECT_FALSE(CashButton()->ActiveSelf()) << "hidden while its ad loads";
    const std::size_t asked = sdk.asked.size();
    Ads().ShowRewardedAd1();
    Ads().ShowRewardedAd2();
    Frames(2);
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(sdk.asked.size(), asked) << "and nothing is asked of the SDK";
}

TEST_F(RewardButtons, TurnedOffInTheSettingsSayThereIsNoAdAndNothingLoads) {
    engine.preferences.SetInt(kPrefAdsOff, 1);
    RecordingAdsSdk& sdk = UseRecordingSdk();
    StartScene();
    EXPECT_TRUE(sdk.asked.empty());
    for (const char* name : {"ShowRewardedAd1", "ShowRewardedAd2"}) {
        engine::GameObject* button = Find(name);
        ASSERT_NE(button, nullptr) << name << " is shown";
        EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable) << name;
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text, "No ad available") << name;
    }
    // Turned on again while the scene runs: the four requests go out.
    engine.preferences.SetInt(kPrefAdsOff, 0);
    Frames(1);
    EXPECT_EQ(sdk.asked.size(), 4u);
}

TEST_F(RewardButtons, TurnedOffWhileTheSceneRunsTheBannerGoesAndNoLoadWaits) {
    UseLocalSdk(100, 0);
    StartScene();
    Frames(2);
    ASSERT_NE(Find("AdBanner"), nullptr);
    engine.preferences.SetInt(kPrefAdFillRate, 0);
    Ads().RequestRewarded1();  // fails: a retry waits
    Frames(2);
    ASSERT_EQ(Ads().RetryDelay(AdManager::kRewarded1), 2.0);
    engine.preferences.SetInt(kPrefAdsOff, 1);
    Frames(2);
    EXPECT_EQ(Find("AdBanner"), nullptr);
    EXPECT_EQ(Ads().RetryDelay(AdManager::kRewarded1), 0.0);
    EXPECT_EQ(Ads().OfferOf(AdManager::kRewarded2), AdManager::Offer::NoAd) << "its loaded ad is let go";
    const int failures = log.Count("did not load");
    Seconds(3.0f);
    EXPECT_EQ(log.Count("did not load"), failures) << "no retry came";
}

TEST_F(RewardButtons, InASceneWithoutTheRespawnButtonTheRespawnAdLoadsAndFailsTouchingNoButton) {
    withRespawnButton = false;
    RecordingAdsSdk& sdk = UseRecordingSdk();
    StartScene();
    ASSERT_EQ(sdk.rewardedWaiting.size(), 2u);
    const AdError noFill{AdError::kNoFill, "No fill"};
    sdk.rewardedWaiting[1](nullptr, &noFill);  // the respawn ad fails: the cash button stays hidden, waiting
    EXPECT_FALSE(CashButton()->ActiveSelf());
    sdk.rewardedWaiting[0](std::make_shared<IdleRewarded>(), nullptr);
    EXPECT_TRUE(CashButton()->ActiveSelf());
    Seconds(2.1f);  // the respawn ad's retry
    ASSERT_EQ(sdk.rewardedWaiting.size(), 3u);
    sdk.rewardedWaiting[2](nullptr, &noFill);  // fails again: the cash button is left as it was
    EXPECT_TRUE(CashButton()->ActiveSelf());
    EXPECT_EQ(Ads().OfferOf(AdManager::kRewarded1), AdManager::Offer::Watch);
    EXPECT_FALSE(Ads().RespawnADButton.Get());
}

// ---- answers on the main thread -------------------------------------------------------------

class MainThreadAnswers : public AdsTest {};

TEST_F(MainThreadAnswers, TheManagerAsksForThemBeforeItsFirstLoad) {
    RecordingAdsSdk& sdk = UseRecordingSdk();
    StartScene();
    ASSERT_FALSE(sdk.asked.empty());
    EXPECT_TRUE(sdk.askedForMainThreadBeforeLoading);
}

TEST_F(MainThreadAnswers, ALoadIsAnsweredInALaterFrameNeverInsideTheCallThatAsked) {
    UseLocalSdk(100, 0);  // the SDK answers as soon as it can
    StartScene();
    Frames(1);
    ASSERT_TRUE(Ads().rewarded1);
    Ads().RequestRewarded1();  // the loaded one goes, a new one is asked for
    EXPECT_TRUE(Ads().Loading(AdManager::kRewarded1));
    EXPECT_FALSE(Ads().rewarded1);
    EXPECT_FALSE(CashButton()->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(Ads().rewarded1);
    EXPECT_TRUE(CashButton()->ActiveSelf());
}

// The SDK answers on a thread of its own.
class ThreadedAppServices : public AppServicesSdk {
   public:
    class App : public AppServicesApp {
       public:
        std::string Name() const override { return "test"; }
    };
    std::thread worker;
    std::thread::id answeredOn;
    int status = 0;
    ~ThreadedAppServices() override {
        if (worker.joinable()) worker.join();
    }
    void CheckAndFixDependenciesAsync(std::function<void(int)> done) override {
        worker = std::thread([this, done] {
            answeredOn = std::this_thread::get_id();
            done(status);
        });
    }
    std::shared_ptr<AppServicesApp> DefaultInstance() override { return std::make_shared<App>(); }
};

TEST(AppServicesCheck, AnsweredOnTheSdksThreadIsHandledOnTheMainThreadInTheNextFrame) {
    struct Case {
        int status;
        bool available;
    };
    for (Case c : {Case{AppServicesSdk::kAvailable, true}, Case{2, false}}) {
        engine::Engine run;
        engine::LogCapture lines;
        auto sdk = std::make_unique<ThreadedAppServices>();
        ThreadedAppServices& services = *sdk;
        services.status = c.status;
        AppServicesSdk::Install(std::move(sdk));
        run.world.BeginCreation();
        auto& control = run.world.CreateObject("AppServices").AddComponent<AppServicesControl>();
        run.world.EndCreation();
        fftest::StepFrames(run, 1);  // the check starts before the object's first frame
        services.worker.join();
        EXPECT_NE(services.answeredOn, std::this_thread::get_id());
        EXPECT_FALSE(control.app) << "nothing is handled on the SDK's thread";
        EXPECT_FALSE(lines.Contains("app services dependencies"));
        fftest::StepFrames(run, 1);
        EXPECT_EQ(control.app != nullptr, c.available) << c.status;
        EXPECT_EQ(lines.Contains("Could not resolve all app services dependencies: 2"), !c.available)
            << c.status;
    }
}

}  // namespace

}  // namespace ff::test
