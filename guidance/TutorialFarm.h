// Where the tutorial's quests happen, from assets/tutorial/farm.json, checked
// when it is loaded: the middle of its fenced farm, where the player starts,
// where the old farmer stands and which way he faces, the spot of each quest
// that has one (0 to 7: the tile plot, the new tiles, the tomatoes, the
// sapling plot, the orange tree, the cow barn, the juicer plot and the
// juicer), the ripe tomatoes on their tiles, the orange tree bearing fruit,
// the cow barn and where the wave's zombies rise, inside the fence (the
// quest's wave is fought on the farm, and the gate stays shut).
//
//   {"centre": [48, 0, 48], "playerStart": [44, 0, 44],
//    "oldFarmer": {"position": [47, 0, 47], "yaw": 225},
//    "spots": [[55.5, 0, 48.5], ... eight], "tomatoes": [[38, 45], ...],
//    "orangeTree": [57, 0, 56], "cowBarn": {"position": [57, 0, 42], "yaw": 180},
//    "zombieSpawns": [[36, 0, 36], ... five]}
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr const char* kTutorialFarmFile = "tutorial/farm.json";  // below the asset folder

struct TutorialFarm {
    static constexpr std::size_t kSpots = 8;     // quests 0 to 7
    static constexpr std::size_t kTomatoes = 6;  // quest 2 asks for six
    static constexpr std::size_t kZombies = 5;   // a wave

    glm::vec3 centre{0.0f};  // the middle of the fence, which the scenery is laid about
    glm::vec3 playerStart{0.0f};
    glm::vec3 oldFarmer{0.0f};
    float oldFarmerYaw = 0.0f;  // degrees; 0 faces +z
    std::vector<glm::vec3> spots;
    std::vector<glm::vec2> tomatoes;  // x, z of each tile
    glm::vec3 orangeTree{0.0f};
    glm::vec3 cowBarn{0.0f};
    float cowBarnYaw = 0.0f;
    std::vector<glm::vec3> zombieSpawns;

    static bool Load(const std::string& path, TutorialFarm& out, std::string& error);
    static bool Parse(std::string_view text, TutorialFarm& out, std::string& error);
};

}  // namespace ff
