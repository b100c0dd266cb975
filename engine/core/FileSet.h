// Replacing a set of files in one folder together, and keeping the set before it.
//
// A save is many small files that belong together, and a phone may kill the app
// between any two of them. ReplaceFileSet writes a set as one transaction:
//   1. every changed file is written beside its old one as "<name>.new";
//   2. a journal ("FileSet.journal") names each of them with its size and
//      checksum, and ends with a checksum of its own;
//   3. one flush of the file system puts all of it on disk (the commit point);
//   4. each old file moves into the folder "previous/", each new one into its
//      place; the two folders are flushed and the journal is removed.
// RecoverFileSet, run before anything reads the folder, finishes a set whose
// journal is complete and whose new files all match it, and otherwise throws
// the new files away. So after recovery the folder holds the whole old set or
// the whole new one, whenever the process died.
//
// "previous/" holds, for every file of the sets written, its content in the set
// before: its own copy on disk, never a link to the current file, so that a
// damaged current file still has a good copy there. A file the new set leaves
// as it was keeps (or gets, once) a copy of its current content there.
//
// Files whose content is unchanged are not written again: the folder remembers
// what this process last wrote or read (NoteFileContent), and a file counts as
// unchanged only while it is still that same file on disk (FileStamp).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileIO.h"

namespace engine {

inline constexpr std::string_view kPreviousFolderName = "previous";
inline constexpr std::string_view kFileSetJournalName = "FileSet.journal";
inline constexpr std::string_view kNewFileSuffix = ".new";

// One file of a set: a path directly inside the set's folder and its whole new content.
struct SetFile {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

struct FileSetResult {
    bool ok = false;         // the new set is on disk for good (past the commit point)
    bool finished = false;   // and every file is in its place; otherwise recovery finishes it
    std::string error;       // the first failure, with the system's reason
    std::string failedPath;  // the file whose write failed
    int written = 0;         // files written (changed ones and previous copies)
};

// Writes `files` as one set. `alsoKept` names files of the old set the new one
// leaves as they are without naming their content (records beyond a shortened
// list): their previous copies follow them too. When the set cannot be written
// before the commit point, nothing of it stays and the old set is untouched.
FileSetResult ReplaceFileSet(const std::string& folder, std::span<const SetFile> files,
                             std::span<const std::string> alsoKept = {});

enum class Recovery { Nothing, Finished, Discarded, Failed };

struct RecoveryResult {
    Recovery outcome = Recovery::Nothing;
    int files = 0;       // files the journal named
    std::string detail;  // why a set was discarded or could not be finished
};

// Finishes or discards a set a killed process left half written, and removes
// stray new files; Nothing when there was no journal.
RecoveryResult RecoverFileSet(const std::string& folder);

// The previous copy of a file of a set: "<folder>/previous/<name>".
std::string PreviousCopyOf(const std::string& path);

// What the process read from `path`, for the next set to know it unchanged.
void NoteFileContent(const std::string& path, std::span<const std::uint8_t> bytes, const FileStamp& stamp);
void NoteFileContent(const std::string& path, std::vector<std::uint8_t>&& bytes, const FileStamp& stamp);
// Forgets everything noted (a new run; a test that changes files behind the game's back).
void ForgetFileContents();

// CRC-32 (the one of zip and PNG) of `bytes`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace engine
