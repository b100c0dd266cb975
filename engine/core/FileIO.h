// Whole-file reads and atomic whole-file replacement.
// A write goes to a temporary file in the same folder, is flushed to disk and
// then renamed over the old file, so a crash, a kill or a full disk at any
// moment leaves either the old content or the new one — never a short file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // empty when ok; names the failing call and the OS reason
};

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileAtomically(const std::string& path, std::string_view text);

// How many files this process has replaced so far. The browser build copies the
// data folder to its persistent storage when this has moved.
std::uint64_t FilesWritten();

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::uint8_t> bytes;
    std::string error;  // set when Failed
};

// Reads at most maxBytes; a larger file is Failed rather than read in part.
ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Removes what writes killed half way left behind in `folder`: files named
// "<name>.tmp<pid>" of other processes. The real files are never touched.
int RemoveStaleTemporaries(const std::string& folder);

bool FileExists(const std::string& path);
bool MakeDirectories(const std::string& path, std::string* error = nullptr);

}  // namespace engine
