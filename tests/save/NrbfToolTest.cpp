// The save inspector end to end: the built nrbf-tool is run on the reference
// files and on bad input, as a player or a modder would run it.
#include <sys/wait.h>

#include <cmath>
#include <sstream>

#include "SaveTestSupport.h"
#include "scenes/save/SaveJson.h"

namespace ff::test {
namespace {

using Json = nlohmann::ordered_json;

// The status stays -1 when the command did not exit normally, which none of the tests expects, so
// such a run fails them.
struct ToolRun {
    int status = -1;
    std::vector<std::string> out;  // standard output, line by line
    std::string err;
};

std::string ReadText(const std::string& path) {
    Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A newline at the end of the text adds no empty last line, so the number of lines equals the
// number of records printed. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class NrbfToolTest : public testing::Test {
   protected:
    // Input and both outputs go through files in the scratch folder, overwritten on each call; the
    // result holds copies, so earlier runs stay usable. The shell splits the arguments, so paths
    // in them must have no spaces or shell characters.
    ToolRun Run(const std::string& arguments, const std::string& input = "") {
        std::string in = scratch / "stdin", out = scratch / "stdout", err = scratch / "stderr";
        WriteBytes(in, Bytes(input.begin(), input.end()));
        std::string command =
            std::string(FF_BINARY_DIR) + "/nrbf-tool " + arguments + " <" + in + " >" + out + " 2>" + err;
        // std::system returns a wait status and not the exit code, so it has to be unpacked before
        // it can be compared with 0, 1 or 2.
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lines(ReadText(out)), ReadText(err)};
    }

    // gtest builds a new fixture object for each test, so no test sees the files of another.
    ScratchFolder scratch;
};

TEST_F(NrbfToolTest, DumpPrintsEveryReferenceFileAsItsExpectedLine) {
    std::vector<std::string> expected = Lines(ReadText(FixturePath("expected.jsonl")));
    std::string files;
    for (const std::string& line : expected) {
        // Two appends, not `files += " " + FixturePath(...)`: GCC 12's optimiser mistakes
        // that for an overlapping copy (-Wrestrict) in Release builds.
        files += ' ';
        files += FixturePath(Json::parse(line)["file"].get<std::string>());
    }
    // One run gets all the files, so this also checks that the lines come out in the order of the
    // arguments. The list starts with a space, which separates it from "dump".
    ToolRun run = Run("dump" + files);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
}

TEST_F(NrbfToolTest, DumpReportsEachFileItCannotReadAndExitsWithOne) {
    WriteBytes(scratch / "Crops.crop10", Bytes{'o', 'o', 'p', 's'});
    // The good file comes first and the two bad ones after it, so three lines of output show that
    // a missing file does not stop the run before the damaged one is reached.
    ToolRun run = Run("dump " + FixturePath("CropData.bin") + " " + (scratch / "Crops.crop11") + " " +
                      (scratch / "Crops.crop10"));
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.out.size(), 3u);
    EXPECT_TRUE(Json::parse(run.out[0]).contains("value"));
    EXPECT_EQ(run.out[1], R"({"file":"Crops.crop11","error":"no such file"})");
    Json damaged = Json::parse(run.out[2]);
    EXPECT_EQ(damaged["file"], "Crops.crop10");
    EXPECT_NE(damaged["error"].get<std::string>().find("not a save file"), std::string::npos) << run.out[2];
}

TEST_F(NrbfToolTest, WriteSavesEachValueThatDumpPrints) {
    for (const std::string& line : Lines(ReadText(FixturePath("expected.jsonl")))) {
        Json value = Json::parse(line)["value"];
        // The same path is used for each value, so from the second round on the tool has to
        // replace an existing file.
        std::string file = scratch / "written";
        ToolRun written = Run("write " + file, value.dump());
        ASSERT_EQ(written.status, 0) << written.err;
        // The fixture's own bytes cannot serve here, because they were written with
        // kFixtureLibrary and this Write call names no library.
        EXPECT_EQ(ReadBytes(file), nrbf::Write(*RecordFromJson(value).value));
        ToolRun dumped = Run("dump " + file);
        ASSERT_EQ(dumped.out.size(), 1u);
        EXPECT_EQ(Json::parse(dumped.out[0])["value"], value);
    }
}

// JSON has no number for these values, so they travel as strings and must come out of dump as the
// same strings.
TEST_F(NrbfToolTest, WriteTakesNaNAndTheInfinitiesAsStrings) {
    std::string value =
        R"({"class":"ZombieData","position":["NaN","Infinity","-Infinity"],"rotation":[0,0,0,1],)"
        R"("health":17.5,"maxhealth":60})";
    ASSERT_EQ(Run("write " + (scratch / "z"), value).status, 0);
    Decoded<ZombieData> zombie = nrbf::ReadAs<ZombieData>(ReadBytes(scratch / "z"));
    ASSERT_TRUE(zombie.ok()) << zombie.error;
    EXPECT_TRUE(std::isnan(zombie.value->position[0]));
    EXPECT_EQ(zombie.value->position[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(zombie.value->position[2], -std::numeric_limits<float>::infinity());
    // The JSON library compares numbers by value, so 60 in the input equals 60.0 in the output.
    EXPECT_EQ(Json::parse(Run("dump " + (scratch / "z")).out.at(0))["value"], Json::parse(value));
}

// The fault is a fragment that must occur in standard error; the rest of the message is free to
// change.
struct BadValue {
    std::string name;
    std::string json;
    std::string fault;
    friend void PrintTo(const BadValue& c, std::ostream* os) { *os << c.name; }
};

// The base already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class NrbfToolBadValueTest : public NrbfToolTest, public testing::WithParamInterface<BadValue> {};

TEST_P(NrbfToolBadValueTest, IsRefusedWithAClearErrorAndWritesNothing) {
    ToolRun run = Run("write " + (scratch / "out"), GetParam().json);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().fault), std::string::npos) << run.err;
    // The target did not exist before the run, so even an empty file left behind would fail the
    // test.
    EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
}

// The closing brace is left off so that a case can append a further member.
const std::string kLast = R"({"class":"LastData","lastsession":2,"tutorBitti":true)";

// Each value has one thing wrong, so the message can be tied to it: 2147483648 is one above the
// largest 32-bit integer, 1e39 is beyond the largest float (about 3.4e38), and "nan" differs from
// the accepted "NaN" only in case.
INSTANTIATE_TEST_SUITE_P(
    Values, NrbfToolBadValueTest,
    testing::Values(
        BadValue{"NotJson", "{\"class\":", "not one JSON value"},
        BadValue{"UnknownClass", R"({"class":"Tractor"})", "unknown class 'Tractor'"},
        BadValue{"MissingMember", R"({"class":"LastData","lastsession":2})",
                 "LastData member 'tutorBitti': missing"},
        BadValue{"ExtraMember", kLast + R"(,"gold":1})", "LastData has no member 'gold'"},
        BadValue{"MistypedMember", R"({"class":"LastData","lastsession":2,"tutorBitti":1})",
                 "member 'tutorBitti': expected true or false"},
        BadValue{"IntegerOutOfRange", R"({"class":"LastData","lastsession":2147483648,"tutorBitti":true})",
                 "member 'lastsession': expected an integer"},
        BadValue{"ShortArray", R"({"class":"DecorData","position":[1,2],"rotation":[0,0,0,1],"decorKodu":2})",
                 "member 'position': expected an array of 3 values"},
        BadValue{"FloatBeyondItsRange",
                 R"({"class":"DecorData","position":[1e39,0,0],"rotation":[0,0,0,1],"decorKodu":2})",
                 "too large for a float"},
        BadValue{"UnknownFloatWord",
                 R"({"class":"DecorData","position":["nan",0,0],"rotation":[0,0,0,1],"decorKodu":2})",
                 "member 'position': expected a number, \"NaN\""},
        BadValue{"DateKindUnknown", R"({"class":"OfflineTimeData","cikisSaati":{"ticks":5,"kind":"Mars"}})",
                 "kind must be"},
        BadValue{"BuildingDataNotNull",
                 R"({"class":"BuildingData","binalevel":4,"binaKodu":2,"position":[44,0,40],)"
                 R"("rotation":[0,0,0,1],"inputID":35,"outputID":31,"inputcount":3,"outputcount":2,)"
                 R"("islemdeID":35,"isWorking":true,"buildingData":{}})",
                 "member 'buildingData': the game always leaves it empty"},
        BadValue{"CountThatIsNotWhole", "7.5", "a count must be an integer"}),
    [](const testing::TestParamInfo<BadValue>& param) { return param.param.name; });

TEST_F(NrbfToolTest, WrongArgumentsPrintTheUsageAndExitWithTwo) {
    // These cover no command, a command without its file, one argument too many and an unknown
    // command. Status 2 keeps them apart from status 1, which stands for files or values that were
    // refused.
    for (std::string arguments : {"", "dump", "write", "write a b", "inspect x"}) {
        ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find("usage: nrbf-tool dump FILE..."), std::string::npos) << arguments;
    }
}

}  // namespace
}  // namespace ff::test
