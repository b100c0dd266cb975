// Whole-file reads and writes, the file calls a set of files is replaced with
// (engine/core/FileSet), and a seam that makes any of them fail for tests.
//
// WriteFileAtomically writes to a temporary file in the same folder, flushes it
// to disk and renames it over the old file, so a crash, a kill or a full disk at
// any moment leaves either the old content or the new one — never a short file.
// The single calls below (WriteNewFile, RenameFile, SyncFileSystem, ...) do one
// thing each and leave durability to their caller, which can then flush many
// files at once.
//
// Every call that touches the disk asks the fault seam first (SetFileFault):
// a test can make the n-th write, sync or rename fail with ENOSPC or EIO.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // empty when ok; names the failing call and the OS reason
};

// Which file it is, and whether it changed: two stamps are equal only when the
// path still names the same file with the same size and modification time.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
    bool SameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }
};

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileAtomically(const std::string& path, std::string_view text);

// How many changes (files replaced, written, renamed, linked or removed) this
// process has made so far. The browser build copies the data folder to its
// persistent storage when this has moved.
std::uint64_t FileChanges();

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::uint8_t> bytes;
    std::string error;  // set when Failed
    FileStamp stamp;    // of the file read, when Ok
};

// Reads at most maxBytes; a larger file is Failed rather than read in part.
ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Removes what writes killed half way left behind in `folder`: files named
// "<name>.tmp<pid>" of other processes. The real files are never touched.
int RemoveStaleTemporaries(const std::string& folder);

bool FileExists(const std::string& path);
bool MakeDirectories(const std::string& path, std::string* error = nullptr);

// ---- single file calls (no flush of their own) ------------------------------------

// Creates or truncates `path` and writes `bytes`; `stamp` gets the written file's.
WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                         FileStamp* stamp = nullptr);
WriteResult RenameFile(const std::string& from, const std::string& to);
WriteResult LinkFile(const std::string& existing, const std::string& newName);
// A file that is not there is already removed: that is ok.
WriteResult RemoveFile(const std::string& path);
std::optional<FileStamp> StampOf(const std::string& path);
// The names of the entries of `folder` (not "." or ".."); empty when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);

// Puts everything written to the file system that holds `folder` on disk in one
// flush (Linux's syncfs). Where there is no such call, each of `files` is
// flushed on its own instead.
WriteResult SyncFileSystem(const std::string& folder, std::span<const std::string> files);
// Puts the folder's own entries (creations, renames, removals) on disk.
WriteResult SyncFolder(const std::string& folder);

// ---- the fault seam ---------------------------------------------------------------

enum class FileCall { Open, Write, Sync, Rename, Link, Remove, MakeFolder };

// Asked before each call of this file layer with the path it works on (the
// target of a rename or link); a non-zero answer is the errno the call then
// fails with, without being made. Empty (the default): every call is made.
using FileFault = std::function<int(FileCall call, const std::string& path)>;
void SetFileFault(FileFault fault);

}  // namespace engine
