// The town's shopkeepers, from assets/town/shopkeepers.json, checked when it is
// loaded: who each is (the name on the dialogue's plate), the model it is
// drawn with, where it stands and which way it faces, the shop panel its shop
// answer opens, and its greeting in each of the game's languages. (That the
// model is in the art kit is checked where the art kit is known.)
//
//   {"shopkeepers": [{"name": "Ayla", "model": "shopkeeper_seeds", "position": [-12, 0, 4.7],
//                     "yaw": 180, "shop": "SeedShop",
//                     "greeting": {"en": "...", "tr": "...", "fil": "..."}}, ...]}
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr const char* kShopkeepersFile = "town/shopkeepers.json";  // below the asset folder

// The farmer is near a shopkeeper inside a ball this big (metres), centred
// this far in front of it at chest height, so the zone reaches out over the square.
constexpr float kTalkZoneRadius = 2.2f;
constexpr float kTalkZoneAhead = 0.6f;
constexpr float kTalkZoneHeight = 1.0f;
// Talk zones stand apart by more than a farmer is wide, so he is never near
// two at once and the talk buttons, which share a place, show one at a time.
constexpr float kTalkZoneGap = 1.0f;
// What the dialogue's text label holds on the narrowest screen (an upright phone).
constexpr std::size_t kMaxGreetingLetters = 100;

struct ShopkeeperContent {
    std::string name;
    std::string model;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;                     // degrees about the vertical axis; 0 faces +z
    std::string shop;                     // the name of the scene object its shop answer shows
    std::array<std::string, 3> greeting;  // by language index: English, Turkish, Filipino

    // The middle of its talk zone, in the world.
    glm::vec3 TalkZoneCentre() const;

    // Reads and checks the whole file; on a fault `out` is left untouched and
    // `error` names the file, the entry and what is wrong with it.
    static bool Load(const std::string& path, const std::function<bool(std::string_view)>& isModel,
                     std::vector<ShopkeeperContent>& out, std::string& error);
    static bool Parse(std::string_view text, const std::function<bool(std::string_view)>& isModel,
                      std::vector<ShopkeeperContent>& out, std::string& error);
};

}  // namespace ff
