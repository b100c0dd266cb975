// Reads save files back into records. The stream is walked record by record
// with a bounded cursor, checked against the one layout each of our classes
// has, and refused with a precise error at the first thing that differs.
// Array members point forward to array records by object id; those are
// resolved into the record's own fixed-size arrays, so nothing is allocated.
#include <bit>
#include <cstdio>
#include <utility>

#include "scenes/save/Nrbf.h"
#include "scenes/save/NrbfFormat.h"

namespace ff::nrbf {

namespace {

using namespace format;

constexpr std::size_t kRecordClasses = std::variant_size_v<SaveRecord> - 1;  // the last one is the count
// The class records take the indexes before this one, so any valid index other than kCountIndex
// can be used in kClassNames.
constexpr std::size_t kCountIndex = kRecordIndex<std::int32_t>;
constexpr std::size_t kShownNameBytes = 64;

// Builds the table in the order of the variant's alternatives, so a name's position here is also
// its record's index in SaveRecord.
template <std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> ClassNames(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, SaveRecord>::kClassName...};
}
constexpr auto kClassNames = ClassNames(std::make_index_sequence<kRecordClasses>());

// The position in the table is the record's type code. Codes 18 to 20 have blank entries and codes
// above 22 are past the end; both give an empty name, which DescribeRecordType takes as unknown.
std::string_view RecordTypeName(std::uint8_t type) {
    static constexpr std::array<std::string_view, 23> kNames = {"SerializationHeader",
                                                                "ClassWithId",
                                                                "SystemClassWithMembers",
                                                                "ClassWithMembers",
                                                                "SystemClassWithMembersAndTypes",
                                                                "ClassWithMembersAndTypes",
                                                                "BinaryObjectString",
                                                                "BinaryArray",
                                                                "MemberPrimitiveTyped",
                                                                "MemberReference",
                                                                "ObjectNull",
                                                                "MessageEnd",
                                                                "BinaryLibrary",
                                                                "ObjectNullMultiple256",
                                                                "ObjectNullMultiple",
                                                                "ArraySinglePrimitive",
                                                                "ArraySingleObject",
                                                                "ArraySingleString",
                                                                "",
                                                                "",
                                                                "",
                                                                "MethodCall",
                                                                "MethodReturn"};
    return type < kNames.size() ? kNames[type] : std::string_view{};
}

// Picks the article by the first letter: code 10 gives "an ObjectNull record", code 1 "a
// ClassWithId record", and code 23, which has no name, "an unknown record type 0x17".
std::string DescribeRecordType(std::uint8_t type) {
    std::string_view name = RecordTypeName(type);
    bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    if (!name.empty()) return (vowel ? "an " : "a ") + std::string(name) + " record";
    char text[48];
    std::snprintf(text, sizeof text, "an unknown record type 0x%02X", type);
    return text;
}

// Takes the raw byte and not the enum, because a value from the file may lie outside it: 9 gives
// "unknown type 9".
std::string DescribeBinaryType(std::uint8_t type) {
    static constexpr std::array<std::string_view, 8> kNames = {"Primitive",   "String",        "Object",
                                                               "SystemClass", "Class",         "ObjectArray",
                                                               "StringArray", "PrimitiveArray"};
    if (type < kNames.size()) return std::string(kNames[type]);
    return "unknown type " + std::to_string(type);
}

// The table is indexed by type code. Codes 0 and 4 are blank, so they are reported by number, like
// codes past the end.
std::string DescribePrimitive(std::uint8_t type) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32", "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String"};
    if (type < kNames.size() && !kNames[type].empty()) return std::string(kNames[type]);
    return "unknown primitive type " + std::to_string(type);
}

// Length of the well-formed UTF-8 sequence at text[i], or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Refuses leads that cannot start a sequence: stray continuation bytes (0x80 to 0xBF), 0xC0
    // and 0xC1, which are always overlong, and those above 0xF4. The size test must come before
    // the loop, which reads the following bytes.
    if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    std::uint8_t second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return length;
}

// A name taken from the file, quoted for an error text: control characters
// and broken UTF-8 are shown as \xNN, and long names are cut short.
std::string Quoted(std::string_view text) {
    std::string shown = "'";
    std::size_t i = 0;
    // The limit counts bytes of the input, not of the text shown. A sequence that starts before
    // the limit is kept whole, so a three-byte character starting at byte 63 is still shown in
    // full.
    while (i < text.size() && i < kShownNameBytes) {
        std::size_t length = Utf8SequenceLength(text, i);
        auto lead = static_cast<std::uint8_t>(text[i]);
        // The backslash is escaped too, as \x5C, so that a name containing the characters \x41
        // cannot be mistaken for an escaped byte.
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F || lead == '\\'))) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
            shown += escaped;
            // Only the bad lead is skipped, and the next byte is tried as a new start: 0xC3
            // followed by "A" is shown as \xC3A.
            i += 1;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size()) shown += "...";
    return shown + "'";
}

// Bounded little-endian reads. The first fault is kept with the offset of the
// field it was found in; every read after a fault fails.
class Cursor {
   public:
    // The cursor does not own the bytes, and String hands out views into them, so the input must
    // outlive both.
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Cannot wrap below zero: Take moves the offset only after checking that enough bytes remain.
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    std::size_t Offset() const { return offset_; }
    // Moves the text out, so it is called once, when reading has ended.
    std::string TakeError() { return std::move(error_); }

    // Always returns false, so that a check can report its fault and fail in one return statement.
    // Later faults do not replace the first, which is the one that explains the rest.
    bool Fail(const std::string& fault) {
        if (error_.empty()) error_ = fault + " (at byte " + std::to_string(fieldStart_) + ")";
        return false;
    }

    // For faults that lie at the current position rather than in the last field.
    bool FailHere(const std::string& fault) {
        // After the message end was read, the last field is that end byte itself; this moves the
        // reported offset to the first byte behind it.
        fieldStart_ = offset_;
        return Fail(fault);
    }

    bool U8(std::uint8_t& out, std::string_view what) {
        const std::uint8_t* data = nullptr;
        if (!Take(1, data, what)) return false;
        out = data[0];
        return true;
    }

    // Goes through the unsigned 32-bit type so that the sign bit lands in place: four 0xFF bytes
    // give -1, the header id that ReadHeader expects.
    bool I32(std::int32_t& out, std::string_view what) {
        std::uint64_t value = 0;
        if (!Little(4, value, what)) return false;
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return true;
    }

    bool U64(std::uint64_t& out, std::string_view what) { return Little(8, out, what); }

    // Length-prefixed UTF-8 (7-bit groups, at most five, value within int32).
    bool String(std::string_view& out, std::string_view what) {
        std::uint32_t length = 0;
        // Each byte carries seven bits, lowest group first, and its top bit says that another
        // follows. The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        for (int group = 0;; ++group) {
            std::uint8_t byte = 0;
            if (!U8(byte, what)) return false;
            // The fifth byte may add only bits 28 to 30, which keeps the length within a positive
            // int32. The test also refuses a set top bit there, so the loop ends at the fifth byte
            // at the latest.
            if (group == 4 && byte > 0x07)
                return Fail("the length of " + std::string(what) + " is out of range");
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        const std::uint8_t* data = nullptr;
        // A length larger than the rest of the file fails here as truncated, before any of the
        // text is touched.
        if (!Take(length, data, what)) return false;
        out = std::string_view(reinterpret_cast<const char*>(data), length);
        return true;
    }

   private:
    // Every read passes through here, so the bounds check and the stop after a first fault need to
    // be right only in this place. On failure neither the offset nor the output moves.
    bool Take(std::size_t size, const std::uint8_t*& out, std::string_view what) {
        if (!error_.empty()) return false;
        fieldStart_ = offset_;
        // Compares with what remains instead of adding size to the offset, so a huge size cannot
        // overflow the sum.
        if (size > Remaining()) {
            return Fail("truncated: the file ends after " + std::to_string(bytes_.size()) +
                        " bytes, inside " + std::string(what));
        }
        out = bytes_.data() + offset_;
        offset_ += size;
        return true;
    }

    bool Little(int size, std::uint64_t& out, std::string_view what) {
        const std::uint8_t* data = nullptr;
        if (!Take(static_cast<std::size_t>(size), data, what)) return false;
        out = 0;
        // Putting the value together by shifts makes the result independent of the machine's byte
        // order: 2C 01 00 00 gives 0x2C + (1 << 8) = 300.
        for (int i = 0; i < size; ++i) out |= static_cast<std::uint64_t>(data[i]) << (8 * i);
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::size_t fieldStart_ = 0;
    std::string error_;
};

// An array member whose values come later in the stream, in their own record.
struct PendingArray {
    std::int32_t id = 0;
    std::string_view member;
    PrimitiveType element = PrimitiveType::Int32;
    std::size_t length = 0;
    void* destination = nullptr;  // the record's std::array of `length` elements
    // Set once the array record has been found, so that a second record with the same id is
    // reported as a duplicate and does not overwrite the first.
    bool filled = false;
};

// Reads one file and is then spent. Each step returns false as soon as something differs and
// leaves the reason in the cursor, so callers only pass the false on.
class Reader {
   public:
    Reader(std::span<const std::uint8_t> bytes, std::optional<std::size_t> expected)
        : in_(bytes), expected_(expected) {}

    ReadOutcome Run() {
        // The pending arrays point into this object, so it must stay in place until
        // ReadArraysAndEnd has filled them. It is handed to the outcome only after that.
        SaveRecord record;
        // The steps follow the order of the stream, and && stops at the first that fails. A record
        // that was only partly read is never returned.
        if (ReadHeader() && ReadLibraries() && ReadClass(record) && ReadArraysAndEnd()) return {record, {}};
        return {std::nullopt, in_.TakeError()};
    }

   private:
    // ---- stream framing ----------------------------------------------------------

    bool ReadHeader() {
        std::uint8_t type = 0;
        if (!in_.U8(type, "the serialization header")) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return in_.Fail("not a save file: it starts with " + DescribeRecordType(type) +
                            " instead of the serialization header");
        std::int32_t headerId = 0, major = 0, minor = 0;
        // The root id is only stored here; it can be compared once ReadClass knows the record's
        // own id.
        if (!in_.I32(rootId_, "the serialization header") || !in_.I32(headerId, "the serialization header") ||
            !in_.I32(major, "the serialization header") || !in_.I32(minor, "the serialization header"))
            return false;
        if (headerId != -1) return in_.Fail("unexpected header id " + std::to_string(headerId));
        if (major != 1 || minor != 0)
            return in_.Fail("unsupported format version " + std::to_string(major) + "." +
                            std::to_string(minor));
        return true;
    }

    // Library records may precede the class record; the game's files have one.
    bool ReadLibraries() {
        for (;;) {
            // The type byte stays in classRecord_ after the loop, because IdentifyClass needs it
            // to tell a system class from one of the game's.
            if (!in_.U8(classRecord_, "the record's class")) return false;
            if (classRecord_ == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes) ||
                classRecord_ == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes))
                return true;
            if (classRecord_ != static_cast<std::uint8_t>(RecordType::BinaryLibrary))
                return in_.Fail("found " + DescribeRecordType(classRecord_) +
                                " where the record's class belongs");
            // Zero can stand for "no library yet" because ClaimId refuses 0 as an object id. A
            // file without a library passes this step; ExpectLibrary refuses it later if its class
            // needs one.
            if (libraryId_ != 0) return in_.Fail("a second library record");
            std::string_view name;
            std::int32_t id = 0;
            if (!in_.I32(id, "the library record") || !ClaimId(id, "the library") ||
                !in_.String(name, "the library name"))
                return false;
            // Stored only after ClaimId, which would otherwise find the id already taken by
            // itself.
            libraryId_ = id;
        }
    }

    // The arrays may come in any order, since each is matched to its member by id. Whether all of
    // them came can be told only at the message end.
    bool ReadArraysAndEnd() {
        for (;;) {
            std::uint8_t type = 0;
            if (!in_.U8(type, "the records after the members")) return false;
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type != static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive))
                return in_.Fail("found " + DescribeRecordType(type) + " after the members of " +
                                std::string(className_));
            if (!ReadArray()) return false;
        }
        // Without this check a missing array record would go unnoticed and leave the member with
        // the values it had when the record was created.
        for (std::size_t i = 0; i < pendingCount_; ++i)
            if (!pending_[i].filled)
                return in_.Fail("member " + Quoted(pending_[i].member) + " refers to object " +
                                std::to_string(pending_[i].id) + ", which the file never defines");
        if (in_.Remaining() > 0)
            return in_.FailHere(std::to_string(in_.Remaining()) + " stray bytes after the message end");
        return true;
    }

    // Object ids name the record, its library and its arrays; each only once.
    bool ClaimId(std::int32_t id, std::string_view what) {
        // Zero marks "not read yet" in classId_ and libraryId_, so a real object must not use it.
        if (id == 0) return in_.Fail(std::string(what) + " has object id 0");
        bool taken = id == classId_ || id == libraryId_;
        // Only filled entries count as defined objects. An unfilled one is just a reference still
        // waiting for its record, and that record may use the id. The claim is not stored here;
        // the caller does that.
        for (std::size_t i = 0; i < pendingCount_; ++i)
            taken = taken || (pending_[i].filled && pending_[i].id == id);
        if (!taken) return true;
        return in_.Fail("duplicate object id " + std::to_string(id) + " for " + std::string(what));
    }

    // ---- the class record --------------------------------------------------------

    bool ReadClass(SaveRecord& record) {
        std::string_view name;
        std::int32_t id = 0;
        if (!in_.I32(id, "the record's class") || !ClaimId(id, "the record") ||
            !in_.String(name, "the class name"))
            return false;
        classId_ = id;
        // The header's root id must lead to this record, as it is the only class record that is
        // read.
        if (rootId_ != classId_)
            return in_.Fail("the header names object " + std::to_string(rootId_) +
                            " as the root, but the record is object " + std::to_string(classId_));
        std::size_t index = 0;
        if (!IdentifyClass(name, index) || !CheckExpected(index)) return false;
        // Set before the members are read, because their error texts name the class.
        className_ = index == kCountIndex ? kCountClass : kClassNames[index];
        // Turns the index found at run time into a type known at compile time. The sequence is one
        // longer than the class records to take in the count.
        return ReadByIndex(index, record, std::make_index_sequence<kRecordClasses + 1>());
    }

    // The kind of class record decides which names are allowed: a system class can only be the
    // count, and one of the game's names inside a system class record is refused. On success the
    // index is the alternative's position in SaveRecord.
    bool IdentifyClass(std::string_view name, std::size_t& index) {
        bool system = classRecord_ == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
        if (system) {
            index = kCountIndex;
            if (name == kCountClass) return true;
            return in_.Fail("unknown system class " + Quoted(name));
        }
        for (index = 0; index < kClassNames.size(); ++index)
            if (kClassNames[index] == name) return true;
        return in_.Fail("unknown class " + Quoted(name) + ": not one of the game's save records");
    }

    // Without an expected kind any record passes. Read has already made sure that a given kind
    // exists, so the lambda's lookup in kClassNames stays within the table.
    bool CheckExpected(std::size_t index) {
        if (!expected_ || *expected_ == index) return true;
        auto what = [](std::size_t i) {
            return i == kCountIndex ? std::string("a count") : "a " + std::string(kClassNames[i]) + " record";
        };
        return in_.Fail("holds " + what(index) + ", expected " + what(*expected_));
    }

    template <std::size_t... I>
    bool ReadByIndex(std::size_t index, SaveRecord& record, std::index_sequence<I...>) {
        // The fold tries the indexes in turn, and only the one that matches calls ReadAlternative.
        // If that call fails, the remaining terms are all false, so the whole is false as well.
        return ((index == I ? ReadAlternative<I>(record) : false) || ...);
    }

    // The record is built in place: its arrays are filled later, through pointers.
    template <std::size_t I>
    bool ReadAlternative(SaveRecord& record) {
        auto& value = record.emplace<I>();
        // The choice must be made at compile time: a plain int32 has no VisitMembers, so
        // ReadMembers would not compile for it.
        if constexpr (I == kCountIndex)
            return ReadCountMembers(value);
        else
            return ReadMembers(value);
    }

    // Follows the same order as ReadMembers, for a single member, but without a library id: a
    // system class record does not carry one.
    bool ReadCountMembers(std::int32_t& value) {
        if (!ReadMemberCount(1) || !ExpectName(kCountMember, 0) ||
            !ExpectBinaryType<std::int32_t>(kCountMember) ||
            !ExpectAdditionalInfo<std::int32_t>(kCountMember))
            return false;
        return ReadValue(value, kCountMember);
    }

    // The stream stores a class column by column: all names, all types, all details of those
    // types, the library id, then all values. So the members are visited once per column, in the
    // same order each time. For an int32 and a bool that is two names, the types 0 and 0, the
    // details 8 and 1, the library id, then four bytes and one byte.
    template <class Record>
    bool ReadMembers(Record& record) {
        std::int32_t count = 0;
        Record::VisitMembers(record, [&](std::string_view, auto&) { ++count; });
        if (!ReadMemberCount(count)) return false;
        bool ok = true;
        std::int32_t position = 0;
        // The visit itself is not stopped by a fault, so `ok` makes the remaining calls do
        // nothing. This also keeps `position` at the member that failed.
        Record::VisitMembers(record,
                             [&](std::string_view name, auto&) { ok = ok && ExpectName(name, position++); });
        // The visitor receives a reference; decay_t strips it, so that the matching Member
        // specialization is found.
        Record::VisitMembers(record, [&](std::string_view name, auto& member) {
            ok = ok && ExpectBinaryType<std::decay_t<decltype(member)>>(name);
        });
        Record::VisitMembers(record, [&](std::string_view name, auto& member) {
            ok = ok && ExpectAdditionalInfo<std::decay_t<decltype(member)>>(name);
        });
        // This is the library id of the record's own class; those of referenced classes were
        // checked with their type details.
        ok = ok && ExpectLibrary(className_);
        Record::VisitMembers(
            record, [&](std::string_view name, auto& member) { ok = ok && ReadValue(member, name); });
        return ok;
    }

    bool ReadMemberCount(std::int32_t expected) {
        std::int32_t count = 0;
        if (!in_.I32(count, "the member count")) return false;
        if (count == expected) return true;
        return in_.Fail(std::string(className_) + " has " + std::to_string(count) + " members, expected " +
                        std::to_string(expected));
    }

    bool ExpectName(std::string_view expected, std::int32_t position) {
        std::string_view name;
        if (!in_.String(name, "the member names")) return false;
        if (name == expected) return true;
        // Positions count from 0 in the code and from 1 in the message, so the first member is
        // called member 1.
        return in_.Fail("member " + std::to_string(position + 1) + " of " + std::string(className_) +
                        " is named " + Quoted(name) + ", expected " + Quoted(expected));
    }

    // Int32, float, bool and date-time all share the type Primitive, so this check does not tell
    // them apart; ExpectAdditionalInfo does.
    template <class T>
    bool ExpectBinaryType(std::string_view member) {
        std::uint8_t type = 0;
        if (!in_.U8(type, "the member types")) return false;
        if (type == static_cast<std::uint8_t>(Member<T>::kBinary)) return true;
        return in_.Fail("member " + Quoted(member) + " has type " + DescribeBinaryType(type) + ", expected " +
                        DescribeBinaryType(static_cast<std::uint8_t>(Member<T>::kBinary)));
    }

    template <class T>
    bool ExpectAdditionalInfo(std::string_view member) {
        // What follows depends on the member's type: a class reference has a class name and a
        // library id, while a primitive or a primitive array has a single byte with the element's
        // code.
        if constexpr (Member<T>::kBinary == BinaryType::Class) {
            std::string_view name;
            if (!in_.String(name, "the member types")) return false;
            if (name != Member<T>::kClassName)
                return in_.Fail("member " + Quoted(member) + " refers to class " + Quoted(name) +
                                ", expected " + Quoted(Member<T>::kClassName));
            return ExpectLibrary(Member<T>::kClassName);
        } else {
            std::uint8_t type = 0;
            if (!in_.U8(type, "the member types")) return false;
            if (type == static_cast<std::uint8_t>(Member<T>::kPrimitive)) return true;
            return in_.Fail("member " + Quoted(member) + " holds " + DescribePrimitive(type) + ", expected " +
                            DescribePrimitive(static_cast<std::uint8_t>(Member<T>::kPrimitive)));
        }
    }

    bool ExpectLibrary(std::string_view what) {
        std::int32_t id = 0;
        if (!in_.I32(id, "a library id")) return false;
        // The test for zero matters when no library was read: an id of 0 in the file would
        // otherwise equal the unset marker and pass.
        if (libraryId_ != 0 && id == libraryId_) return true;
        return in_.Fail(std::string(what) + " names library " + std::to_string(id) +
                        ", which the file does not define");
    }

    // ---- member values -------------------------------------------------------------

    bool ReadValue(std::int32_t& value, std::string_view member) { return in_.I32(value, member); }

    bool ReadValue(float& value, std::string_view member) {
        std::int32_t bits = 0;
        if (!in_.I32(bits, member)) return false;
        // The bits are taken over unchanged, so NaN and infinity are accepted here like any other
        // value.
        value = std::bit_cast<float>(bits);
        return true;
    }

    bool ReadValue(bool& value, std::string_view member) {
        std::uint8_t byte = 0;
        if (!in_.U8(byte, member)) return false;
        // Only 0 and 1 are accepted. Reading any other byte as true would lose the stored value
        // when the record is written again.
        if (byte > 1)
            return in_.Fail("member " + Quoted(member) + " holds " + std::to_string(byte) +
                            ", not a boolean");
        value = byte == 1;
        return true;
    }

    bool ReadValue(DateTime& value, std::string_view member) {
        std::uint64_t raw = 0;
        if (!in_.U64(raw, member)) return false;
        value = UnpackDateTime(raw);
        // Only the upper limit needs a check: the mask in UnpackDateTime clears the two top bits,
        // so the ticks cannot be negative.
        if (value.ticks <= DateTime::kMaxTicks) return true;
        return in_.Fail("member " + Quoted(member) + " holds a date past the year 9999");
    }

    // There is nothing to store, so the record's member is left alone and only a null passes. The
    // id of a reference is read just to say in the error what it points to.
    template <class Record>
    bool ReadValue(EmptyReference<Record>&, std::string_view member) {
        std::uint8_t type = 0;
        if (!in_.U8(type, member)) return false;
        if (type == static_cast<std::uint8_t>(RecordType::ObjectNull)) return true;
        if (type != static_cast<std::uint8_t>(RecordType::MemberReference))
            return in_.Fail("member " + Quoted(member) + " holds " + DescribeRecordType(type) +
                            ", expected null");
        std::int32_t id = 0;
        if (!in_.I32(id, member)) return false;
        if (id == classId_)
            return in_.Fail("reference loop: member " + Quoted(member) + " refers back to object " +
                            std::to_string(id) + ", the record itself");
        return in_.Fail("member " + Quoted(member) + " must be null but refers to object " +
                        std::to_string(id));
    }

    template <class Element, std::size_t N>
    bool ReadValue(std::array<Element, N>& value, std::string_view member) {
        std::uint8_t type = 0;
        if (!in_.U8(type, member)) return false;
        if (type != static_cast<std::uint8_t>(RecordType::MemberReference))
            return in_.Fail("member " + Quoted(member) + " holds " + DescribeRecordType(type) +
                            ", expected a reference to its array");
        std::int32_t id = 0;
        if (!in_.I32(id, member)) return false;
        // Nothing is copied yet: the entry keeps the address of the record's own array, its length
        // and its element type, and FillArray uses them when the array record turns up.
        return AddPending({id, member, Member<Element>::kPrimitive, N, value.data(), false});
    }

    // The member's quoted name is only made for a message: most files are good.
    bool AddPending(const PendingArray& array) {
        if (array.id == classId_)
            return in_.Fail("reference loop: member " + Quoted(array.member) + " refers back to object " +
                            std::to_string(array.id) + ", the record itself");
        // The library's id is known to name something other than an array, and 0 names no object
        // at all.
        if (array.id == libraryId_ || array.id == 0)
            return in_.Fail("member " + Quoted(array.member) + " refers to object " +
                            std::to_string(array.id) + ", which is not an array");
        // One array record can fill only one destination. If two members shared an id, the second
        // would never be filled.
        for (std::size_t i = 0; i < pendingCount_; ++i)
            if (pending_[i].id == array.id)
                return in_.Fail("members " + Quoted(pending_[i].member) + " and " + Quoted(array.member) +
                                " both refer to object " + std::to_string(array.id));
        if (pendingCount_ == pending_.size()) return in_.Fail("too many arrays");  // no record has more
        pending_[pendingCount_++] = array;
        return true;
    }

    // ---- array records -------------------------------------------------------------

    bool ReadArray() {
        std::int32_t id = 0, length = 0;
        std::uint8_t element = 0;
        if (!in_.I32(id, "an array record")) return false;
        PendingArray* target = FindPending(id);
        if (!target) {
            // ClaimId goes first for its more exact message: an id that belongs to the record, the
            // library or an array already read is a duplicate. Only an id new to the file is
            // reported as unreferenced, and both cases fail.
            if (!ClaimId(id, "an array")) return false;
            return in_.Fail("array object " + std::to_string(id) + " is not referred to by any member");
        }
        if (!in_.I32(length, "an array record") || !in_.U8(element, "an array record")) return false;
        if (element != static_cast<std::uint8_t>(target->element))
            return in_.Fail("the array of member " + Quoted(target->member) + " holds " +
                            DescribePrimitive(element) + ", expected " +
                            DescribePrimitive(static_cast<std::uint8_t>(target->element)));
        // The length must match exactly, because the destination has a fixed size: a longer array
        // would run past its end and a shorter one would leave old values in its tail.
        if (length < 0 || static_cast<std::size_t>(length) != target->length)
            return in_.Fail("the array of member " + Quoted(target->member) + " has " +
                            std::to_string(length) + " elements, expected " + std::to_string(target->length));
        // Booleans take one byte, and the int32 and float elements four: ten floats need 40 bytes.
        // Another element type, such as the eight-byte date-time, would need its own size here and
        // its own case in FillArray.
        std::size_t size = target->length * (target->element == PrimitiveType::Boolean ? 1 : 4);
        // Checking the whole size first gives one error that names the member and the bytes it
        // lacks, before any element is written.
        if (size > in_.Remaining())
            return in_.Fail("truncated: the array of member " + Quoted(target->member) + " needs " +
                            std::to_string(size) + " bytes, but only " + std::to_string(in_.Remaining()) +
                            " remain");
        target->filled = true;
        return FillArray(*target);
    }

    PendingArray* FindPending(std::int32_t id) {
        // Entries already filled are passed over, so a repeated array record finds no target and
        // ends up as a duplicate in ReadArray.
        for (std::size_t i = 0; i < pendingCount_; ++i)
            if (pending_[i].id == id && !pending_[i].filled) return &pending_[i];
        return nullptr;
    }

    // The destination lost its type when it was stored as a void pointer. The element code was
    // taken from the same array type in ReadValue, so it leads back to the right cast. The default
    // case stands for int32.
    bool FillArray(const PendingArray& array) {
        switch (array.element) {
            case PrimitiveType::Single:
                return FillElements(static_cast<float*>(array.destination), array);
            case PrimitiveType::Boolean:
                return FillElements(static_cast<bool*>(array.destination), array);
            default:
                return FillElements(static_cast<std::int32_t*>(array.destination), array);
        }
    }

    // Goes through the ReadValue of a single member, so a boolean inside an array gets the same
    // check for 0 or 1.
    template <class Element>
    bool FillElements(Element* elements, const PendingArray& array) {
        for (std::size_t i = 0; i < array.length; ++i)
            if (!ReadValue(elements[i], array.member)) return false;
        return true;
    }

    Cursor in_;
    std::optional<std::size_t> expected_;
    std::uint8_t classRecord_ = 0;
    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;  // 0 until a library record is read
    std::int32_t classId_ = 0;    // 0 until the class record is read
    // Points to one of the constant class names, not into the file, so error texts can show it
    // without Quoted.
    std::string_view className_;
    // A fixed number of entries, so keeping track of the arrays needs no allocation. Only the
    // first pendingCount_ are in use.
    std::array<PendingArray, kMaxArrays> pending_{};
    std::size_t pendingCount_ = 0;
};

}  // namespace

ReadOutcome Read(std::span<const std::uint8_t> bytes, std::optional<std::size_t> expected) {
    // This must be checked before reading, because CheckExpected uses the value as an index into
    // kClassNames for its message.
    if (expected && *expected >= std::variant_size_v<SaveRecord>)
        return {std::nullopt,
                "asked for record kind " + std::to_string(*expected) + ", which does not exist"};
    return Reader(bytes, expected).Run();
}

}  // namespace ff::nrbf
