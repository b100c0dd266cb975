// What can be built (assets/buildings/buildings.json): the ten buildings by
// their code (the code is a building's place in the list, and its machine's
// recipe), each with the backpack item that buys and stores it and its model;
// and the four pieces of decor by their code.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace ff {

class Building;
class ItemDatabase;

struct BuildingKind {
    int binaKodu = 0;
    std::string name;
    const Building* item = nullptr;  // none for a building the shops never sell
    std::string model;
};

struct DecorKind {
    int decorKodu = 0;
    std::string name;
    std::string model;
};

struct BuildingContent {
    static constexpr std::size_t kBuildings = 10, kDecors = 4;
    std::array<BuildingKind, kBuildings> buildings;
    std::array<DecorKind, kDecors> decors;

    // The kind a backpack item builds, or none.
    const BuildingKind* KindOf(const Building& item) const;

    // False with a message naming the entry; `out` is left as it was.
    static bool Parse(std::string_view text, const ItemDatabase& items,
                      const std::function<bool(std::string_view)>& isModel, BuildingContent& out,
                      std::string& error);
};

}  // namespace ff
