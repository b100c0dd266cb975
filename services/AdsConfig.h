// The build's ads setting (config/ads.json, or the file the build names with
// FF_ADS_CONFIG): the eight ad unit identifiers and the `Vantor` switch that
// picks the partner edition's. The scenes hand them to their AdManager.
#pragma once

#include <string>
#include <string_view>

namespace ff {

struct AdsConfig {
    bool Vantor = false;
    std::string BannerID, InterID, RewardID1, RewardID2;
    std::string VTBannerID, VTInterID, VTRewardID1, VTRewardID2;
};

// False with a message naming the field at fault (a missing or empty identifier,
// a `Vantor` that is not true or false, a field of no meaning here).
bool ParseAdsConfig(std::string_view text, AdsConfig& out, std::string& error);
// The file at `path`; the message starts with the path.
bool LoadAdsConfig(const std::string& path, AdsConfig& out, std::string& error);
// The file the build names.
std::string BuildAdsConfigPath();

}  // namespace ff
