// What the town's four shops sell, from assets/market/shops.json, checked when
// it is loaded against the item catalogue: each shop is an ordered list of item
// codes, in the order its panel shows the products.
//
//   {"seeds": [9, 8, 2, 3, 5, 4, 6, 7, 0, 1], "saplings": [49, 50, 51, 52],
//    "buildings": [43, 42, 44, 47, 48, 41], "animals": [40, 45, 46]}
//
// Every shop is there, none is empty or longer than a panel shows, and no code
// is unknown to the catalogue or listed twice in one shop. Prices are the
// items' own (AlisFiyati in the catalogue).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class ItemDatabase;

constexpr const char* kShopsFile = "market/shops.json";  // below the asset folder

enum class Shop { Seeds, Saplings, Buildings, Animals };

struct MarketContent {
    static constexpr std::size_t kShopCount = 4;
    static constexpr std::size_t kMostProducts = 10;  // what one panel's grid holds
    // The shops' keys in the file, in the order of Shop.
    static constexpr std::array<std::string_view, kShopCount> kShopKeys = {"seeds", "saplings", "buildings",
                                                                           "animals"};

    std::array<std::vector<int>, kShopCount> products;  // item codes by shop, in button order

    const std::vector<int>& ProductsOf(Shop shop) const { return products[static_cast<std::size_t>(shop)]; }

    // Reads and checks the file; on a fault `out` is left as it was and `error`
    // names the shop and the product at fault (Load puts the file's path first).
    static bool Parse(std::string_view text, const ItemDatabase& items, MarketContent& out,
                      std::string& error);
    static bool Load(const std::string& path, const ItemDatabase& items, MarketContent& out,
                     std::string& error);
};

}  // namespace ff
