// Item catalogues. The main catalogue is loaded from assets/items/items.json
// and checked before the game may start: every entry's code equals its
// position (saves store codes), no code or English name repeats, every text
// exists in English, Turkish and Filipino, every kind and its fields are valid
// and every template it names is one the scenes provide. A market catalogue is
// any ordered list of records of the main one.
//
// File format (keys are the record's own field names):
//   {"items": [{"ItemKodu": 0, "kind": "Tohum", "ItemName": "...", "ItemNameTR": "...",
//               "ItemNameFL": "...", "ItemDescription": "...", ... "Icon": "potato_seeds",
//               "StackLimit": 50, "SatisFiyati": 2, "AlisFiyati": 5, "Fidesi": "potato"}, ...]}
// Kind fields: Tohum "Fidesi"; Sapling "ghostu"; Tool "KirmaHizi", "Durability";
// Building "Ghostu", "Objesi"; Sebze and Processed none.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Item.h"

namespace ff {

constexpr const char* kItemCatalogueFile = "assets/items/items.json";  // below the game's folder

// The template names the scenes provide, one set per kind of reference.
struct ItemTemplateNames {
    std::set<std::string, std::less<>> crops;            // a seed's Fidesi
    std::set<std::string, std::less<>> saplingGhosts;    // a sapling's ghostu
    std::set<std::string, std::less<>> buildingGhosts;   // a building's Ghostu
    std::set<std::string, std::less<>> buildingObjects;  // a building's Objesi
};

class ItemDatabase {
   public:
    ItemDatabase() = default;
    ItemDatabase(ItemDatabase&&) = default;
    ItemDatabase& operator=(ItemDatabase&&) = default;
    ItemDatabase(const ItemDatabase&) = delete;
    ItemDatabase& operator=(const ItemDatabase&) = delete;

    std::vector<const Item*> items;  // in the main catalogue, items[c]->ItemKodu == c

    const Item* ByCode(int code) const;  // nullptr for a code outside the catalogue

    // Takes ownership of a record and appends it to `items` (the loader's and tests' way in).
    template <typename T>
    T& Add(T record);

    // Reads and checks a whole catalogue; on a fault `out` is left untouched and
    // `error` names the entry and what is wrong with it.
    static bool Load(const std::string& path, const ItemTemplateNames& known, ItemDatabase& out,
                     std::string& error);
    static bool Parse(std::string_view text, const ItemTemplateNames& known, ItemDatabase& out,
                      std::string& error);

   private:
    std::vector<std::unique_ptr<Item>> owned_;
};

template <typename T>
T& ItemDatabase::Add(T record) {
    auto owned = std::make_unique<T>(std::move(record));
    T& ref = *owned;
    items.push_back(&ref);
    owned_.push_back(std::move(owned));
    return ref;
}

}  // namespace ff
