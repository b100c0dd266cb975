// The save files' binary format: MS-NRBF, the object-graph stream the game has
// always stored its records in. Only what the game writes is supported: the
// header, one library record, one class record with its member values, the
// primitive arrays it refers to and the message end — or, for a count file, a
// boxed System.Int32. Files written by the format's reference implementation
// read back with the same values, and writing those values reproduces them.
//
// Reading is safe against any input: every fault (truncation, an unknown or
// misplaced record, a class that is not ours or not the one asked for, wrong
// member names, counts, types or array lengths, duplicate or dangling object
// ids, a reference back to the record itself, stray bytes) comes back as an
// error text naming it and the byte offset. Nothing is thrown; only our own
// record classes are ever recognised, and no allocation depends on the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/SaveRecords.h"

namespace ff::nrbf {

// The library every record file names as the home of its class. Readers accept
// any name here; the writer takes it as a parameter so other writers' files can
// be reproduced byte for byte.
inline constexpr std::string_view kGameLibrary =
    "Furrowfield, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

using ff::Decoded;
using ReadOutcome = Decoded<SaveRecord>;

// Encodes `record` into `out` (replacing its content; its capacity is reused).
void Write(const SaveRecord& record, std::vector<std::uint8_t>& out, std::string_view library = kGameLibrary);
std::vector<std::uint8_t> Write(const SaveRecord& record, std::string_view library = kGameLibrary);

// Decodes a whole file. With `expected` (a kRecordIndex) a file holding any
// other record, or a count file, is an error.
ReadOutcome Read(std::span<const std::uint8_t> bytes, std::optional<std::size_t> expected = std::nullopt);

template <class T>
Decoded<T> ReadAs(std::span<const std::uint8_t> bytes) {
    ReadOutcome outcome = Read(bytes, kRecordIndex<T>);
    if (!outcome.value) return {std::nullopt, std::move(outcome.error)};
    return {std::get<T>(std::move(*outcome.value)), {}};
}

}  // namespace ff::nrbf
