// Scene wiring of the ads and the app services:
//   - AddAds: the scene's AdManager (object "AdManager") with the build's ad unit
//     identifiers, its cash-reward button "ShowRewardedAd1" on the main canvas,
//     and the death screen's respawn-ad button "ShowRewardedAd2" when the scene has one;
//   - AddAppServices: the start-up check (AppServicesControl) of the loader scene;
//   - InstallLocalSdks: the local ads and app-services SDKs, for an app run;
//   - RegisterAdsDump: the dump's "AdManager".
#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace ff {

struct PlayingScene;

void AddAds(engine::World& world, PlayingScene& scene);
void AddAppServices(engine::World& world);
void InstallLocalSdks(std::uint64_t seed);
void RegisterAdsDump();

}  // namespace ff
