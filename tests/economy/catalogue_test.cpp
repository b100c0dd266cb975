// The item catalogue: the shipped content loads and lines up with the codes,
// names and recipes the rest of the game relies on, its prices make sense, and
// every kind of bad entry stops the load with a message naming it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

#include "economy/ItemDatabase.h"

namespace {

using nlohmann::json;

// The loader checks each template name in an entry against these lists, so an entry naming a
// template that is not here stops the load. A new crop, sapling or building in the catalogue needs
// its name added.
ff::ItemTemplateNames SceneTemplates() {
    ff::ItemTemplateNames names;
    names.crops = {"potato",   "tomato",   "corn",   "cabbage", "pea",
                   "cucumber", "eggplant", "pepper", "carrot",  "wheat"};
    names.saplingGhosts = {"apple", "orange", "pear", "peach"};
    names.buildingGhosts = {"chicken_coop", "windmill", "popcorner", "cannery",  "juicer",
                            "sheep_pen",    "cow_barn", "loom",      "fermenter"};
    names.buildingObjects = names.buildingGhosts;
    return names;
}

// The shipped file is parsed once for the whole suite and shared through a static member, so the
// tests may read it but must not change it.
class ShippedCatalogue : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        std::string error;
        // The path starts at the source directory given by the build, so the test does not depend
        // on the directory it is run from.
        ASSERT_TRUE(ff::ItemDatabase::Load(std::string(FF_SOURCE_DIR "/") + ff::kItemCatalogueFile,
                                           SceneTemplates(), catalogue, error))
            << error;
    }
    // ByCode gives null for a code that is not in the catalogue and this dereferences the result,
    // so it may only be called with codes that exist.
    static const ff::Item& At(int code) { return *catalogue.ByCode(code); }
    static ff::ItemDatabase catalogue;
};
// The static member is only declared in the class and needs this one definition to have storage.
ff::ItemDatabase ShippedCatalogue::catalogue;

std::string Lower(std::string text) {
    // The inner cast matters because tolower is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(ShippedCatalogue, HoldsTheItemsOtherPartsFetchByCode) {
    struct Expected {
        int code;
        const char* name;
    };
    for (Expected e : {Expected{9, "Wheat Seeds"},
                       {12, "Corn"},
                       {19, "Wheat"},
                       {25, "Egg"},
                       {26, "Wool"},
                       {27, "Milk"},
                       {28, "Flour"},
                       {29, "Popcorn"},
                       {31, "Orange Juice"},
                       {35, "Orange"},
                       {38, "Fabric"},
                       {44, "Juicer"},
                       {49, "Apple Sapling"}})
        EXPECT_EQ(At(e.code).ItemName, e.name) << "code " << e.code;
    // A matching name does not prove the kind, so the juicer and the sapling are also checked by
    // type; placing relies on the fields of those kinds.
    EXPECT_NE(dynamic_cast<const ff::Building*>(&At(44)), nullptr);
    EXPECT_NE(dynamic_cast<const ff::Sapling*>(&At(49)), nullptr);
    EXPECT_LT(catalogue.items.size(), 500u);
}

TEST_F(ShippedCatalogue, EverySeedGrowsTheCropWhoseProduceIsTenCodesOn) {
    // Seeds hold codes 0 to 9 and their produce 10 to 19 in the same order: 9 is Wheat Seeds, 19
    // is Wheat, and the seed's crop must be "wheat".
    for (int seed = 0; seed <= 9; ++seed) {
        auto* tohum = dynamic_cast<const ff::Tohum*>(&At(seed));
        // These are fatal checks because the lines after them use the pointer, and a wrong kind
        // would make it null.
        ASSERT_NE(tohum, nullptr) << "code " << seed;
        ASSERT_NE(dynamic_cast<const ff::Sebze*>(&At(seed + 10)), nullptr) << "code " << seed + 10;
        EXPECT_EQ(tohum->Fidesi, Lower(At(seed + 10).ItemName));
        EXPECT_EQ(tohum->ItemName, At(seed + 10).ItemName + " Seeds");
    }
}

TEST_F(ShippedCatalogue, EveryShopProductExistsUnderItsShopNameInAllThreeLanguages) {
    struct Product {
        const char* en;
        const char* tr;
        const char* fl;
    };
    // The names are compared byte for byte, so accents and capitals count. Where the third name
    // equals the English one, the catalogue must hold that same text.
    const Product products[] = {
        {"Wheat Seeds", "Buğday Tohumu", "Mga Buto ng Trigo"},
        {"Carrot Seeds", "Havuç Tohumu", "Mga Buto ng Karot"},
        {"Corn Seeds", "Mısır Tohumu", "Mga Buto ng Mais"},
        {"Cabbage Seeds", "Lahana Tohumu", "Mga buto ng repolyo"},
        {"Cucumber Seeds", "Salatalık Tohumu", "Mga Buto ng Pipino"},
        {"Pea Seeds", "Bezelye Tohumu", "Mga Buto ng Gisantes"},
        {"Eggplant Seeds", "Patlıcan Tohumu", "Mga Buto ng Talong"},
        {"Pepper Seeds", "Biber Tohumu", "Mga Buto ng Paminta"},
        {"Potato Seeds", "Patates Tohumu", "Mga buto ng patatas"},
        {"Tomato Seeds", "Domates Tohumu", "Mga buto ng kamatis"},
        {"Apple Sapling", "Elma Fidanı", "Punla ng Mansanas"},
        {"Orange Sapling", "Portakal Fidanı", "Orange Sapling"},
        {"Pear Sapling", "Armut Fidanı", "Pear Sapling"},
        {"Peach Sapling", "Şeftali Fidanı", "Peach Sapling"},
        {"Cannery", "Konserveci", "Cannery"},
        {"Popcorner", "Patlamış Mısırcı", "Popcorner"},
        {"Juicer", "Meyve Suyu Sıkıcı", "Juicer"},
        {"Loom", "Dokumacı", "Loom"},
        {"Fermenter", "Yoğurtçu", "Fermenter"},
        {"Windmill", "Yel Değirmeni", "Windmill"},
        {"Chicken Coop", "Tavuk Kümesi", "Kulungan ng Manok"},
        {"Sheep Pen", "Koyun Ağılı", "Kulungan ng Tupa"},
        {"Cow Barn", "İnek Ahırı", "Barn ng Baka"},
    };
    for (const Product& p : products) {
        // Products are found by their English name and not by code, so moving an item to another
        // code does not break this test, but renaming it does.
        const ff::Item* found = nullptr;
        for (const ff::Item* item : catalogue.items)
            if (item->ItemName == p.en) found = item;
        ASSERT_NE(found, nullptr) << p.en;
        EXPECT_EQ(found->ItemNameTR, p.tr);
        EXPECT_EQ(found->ItemNameFL, p.fl);
    }
}

// The machines' recipes as input code -> product code, with the building that runs them.
struct Recipe {
    // All three are catalogue item codes. The building is the item the player buys, so its price
    // can be set against what the machine earns.
    int building, input, product;
};
// The chicken coop, code 40, has no row because it takes any seed and so has no single input; the
// tests below handle it apart.
constexpr Recipe kRecipes[] = {
    {43, 11, 20}, {43, 12, 21}, {43, 14, 22}, {43, 15, 23}, {43, 18, 24},  // cannery
    {42, 12, 29},                                                          // popcorner
    {44, 34, 30}, {44, 35, 31}, {44, 36, 32}, {44, 37, 33},                // juicer
    {47, 26, 38}, {48, 27, 39},                                            // loom, fermenter
    {45, 19, 26}, {46, 19, 27}, {41, 19, 28},                              // sheep pen, cow barn, windmill
};

TEST_F(ShippedCatalogue, EveryProductSellsForMoreThanItsInput) {
    // If a product sold for no more than its input, running the machine would earn nothing over
    // selling the input as it is.
    for (const Recipe& r : kRecipes)
        EXPECT_GT(At(r.product).SatisFiyati, At(r.input).SatisFiyati)
            << At(r.product).ItemName << " from " << At(r.input).ItemName;
    for (int seed = 0; seed <= 9; ++seed)  // the chicken coop takes any seed
        EXPECT_GT(At(25).SatisFiyati, At(seed).SatisFiyati) << At(seed).ItemName;
}

TEST_F(ShippedCatalogue, EveryMachinePaysItselfBackWithinThirtyUnits) {
    for (const Recipe& r : kRecipes) {
        // The gain is what one unit adds by being processed instead of sold raw. With a gain of
        // 10, for example, the machine may cost at most 300.
        int gain = At(r.product).SatisFiyati - At(r.input).SatisFiyati;
        EXPECT_LE(At(r.building).AlisFiyati, 30 * gain) << At(r.building).ItemName;
    }
    // The seed counts at its buying price here, not its selling price, because the eggs are
    // reckoned as made from seeds bought for the purpose.
    int eggGain = At(25).SatisFiyati - At(0).AlisFiyati;  // eggs from the cheapest bought seed
    EXPECT_LE(At(40).AlisFiyati, 30 * eggGain);
}

TEST_F(ShippedCatalogue, GrowingPaysAndBuildingsTakeASlotEach) {
    // One unit of produce alone must bring in more than its seed cost, whatever the number a plant
    // yields.
    for (int seed = 0; seed <= 9; ++seed) EXPECT_GT(At(seed + 10).SatisFiyati, At(seed).AlisFiyati);
    for (const ff::Item* item : catalogue.items) {
        // Equal prices are allowed; a higher selling price would let a player earn by buying an
        // item and selling it straight back.
        EXPECT_LE(item->SatisFiyati, item->AlisFiyati)
            << item->ItemName << " would sell for more than it costs";
        if (dynamic_cast<const ff::Building*>(item) || dynamic_cast<const ff::Tool*>(item)) {
            EXPECT_EQ(item->StackLimit, 1) << item->ItemName;
        }
    }
}

// ---- bad entries --------------------------------------------------------------------

json ValidCatalogue() {
    // Two entries are the least that can show a repeated code or name, since a repeat needs an
    // earlier item. Each code equals its place in the list, as the loader demands.
    json seed = {{"ItemKodu", 0},
                 {"kind", "Tohum"},
                 {"ItemName", "Wheat Seeds"},
                 {"ItemNameTR", "Buğday"},
                 {"ItemNameFL", "Trigo"},
                 {"ItemDescription", "Seeds."},
                 {"ItemDescriptionTR", "Tohum."},
                 {"ItemDescriptionFL", "Buto."},
                 {"Icon", "wheat_seeds"},
                 {"StackLimit", 50},
                 {"SatisFiyati", 5},
                 {"AlisFiyati", 10},
                 {"Fidesi", "wheat"}};
    // The juicer starts as a copy of the seed, so it keeps the descriptions and prices and only
    // needs the fields that differ.
    json juicer = seed;
    // Fidesi belongs to seeds, and left on a Building it would itself be refused.
    juicer.erase("Fidesi");
    juicer.update({{"ItemKodu", 1},
                   {"kind", "Building"},
                   {"ItemName", "Juicer"},
                   {"Icon", "juicer"},
                   {"StackLimit", 1},
                   {"Ghostu", "juicer"},
                   {"Objesi", "juicer"}});
    // The inner braces become a JSON array and the outer ones an object with the single key
    // "items", because only a list of pairs starting with a string is read as an object.
    return {{"items", {seed, juicer}}};
}

struct BadEntry {
    // This also becomes the last part of the test's name, so it must be unique and made of letters
    // and digits only.
    const char* fault;
    // It gets the second entry by reference and changes it in place, so each case describes one
    // departure from a valid catalogue.
    std::function<void(json&)> spoil;
    const char* message;  // what the error must say, after the entry's label
};

// gtest finds this by its name and argument type when it prints a parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const BadEntry& entry, std::ostream* out) { *out << entry.fault; }

class BadCatalogue : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BadCatalogue, StopsTheLoadNamingTheEntryAndTheFault) {
    // The catalogue is built anew for each case, so one spoiled entry cannot leak into the next.
    json text = ValidCatalogue();
    // The juicer at index 1 is spoiled and the seed at index 0 stays valid, which is why the
    // message must say "item 1".
    GetParam().spoil(text["items"][1]);
    ff::ItemDatabase out;
    std::string error;
    EXPECT_FALSE(ff::ItemDatabase::Parse(text.dump(), SceneTemplates(), out, error));
    EXPECT_NE(error.find("item 1"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // The seed before the bad entry was valid, yet it must not be handed over either: a load gives
    // the whole catalogue or none of it.
    EXPECT_TRUE(out.items.empty());
}

// The spoiled entry is a Building, so a case fits its fields: a stack of 5 is wrong only for a
// kind that must not stack. A code of 2 to the 40th does not fit in 32 bits, and 2.5 is a number
// but not a whole one.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadCatalogue,
    ::testing::Values(
        BadEntry{"CodeNotItsPosition", [](json& e) { e["ItemKodu"] = 4; }, "code 4 at position 1"},
        BadEntry{"CodeRepeated", [](json& e) { e["ItemKodu"] = 0; }, "code 0 repeats item 0"},
        BadEntry{"NameRepeated", [](json& e) { e["ItemName"] = "Wheat Seeds"; }, "repeats item 0"},
        BadEntry{"NoTurkishName", [](json& e) { e.erase("ItemNameTR"); }, "no Turkish name (ItemNameTR)"},
        BadEntry{"EmptyFilipinoText", [](json& e) { e["ItemDescriptionFL"] = ""; },
                 "no Filipino description"},
        BadEntry{"NoPicture", [](json& e) { e.erase("Icon"); }, "no picture (Icon)"},
        BadEntry{"UnknownKind", [](json& e) { e["kind"] = "Gadget"; }, "unknown kind \"Gadget\""},
        BadEntry{"NoKind", [](json& e) { e.erase("kind"); }, "no kind"},
        BadEntry{"StackLimitZero", [](json& e) { e["StackLimit"] = 0; }, "StackLimit is 0, below 1"},
        BadEntry{"NegativePrice", [](json& e) { e["AlisFiyati"] = -3; }, "AlisFiyati is -3"},
        BadEntry{"PriceNotAWholeNumber", [](json& e) { e["SatisFiyati"] = 2.5; },
                 "no whole number SatisFiyati"},
        BadEntry{"HugeCode", [](json& e) { e["ItemKodu"] = 1ull << 40; }, "ItemKodu is too large"},
        BadEntry{"BuildingStacking", [](json& e) { e["StackLimit"] = 5; }, "StackLimit must be 1"},
        BadEntry{"UnknownTemplate", [](json& e) { e["Ghostu"] = "juicr"; },
                 "building ghost template \"juicr\" (Ghostu) is not a template"},
        BadEntry{"EmptyTemplate", [](json& e) { e["Objesi"] = ""; }, "no building template (Objesi)"},
        BadEntry{"FieldOfAnotherKind", [](json& e) { e["Fidesi"] = "wheat"; },
                 "field \"Fidesi\" does not belong to a Building"},
        BadEntry{"NotAnObject", [](json& e) { e = 7; }, "not an object"},
        BadEntry{"SeedTurnedSapling",
                 [](json& e) {
                     // The building's fields are removed along with the change of kind, so that
                     // the missing ghost is the fault reported and not a field of another kind.
                     // The sapling's field is spelt ghostu, in small letters, unlike the
                     // building's Ghostu.
                     e["kind"] = "Sapling";
                     e.erase("Ghostu");
                     e.erase("Objesi");
                     e["StackLimit"] = 10;
                 },
                 "no sapling ghost template (ghostu)"}),
    [](const ::testing::TestParamInfo<BadEntry>& entry) { return std::string(entry.param.fault); });

TEST(CatalogueFile, ThatIsNotJsonOrHasNoListIsRefused) {
    ff::ItemDatabase out;
    std::string error;
    // The text breaks off inside the list, so parsing itself fails; the second text is proper JSON
    // and fails only for want of the list.
    EXPECT_FALSE(ff::ItemDatabase::Parse("{\"items\": [", SceneTemplates(), out, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    EXPECT_FALSE(ff::ItemDatabase::Parse("{\"things\": []}", SceneTemplates(), out, error));
    EXPECT_NE(error.find("no \"items\" list"), std::string::npos);
}

TEST(CatalogueFile, ThatIsMissingIsNamedInTheMessage) {
    ff::ItemDatabase out;
    std::string error;
    // The path must be in the message, since a missing file has no entry that could be named
    // instead.
    EXPECT_FALSE(ff::ItemDatabase::Load("/nonexistent/items.json", SceneTemplates(), out, error));
    EXPECT_NE(error.find("/nonexistent/items.json"), std::string::npos);
}

TEST(CatalogueFile, ThatIsValidGivesTheKindsAndTheirFields) {
    ff::ItemDatabase out;
    std::string error;
    // This one case shows that the base used by the bad entries is accepted, so their refusals
    // come from the change each one makes.
    ASSERT_TRUE(ff::ItemDatabase::Parse(ValidCatalogue().dump(), SceneTemplates(), out, error)) << error;
    ASSERT_EQ(out.items.size(), 2u);
    // A cast to a reference throws when the kind is wrong, which fails the test, so no null check
    // is needed.
    EXPECT_EQ(dynamic_cast<const ff::Tohum&>(*out.ByCode(0)).Fidesi, "wheat");
    EXPECT_EQ(dynamic_cast<const ff::Building&>(*out.ByCode(1)).Objesi, "juicer");
    // Language 1 is Turkish. An index with no language, such as 3, gives null instead of a name,
    // so a caller has to check before using the result.
    EXPECT_EQ(*out.ByCode(0)->NameIn(1), "Buğday");
    EXPECT_EQ(out.ByCode(0)->NameIn(3), nullptr);
    // The codes here are 0 and 1, so 2 is the first past the end and must give null rather than
    // read outside the list.
    EXPECT_EQ(out.ByCode(2), nullptr);
}

}  // namespace
