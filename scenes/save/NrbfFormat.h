// Record, member and primitive type codes of the MS-NRBF stream, and how each
// member type of our save records maps onto them. Shared by the reader and
// the writer; not for use outside the save codec.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/records/SaveRecords.h"

namespace ff::nrbf::format {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    DateTime = 13,
};

// The object ids the game's files use: the record, its library, then its arrays.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;
constexpr std::size_t kMaxArrays = 4;  // OyuncuData has the most: four slot arrays

// A count file is the platform's boxed 32-bit integer.
constexpr std::string_view kCountClass = "System.Int32";
constexpr std::string_view kCountMember = "m_value";

// How one C++ member type of a record is stored.
template <class T>
struct Member;

template <>
struct Member<std::int32_t> {
    static constexpr BinaryType kBinary = BinaryType::Primitive;
    static constexpr PrimitiveType kPrimitive = PrimitiveType::Int32;
};
template <>
struct Member<float> {
    static constexpr BinaryType kBinary = BinaryType::Primitive;
    static constexpr PrimitiveType kPrimitive = PrimitiveType::Single;
};
template <>
struct Member<bool> {
    static constexpr BinaryType kBinary = BinaryType::Primitive;
    static constexpr PrimitiveType kPrimitive = PrimitiveType::Boolean;
};
template <>
struct Member<DateTime> {
    static constexpr BinaryType kBinary = BinaryType::Primitive;
    static constexpr PrimitiveType kPrimitive = PrimitiveType::DateTime;
};
template <class Element, std::size_t N>
struct Member<std::array<Element, N>> {
    static constexpr BinaryType kBinary = BinaryType::PrimitiveArray;
    static constexpr PrimitiveType kPrimitive = Member<Element>::kPrimitive;
    static constexpr std::size_t kLength = N;
};
template <class Record>
struct Member<EmptyReference<Record>> {
    static constexpr BinaryType kBinary = BinaryType::Class;
    static constexpr std::string_view kClassName = Record::kClassName;
};

// The stored form of a date-time: ticks in bits 0..61, kind in bits 62..63.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

constexpr std::uint64_t PackDateTime(const DateTime& value) {
    return (static_cast<std::uint64_t>(value.ticks) & kTicksMask) |
           (static_cast<std::uint64_t>(value.kind) << 62);
}

constexpr DateTime UnpackDateTime(std::uint64_t raw) {
    return {static_cast<std::int64_t>(raw & kTicksMask), static_cast<DateTimeKind>(raw >> 62)};
}

}  // namespace ff::nrbf::format
