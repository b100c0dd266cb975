// The smallest scene the ads manager works in: a canvas with the cash-reward
// button "ShowRewardedAd1", the respawn ad's "ShowRewardedAd2" when the scene
// has one, and the manager with the shipped identifiers. Scene 1 is that
// scene; loading it again is the next scene start. The run has the local ads
// SDK (answers in the frame after a request, by default) or a recording one
// the test answers itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "scenes/GameContent.h"
#include "services/AdManager.h"
#include "services/LocalAdsSdk.h"
#include "tests/FrameStepper.h"

namespace ff::test {

// An ads SDK that only writes down what it was asked; each load waits until the test answers it.
class RecordingAdsSdk : public AdsSdk {
   public:
    struct Asked {
        std::string what;  // "interstitial", "rewarded", "banner"
        std::string adUnitId;
    };
    std::vector<Asked> asked;
    bool onMainThread = false;
    bool askedForMainThreadBeforeLoading = true;
    std::vector<Loaded<RewardedAd>> rewardedWaiting;

    void RaiseAdEventsOnMainThread(bool on) override { onMainThread = on; }
    void Initialize(std::function<void()>) override {}
    void LoadInterstitial(const std::string& id, const AdRequest&, Loaded<InterstitialAd>) override {
        Note("interstitial", id);
    }
    void LoadRewarded(const std::string& id, const AdRequest&, Loaded<RewardedAd> done) override {
        Note("rewarded", id);
        rewardedWaiting.push_back(std::move(done));
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string& id, AdSize, AdPosition) override;

   private:
    void Note(const char* what, const std::string& id) {
        askedForMainThreadBeforeLoading = askedForMainThreadBeforeLoading && onMainThread;
        asked.push_back({what, id});
    }
};

class SilentBanner : public BannerView {
   public:
    void LoadAd(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

inline std::shared_ptr<BannerView> RecordingAdsSdk::CreateBanner(const std::string& id, AdSize, AdPosition) {
    Note("banner", id);
    return std::make_shared<SilentBanner>();
}

// A loaded rewarded ad that never goes on screen.
class IdleRewarded : public RewardedAd {
   public:
    bool CanShowAd() const override { return true; }
    void Destroy() override {}
    void Show(std::function<void(const AdReward&)>) override {}
};

class AdsTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    engine::LogCapture log;
    bool withRespawnButton = true;
    bool vantor = false;

    // The local SDK, answering at once unless the test sets a delay or a fill rate.
    void UseLocalSdk(int fillRate = 100, int delayMs = 0) {
        engine.preferences.SetInt(kPrefAdFillRate, fillRate);
        engine.preferences.SetInt(kPrefAdLoadDelayMs, delayMs);
        AdsSdk::Install(std::make_unique<LocalAdsSdk>());
    }
    RecordingAdsSdk& UseRecordingSdk() {
        auto sdk = std::make_unique<RecordingAdsSdk>();
        RecordingAdsSdk& recording = *sdk;
        AdsSdk::Install(std::move(sdk));
        return recording;
    }

    // The first scene start, or the next one.
    void StartScene() {
        engine.scenes.Register(1, {"Ads", [this](engine::World& world) { Build(world); }, {}});
        if (AdManager::instance) {
            engine.scenes.LoadScene(1);
            Frames(1);  // the change happens at the end of this frame
        } else {
            ASSERT_TRUE(engine.Start(1));
        }
        Frames(1);  // the manager's start and first frame
    }

    AdManager& Ads() { return *AdManager::instance; }
    engine::GameObject* Find(const char* name) { return engine.world.Find(name); }
    engine::GameObject* CashButton() { return Ads().ReklamButton.Get(); }
    // A full-screen ad is on screen.
    bool AdShown() { return Find("AdOverlay") != nullptr; }
    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
    void Press(const char* name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Click();
    }
    // Closes the full-screen ad once its close button is there.
    void CloseAd() {
        ASSERT_GE(fftest::StepUntil(engine, 600, [&] { return Find("AdClose") != nullptr; }), 0);
        Press("AdClose");
        Frames(2);
    }

   private:
    void Build(engine::World& world) {
        engine::GameObject& canvas = MakeScreenCanvas(world, "AnaCanvas");
        AdManager& ads = world.CreateObject("AdManager").AddComponent<AdManager>();
        ads.UseIdentifiers(Content().ads);
        ads.Vantor = vantor;  // the edition under test
        ads.ReklamButton =
            MakeButton(world, canvas, "ShowRewardedAd1", "Watch ad: +1 cash", Centre(0, 0, 240, 56),
                       [] {
                           if (AdManager::instance) AdManager::instance->ShowRewardedAd1();
                       })
                .gameObject()
                .Handle();
        if (withRespawnButton)
            ads.RespawnADButton =
                MakeButton(world, canvas, "ShowRewardedAd2", "Watch ad: full health", Centre(0, 100, 300, 56),
                           [] {
                               if (AdManager::instance) AdManager::instance->ShowRewardedAd2();
                           })
                    .gameObject()
                    .Handle();
    }
};

}  // namespace ff::test
