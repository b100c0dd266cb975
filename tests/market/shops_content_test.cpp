// What the shops sell: a bad shops.json is refused with a message naming the
// shop and the product, and stops the game's start naming the file; the
// shipped file sells every seed, sapling and building of the catalogue, each
// in the shop of its kind.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "economy/MarketContent.h"
#include "scenes/GameContent.h"
#include "tests/ScratchFolder.h"
#include "tests/ShippedAssets.h"
#include "tests/TestFiles.h"

namespace ff {
namespace {

using nlohmann::json;

const std::string kShippedAssets = std::string(FF_SOURCE_DIR) + "/assets";

// Each call reads and parses the file afresh, so a test may spoil its copy without touching
// another's. json::parse throws on malformed text, so a shipped file that is not JSON fails the
// test here, before any shop is checked.
json ShippedShops() {
    fftest::Bytes bytes = fftest::ReadBytes(kShippedAssets + "/" + kShopsFile);
    return json::parse(bytes.begin(), bytes.end());
}

// One fault per case: spoil edits a copy of the valid shipped file in place, so the refusal comes
// from that one change. The message is only a part of the expected error. PrintTo makes googletest
// show a failing case by its name.
struct BadShops {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
    friend void PrintTo(const BadShops& c, std::ostream* os) { *os << c.name; }
};

class BadShopsTest : public ::testing::TestWithParam<BadShops> {};

TEST_P(BadShopsTest, IsRefusedNamingTheShopTheProductAndWhatIsWrong) {
    json shops = ShippedShops();
    GetParam().spoil(shops);
    MarketContent loaded;
    // A marker set before the call: a parser that filled the result shop by shop and then failed
    // would overwrite it, and the last check would show that.
    loaded.products[0] = {1, 2};
    std::string error;
    EXPECT_FALSE(MarketContent::Parse(shops.dump(), Content().items, loaded, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(loaded.products[0], (std::vector<int>{1, 2})) << "what was there is left as it was";
}

// Several cases lean on what the shipped file holds. MoreThanAPanelShows needs exactly ten seeds,
// so that one more makes 11, and ACodeListedTwice needs 43 as the first building, so that the copy
// at index 3 points back to product 0. Reordering shops.json can break them. 4294967297 is 2^32 +
// 1, which would turn into 1 if it were cut to 32 bits; the message must show the number
// unshortened.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadShopsTest,
    ::testing::Values(
        BadShops{"ACodeNotInTheCatalogue", [](json& s) { s["seeds"][4] = 77; },
                 "shop \"seeds\", product 4: item 77 is not in the item catalogue"},
        BadShops{"ACodeBelowNothing", [](json& s) { s["saplings"][0] = -1; },
                 "shop \"saplings\", product 0: item -1 is not in the item catalogue"},
        BadShops{"ACodeTooLargeForAnInt", [](json& s) { s["animals"][1] = 4294967297ULL; },
                 "shop \"animals\", product 1: item 4294967297 is not in the item catalogue"},
        BadShops{"ACodeListedTwice", [](json& s) { s["buildings"][3] = 43; },
                 "shop \"buildings\", product 3: item 43 (\"Cannery\") is listed twice (also product 0)"},
        BadShops{"ACodeAsText", [](json& s) { s["seeds"][1] = "8"; },
                 "shop \"seeds\", product 1: \"8\" is not an item code"},
        BadShops{"ACodeWithAFraction", [](json& s) { s["seeds"][2] = 2.5; },
                 "shop \"seeds\", product 2: 2.5 is not an item code"},
        BadShops{"AShopThatIsNoList", [](json& s) { s["saplings"] = 49; },
                 "shop \"saplings\" must be a list of item codes"},
        BadShops{"AnEmptyShop", [](json& s) { s["animals"] = json::array(); },
                 "shop \"animals\" lists no products"},
        BadShops{"MoreThanAPanelShows", [](json& s) { s["seeds"].push_back(10); },
                 "shop \"seeds\" lists 11 products; a shop shows 10 at most"},
        BadShops{"AShopMissing", [](json& s) { s.erase("buildings"); }, "no shop \"buildings\""},
        BadShops{"AShopOfNoKind", [](json& s) { s["tools"] = {53}; },
                 "unknown shop \"tools\" (the shops are seeds, saplings, buildings, animals)"},
        BadShops{"NotAnObject",
                 [](json& s) {
                     // Replaces the whole document rather than one shop: still valid JSON, but
                     // with a list at the top level, so it is refused for its shape and not its
                     // syntax.
                     s = json::array({9, 8});
                 },
                 "not a JSON object"}),
    [](const auto& p) { return std::string(p.param.name); });

// Load must give the path, a colon and then the reason, for a wrong product, a missing file and
// broken text alike. The errors are compared whole, so nothing may stand before the path.
TEST(ShopsFile, AFaultNamesTheFileBeforeTheShop) {
    fftest::ScratchFolder scratch;
    json shops = ShippedShops();
    shops["seeds"][0] = 99;
    std::string path = scratch.Write("shops.json", shops.dump());
    MarketContent loaded;
    std::string error;
    EXPECT_FALSE(MarketContent::Load(path, Content().items, loaded, error));
    EXPECT_EQ(error, path + ": shop \"seeds\", product 0: item 99 is not in the item catalogue");
    EXPECT_FALSE(MarketContent::Load(scratch / "none.json", Content().items, loaded, error));
    // The slash binds tighter than the plus, so the path is joined first and the reason is
    // appended to it.
    EXPECT_EQ(error, scratch / "none.json" + ": no such file");
    // The text stops in the middle of a list, so it cannot be parsed at all; the error uses the
    // same words as for valid JSON that is not an object.
    std::string broken = scratch.Write("broken.json", "{\"seeds\": [9,");
    EXPECT_FALSE(MarketContent::Load(broken, Content().items, loaded, error));
    EXPECT_EQ(error, broken + ": not a JSON object");
}

// The game on the shipped assets with a spoilt shops.json: it stops before any scene.
TEST(ShopsFile, ABadFileStopsTheGameStartNamingTheFileAndTheShop) {
    namespace fs = std::filesystem;
    fftest::ScratchFolder scratch;
    std::string assets = scratch / "assets";
    // The market folder is a real one inside the scratch folder, so the spoilt file is written
    // there and the source tree's shops.json stays untouched.
    fs::create_directories(assets + "/market");
    fftest::LinkShippedAssets(assets, {"market"});
    json shops = ShippedShops();
    shops["animals"] = json::array();
    const std::string text = shops.dump();
    fftest::WriteBytes(assets + "/" + kShopsFile, fftest::Bytes(text.begin(), text.end()));
    // 2>&1 sends the error output into the same pipe, as popen captures only standard output. The
    // script is /dev/null, so the run gets no scripted input.
    std::string command = std::string(FF_BINARY_DIR) + "/furrowfield --headless --assets " + assets +
                          " --data-dir " + (scratch / "data") + " --start-scene 2 --script /dev/null 2>&1";
    FILE* run = ::popen(command.c_str(), "r");
    std::string said;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) said.append(buffer, n);
    // Closed only after the loop has read to the end of the output, so the game cannot be left
    // blocked on a full pipe. pclose returns a wait status, not the exit code itself.
    int status = ::pclose(run);
    // A run ended by a signal counts as -1, so a crash cannot pass for the orderly exit with code
    // 2.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_NE(
        said.find("bad game content: " + assets + "/market/shops.json: shop \"animals\" lists no products"),
        std::string::npos)
        << said;
}

// ---- the shipped shops ---------------------------------------------------------------------

std::set<int> CodesOfKind(const ItemDatabase& items, bool (*isKind)(const Item*)) {
    // isKind is a plain function pointer, so only lambdas that capture nothing can be passed for
    // it.
    std::set<int> codes;
    for (const Item* item : items.items)
        if (isKind(item)) codes.insert(item->ItemKodu);
    return codes;
}

// Joins the products of the given shops into one set. Order and repeats are lost, so comparisons
// with it are about membership only.
std::set<int> Sold(std::initializer_list<Shop> shops) {
    std::set<int> codes;
    for (Shop shop : shops)
        for (int code : Content().market.ProductsOf(shop)) codes.insert(code);
    return codes;
}

TEST(ShippedShops, SellEverySeedSaplingAndBuildingEachInTheShopOfItsKind) {
    const ItemDatabase& items = Content().items;
    // With an empty catalogue the expected sets would be empty too, and the comparisons would
    // prove nothing.
    ASSERT_FALSE(items.items.empty());
    // dynamic_cast also accepts classes derived from the one named, so a more special kind of seed
    // still counts as a seed; the same goes for the two tests below.
    auto seed = [](const Item* i) { return dynamic_cast<const Tohum*>(i) != nullptr; };
    auto sapling = [](const Item* i) { return dynamic_cast<const Sapling*>(i) != nullptr; };
    auto building = [](const Item* i) { return dynamic_cast<const Building*>(i) != nullptr; };
    // Equality works both ways: a seed that no shop sells fails it, and so does a product in this
    // shop that is not a seed.
    EXPECT_EQ(Sold({Shop::Seeds}), CodesOfKind(items, seed));
    EXPECT_EQ(Sold({Shop::Saplings}), CodesOfKind(items, sapling));
    // The animals' homes are Building items as well, so the two shops are pooled before the
    // comparison; the check after it pins which of them the animal shop has, and in what order.
    EXPECT_EQ(Sold({Shop::Buildings, Shop::Animals}), CodesOfKind(items, building));
    // The animal shop sells the animals' homes: the coop, the pen and the barn.
    EXPECT_EQ(Content().market.ProductsOf(Shop::Animals), (std::vector<int>{40, 45, 46}));
}

}  // namespace
}  // namespace ff
