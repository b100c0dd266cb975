// The texts of the shop panels and the cash panel, in one place. They are the
// English keys of the text table: the panels show them in the player's language
// (assets/texts/economy.json).
#pragma once

#include <array>

#include "economy/MarketContent.h"

namespace ff {

struct MarketTexts {
    // The warnings of a purchase that stopped.
    static constexpr const char* kInventoryFull = "Inventory is full!";
    static constexpr const char* kNotEnoughGold = "Not enough gold!";

    // The shops' titles, in the order of Shop.
    static constexpr std::array<const char*, MarketContent::kShopCount> kShopTitles = {
        "Seed Shop", "Sapling Shop", "Building Shop", "Animal Shop"};
    static constexpr const char* kAmount = "Amount";
    static constexpr const char* kTotal = "Total";
    static constexpr const char* kBuy = "Buy";
    // In the info box of a shop whose every product waits for a higher level.
    static constexpr const char* kAllLocked = "Opens at a higher level";

    // The cash panel.
    static constexpr const char* kCashTitle = "Cash Exchange";
    static constexpr const char* kCashRate = "1 cash buys 100 experience or 100 gold";
    static constexpr const char* kToExperience = "Experience";
    static constexpr const char* kToGold = "Gold";
    static constexpr const char* kConvert = "Convert";
};

}  // namespace ff
