// A file set's transaction: the plan (what changed, which previous copies are
// due), the journal, the commit, and the recovery that finishes or discards.
//
// Sections: what the process knows of its files · the journal · finishing and
// discarding · replacing a set · recovery.
#include "engine/core/FileSet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/RunStatics.h"

namespace engine {

namespace {

// ---- what the process knows of its files -------------------------------------------

struct Known {
    std::vector<std::uint8_t> bytes;  // the content the file had when last written or read
    FileStamp stamp;                  // the file as it was then
    // The previous copy, while it is known to be its own file holding the same bytes.
    std::optional<FileStamp> previousStamp;
};

std::unordered_map<std::string, Known>& Memo() {
    static std::unordered_map<std::string, Known> memo;
    return memo;
}

[[maybe_unused]] const bool kReset = RunStatics::Add(&ForgetFileContents);

// The memo's entry for `path` while the path still names the file it describes.
Known* StillKnown(const std::string& path, const std::optional<FileStamp>& now) {
    auto it = Memo().find(path);
    if (it == Memo().end() || !now || *now != it->second.stamp) return nullptr;
    return &it->second;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Joined(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

std::string PreviousFolder(const std::string& folder) { return Joined(folder, kPreviousFolderName); }
std::string JournalPath(const std::string& folder) { return Joined(folder, kFileSetJournalName); }
std::string Staged(const std::string& path) { return path + std::string(kNewFileSuffix); }

// ---- the journal ---------------------------------------------------------------------

// A write replaces <folder>/<name>; a copy replaces previous/<name>.
enum class EntryKind { Write, Copy };

struct Entry {
    EntryKind kind = EntryKind::Write;
    std::string name;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

constexpr std::string_view kJournalFirstLine = "file set 1\n";

std::string Target(const std::string& folder, const Entry& entry) {
    return Joined(entry.kind == EntryKind::Write ? folder : PreviousFolder(folder), entry.name);
}

std::string Hex(std::uint32_t value) {
    std::array<char, 8> digits{};
    for (int i = 7; i >= 0; --i, value >>= 4)
        digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return std::string(digits.data(), digits.size());
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One line per entry ("write 312 1a2b3c4d Crops.crop10"), then "end" and the
// checksum of everything before it, so a journal cut short never reads as complete.
std::string JournalText(const std::vector<Entry>& entries) {
    std::string text(kJournalFirstLine);
    for (const Entry& e : entries) {
        text += e.kind == EntryKind::Write ? "write " : "copy ";
        text += std::to_string(e.size) + ' ' + Hex(e.crc) + ' ' + e.name + '\n';
    }
    text += "end " + Hex(Crc32(BytesOf(text))) + '\n';
    return text;
}

bool ParseNumber(std::string_view text, std::uint64_t& value, int base) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Entry> ParseEntry(std::string_view line) {
    Entry entry;
    std::string_view kind = line.substr(0, line.find(' '));
    if (kind != "write" && kind != "copy") return std::nullopt;
    entry.kind = kind == "write" ? EntryKind::Write : EntryKind::Copy;
    line.remove_prefix(std::min(line.size(), kind.size() + 1));
    std::size_t sizeEnd = line.find(' '), crcEnd = line.find(' ', sizeEnd + 1);
    std::uint64_t crc = 0;
    if (crcEnd == std::string_view::npos || !ParseNumber(line.substr(0, sizeEnd), entry.size, 10) ||
        !ParseNumber(line.substr(sizeEnd + 1, crcEnd - sizeEnd - 1), crc, 16))
        return std::nullopt;
    entry.crc = static_cast<std::uint32_t>(crc);
    entry.name = std::string(line.substr(crcEnd + 1));
    if (entry.name.empty() || entry.name.find('/') != std::string::npos) return std::nullopt;
    return entry;
}

std::optional<std::vector<Entry>> ParseJournal(std::string_view text, std::string& why) {
    std::size_t endLine = text.rfind("end ");
    if (text.substr(0, kJournalFirstLine.size()) != kJournalFirstLine || endLine == std::string_view::npos ||
        text.substr(endLine) != "end " + Hex(Crc32(BytesOf(text.substr(0, endLine)))) + "\n") {
        why = "the journal is incomplete";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::string_view body = text.substr(kJournalFirstLine.size(), endLine - kJournalFirstLine.size());
    while (!body.empty()) {
        std::size_t newline = body.find('\n');
        std::optional<Entry> entry = ParseEntry(body.substr(0, newline));
        if (!entry || newline == std::string_view::npos) {
            why = "the journal holds a line it does not know";
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
        body.remove_prefix(newline + 1);
    }
    return entries;
}

bool Matches(const std::string& path, const Entry& entry) {
    ReadResult file = ReadWholeFile(path, entry.size);
    return file.status == ReadStatus::Ok && file.bytes.size() == entry.size && Crc32(file.bytes) == entry.crc;
}

// ---- finishing and discarding --------------------------------------------------------

// A previous folder removed behind the game's back is made again rather than
// leaving the set unfinished for good.
WriteResult MoveToPrevious(const std::string& folder, const std::string& target) {
    if (std::string error;
        !FileExists(PreviousFolder(folder)) && !MakeDirectories(PreviousFolder(folder), &error))
        return {false, error};
    return RenameFile(target, PreviousCopyOf(target));
}

// Puts every new file of a committed set in its place, the old ones into
// previous/; a file already in its place (its new file gone) is skipped, so
// finishing again after a kill does the rest and nothing twice. A current file
// that is not there (set aside as damaged) leaves its previous copy alone: that
// copy is the last good one.
WriteResult Finish(const std::string& folder, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        std::string target = Target(folder, entry), staged = Staged(target);
        if (!FileExists(staged)) continue;
        if (entry.kind == EntryKind::Write && FileExists(target))
            if (WriteResult moved = MoveToPrevious(folder, target); !moved.ok) return moved;
        if (WriteResult placed = RenameFile(staged, target); !placed.ok) return placed;
    }
    // The first save of a folder made no previous folder: nothing of it to flush.
    if (FileExists(PreviousFolder(folder)))
        if (WriteResult synced = SyncFolder(PreviousFolder(folder)); !synced.ok) return synced;
    if (WriteResult synced = SyncFolder(folder); !synced.ok) return synced;
    return RemoveFile(JournalPath(folder));
}

int RemoveStrays(const std::string& folder) {
    int removed = 0;
    for (const std::string& where : {folder, PreviousFolder(folder)})
        for (const std::string& name : FolderEntries(where))
            if (name.size() > kNewFileSuffix.size() && name.ends_with(kNewFileSuffix) &&
                RemoveFile(Joined(where, name)).ok)
                ++removed;
    return removed;
}

// The journal goes first: without it no new file can ever be taken for part of a set.
RecoveryResult Discard(const std::string& folder, int files, std::string why) {
    RemoveFile(JournalPath(folder));
    RemoveStrays(folder);
    return {Recovery::Discarded, files, std::move(why)};
}

// ---- replacing a set -----------------------------------------------------------------

struct Plan {
    std::vector<Entry> entries;
    std::vector<std::span<const std::uint8_t>> contents;  // by entry
    std::vector<std::string> paths;                // by entry: where it is written (".new"); then the journal
    std::vector<std::string> keptPaths;            // files whose previous copy already matches
    std::vector<std::vector<std::uint8_t>> owned;  // contents read from disk for `alsoKept`
};

void AddEntry(Plan& plan, EntryKind kind, const std::string& target, std::span<const std::uint8_t> bytes) {
    plan.entries.push_back({kind, NameOf(target), bytes.size(), Crc32(bytes)});
    plan.contents.push_back(bytes);
    plan.paths.push_back(Staged(kind == EntryKind::Write ? target : PreviousCopyOf(target)));
}

// True when previous/ already holds its own copy of exactly `bytes`.
bool PreviousCopyMatches(const std::string& path, const FileStamp& current, Known& known) {
    std::optional<FileStamp> previous = StampOf(PreviousCopyOf(path));
    if (!previous || previous->SameFile(current)) return false;
    if (known.previousStamp && *known.previousStamp == *previous) return true;
    ReadResult copy = ReadWholeFile(PreviousCopyOf(path), known.bytes.size());
    if (copy.status != ReadStatus::Ok || copy.bytes != known.bytes) return false;
    known.previousStamp = copy.stamp;
    return true;
}

// An unchanged file needs nothing written unless its previous copy is out of date.
void PlanKept(Plan& plan, const std::string& path, const FileStamp& current, Known& known) {
    if (PreviousCopyMatches(path, current, known))
        plan.keptPaths.push_back(path);
    else
        AddEntry(plan, EntryKind::Copy, path, known.bytes);
}

// A file of the old set beyond the new one: its content comes from the memo or the disk.
void PlanAlsoKept(Plan& plan, const std::string& path) {
    std::optional<FileStamp> now = StampOf(path);
    if (!now) return;
    Known* known = StillKnown(path, now);
    if (!known) {
        ReadResult file = ReadWholeFile(path);
        if (file.status != ReadStatus::Ok) return;
        NoteFileContent(path, file.bytes, file.stamp);
        known = StillKnown(path, file.stamp);
    }
    if (known) PlanKept(plan, path, *now, *known);
}

Plan MakePlan(std::span<const SetFile> files, std::span<const std::string> alsoKept) {
    Plan plan;
    plan.entries.reserve(files.size());
    for (const SetFile& file : files) {
        std::optional<FileStamp> now = StampOf(file.path);
        Known* known = StillKnown(file.path, now);
        if (known &&
            std::equal(known->bytes.begin(), known->bytes.end(), file.bytes.begin(), file.bytes.end()))
            PlanKept(plan, file.path, *now, *known);
        else
            AddEntry(plan, EntryKind::Write, file.path, file.bytes);
    }
    for (const std::string& path : alsoKept) PlanAlsoKept(plan, path);
    return plan;
}

FileSetResult Failure(const WriteResult& what, std::string path = {}) {
    FileSetResult result;
    result.error = what.error;
    result.failedPath = std::move(path);
    return result;
}

// Before the commit point: nothing written may stay behind.
FileSetResult Abort(const std::string& folder, const Plan& plan, std::size_t written, FileSetResult failure) {
    RemoveFile(JournalPath(folder));
    for (std::size_t i = 0; i < written; ++i) RemoveFile(plan.paths[i]);
    return failure;
}

// The new files, their journal and the one flush: after this the set stands.
FileSetResult Commit(const std::string& folder, Plan& plan, std::vector<FileStamp>& stamps) {
    stamps.resize(plan.entries.size());
    for (std::size_t i = 0; i < plan.entries.size(); ++i)
        if (WriteResult w = WriteNewFile(plan.paths[i], plan.contents[i], &stamps[i]); !w.ok)
            return Abort(folder, plan, i + 1, Failure(w, Target(folder, plan.entries[i])));
    std::string journal = JournalText(plan.entries);
    plan.paths.push_back(JournalPath(folder));
    if (WriteResult w = WriteNewFile(JournalPath(folder), BytesOf(journal)); !w.ok)
        return Abort(folder, plan, plan.paths.size(), Failure(w, JournalPath(folder)));
    if (WriteResult w = SyncFileSystem(folder, plan.paths); !w.ok)
        return Abort(folder, plan, plan.paths.size(), Failure(w, folder));
    FileSetResult result;
    result.ok = true;
    result.written = static_cast<int>(plan.entries.size());
    return result;
}

void RememberSet(const std::string& folder, const Plan& plan, const std::vector<FileStamp>& stamps) {
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const Entry& entry = plan.entries[i];
        std::string path = Joined(folder, entry.name);
        if (entry.kind == EntryKind::Write)
            Memo()[path] = {std::vector<std::uint8_t>(plan.contents[i].begin(), plan.contents[i].end()),
                            stamps[i], std::nullopt};
        else if (auto it = Memo().find(path); it != Memo().end())
            it->second.previousStamp = stamps[i];
    }
}

// The first save of a folder has nothing to keep a copy of yet.
bool NeedsPreviousFolder(const std::string& folder, const Plan& plan) {
    for (const Entry& entry : plan.entries)
        if (entry.kind == EntryKind::Copy || FileExists(Joined(folder, entry.name))) return true;
    return false;
}

void ForgetSet(const std::string& folder, const Plan& plan) {
    for (const Entry& entry : plan.entries) Memo().erase(Joined(folder, entry.name));
}

}  // namespace

std::string PreviousCopyOf(const std::string& path) {
    return Joined(PreviousFolder(FolderOf(path)), NameOf(path));
}

void NoteFileContent(const std::string& path, std::span<const std::uint8_t> bytes, const FileStamp& stamp) {
    NoteFileContent(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), stamp);
}

// A file noted again unchanged keeps what is known of its previous copy.
void NoteFileContent(const std::string& path, std::vector<std::uint8_t>&& bytes, const FileStamp& stamp) {
    Known& known = Memo()[path];
    if (known.stamp == stamp && known.bytes == bytes) return;
    known = {std::move(bytes), stamp, std::nullopt};
}

void ForgetFileContents() { Memo().clear(); }

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

FileSetResult ReplaceFileSet(const std::string& folder, std::span<const SetFile> files,
                             std::span<const std::string> alsoKept) {
    if (FileExists(JournalPath(folder)))
        if (RecoveryResult earlier = RecoverFileSet(folder); earlier.outcome == Recovery::Failed)
            return Failure({false, "an earlier save set could not be finished: " + earlier.detail});
    Plan plan = MakePlan(files, alsoKept);
    if (plan.entries.empty()) return {true, true, {}, {}, 0};
    if (std::string error; NeedsPreviousFolder(folder, plan) && !FileExists(PreviousFolder(folder)) &&
                           !MakeDirectories(PreviousFolder(folder), &error))
        return Failure({false, error}, PreviousFolder(folder));
    std::vector<FileStamp> stamps;
    FileSetResult result = Commit(folder, plan, stamps);
    if (!result.ok) return result;
    WriteResult placed = Finish(folder, plan.entries);
    // A call that failed once may work the second time; if not, the next
    // recovery (before the next set, or at the next start) finishes the set.
    if (!placed.ok && RecoverFileSet(folder).outcome == Recovery::Finished) placed = {true, {}};
    result.finished = placed.ok;
    if (result.finished) {
        RememberSet(folder, plan, stamps);
    } else {
        ForgetSet(folder, plan);
        result.error = placed.error;
    }
    return result;
}

// ---- recovery ------------------------------------------------------------------------

RecoveryResult RecoverFileSet(const std::string& folder) {
    ReadResult journal = ReadWholeFile(JournalPath(folder));
    if (journal.status == ReadStatus::Missing) {
        RemoveStrays(folder);
        return {};
    }
    std::string why = "the journal cannot be read: " + journal.error;
    std::optional<std::vector<Entry>> entries;
    if (journal.status == ReadStatus::Ok)
        entries =
            ParseJournal({reinterpret_cast<const char*>(journal.bytes.data()), journal.bytes.size()}, why);
    if (!entries) return Discard(folder, 0, why);
    int files = static_cast<int>(entries->size());
    for (const Entry& entry : *entries) {
        std::string target = Target(folder, entry), staged = Staged(target);
        if (!Matches(FileExists(staged) ? staged : target, entry))
            return Discard(folder, files, entry.name + " was not written whole");
    }
    if (WriteResult finished = Finish(folder, *entries); !finished.ok)
        return {Recovery::Failed, files, finished.error};
    RemoveStrays(folder);
    return {Recovery::Finished, files, {}};
}

}  // namespace engine
