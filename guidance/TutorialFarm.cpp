// Reading and checking where the tutorial's quests happen.
#include "guidance/TutorialFarm.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"

namespace ff {

namespace {

using nlohmann::json;

// A standing place: a position and which way it faces.
void ReadStand(ContentEntry& r, const char* key, glm::vec3& at, float& yaw) {
    const json* value = r.Field(key);
    if (!value) return;
    std::string fault;
    // The nested object reports into its own string, so that its fault can be passed on with the
    // key in front.
    ContentEntry stand(*value, fault);
    if (!value->is_object()) {
        r.Fail(Quoted(key) + " must be an object of \"position\" and \"yaw\"");
        return;
    }
    stand.Vector("position", at);
    stand.Number("yaw", yaw, false);
    // An unknown field is reported only when nothing else has failed, so it cannot take the place
    // of an earlier fault.
    if (std::string unknown = stand.UnknownField({"position", "yaw"}); stand.Ok() && !unknown.empty())
        stand.Fail("field " + Quoted(unknown) + " does not belong here");
    if (!stand.Ok()) r.Fail(Quoted(key) + ": " + fault);
}

// Tested as the float that gets stored: 1e39 is finite as a double but lies beyond a float's
// range, about 3.4e38.
bool Finite(const json& v) { return v.is_number() && std::isfinite(static_cast<float>(v.get<double>())); }

// A list of points of `size` numbers each, at least `least` of them.
template <class Point>
void ReadPoints(ContentEntry& r, const char* key, std::size_t least, std::size_t most,
                std::vector<Point>& out) {
    const json* value = r.Field(key);
    if (!value) return;
    // The component count comes from the glm type, 3 for a vec3, so one template serves points of
    // different sizes.
    constexpr int kSize = Point::length();
    if (!value->is_array() || value->size() < least || value->size() > most)
        return r.Fail(Quoted(key) + " must be a list of " +
                      (least == most ? std::to_string(least) : "at least " + std::to_string(least)) +
                      " points");
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& p = (*value)[i];
        // The size is checked before any element, and the first bad number ends the loop below.
        bool good = p.is_array() && p.size() == static_cast<std::size_t>(kSize);
        for (std::size_t k = 0; good && k < p.size(); ++k) good = Finite(p[k]);
        if (!good)
            return r.Fail(std::string(key) + "[" + std::to_string(i) + "] must be " + std::to_string(kSize) +
                          " finite numbers");
        Point point;
        for (int k = 0; k < kSize; ++k)
            point[k] = static_cast<float>(p[static_cast<std::size_t>(k)].get<double>());
        // Points ahead of a bad one stay in the list; Parse hands in lists of its local farm,
        // which it drops on a fault.
        out.push_back(point);
    }
}

}  // namespace

bool TutorialFarm::Parse(std::string_view text, TutorialFarm& out, std::string& error) {
    // With exceptions turned off by the last argument, malformed text gives a discarded value
    // instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON" : "not an object";
        return false;
    }
    // Everything is read into a local, so a fault leaves the caller's farm as it was.
    TutorialFarm farm;
    ContentEntry r(root, error);
    // The readers run one after another without a test between them; r holds the fault, and the
    // Ok() check at the end covers them all.
    r.Vector("centre", farm.centre);
    r.Vector("playerStart", farm.playerStart);
    ReadStand(r, "oldFarmer", farm.oldFarmer, farm.oldFarmerYaw);
    ReadPoints(r, "spots", kSpots, kSpots, farm.spots);
    ReadPoints(r, "tomatoes", kTomatoes, 100, farm.tomatoes);
    r.Vector("orangeTree", farm.orangeTree);
    ReadStand(r, "cowBarn", farm.cowBarn, farm.cowBarnYaw);
    ReadPoints(r, "zombieSpawns", kZombies, kZombies, farm.zombieSpawns);
    // A new field must be added to this list as well as read above, or files that use it are
    // refused.
    if (std::string unknown = r.UnknownField({"centre", "playerStart", "oldFarmer", "spots", "tomatoes",
                                              "orangeTree", "cowBarn", "zombieSpawns"});
        r.Ok() && !unknown.empty())
        r.Fail("field " + Quoted(unknown) + " does not belong here");
    if (!r.Ok()) return false;
    out = std::move(farm);
    return true;
}

bool TutorialFarm::Load(const std::string& path, TutorialFarm& out, std::string& error) {
    return LoadContentFile(
        path, error, [&](std::string_view text, std::string& fault) { return Parse(text, out, fault); });
}

}  // namespace ff
