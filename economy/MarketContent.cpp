// Reading and checking the shops' product lists.
#include "economy/MarketContent.h"

#include <map>
#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "economy/ItemDatabase.h"

namespace ff {

namespace {

using nlohmann::json;

std::string ShopLabel(std::string_view key) { return "shop " + Quoted(key); }

// `place` is the zero-based position in the shop's list, so the first product is reported as
// "product 0".
std::string ProductLabel(std::string_view key, std::size_t place) {
    return ShopLabel(key) + ", product " + std::to_string(place);
}

std::string ItemLabel(const Item& item) {
    return "item " + std::to_string(item.ItemKodu) + " (" + Quoted(item.ItemName) + ")";
}

// The catalogue's item of a whole-number code, or none; JSON reads a code at
// or above zero as unsigned, so no huge number can wrap round onto a real code.
const Item* CatalogueItem(const json& code, const ItemDatabase& items) {
    if (!code.is_number_unsigned()) return nullptr;
    auto value = code.get<unsigned long long>();
    // The code serves directly as an index, which relies on `items` being the main catalogue,
    // where position and code are equal. The comparison is made on the wide value before it is
    // narrowed.
    return value < items.items.size() ? items.items[static_cast<std::size_t>(value)] : nullptr;
}

// One shop's list: codes of the catalogue, each once, at least one and no more than a panel holds.
bool ReadShop(std::string_view key, const json& list, const ItemDatabase& items, std::vector<int>& out,
              std::string& error) {
    // The comma operator assigns the message and then yields false, so each refusal is a single
    // return statement.
    if (!list.is_array()) return error = ShopLabel(key) + " must be a list of item codes", false;
    if (list.empty()) return error = ShopLabel(key) + " lists no products", false;
    if (list.size() > MarketContent::kMostProducts)
        return error = ShopLabel(key) + " lists " + std::to_string(list.size()) + " products; a shop shows " +
                       std::to_string(MarketContent::kMostProducts) + " at most",
               false;
    std::map<int, std::size_t> seen;  // code -> the place it was first listed at
    std::vector<int> codes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // This turns away values such as 3.5 or "9". A negative whole number passes here and is
        // refused by the catalogue lookup below, with the message for an unknown item.
        if (!entry.is_number_integer())
            return error = ProductLabel(key, i) + ": " + entry.dump() + " is not an item code", false;
        const Item* item = CatalogueItem(entry, items);
        if (!item)
            return error = ProductLabel(key, i) + ": item " + entry.dump() + " is not in the item catalogue",
                   false;
        // `seen` belongs to this one list, so a code may appear in two different shops but not
        // twice in one. For [9, 8, 9] the fault names product 2 and points back to product 0.
        if (auto first = seen.find(item->ItemKodu); first != seen.end())
            return error = ProductLabel(key, i) + ": " + ItemLabel(*item) +
                           " is listed twice (also product " + std::to_string(first->second) + ")",
                   false;
        seen.emplace(item->ItemKodu, i);
        codes.push_back(item->ItemKodu);
    }
    out = std::move(codes);
    return true;
}

}  // namespace

bool MarketContent::Parse(std::string_view text, const ItemDatabase& items, MarketContent& out,
                          std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return error = "not a JSON object", false;
    // Unknown keys are looked for before missing ones, so a misspelt "seed" is reported by its own
    // name and not as an absent "seeds".
    for (const auto& [key, value] : root.items()) {
        bool known = false;
        for (std::string_view shop : kShopKeys) known = known || key == shop;
        if (!known)
            return error =
                       "unknown shop " + Quoted(key) + " (the shops are seeds, saplings, buildings, animals)",
                   false;
    }
    MarketContent read;
    // `s` indexes both the key and the product list, so kShopKeys must keep the order of the Shop
    // enum for ProductsOf to return the right shop. Shops are checked in that order, whatever
    // their order in the file.
    for (std::size_t s = 0; s < kShopCount; ++s) {
        auto list = root.find(kShopKeys[s]);
        if (list == root.end()) return error = "no " + ShopLabel(kShopKeys[s]), false;
        if (!ReadShop(kShopKeys[s], *list, items, read.products[s], error)) return false;
    }
    // The lists are collected in `read` and handed over together, so a fault in the last shop does
    // not leave the first three replaced.
    out = std::move(read);
    return true;
}

bool MarketContent::Load(const std::string& path, const ItemDatabase& items, MarketContent& out,
                         std::string& error) {
    // Parse writes to the callback's own `fault`, not to `error`, which leaves LoadContentFile to
    // build the final message with the path.
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, items, out, fault);
    });
}

}  // namespace ff
