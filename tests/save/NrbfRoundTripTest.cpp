// Round trips of records through the file format and through the save
// inspector's JSON: random records of every class and the values at the edges
// (negative numbers, NaN and the infinities, the largest values, the slot
// arrays under their 16-byte UTF-8 name).
#include <bit>
#include <limits>
#include <random>

#include "SaveTestSupport.h"
#include "scenes/save/SaveJson.h"

namespace ff::test {
namespace {

using Json = nlohmann::ordered_json;
using Limits = std::numeric_limits<std::int32_t>;
using FloatLimits = std::numeric_limits<float>;

// ---- random members ------------------------------------------------------------

void Randomize(std::int32_t& value, std::mt19937& rng) { value = static_cast<std::int32_t>(rng()); }
// Takes all 32-bit patterns, so NaNs with odd payloads, infinities and denormals can turn up,
// which a distribution over a numeric range would not give.
void Randomize(float& value, std::mt19937& rng) {
    value = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
}
void Randomize(bool& value, std::mt19937& rng) { value = (rng() & 1) != 0; }
// The distribution includes both ends, so kMaxTicks itself can be drawn; the kind gets a value
// from 0 to 3.
void Randomize(DateTime& value, std::mt19937& rng) {
    value.ticks = std::uniform_int_distribution<std::int64_t>(0, DateTime::kMaxTicks)(rng);
    value.kind = static_cast<DateTimeKind>(rng() % 4);
}
// There is nothing to fill in, but the generic lambda in AddRandomCases calls Randomize on
// whatever member VisitMembers hands it, so this type needs an overload too.
template <class Record>
void Randomize(EmptyReference<Record>&, std::mt19937&) {}
// The overloads for int, float and bool must stay above this template: built-in types bring no
// namespace to search, so the inner call finds only those already declared.
template <class Element, std::size_t N>
void Randomize(std::array<Element, N>& values, std::mt19937& rng) {
    for (Element& value : values) Randomize(value, rng);
}

struct RoundTripCase {
    std::string name;
    SaveRecord record;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

template <std::size_t I>
void AddRandomCases(std::vector<RoundTripCase>& cases, std::mt19937& rng) {
    using T = std::variant_alternative_t<I, SaveRecord>;
    // The number only tells the three cases apart by name. Their values differ because they draw
    // one after another from the same generator.
    for (int seed = 0; seed < 3; ++seed) {
        T record{};
        // The count alternative is a bare integer without VisitMembers, so the other branch must
        // be discarded at compile time.
        if constexpr (std::is_same_v<T, std::int32_t>)
            Randomize(record, rng);
        else
            T::VisitMembers(record, [&](std::string_view, auto& member) { Randomize(member, rng); });
        std::string name = std::string(ClassNameOf(SaveRecord{record}));
        std::erase(name, '.');
        cases.push_back({"Random" + name + std::to_string(seed), record});
    }
}

// The fixed seed gives the same cases on each run with a given standard library. The comma fold
// runs left to right, so an alternative added at the end of SaveRecord leaves the values of the
// earlier ones as they were.
template <std::size_t... I>
void AddAllRandomCases(std::vector<RoundTripCase>& cases, std::index_sequence<I...>) {
    std::mt19937 rng(20261223);
    (AddRandomCases<I>(cases, rng), ...);
}

std::vector<RoundTripCase> EdgeCases() {
    constexpr float kInf = FloatLimits::infinity();
    // One bit above negative infinity (0xFF800000), with the quiet bit clear. Arithmetic or a
    // conversion to double may set that bit, so this value shows whether the float is carried as
    // raw bits.
    float signalingNaN = std::bit_cast<float>(0xFF800001u);
    // Several values here look right under == even when they are not: -0.0f equals 0.0f, and a NaN
    // equals nothing. The tests therefore compare bits.
    std::vector<RoundTripCase> cases = {
        {"NegativeNumbers",
         CropData{-1, {-1.5f, -0.0f, -1e-30f}, {-0.25f, -1.0f, -2.0f, -3.0f}, Limits::min(), -2}},
        {"NaNAndInfinities",
         ZombieData{{-kInf, signalingNaN, FloatLimits::quiet_NaN()}, {kInf, 0, 0, 1}, kInf, -kInf}},
        {"LargestValues", BuildingData{Limits::max(),
                                       Limits::min(),
                                       {FloatLimits::max(), -FloatLimits::max(), FloatLimits::denorm_min()},
                                       {FloatLimits::min(), 1e38f, -1e-38f, 1},
                                       Limits::max(),
                                       Limits::min(),
                                       Limits::max(),
                                       Limits::min(),
                                       Limits::max(),
                                       true,
                                       {}}},
        {"LatestDate", OfflineTimeData{{DateTime::kMaxTicks, DateTimeKind::LocalAmbiguous}}},
        {"EarliestDate", OfflineTimeData{{0, DateTimeKind::Unspecified}}},
        {"SmallestCount", SaveRecord{Limits::min()}},
        {"LargestCount", SaveRecord{Limits::max()}},
    };
    OyuncuData player{};
    // Neighbouring slots get different codes, levels and amounts, so a shifted or swapped element
    // shows up: slot 0 has code 2147483647, slot 1 has 500 and slot 2 has 2147483645. The flags
    // are set in each third slot.
    for (int i = 0; i < 25; ++i) {
        player.envanterKodları[i] = i % 2 ? 500 : Limits::max() - i;
        player.envanterLevelleri[i] = -i;
        player.envanterMiktarlari[i] = Limits::min() + i;
        player.envanterDoluMu[i] = i % 3 == 0;
    }
    player.Health = -FloatLimits::max();
    cases.push_back({"SlotArraysUnderTheirSixteenByteName", player});
    return cases;
}

std::vector<RoundTripCase> AllCases() {
    std::vector<RoundTripCase> cases = EdgeCases();
    AddAllRandomCases(cases, std::make_index_sequence<std::variant_size_v<SaveRecord>>());
    return cases;
}

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, FileFormatGivesBackTheSameBits) {
    std::string longName(300, 'L');  // its length takes two 7-bit groups
    for (std::string_view library :
         {nrbf::kGameLibrary, kFixtureLibrary, std::string_view("x"), std::string_view(longName)}) {
        // Changing the length of the library name shifts all that follows it, so a reader that
        // relied on fixed offsets would fail for some of these names.
        nrbf::ReadOutcome back = nrbf::Read(nrbf::Write(GetParam().record, library));
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_TRUE(SameBits(*back.value, GetParam().record)) << library;
    }
}

// The index passed to Read picks the expected alternative of SaveRecord. The loop tries them all,
// and just the one the record was written from may succeed.
TEST_P(RoundTripTest, FileFormatReadsItOnlyAsItsOwnClass) {
    Bytes bytes = nrbf::Write(GetParam().record);
    for (std::size_t index = 0; index < std::variant_size_v<SaveRecord>; ++index)
        EXPECT_EQ(nrbf::Read(bytes, index).ok(), index == GetParam().record.index()) << index;
}

TEST_P(RoundTripTest, JsonTextGivesBackTheSameRecord) {
    std::string text = RecordToJson(GetParam().record).dump();
    Decoded<SaveRecord> back = RecordFromJson(Json::parse(text));
    ASSERT_TRUE(back.ok()) << back.error;
    // Comparing the text also works for records with NaN, because the same word is printed again,
    // while comparing floats with == would fail.
    EXPECT_EQ(RecordToJson(*back.value).dump(), text);
    bool holdsNaN = text.find("\"NaN\"") != std::string::npos;  // JSON keeps no NaN payload
    if (!holdsNaN) {
        EXPECT_TRUE(SameBits(*back.value, GetParam().record)) << text;
    }
}

std::string CaseName(const testing::TestParamInfo<RoundTripCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Records, RoundTripTest, testing::ValuesIn(AllCases()), CaseName);

TEST(RoundTrip, SlotCodesAreStoredUnderTheirSixteenByteUtf8Name) {
    std::string_view name = "envanterKodları";
    ASSERT_EQ(name.size(), 16u);
    Bytes bytes = nrbf::Write(OyuncuData{});
    // Braces make this a single byte of value 16, the length prefix, and not sixteen zero bytes.
    // The name has 15 characters, but the dotless i at its end takes two bytes in UTF-8.
    Bytes stored{16};
    stored.insert(stored.end(), name.begin(), name.end());
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end()), bytes.end());
}

TEST(RoundTrip, LongNamesCarryTheirLengthInSevenBitGroupsLowGroupFirst) {
    Bytes bytes = nrbf::Write(CropData{}, std::string(300, 'L'));
    const std::size_t lengthAt = 17 + 1 + 4;  // after the header, the record type and the library id
    // 300 is 2 * 128 + 44, so the first byte is 44 with the top bit set to say that more follows
    // (0xAC), and the second is 2.
    EXPECT_EQ(bytes[lengthAt], 0x80 | (300 & 0x7F));
    EXPECT_EQ(bytes[lengthAt + 1], 300 >> 7);
    EXPECT_EQ(bytes[lengthAt + 2], 'L');
}

TEST(RoundTrip, EveryFloatKindSurvivesTheJsonForm) {
    std::mt19937 rng(7);
    for (int i = 0; i < 10000; ++i) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isnan(value)) continue;
        ZombieData zombie{};
        zombie.health = value;
        Decoded<SaveRecord> back = RecordFromJson(Json::parse(RecordToJson(zombie).dump()));
        ASSERT_TRUE(back.ok()) << back.error;
        // The bits are compared so that -0.0 turning into 0.0 is caught. ASSERT ends the test at
        // the first bad value instead of reporting up to 10000 of them.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(std::get<ZombieData>(*back.value).health),
                  std::bit_cast<std::uint32_t>(value))
            << value;
    }
}

}  // namespace
}  // namespace ff::test
