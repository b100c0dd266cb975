// The shopkeepers' content: the shipped file gives the four stalls their
// people, each greeting in the three languages; a fault in the file is refused
// with a message that names the entry and the field; and the greeting shown is
// the one of the language index, any other index leaving the message alone.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "engine/Engine.h"
#include "guidance/NPCScript.h"
#include "guidance/Shopkeeper.h"
#include "guidance/ShopkeeperContent.h"
#include "scenes/GameContent.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

using nlohmann::json;

// Parse takes this as its test for model names, so the parser is checked against the shipped art
// kit. The models named in Good must therefore exist there, or every case below would fail on the
// model first.
bool IsModel(std::string_view name) { return Content().models.Find(std::string(name)) != nullptr; }

TEST(ShippedShopkeepers, StandOnePerStallWithTheirShopsAndGreetings) {
    const std::vector<ShopkeeperContent>& shopkeepers = Content().shopkeepers;
    ASSERT_EQ(shopkeepers.size(), 4u);
    // Sets drop duplicates. Four entries whose shops make a set of four can only be one shopkeeper
    // per stall, and the same goes for the models.
    std::set<std::string> shops, models;
    for (const ShopkeeperContent& s : shopkeepers) {
        shops.insert(s.shop);
        models.insert(s.model);
        for (const std::string& greeting : s.greeting) EXPECT_FALSE(greeting.empty()) << s.name;
        EXPECT_FLOAT_EQ(s.yaw, 180.0f) << s.name << " faces the square";
    }
    EXPECT_EQ(shops, (std::set<std::string>{"SeedShop", "SaplingShop", "BuildingShop", "AnimalShop"}));
    EXPECT_EQ(models, (std::set<std::string>{"shopkeeper_seeds", "shopkeeper_saplings",
                                             "shopkeeper_buildings", "shopkeeper_animals"}));
}

// ---- refused content ---------------------------------------------------------------------

json Good() {
    auto greeting = [](const char* en) { return json{{"en", en}, {"tr", "Merhaba!"}, {"fil", "Kumusta!"}}; };
    // Both entries are valid, so a case fails only through what it spoils. Bora has no yaw on
    // purpose, which leaves the default of 0 to be checked further down. Ayla and Bora stand 8 m
    // apart, more than the 5.4 m their talk zones need.
    return {{"shopkeepers",
             {{{"name", "Ayla"},
               {"model", "shopkeeper_seeds"},
               {"position", {-12, 0, 4.75}},
               {"yaw", 180},
               {"shop", "SeedShop"},
               {"greeting", greeting("Welcome!")}},
              {{"name", "Bora"},
               {"model", "shopkeeper_buildings"},
               {"position", {-4, 0, 4.75}},
               {"shop", "BuildingShop"},
               {"greeting", greeting("Hello!")}}}}};
}

struct BadCase {
    const char* name;
    // Changes a fresh copy of Good in place, so no case sees the damage of another.
    std::function<void(json&)> spoil;
    const char* message;  // the whole fault, or how it starts
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class RefusedShopkeepers : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedShopkeepers, NameTheEntryAndWhatIsWrong) {
    json file = Good();
    GetParam().spoil(file);
    // One element is put in beforehand so that a refusal that cleared the list, or added the
    // entries read before the fault, would change the size.
    std::vector<ShopkeeperContent> loaded(1);
    std::string error;
    EXPECT_FALSE(ShopkeeperContent::Parse(file.dump(), IsModel, loaded, error));
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. A case may thus give just the beginning of a long message.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
    EXPECT_EQ(loaded.size(), 1u) << "left untouched";
}

// A fault in an entry is reported by its index and, once the name is known, by the name as well.
// The case without a name therefore expects the index alone, and the repeated name shows the
// second entry as Ayla.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedShopkeepers,
    ::testing::Values(
        BadCase{"NoList", [](json& f) { f.erase("shopkeepers"); },
                "no \"shopkeepers\" list with at least one shopkeeper in it"},
        BadCase{"AnEmptyList", [](json& f) { f["shopkeepers"] = json::array(); },
                "no \"shopkeepers\" list with at least one shopkeeper in it"},
        BadCase{"AFieldBesideTheList", [](json& f) { f["stalls"] = 4; },
                "field \"stalls\" does not belong here; only \"shopkeepers\" does"},
        BadCase{"AnEntryThatIsNoObject", [](json& f) { f["shopkeepers"][1] = 3; },
                "shopkeepers[1]: not an object"},
        BadCase{"NoName", [](json& f) { f["shopkeepers"][0].erase("name"); }, "shopkeepers[0]: no \"name\""},
        BadCase{"AModelNotInTheArtKit", [](json& f) { f["shopkeepers"][1]["model"] = "builder"; },
                "shopkeepers[1] (Bora): model \"builder\" is not in the art kit"},
        BadCase{"APositionOfTwoNumbers",
                [](json& f) {
                    f["shopkeepers"][0]["position"] = {1, 2};
                },
                "shopkeepers[0] (Ayla): \"position\" must be a list of 3 numbers"},
        BadCase{"AYawThatIsNoNumber", [](json& f) { f["shopkeepers"][0]["yaw"] = "south"; },
                "shopkeepers[0] (Ayla): \"yaw\" must be a number"},
        BadCase{"NoShop", [](json& f) { f["shopkeepers"][1].erase("shop"); },
                "shopkeepers[1] (Bora): no \"shop\""},
        BadCase{"AGreetingThatIsNoObject", [](json& f) { f["shopkeepers"][0]["greeting"] = "Hi"; },
                "shopkeepers[0] (Ayla): \"greeting\" must be an object of \"en\", \"tr\" and \"fil\""},
        BadCase{"AGreetingWithoutFilipino", [](json& f) { f["shopkeepers"][1]["greeting"].erase("fil"); },
                "shopkeepers[1] (Bora): \"greeting\": no \"fil\""},
        BadCase{"AnEmptyGreeting", [](json& f) { f["shopkeepers"][0]["greeting"]["tr"] = ""; },
                "shopkeepers[0] (Ayla): \"greeting\": \"tr\" must be a text"},
        BadCase{
            "AGreetingInAnotherLanguage", [](json& f) { f["shopkeepers"][0]["greeting"]["de"] = "Hallo!"; },
            "shopkeepers[0] (Ayla): \"greeting\": \"de\" is not one of the game's languages (en, tr, fil)"},
        BadCase{"AGreetingTooLongForTheDialogue",
                [](json& f) { f["shopkeepers"][1]["greeting"]["en"] = std::string(101, 'a'); },
                "shopkeepers[1] (Bora): \"greeting\": \"en\" is 101 letters long; the dialogue shows at most "
                "100"},
        BadCase{"AFieldOfNoShopkeeper", [](json& f) { f["shopkeepers"][1]["colour"] = "red"; },
                "shopkeepers[1] (Bora): field \"colour\" does not belong to a shopkeeper"},
        BadCase{"ARepeatedName", [](json& f) { f["shopkeepers"][1]["name"] = "Ayla"; },
                "shopkeepers[1] (Ayla): the name repeats an earlier shopkeeper's"},
        BadCase{"TalkZonesThatMeet",
                [](json& f) {
                    // The distance is between the zones, not the people. Each zone lies 0.6 m
                    // ahead of its shopkeeper, and Ayla (yaw 180) and Bora (yaw 0) face opposite
                    // ways: 3 m along x and 1.2 m along z give the square root of 10.44, about 3.2
                    // m.
                    f["shopkeepers"][1]["position"] = {-9, 0, 4.75};
                },
                "shopkeepers[1] (Bora): its talk zone is 3.2 m from that of shopkeepers[0] (Ayla); they must "
                "be 5.4 m apart"},
        BadCase{"TalkZonesThatMeetBecauseTheyFaceEachOther",
                [](json& f) {
                    f["shopkeepers"][0]["yaw"] = 90;   // toward +x
                    f["shopkeepers"][1]["yaw"] = 270;  // toward -x: 8 m less two 0.6 m reaches
                    // From -12 to -5.5 is 6.5 m, which would pass if only the positions were
                    // compared. Less the two reaches of 0.6 m it is 5.3 m, just under the 5.4 m
                    // needed. At Bora's usual place the zones would be 6.8 m apart and pass.
                    f["shopkeepers"][1]["position"] = {-5.5, 0, 4.75};
                },
                "shopkeepers[1] (Bora): its talk zone is 5.3 m from that of shopkeepers[0] (Ayla)"},
        BadCase{"NotJson", [](json& f) { f = "{"; }, "not an object with a \"shopkeepers\" list"}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

TEST(ShopkeeperGreetings, CountLettersNotBytes) {
    json file = Good();
    std::string turkish;
    // The whole greeting is 100 letters, exactly the limit, but 150 bytes in UTF-8. A check on the
    // string's size would refuse it.
    for (int i = 0; i < 50; ++i) turkish += "ş";  // 100 bytes, 50 letters
    turkish += std::string(50, 'a');
    file["shopkeepers"][0]["greeting"]["tr"] = turkish;
    std::vector<ShopkeeperContent> loaded;
    std::string error;
    ASSERT_TRUE(ShopkeeperContent::Parse(file.dump(), IsModel, loaded, error)) << error;
    // Greetings are stored in the order en, tr, fil, so index 1 is the Turkish one, matching the
    // language index in Diller::DIL.
    EXPECT_EQ(loaded[0].greeting[1], turkish);
    EXPECT_EQ(loaded[1].yaw, 0.0f) << "the default";
}

TEST(ShopkeeperGreetings, AFileThatIsNoJsonIsRefused) {
    std::vector<ShopkeeperContent> loaded;
    std::string error;
    // The broken text goes to Parse directly. The NotJson case above cannot cover this, because
    // dumping a json string that holds a brace gives well-formed JSON that merely is not an
    // object.
    EXPECT_FALSE(ShopkeeperContent::Parse("{\"shopkeepers\": [", IsModel, loaded, error));
    EXPECT_EQ(error, "not valid JSON");
}

// ---- the greeting in the player's language -------------------------------------------------

struct LanguageCase {
    const char* name;
    int language;
    // What the character's message must be after one frame; for an index outside the three
    // languages that is the text it had before.
    const char* message;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class Greeting : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Greeting, IsTheOneOfTheLanguageIndexBeforeTheFirstFrame) {
    engine::Engine engine;
    // The language is set before the objects are made, since the greeting is chosen by the end of
    // the first frame.
    Diller::DIL = GetParam().language;
    engine.world.BeginCreation();
    engine::GameObject& object = engine.world.CreateObject("Ayla");
    NPCScript& npc = object.AddComponent<NPCScript>();
    // A text unlike any greeting, so that a message left alone can be told from one that was
    // replaced.
    npc.message = "as it was";
    Shopkeeper& shopkeeper = object.AddComponent<Shopkeeper>();
    // The link and the greetings are filled in before EndCreation, so the component has both by
    // the time it first runs.
    shopkeeper.npc = &npc;
    shopkeeper.greeting = {"Welcome!", "Hoş geldin!", "Maligayang pagdating!"};
    engine.world.EndCreation();
    fftest::StepFrames(engine, 1);
    EXPECT_EQ(npc.message, GetParam().message);
    // DIL is static and would carry over into the next test of the same process, so it goes back
    // to English.
    Diller::DIL = 0;
}

// The last two cases sit just outside the valid range on either side. Using 3 or -1 as an index
// into three greetings would read out of bounds, so both must leave the message as it was.
INSTANTIATE_TEST_SUITE_P(Languages, Greeting,
                         ::testing::Values(LanguageCase{"English", 0, "Welcome!"},
                                           LanguageCase{"Turkish", 1, "Hoş geldin!"},
                                           LanguageCase{"Filipino", 2, "Maligayang pagdating!"},
                                           LanguageCase{"BeyondTheThree", 3, "as it was"},
                                           LanguageCase{"BelowZero", -1, "as it was"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& c) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, so the cases are named without spaces.
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace ff
