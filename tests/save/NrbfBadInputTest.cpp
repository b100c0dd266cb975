// The reader against damaged and foreign files: one case per kind of fault,
// each made by editing a good file as little as shows it, plus sweeps over
// every truncation and every flipped bit of the reference files.
#include <algorithm>

#include "SaveTestSupport.h"
#include "scenes/save/NrbfFormat.h"

namespace ff::test {
namespace {

// ---- building blocks of edits ----------------------------------------------------

Bytes Raw(std::initializer_list<int> values) {
    // Takes ints so that the cases can list hex bytes without a cast; each value keeps its low
    // eight bits.
    Bytes bytes;
    for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// Lowest byte first, as the format stores its integers: Le(258) gives 02 01 00 00. The shift works
// on the unsigned value, so Le(-1) gives four FF bytes. Dates pass a size of 8.
Bytes Le(std::int64_t value, int size = 4) {
    Bytes bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return bytes;
}

// The format writes a string's length in groups of seven bits, and one byte is enough only up to
// 127. Texts given here must stay within that.
Bytes Str(std::string_view text) {
    Bytes bytes{static_cast<std::uint8_t>(text.size())};
    for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A member that is an array holds only this reference, five bytes long; the array itself follows
// later in the file under the same id.
Bytes ArrayRef(int id) { return Raw({0x09}) + Le(id); }
// The part of an array record before its values: record type, object id, length and element type.
// Changing only this part leaves the values in place, so a case can make the head disagree with
// the member.
Bytes ArrayHead(int id, int length, int element) {
    return Raw({0x0F}) + Le(id) + Le(length) + Raw({element});
}

// ---- the cases -------------------------------------------------------------------

const CropData kCrop{77, {1, 2, 3}, {4, 5, 6, 7}, 8, 9};
// The flag `true` is stored as 01 and the empty buildingData after it as the null record 0A. The
// first array starts next with 0F, which is why edits to either one look for 01 0A 0F.
const BuildingData kBuilding{1, 2, {1, 2, 3}, {4, 5, 6, 7}, 35, 31, 3, 2, 35, true, {}};

// The two sides may differ in length, in which case the rest of the file moves. An empty `replace`
// deletes what was found.
struct Edit {
    Bytes find;
    Bytes replace;
};

struct BadInput {
    std::string name;
    // Written out by the real writer before the edits, so the file is good except for what a case
    // changes.
    SaveRecord base;
    std::vector<Edit> edits;  // each replaces the first occurrence of `find`
    std::string fault;        // part of the error text
    // The kind of record the caller asks the reader for, as its index among the record types.
    // Without a value none is asked for, so only the cases about a mismatch set it.
    std::optional<std::size_t> expected = std::nullopt;
    // Applied after the edits. Empty means that the file keeps its end.
    Bytes cutAfter = {};  // when set, the file ends right after these bytes
    friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

// A whole array record, head and values, so that a case can find and remove it in one piece.
// bit_cast keeps each float's stored pattern: 4.0f becomes 00 00 80 40.
Bytes FloatArray(int id, std::initializer_list<float> values) {
    Bytes bytes = ArrayHead(id, static_cast<int>(values.size()), 0x0B);
    for (float value : values) bytes = bytes + Le(std::bit_cast<std::uint32_t>(value));
    return bytes;
}

std::vector<BadInput> BadInputs() {
    using nrbf::format::PackDateTime;
    // The 17 bytes that open each file: record type 0, root object 1, header id -1, then major
    // version 1 and minor version 0. Cases that change the header rebuild it with one field
    // different.
    Bytes header = Raw({0x00}) + Le(1) + Le(-1) + Le(1) + Le(0);
    // kMaxTicks is the last tick the reader may accept, so the next one is the smallest step that
    // makes the date bad. Both are packed with the format's own function, so the kind stays the
    // same.
    Bytes latest = Le(static_cast<std::int64_t>(PackDateTime({DateTime::kMaxTicks, DateTimeKind::Local})), 8);
    Bytes pastLatest =
        Le(static_cast<std::int64_t>(PackDateTime({DateTime::kMaxTicks + 1, DateTimeKind::Local})), 8);
    // In a written crop the record is object 1, the library 2, the position array 3 and the
    // rotation array 4; the edits rely on these ids. Some numbers in the cases: the length F0 01
    // means 112 + 128 = 240 bytes, more than the file holds, and four floats need 16 bytes, of
    // which none remain after the cut. The case with object id 0 changes the header too, so that
    // the header still names the record as its root and only the zero is wrong.
    return {
        {"EmptyFile", kCrop, {{nrbf::Write(kCrop), {}}}, "truncated"},
        {"StartWithoutTheSerializationHeader",
         kCrop,
         {{Raw({0x00, 0x01}), Raw({0x0C, 0x01})}},
         "not a save file"},
        {"UnsupportedFormatVersion",
         kCrop,
         {{header, Raw({0x00}) + Le(1) + Le(-1) + Le(2) + Le(0)}},
         "version 2.0"},
        {"UnexpectedHeaderId", kCrop, {{header, Raw({0x00}) + Le(1) + Le(7) + Le(1) + Le(0)}}, "header id 7"},
        {"HeaderRootThatIsNotTheRecord",
         kCrop,
         {{header, Raw({0x00}) + Le(5) + Le(-1) + Le(1) + Le(0)}},
         "names object 5 as the root"},
        {"UnknownRecordType",
         kCrop,
         {{ArrayHead(4, 4, 0x0B), Raw({0x63}) + Le(4)}},
         "unknown record type 0x63"},
        {"StringRecordWhereAnArrayBelongs",
         kCrop,
         {{ArrayHead(4, 4, 0x0B), Raw({0x06}) + Le(4)}},
         "found a BinaryObjectString record after the members of CropData"},
        {"MessageEndWhereTheClassBelongs",
         kCrop,
         {{Raw({0x05}) + Le(1), Raw({0x0B})}},
         "found a MessageEnd record where the record's class belongs"},
        {"SecondLibraryRecord",
         kCrop,
         {{Raw({0x05}) + Le(1), Raw({0x0C}) + Le(7) + Str("x") + Raw({0x05}) + Le(1)}},
         "a second library record"},
        {"AnotherClassThanTheOneAskedFor",
         FruitData{},
         {},
         "holds a FruitData record, expected a CropData record",
         kRecordIndex<CropData>},
        {"CountWhereARecordIsAskedFor",
         SaveRecord{7},
         {},
         "holds a count, expected a CropData record",
         kRecordIndex<CropData>},
        {"RecordWhereACountIsAskedFor",
         kCrop,
         {},
         "holds a CropData record, expected a count",
         kRecordIndex<std::int32_t>},
        {"ClassThatIsNotOurs",
         kCrop,
         {{Str("CropData"), Str("Evil.Payload")}},
         "unknown class 'Evil.Payload'"},
        {"SystemClassThatIsNotTheCount",
         SaveRecord{7},
         {{Str("System.Int32"), Str("System.IO.File")}},
         "unknown system class 'System.IO.File'"},
        {"CountStoredAsAGameClass",
         SaveRecord{7},
         {{Raw({0x04}) + Le(1), Raw({0x05}) + Le(1)}},
         "unknown class 'System.Int32'"},
        {"ClassNameInBrokenUtf8", kCrop, {{Str("CropData"), Str("\xC3(Crop\x01")}}, "'\\xC3(Crop\\x01'"},
        {"WrongMemberName",
         kCrop,
         {{Str("growTime"), Str("growTimf")}},
         "is named 'growTimf', expected 'growTime'"},
        {"WrongMemberCount",
         kCrop,
         {{Str("CropData") + Le(5), Str("CropData") + Le(6)}},
         "CropData has 6 members, expected 5"},
        {"WrongMemberType",
         kCrop,
         {{Raw({0, 7, 7, 0, 0}), Raw({1, 7, 7, 0, 0})}},
         "member 'cropKodu' has type String, expected Primitive"},
        {"WrongPrimitiveType",
         kCrop,
         {{Raw({8, 11, 11, 8, 8}), Raw({9, 11, 11, 8, 8})}},
         "member 'cropKodu' holds Int64, expected Int32"},
        {"WrongReferencedClass",
         kBuilding,
         {{Raw({1}) + Str("BuildingData"), Raw({1}) + Str("CropData")}},
         "member 'buildingData' refers to class 'CropData'"},
        {"ClassInAnUndefinedLibrary",
         kCrop,
         {{Raw({8, 11, 11, 8, 8}) + Le(2), Raw({8, 11, 11, 8, 8}) + Le(9)}},
         "CropData names library 9, which the file does not define"},
        {"StringLengthOutOfRange",
         kCrop,
         {{Str("CropData"), Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}},
         "out of range"},
        {"StringLongerThanTheFile", kCrop, {{Str("CropData"), Raw({0xF0, 0x01})}}, "truncated"},
        {"ArrayOfTheWrongElementType",
         kCrop,
         {{ArrayHead(3, 3, 0x0B), ArrayHead(3, 3, 0x08)}},
         "the array of member 'position' holds Int32, expected Single"},
        {"ArrayLongerThanItsMember",
         kCrop,
         {{ArrayHead(3, 3, 0x0B), ArrayHead(3, 4, 0x0B)}},
         "the array of member 'position' has 4 elements, expected 3"},
        {"ArrayLengthBeyondTheFile",
         kCrop,
         {{ArrayHead(3, 3, 0x0B), ArrayHead(3, 0x7FFFFFFF, 0x0B)}},
         "has 2147483647 elements, expected 3"},
        {"ArrayCutShortByTheEndOfTheFile",
         kCrop,
         {},
         "needs 16 bytes, but only 0 remain",
         std::nullopt,
         ArrayHead(4, 4, 0x0B)},
        {"TwoMembersSharingOneArray",
         kCrop,
         {{ArrayRef(4), ArrayRef(3)}},
         "members 'position' and 'rotation' both refer to object 3"},
        {"ArrayWithTheRecordsId",
         kCrop,
         {{ArrayHead(4, 4, 0x0B), ArrayHead(1, 4, 0x0B)}},
         "duplicate object id 1"},
        {"LibraryWithTheRecordsId",
         kCrop,
         {{Raw({0x0C}) + Le(2), Raw({0x0C}) + Le(1)}},
         "duplicate object id 1 for the record"},
        {"RecordWithObjectIdZero",
         kCrop,
         {{header, Raw({0x00}) + Le(0) + Le(-1) + Le(1) + Le(0)}, {Raw({0x05}) + Le(1), Raw({0x05}) + Le(0)}},
         "the record has object id 0"},
        {"ArrayThatNoMemberRefersTo",
         kCrop,
         {{ArrayRef(4), ArrayRef(7)}},
         "array object 4 is not referred to by any member"},
        {"DanglingReference",
         kCrop,
         {{FloatArray(4, {4, 5, 6, 7}), {}}},
         "member 'rotation' refers to object 4, which the file never defines"},
        {"ReferenceLoopThroughAnArrayMember",
         kCrop,
         {{ArrayRef(3), ArrayRef(1)}},
         "reference loop: member 'position' refers back to object 1"},
        {"ReferenceLoopThroughBuildingData",
         kBuilding,
         {{Raw({0x01, 0x0A, 0x0F}), Raw({0x01}) + ArrayRef(1) + Raw({0x0F})}},
         "reference loop: member 'buildingData' refers back to object 1"},
        {"BuildingDataThatIsNotEmpty",
         kBuilding,
         {{Raw({0x01, 0x0A, 0x0F}), Raw({0x01}) + ArrayRef(5) + Raw({0x0F})}},
         "member 'buildingData' must be null but refers to object 5"},
        {"ArrayMemberThatIsNull",
         kCrop,
         {{ArrayRef(3), Raw({0x0A})}},
         "member 'position' holds an ObjectNull record, expected a reference to its array"},
        {"BooleanThatIsNeitherZeroNorOne",
         kBuilding,
         {{Raw({0x01, 0x0A, 0x0F}), Raw({0x02, 0x0A, 0x0F})}},
         "member 'isWorking' holds 2, not a boolean"},
        {"DatePastTheYear9999",
         OfflineTimeData{{DateTime::kMaxTicks, DateTimeKind::Local}},
         {{latest, pastLatest}},
         "member 'cikisSaati' holds a date past the year 9999"},
        {"StrayBytesAfterTheMessageEnd",
         kCrop,
         {{Raw({0x0B}) + Raw({}), Raw({0x0B, 0x00})}},
         "1 stray bytes after the message end"},
    };
}

// Edits run in order, each on the result of the one before. The lone byte 0B needs its own rule
// because it is also the element type of float arrays, so its first occurrence can lie well before
// the message end.
Bytes Damaged(const BadInput& input) {
    Bytes bytes = nrbf::Write(input.base);
    for (const Edit& edit : input.edits) {
        // A MessageEnd edit means the last byte; everything else the first occurrence.
        auto at = edit.find == Raw({0x0B})
                      ? bytes.end() - 1
                      : std::search(bytes.begin(), bytes.end(), edit.find.begin(), edit.find.end());
        // Guards the cases themselves: if the writer's output changes and an edit no longer
        // matches, the test says so instead of reading an undamaged file.
        EXPECT_NE(at, bytes.end()) << input.name << ": the edit finds nothing to change";
        // EXPECT_NE does not stop the function, and erasing from the end would be undefined.
        if (at == bytes.end()) return bytes;
        // erase returns the position after the removed bytes, which is where the replacement
        // belongs; the old iterator is no longer valid.
        at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(edit.find.size()));
        bytes.insert(at, edit.replace.begin(), edit.replace.end());
    }
    if (!input.cutAfter.empty()) {
        auto at = std::search(bytes.begin(), bytes.end(), input.cutAfter.begin(), input.cutAfter.end());
        bytes.erase(at + static_cast<std::ptrdiff_t>(input.cutAfter.size()), bytes.end());
    }
    return bytes;
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

// Checks two parts of the message separately: the text of the case's own fault, so that being
// refused for another reason fails, and a byte position.
TEST_P(BadInputTest, IsRefusedWithAnErrorNamingTheFaultAndWhereItIs) {
    nrbf::ReadOutcome outcome = nrbf::Read(Damaged(GetParam()), GetParam().expected);
    // Stops here if the file was accepted, since there is then no error text to look into.
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.error.find(GetParam().fault), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("(at byte "), std::string::npos) << outcome.error;
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique, so
// a new case's name must keep to that.
std::string CaseName(const testing::TestParamInfo<BadInput>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Reader, BadInputTest, testing::ValuesIn(BadInputs()), CaseName);

// ---- sweeps over the reference files ---------------------------------------------

std::vector<std::string> FixtureFiles() {
    std::vector<std::string> files;
    // The directory gives its entries in no fixed order; the sweeps treat each file by itself, so
    // this does not matter.
    for (const auto& entry : std::filesystem::directory_iterator(FixturePath("")))
        if (entry.path().extension() == ".bin") files.push_back(entry.path().string());
    return files;
}

TEST(BadInputSweep, EveryTruncationOfEveryReferenceFileIsRefusedAsTruncated) {
    for (const std::string& file : FixtureFiles()) {
        Bytes bytes = ReadBytes(file);
        // Starts with the empty file and stops one byte short of the whole one, which is good and
        // must not be refused.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            // Passes a view of the first bytes, so the reader's input really ends at the cut.
            nrbf::ReadOutcome outcome = nrbf::Read(std::span(bytes).first(size));
            ASSERT_FALSE(outcome.ok()) << file << " cut to " << size;
            EXPECT_NE(outcome.error.find("truncated"), std::string::npos) << outcome.error;
        }
    }
}

// A flipped bit is either refused or lands in a value, which then writes back
// to exactly the flipped file: the reader accepts nothing it cannot reproduce.
TEST(BadInputSweep, EveryFlippedBitIsRefusedOrIsAValueThatWritesBackTheSameBytes) {
    // The library's name starts after the 17 header bytes, the record type (1), the library id (4)
    // and the length byte (1): 17 + 1 + 4 + 1 = 23.
    const std::size_t libraryStart = 23, libraryEnd = libraryStart + kFixtureLibrary.size();
    int refused = 0, values = 0;
    for (const std::string& file : FixtureFiles()) {
        Bytes original = ReadBytes(file);
        for (std::size_t at = 0; at < original.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                // A fresh copy for each bit, so that exactly one bit differs from the reference
                // file.
                Bytes bytes = original;
                bytes[at] ^= static_cast<std::uint8_t>(1 << bit);
                nrbf::ReadOutcome outcome = nrbf::Read(bytes);
                if (!outcome.ok()) {
                    ++refused;
                    continue;
                }
                ++values;
                // A flip inside the library's name can be accepted, but the writer below is given
                // the unchanged name and could not reproduce it. Count files are left out of this
                // exception, so their bytes at the same offsets are compared as well.
                bool inLibraryName =
                    at >= libraryStart && at < libraryEnd && file.find("count") == std::string::npos;
                if (!inLibraryName) {
                    // Compares with the flipped bytes, not the original: a reader that quietly
                    // ignored or corrected the flipped bit would write something else and fail
                    // here.
                    EXPECT_EQ(nrbf::Write(*outcome.value, kFixtureLibrary), bytes) << file << " byte " << at;
                }
            }
        }
    }
    // Both outcomes must occur. Without these checks the sweep would also pass if it found no
    // reference files, or if the reader refused everything.
    EXPECT_GT(refused, 0);
    EXPECT_GT(values, 0);
}

}  // namespace
}  // namespace ff::test
