// The ads manager in a playing scene, the app-services check in the loader
// scene, the SDKs of an app run, and the ads' part of the dump.
#include "scenes/AdsScene.h"

#include <nlohmann/json.hpp>

#include "common/UiKit.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/GameObject.h"
#include "scenes/GameContent.h"
#include "scenes/PlayerHud.h"
#include "scenes/PlayingScene.h"
#include "services/AdManager.h"
#include "services/AppServicesControl.h"
#include "services/LocalAdsSdk.h"
#include "services/LocalAppServices.h"

namespace ff {

namespace {

// Landscape at the top, left of the backpack: clear of the top tray's tab, the
// banner and the messages under it even at 4:3, and of the developer panel
// down the left. Upright, at the right edge below the tool column and the wave
// panel, above the sword bar.
constexpr glm::vec2 kRewardButton{240.0f, 56.0f};
constexpr float kBesideTheBackpack = 100.0f, kUprightTop = 700.0f;

}  // namespace

void AddAds(engine::World& world, PlayingScene& scene) {
    AdManager& ads = world.CreateObject("AdManager").AddComponent<AdManager>();
    ads.UseIdentifiers(Content().ads);
    engine::Ref<AdManager> self = &ads;
    engine::Button& cash = MakeButton(world, SafeAreaOf(world, *scene.canvas), "ShowRewardedAd1",
                                      "Watch ad: +1 cash", {}, [self] {
                                          if (self) self->ShowRewardedAd1();
                                      });
    PlaceByShape(cash.gameObject(), TopRight(kBesideTheBackpack, 16, kRewardButton.x, kRewardButton.y),
                 TopRight(0, kUprightTop, kRewardButton.x, kRewardButton.y));
    ads.ReklamButton = cash.gameObject().Handle();
    cash.gameObject().SetActive(false);  // until the manager knows what it can offer
    if (engine::GameObject* death = world.Find(kDeathCanvas))
        if (engine::GameObject* respawn = death->FindChild(kRespawnAdButton))
            ads.RespawnADButton = respawn->Handle();
}

void AddAppServices(engine::World& world) {
    world.CreateObject("AppServices").AddComponent<AppServicesControl>();
}

void InstallLocalSdks(std::uint64_t seed) {
    AdsSdk::Install(std::make_unique<LocalAdsSdk>(seed));
    AppServicesSdk::Install(std::make_unique<LocalAppServices>());
}

void RegisterAdsDump() {
    engine::StateDump::Register("AdManager", [](nlohmann::json& root) {
        AdManager* ads = AdManager::instance;
        if (!ads) return;
        nlohmann::json retries = nlohmann::json::object();
        for (int k = 0; k < AdManager::kKinds; ++k) {
            auto kind = static_cast<AdManager::Kind>(k);
            retries[AdManager::NameOf(kind)] = ads->RetryDelay(kind);
        }
        auto button = [ads](AdManager::Kind kind, engine::ObjectHandle handle) {
            return handle.Get() ? nlohmann::json(AdManager::NameOf(ads->OfferOf(kind)))
                                : nlohmann::json(nullptr);
        };
        root["AdManager"] = {
            {"OdaDegistirmeSayisi", AdManager::OdaDegistirmeSayisi},
            {"interZA", AdManager::interZA != nullptr},
            {"loaded", {{"rewarded1", ads->rewarded1 != nullptr}, {"rewarded2", ads->rewarded2 != nullptr}}},
            {"buttons",
             {{"ReklamButton", button(AdManager::kRewarded1, ads->ReklamButton)},
              {"RespawnADButton", button(AdManager::kRewarded2, ads->RespawnADButton)}}},
            {"banner", ads->banner1 != nullptr},
            {"retryDelay", retries},
            {"Vantor", ads->Vantor},
            {"AdsOff", ads->AdsOff()},
        };
    });
}

}  // namespace ff
