// What grows in the fields, from assets/fields/fields.json, checked when it is
// loaded: the ten crops, the four saplings and the four fruit trees they grow
// into, each with its stage models, its step time and its growth time. The
// code of each (cropKodu, saplingKodu, fruitKodu) is its place in its list:
// saves keep codes, and a harvest's experience grows with the crop's code.
// (That the models are in the art kit and the items in the catalogue is
// checked where both are known, with the rest of the game's content.)
//
//   {"crops": [{"cropKodu": 0, "name": "potato", "item": 10,
//               "stages": ["potato_0", "potato_1", "potato_2", "potato_3"],
//               "growTimeBetween": 20, "growTime": 60}, ...],
//    "saplings": [{"saplingKodu": 0, "name": "apple", "tree": 0,
//                  "stages": ["sapling_apple_0", ...], "growTimeBetween": 60, "growTime": 180}, ...],
//    "fruits": [{"fruitKodu": 0, "name": "apple", "item": 34,
//                "stages": ["fruittree_apple_0", ...], "growTimeBetween": 60, "growTime": 120}, ...]}
//
// A crop's name is what a seed's Fidesi names, a sapling's what a sapling
// item's ghostu names; `item` is the produce's catalogue code and `tree` the
// fruitKodu the sapling becomes. Every growTime is a whole growth of steps:
// 3 × growTimeBetween for crops and saplings, 2 × for a fruit cycle.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr const char* kFieldsFile = "fields/fields.json";  // below the asset folder

// What every growing thing has.
struct Growing {
    int code = 0;  // cropKodu, saplingKodu or fruitKodu: its place in its list
    std::string name;
    std::vector<std::string> stages;  // the stage models, first to last
    int growTimeBetween = 0;          // seconds from one stage to the next
    int growTime = 0;                 // seconds of the whole growth
};

struct CropContent : Growing {
    int item = 0;  // the produce a harvest adds
};

struct SaplingContent : Growing {
    int tree = 0;  // the fruitKodu it grows into
};

struct FruitContent : Growing {
    int item = 0;  // the fruit a harvest adds
};

struct FieldContent {
    static constexpr std::size_t kCrops = 10, kSaplings = 4, kFruits = 4;

    std::vector<CropContent> crops;  // by cropKodu
    std::vector<SaplingContent> saplings;
    std::vector<FruitContent> fruits;

    const CropContent* CropNamed(std::string_view name) const;
    const SaplingContent* SaplingNamed(std::string_view name) const;
    const FruitContent* FruitNamed(std::string_view name) const;

    // How a fault names an entry: "crops[3] (corn)".
    static std::string EntryLabel(std::string_view list, const Growing& entry);

    // Reads and checks the whole file; on a fault `out` is left untouched and
    // `error` names the file, the entry and what is wrong with it.
    static bool Load(const std::string& path, FieldContent& out, std::string& error);
    static bool Parse(std::string_view text, FieldContent& out, std::string& error);
};

}  // namespace ff
