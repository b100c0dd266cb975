// The machines' content: the game's own file loads with a time for every
// machine code, and a bad entry is refused with a message naming it.
#include <gtest/gtest.h>

#include <string>

#include "buildings/MachineContent.h"
#include "scenes/GameContent.h"

namespace {

// Codes run from 0 to kMachines - 1, which is 9 for the ten machines, and a code on either side
// gives a null pointer, so a caller must check before reading a field. Load fills content and
// returns false with a message in error, which the assertion prints.
TEST(MachineContent, TheGamesFileGivesEveryMachineItsTime) {
    ff::MachineContent content;
    std::string error;
    ASSERT_TRUE(ff::MachineContent::Load(ff::DefaultAssetFolder() + "/" + ff::kMachinesFile, content, error))
        << error;
    EXPECT_EQ(content.Machine(0)->name, "Cannery");
    EXPECT_EQ(content.Machine(9)->name, "Windmill");
    EXPECT_EQ(content.Machine(10), nullptr);
    EXPECT_EQ(content.Machine(-1), nullptr);
    for (int code = 0; code < ff::MachineContent::kMachines; ++code)
        EXPECT_GT(content.Machine(code)->maxProcessTime, 0.0f) << code;
    // The values served by ff::Content() must agree with the file just loaded.
    EXPECT_FLOAT_EQ(ff::Content().MaxProcessTimeOf(5), content.Machine(5)->maxProcessTime);
    // A code with no machine gives 1.0 here, where Machine() would give null.
    EXPECT_FLOAT_EQ(ff::Content().MaxProcessTimeOf(42), 1.0f);
}

// Ten good entries with one of them spoilt.
std::string WithEntry(int place, const std::string& entry) {
    std::string text = "{\"machines\": [";
    for (int code = 0; code < 10; ++code) {
        if (code) text += ", ";
        // The entry goes in verbatim, so it can break any field. The fillers are named M0 to M9
        // and sit at their own codes, which leaves the given entry as the only fault.
        text += code == place ? entry
                              : "{\"binaKodu\": " + std::to_string(code) + ", \"name\": \"M" +
                                    std::to_string(code) + "\", \"maxProcessTime\": 2}";
    }
    return text + "]}";
}

struct Bad {
    const char* name;
    std::string text;
    std::string message;
};

class BadMachines : public ::testing::TestWithParam<Bad> {};

TEST_P(BadMachines, AreRefusedWithAMessageNamingTheEntry) {
    ff::MachineContent content;
    // A marker in the caller's object: it must still be there after the refusal, so Parse may not
    // write to content until the whole text has passed.
    content.machines[0].name = "untouched";
    std::string error;
    EXPECT_FALSE(ff::MachineContent::Parse(GetParam().text, content, error));
    // Only a part of the message has to match, so wording may be added around it.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(content.machines[0].name, "untouched");
}

// RepeatedName works because the filler at place 1 is already called M1. The range cases sit at
// both ends, with 0 and -2 below it and 99999 over the limit of 3600.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMachines,
    ::testing::Values(
        Bad{"NotJson", "{", "not a JSON object"}, Bad{"NoList", "{}", "no \"machines\" list"},
        Bad{"TooFew", "{\"machines\": []}", "0 entries, but the game has 10"},
        Bad{"ZeroTime", WithEntry(3, R"({"binaKodu": 3, "name": "Loom", "maxProcessTime": 0})"),
            "machines[3] (Loom): \"maxProcessTime\" must be above 0"},
        Bad{"NegativeTime", WithEntry(4, R"({"binaKodu": 4, "name": "Vat", "maxProcessTime": -2})"),
            "machines[4] (Vat): \"maxProcessTime\" must be above 0"},
        Bad{"HugeTime", WithEntry(1, R"({"binaKodu": 1, "name": "Pop", "maxProcessTime": 99999})"),
            "machines[1] (Pop): \"maxProcessTime\" must be above 0 and at most 3600"},
        Bad{"CodeOutOfPlace", WithEntry(2, R"({"binaKodu": 5, "name": "Juicer", "maxProcessTime": 2})"),
            "machines[2]: binaKodu is 5 at place 2"},
        Bad{"NoName", WithEntry(6, R"({"binaKodu": 6, "maxProcessTime": 2})"), "machines[6]: no \"name\""},
        Bad{"RepeatedName", WithEntry(7, R"({"binaKodu": 7, "name": "M1", "maxProcessTime": 2})"),
            "machines[7] (M1): the name repeats an earlier entry"},
        Bad{"UnknownField",
            WithEntry(9, R"({"binaKodu": 9, "name": "Mill", "maxProcessTime": 2, "speed": 1})"),
            "machines[9] (Mill): field \"speed\" is not one of"}),
    [](const ::testing::TestParamInfo<Bad>& p) { return std::string(p.param.name); });

}  // namespace
