// Writes save records as MS-NRBF streams laid out exactly as the format's
// reference writer lays out the same classes: header, library, class record
// with member names and types, member values (arrays by reference), the arrays
// with ids 3, 4, 5, 6 in member order, message end.
#include <bit>
#include <cstring>

#include "scenes/save/Nrbf.h"
#include "scenes/save/NrbfFormat.h"

namespace ff::nrbf {

namespace {

using namespace format;

// Little-endian appends to a byte buffer.
class ByteWriter {
   public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t value) { out_.push_back(value); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void Type(BinaryType type) { U8(static_cast<std::uint8_t>(type)); }
    void Type(PrimitiveType type) { U8(static_cast<std::uint8_t>(type)); }
    void I32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void U64(std::uint64_t value) { Little(value, 8); }
    void F32(float value) { Little(std::bit_cast<std::uint32_t>(value), 4); }
    void Bool(bool value) { U8(value ? 1 : 0); }

    // Length-prefixed UTF-8: the length in 7-bit groups, low group first.
    void String(std::string_view text) {
        // The length counts bytes, not characters. Each byte but the last carries the high bit: a
        // 300-byte text gets the prefix AC 02, since 300 is 2 * 128 + 44 and 44 with the high bit
        // set is AC.
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

   private:
    // Shifting takes the low byte first whatever the byte order of the host. With 4 bytes, 258
    // comes out as 02 01 00 00 and -1, cast to unsigned by I32, as four FF bytes.
    void Little(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    // Borrowed from the caller, so the buffer must outlive the writer.
    std::vector<std::uint8_t>& out_;
};

void WriteHeader(ByteWriter& w) {
    w.Record(RecordType::SerializedStreamHeader);
    w.I32(kRootId);
    w.I32(-1);  // header id
    w.I32(1);   // major version
    w.I32(0);   // minor version
}

// Picks the encoding at compile time from the exact type. Whatever is not an int32, float or bool
// goes to PackDateTime, so a new member type needs a branch of its own here.
template <class T>
void WriteValue(ByteWriter& w, const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        w.I32(value);
    else if constexpr (std::is_same_v<T, float>)
        w.F32(value);
    else if constexpr (std::is_same_v<T, bool>)
        w.Bool(value);
    else
        w.U64(PackDateTime(value));
}

// The format wants the count, then all names, then all type bytes, then all extra type details, so
// the members are visited once for each run. The runs match up by position alone, which is why
// VisitMembers must go through the members in the same order on every call.
template <class Record>
void WriteClassInfo(ByteWriter& w, const Record& record) {
    std::int32_t count = 0;
    Record::VisitMembers(record, [&](std::string_view, const auto&) { ++count; });
    w.I32(count);
    Record::VisitMembers(record, [&](std::string_view name, const auto&) { w.String(name); });
    Record::VisitMembers(record, [&](std::string_view, const auto& member) {
        w.Type(Member<std::decay_t<decltype(member)>>::kBinary);
    });
    Record::VisitMembers(record, [&](std::string_view, const auto& member) {
        using Info = Member<std::decay_t<decltype(member)>>;
        // A class member is described by its class name and library id, a primitive or primitive
        // array by its element type.
        if constexpr (Info::kBinary == BinaryType::Class) {
            w.String(Info::kClassName);
            w.I32(kLibraryId);
        } else {
            w.Type(Info::kPrimitive);
        }
    });
    // Ends the class description with the library of the record's own class; it must be the id
    // WriteRecord gave to the BinaryLibrary record.
    w.I32(kLibraryId);
}

// Writes the values in the order WriteClassInfo declared them. An array leaves only a reference
// here, and its elements follow later from WriteArrays. A class member is written as null,
// whatever the record holds.
template <class Record>
void WriteMemberValues(ByteWriter& w, const Record& record) {
    std::int32_t nextArrayId = kFirstArrayId;
    Record::VisitMembers(record, [&](std::string_view, const auto& member) {
        using Info = Member<std::decay_t<decltype(member)>>;
        if constexpr (Info::kBinary == BinaryType::PrimitiveArray) {
            w.Record(RecordType::MemberReference);
            w.I32(nextArrayId++);
        } else if constexpr (Info::kBinary == BinaryType::Class) {
            w.Record(RecordType::ObjectNull);
        } else {
            WriteValue(w, member);
        }
    });
}

template <class Record>
void WriteArrays(ByteWriter& w, const Record& record) {
    // Counts from the same first id and over the same members as WriteMemberValues, so the second
    // array gets kFirstArrayId + 1 in both places. If one of the two skipped an array, the
    // references would point at the wrong data.
    std::int32_t nextArrayId = kFirstArrayId;
    Record::VisitMembers(record, [&](std::string_view, const auto& member) {
        using Info = Member<std::decay_t<decltype(member)>>;
        if constexpr (Info::kBinary == BinaryType::PrimitiveArray) {
            w.Record(RecordType::ArraySinglePrimitive);
            w.I32(nextArrayId++);
            // The stated length comes from the type, while the loop below writes every element of
            // the member. The two must agree, or a reader loses its place in the stream.
            w.I32(static_cast<std::int32_t>(Info::kLength));
            w.Type(Info::kPrimitive);
            for (const auto& element : member) WriteValue(w, element);
        }
    });
}

template <class Record>
void WriteRecord(ByteWriter& w, const Record& record, std::string_view library) {
    WriteHeader(w);
    w.Record(RecordType::BinaryLibrary);
    w.I32(kLibraryId);
    w.String(library);
    w.Record(RecordType::ClassWithMembersAndTypes);
    w.I32(kRootId);
    w.String(Record::kClassName);
    WriteClassInfo(w, record);
    WriteMemberValues(w, record);
    WriteArrays(w, record);
    w.Record(RecordType::MessageEnd);
}

// A count is a system class with a single Int32 member. System classes belong to no library, so no
// library record or library id is written.
void WriteCount(ByteWriter& w, std::int32_t count) {
    WriteHeader(w);
    w.Record(RecordType::SystemClassWithMembersAndTypes);
    w.I32(kRootId);
    w.String(kCountClass);
    w.I32(1);
    w.String(kCountMember);
    w.Type(BinaryType::Primitive);
    w.Type(PrimitiveType::Int32);
    w.I32(count);
    w.Record(RecordType::MessageEnd);
}

}  // namespace

void Write(const SaveRecord& record, std::vector<std::uint8_t>& out, std::string_view library) {
    // Drops old content but lets a caller reuse one buffer for many records. The library name is
    // not used when the record is a plain count.
    out.clear();
    ByteWriter w(out);
    std::visit(
        [&](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::int32_t>)
                WriteCount(w, value);
            else
                WriteRecord(w, value, library);
        },
        record);
}

std::vector<std::uint8_t> Write(const SaveRecord& record, std::string_view library) {
    std::vector<std::uint8_t> out;
    Write(record, out, library);
    return out;
}

}  // namespace ff::nrbf
