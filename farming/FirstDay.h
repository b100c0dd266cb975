// The farm work's content (assets/fields/farmwork.json): the tilled land's
// look and times, the harvest's and the chop's times, the wild trees' models,
// and a new farm's first day — the small field already tilled in front of the
// farmhouse, with a few crops on it (some ripe, so the first harvest is a tap
// away), the wild trees standing on the land, and a gift of seeds and a sapling
// in the backpack. The first day is laid out once, when the farm begins with
// no saved tiles (and its trees when it has no saved trees).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace ff {

class ItemDatabase;

struct FirstDayCrop {
    glm::vec2 at{0.0f};   // on a tile of the field: x, z
    std::string crop;     // the crop's name, as a seed's Fidesi names it
    int secondsLeft = 0;  // until ripe; 0 is ripe
};

struct FirstDayTree {
    glm::vec2 at{0.0f};
    int treeKodu = 0;
    float yaw = 0.0f;   // degrees
    float size = 1.0f;  // uniform scale
};

struct FirstDayGift {
    int item = 0;  // catalogue code
    int count = 1;
};

struct FirstDayContent {
    std::vector<glm::vec2> tiles;  // x, z of each tile
    std::vector<FirstDayCrop> crops;
    std::vector<FirstDayTree> trees;
    std::vector<FirstDayGift> gifts;

    // Reads the file; false with a message naming the file and the entry at fault.
    // `isCrop` says whether a crop name is known, `treeCodes` how many wild trees
    // there are, `items` the catalogue the gifts come from.
    static bool Parse(std::string_view text, const std::function<bool(std::string_view)>& isCrop,
                      int treeCodes, const ItemDatabase& items, FirstDayContent& out, std::string& error);
};

struct FarmWorkContent {
    std::string tileModel = "tilled";         // the tile
    std::string ghostModel = "ghost_tile";    // its ghost: pale, so the tint shows its own colour
    int BuildTime = 5;                        // seconds of tilling a tile
    int plantTime = 1;                        // seconds of planting a seed
    int harvestTime = 2;                      // seconds of harvesting
    int choppingTime = 5;                     // seconds of chopping a tree
    std::vector<std::string> wildTreeModels;  // by tree code
    FirstDayContent firstDay;

    // `isModel` says whether the art kit has a model of that name.
    static bool Parse(std::string_view text, const std::function<bool(std::string_view)>& isModel,
                      const std::function<bool(std::string_view)>& isCrop, const ItemDatabase& items,
                      FarmWorkContent& out, std::string& error);
};

struct FirstDayMakers {
    engine::Template tile;
    std::vector<engine::Template> trees;                                       // by tree code
    std::function<void(engine::GameObject& tile, const FirstDayCrop&)> plant;  // grows a crop on the tile
};

struct FirstDayParts {
    bool field = false;  // the tiles and their crops
    bool trees = false;  // the wild trees
    bool gifts = false;  // the seeds and sapling put in the backpack
};

// Lays out the parts of the first day that are asked for.
void LayFirstDay(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers,
                 const ItemDatabase& items, const FirstDayParts& parts);

}  // namespace ff
