// Reading and checking the ads setting.
#include "services/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"

namespace ff {

namespace {

// Turns the JSON text of the ads setting into an AdsConfig, or returns false with a message. A
// table pairs each identifier's key with the member it fills, so one loop reads them all. Loading
// from a path wraps the same parser.
struct Identifier {
    const char* key;
    std::string AdsConfig::*field;
};

constexpr Identifier kIdentifiers[] = {
    {"BannerID", &AdsConfig::BannerID},       {"InterID", &AdsConfig::InterID},
    {"RewardID1", &AdsConfig::RewardID1},     {"RewardID2", &AdsConfig::RewardID2},
    {"VTBannerID", &AdsConfig::VTBannerID},   {"VTInterID", &AdsConfig::VTInterID},
    {"VTRewardID1", &AdsConfig::VTRewardID1}, {"VTRewardID2", &AdsConfig::VTRewardID2},
};

}  // namespace

bool ParseAdsConfig(std::string_view text, AdsConfig& out, std::string& error) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the next line refuses both.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return error = "not a JSON object", false;
    std::string fault;
    ContentEntry r(root, fault);
    AdsConfig read;
    if (!r.Field("Vantor")) return error = fault, false;
    r.Switch("Vantor", read.Vantor);
    for (const Identifier& id : kIdentifiers) r.Text(id.key, read.*id.field);  // an empty one is no text
    if (r.Ok()) {
        // These names repeat kIdentifiers: a key added only to the table would be read and then
        // refused here as unknown.
        const std::string unknown = r.UnknownField({"Vantor", "BannerID", "InterID", "RewardID1", "RewardID2",
                                                    "VTBannerID", "VTInterID", "VTRewardID1", "VTRewardID2"});
        if (!unknown.empty()) r.Fail(Quoted(unknown) + " is not a field of the ads setting");
    }
    if (!r.Ok()) return error = fault, false;
    // Reached only without a fault, so a failed parse leaves the caller's `out` as it was.
    out = std::move(read);
    return true;
}

bool LoadAdsConfig(const std::string& path, AdsConfig& out, std::string& error) {
    return LoadContentFile(
        path, error, [&out](std::string_view text, std::string& e) { return ParseAdsConfig(text, out, e); });
}

std::string BuildAdsConfigPath() { return FF_ADS_CONFIG; }

}  // namespace ff
