// Shared helpers of the save tests: the fixture folder, whole-file reads and
// writes, a scratch folder per test, and comparing records bit for bit.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/records/SaveRecords.h"
#include "scenes/save/Nrbf.h"
#include "tests/ScratchFolder.h"
#include "tests/TestFiles.h"

namespace ff::test {

using fftest::Bytes;

// The library name the fixtures' writer put into every record file.
inline constexpr std::string_view kFixtureLibrary =
    "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline std::string FixturePath(const std::string& name) {
    return std::string(FF_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name;
}

using fftest::ReadBytes;
using fftest::WriteBytes;

// Bit-for-bit equality (NaN payloads and the sign of zero included): two
// records are the same exactly when they encode to the same bytes.
inline bool SameBits(const SaveRecord& a, const SaveRecord& b) { return nrbf::Write(a) == nrbf::Write(b); }

using fftest::ScratchFolder;

}  // namespace ff::test
