// Golden tests: the files the format's reference writer produced read back
// with exactly its values, and writing those values reproduces the files.
#include <cctype>
#include <chrono>
#include <set>

#include "SaveTestSupport.h"
#include "scenes/save/SaveJson.h"

namespace ff::test {
namespace {

using Json = nlohmann::ordered_json;

// One line of expected.jsonl: a fixture's file name and the JSON form of the record it holds.
// PrintTo cuts the parameter in failure messages down to the file name.
struct GoldenFile {
    std::string file;
    Json value;
    friend void PrintTo(const GoldenFile& g, std::ostream* os) { *os << g.file; }
};

// If expected.jsonl cannot be opened, the first getline fails and the list comes back empty
// without an error; the comparison of listed and present names below is what then fails.
std::vector<GoldenFile> ExpectedFiles() {
    std::vector<GoldenFile> files;
    std::ifstream in(FixturePath("expected.jsonl"));
    for (std::string line; std::getline(in, line);) {
        Json entry = Json::parse(line);
        files.push_back({entry["file"].get<std::string>(), entry["value"]});
    }
    return files;
}

// A value that does not decode fails the test but still yields a default record, so callers always
// have something to compare.
SaveRecord ExpectedRecord(const GoldenFile& golden) {
    Decoded<SaveRecord> record = RecordFromJson(golden.value);
    EXPECT_TRUE(record.ok()) << record.error;
    return record.value.value_or(SaveRecord{});
}

class GoldenFileTest : public testing::TestWithParam<GoldenFile> {};

TEST_P(GoldenFileTest, ReadsWithTheReferenceValues) {
    nrbf::ReadOutcome read = nrbf::Read(ReadBytes(FixturePath(GetParam().file)));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(SameBits(*read.value, ExpectedRecord(GetParam())));
    // ordered_json compares objects member by member in order, so this pins the order of the keys
    // as well as their values.
    EXPECT_EQ(RecordToJson(*read.value), GetParam().value);
}

TEST_P(GoldenFileTest, WritesTheReferenceBytesGivenTheReferenceValuesAndLibrary) {
    // The library name is stored in the file, so it has to be the fixtures' own; another name
    // would change the bytes of an equal record.
    EXPECT_EQ(nrbf::Write(ExpectedRecord(GetParam()), kFixtureLibrary),
              ReadBytes(FixturePath(GetParam().file)));
}

// gtest takes only letters, digits and underscores here: "count-0.bin" is cut at the dot and
// becomes "count_0". Two files that differ only after the first dot would clash.
std::string TestName(const testing::TestParamInfo<GoldenFile>& info) {
    std::string name = info.param.file.substr(0, info.param.file.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFixture, GoldenFileTest, testing::ValuesIn(ExpectedFiles()), TestName);

TEST(GoldenFiles, EveryFixtureFileHasItsExpectedValues) {
    std::set<std::string> listed;
    for (const GoldenFile& golden : ExpectedFiles()) listed.insert(golden.file);
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(FixturePath("")))
        if (entry.path().extension() == ".bin") present.insert(entry.path().filename().string());
    // Sets make the unspecified directory order irrelevant, and equality catches both a fixture
    // with no expected line and a line with no fixture.
    EXPECT_EQ(listed, present);
    EXPECT_EQ(present.size(), 13u);
}

TEST(GoldenFiles, CropFixtureHoldsTheCropItWasWrittenFrom) {
    Decoded<CropData> crop = nrbf::ReadAs<CropData>(ReadBytes(FixturePath("CropData.bin")));
    ASSERT_TRUE(crop.ok()) << crop.error;
    EXPECT_EQ(crop.value->cropKodu, 3);
    EXPECT_EQ(crop.value->position, (Position{12.5f, 0.0f, -4.25f}));
    // Nine significant digits single out one float, so exact equality works here.
    EXPECT_EQ(crop.value->rotation, (Rotation{0.0f, 0.707106769f, 0.0f, 0.707106769f}));
    EXPECT_EQ(crop.value->CurrentState, 1);
    EXPECT_EQ(crop.value->growTime, 25);
}

TEST(GoldenFiles, ExitTimeFixtureHoldsItsLocalWallClockInTicksSinceYearOne) {
    using namespace std::chrono;
    Decoded<OfflineTimeData> exit =
        nrbf::ReadAs<OfflineTimeData>(ReadBytes(FixturePath("OfflineTimeData.bin")));
    ASSERT_TRUE(exit.ok()) << exit.error;
    auto wallClock = sys_days{2026y / December / 23} + 18h + 30min + 15s + 250ms;
    // A tick is 100 ns. From 0001-01-01 to this date is 739972 days; with 66615.25 s of the day
    // added, that makes 639336474152500000 ticks. No time zone is applied.
    auto sinceYearOne = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        wallClock - sys_days{year{1} / January / 1});
    EXPECT_EQ(exit.value->cikisSaati.ticks, sinceYearOne.count());
    EXPECT_EQ(exit.value->cikisSaati.kind, DateTimeKind::Local);
}

TEST(GoldenFiles, CountFixturesHoldTheirCounts) {
    EXPECT_EQ(nrbf::ReadAs<std::int32_t>(ReadBytes(FixturePath("count-0.bin"))).value, 0);
    EXPECT_EQ(nrbf::ReadAs<std::int32_t>(ReadBytes(FixturePath("count-7.bin"))).value, 7);
}

}  // namespace
}  // namespace ff::test
