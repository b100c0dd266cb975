// What can be built, as content: the shipped buildings.json reads, and a bad
// entry is refused with a message naming it, leaving what was loaded as it was.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "buildings/BuildingContent.h"
#include "scenes/GameContent.h"
#include "tests/TestFiles.h"

namespace ff {
namespace {

using nlohmann::json;

// Read from disk again on every call, so a test can spoil the json it gets without touching what
// the next test sees. A file that is not valid JSON throws here, before any check of its entries.
json ShippedBuildings() {
    fftest::Bytes bytes = fftest::ReadBytes(std::string(FF_SOURCE_DIR) + "/assets/buildings/buildings.json");
    return json::parse(bytes.begin(), bytes.end());
}

// Turns the edited json back into text, since the loader under test reads text, and checks it
// against the real item catalogue and the real models. isModel is how the loader learns whether a
// model name exists.
bool Parse(const json& file, BuildingContent& out, std::string& error) {
    auto isModel = [](std::string_view name) { return Content().models.Find(std::string(name)) != nullptr; };
    return BuildingContent::Parse(file.dump(), Content().items, isModel, out, error);
}

TEST(BuildingContentTest, TheShippedFileNamesEveryBuildingItemOnceAndTheDecor) {
    BuildingContent content;
    std::string error;
    ASSERT_TRUE(Parse(ShippedBuildings(), content, error)) << error;
    int sold = 0;
    // Goes from the catalogue to the buildings, so a building item added to the catalogue without
    // an entry in buildings.json fails here by name.
    for (const Item* item : Content().items.items)
        if (const auto* building = dynamic_cast<const Building*>(item)) {
            const BuildingKind* kind = content.KindOf(*building);
            ASSERT_NE(kind, nullptr) << item->ItemName << " builds nothing";
            EXPECT_EQ(kind->name, building->ItemName);
            ++sold;
        }
    EXPECT_EQ(sold, 9) << "every building but the storage shed is sold";
    // The tenth entry, at place 8, is the one without an item, so nine sold and this one make up
    // the ten the loader asks for.
    EXPECT_EQ(content.buildings[8].item, nullptr);
    EXPECT_EQ(content.decors[2].model, "well");
}

struct BadBuildings {
    const char* name;
    // Edits a good copy of the shipped file in place, so each case has a single thing wrong and
    // the message can only be about that.
    std::function<void(json&)> spoil;
    const char* message;
    friend void PrintTo(const BadBuildings& c, std::ostream* os) { *os << c.name; }
};

class BadBuildingsTest : public ::testing::TestWithParam<BadBuildings> {};

TEST_P(BadBuildingsTest, IsRefusedNamingTheEntry) {
    json file = ShippedBuildings();
    GetParam().spoil(file);
    BuildingContent content;
    // A mark to find again after the refusal: Parse may not write into its output before the whole
    // file has passed.
    content.buildings[0].name = "as it was";
    std::string error;
    EXPECT_FALSE(Parse(file, content, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(content.buildings[0].name, "as it was");
}

// The cases lean on the shipped entries. Erasing place 9 leaves nine of ten; place 3 must carry
// code 3, so 4 is refused; item 43 already belongs to buildings[0], so giving it to buildings[9]
// makes it a duplicate. Reordering the shipped file means changing these numbers too.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadBuildingsTest,
    ::testing::Values(BadBuildings{"NineBuildings", [](json& f) { f["buildings"].erase(9); },
                                   "\"buildings\" must be a list of 10 entries"},
                      BadBuildings{"CodeOutOfPlace", [](json& f) { f["buildings"][3]["binaKodu"] = 4; },
                                   "buildings[3]: \"binaKodu\" is 4 at place 3"},
                      BadBuildings{"AnItemThatIsNoBuilding", [](json& f) { f["buildings"][2]["item"] = 34; },
                                   "buildings[2]: \"item\" 34 is not a building of the catalogue"},
                      BadBuildings{"AnItemTwice", [](json& f) { f["buildings"][9]["item"] = 43; },
                                   "buildings[9]: its item builds buildings[0] already"},
                      BadBuildings{"AModelOfNoKit", [](json& f) { f["decors"][1]["model"] = "statue"; },
                                   "decors[1]: model \"statue\" is not in the art kit"},
                      BadBuildings{"AFieldOfNoKind", [](json& f) { f["decors"][0]["colour"] = "red"; },
                                   "decors[0]: field \"colour\" is not one of"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff
