// Save file names, save sets, and the missing / damaged / good rules of loading
// with the fall-back on the last good copy.
//
// Sections: names · save sets · reading one file · list kinds · single files.
#include "scenes/save/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/FileIO.h"
#include "engine/core/FileSet.h"
#include "engine/core/Log.h"
#include "scenes/save/Nrbf.h"

namespace ff {

namespace {

// Each name starts with a slash and is appended to the folder as it is, so folders are passed
// without a slash at the end.
struct ListNames {
    std::string_view count;
    std::string_view record;
};

// Indexed by ListKind.
constexpr std::array<ListNames, kListKindCount> kListNames = {{
    {"/Buildings.buildcount", "/Buildings.build"},
    {"/Crops.cropcount", "/Crops.crop"},
    {"/Saplings.saplingcount", "/Saplings.saplings"},
    {"/Fruits.fruitcount", "/Fruits.fruits"},
    {"/Decors.decorcount", "/Decors.decors"},
    {"/Enemies.enemycount", "/Enemies.enemies"},
    {"/Tiles.tilecount", "/Tiles.tile"},
    {"/Trees.treecount", "/Trees.tree"},
}};

// Indexed by SingleKind.
constexpr std::array<std::string_view, 5> kSingleNames = {"/Player.player", "/Playerpos.playerpos",
                                                          "/Offlinetime.offlinetime", "/LastScene.lastscene",
                                                          "/Settings.settings"};

std::string Joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += name;
    return path;
}

// The last good copies live in a subfolder of the save folder, under the same file names, so the
// path functions below work on either folder.
std::string PreviousFolderOf(const std::string& folder) {
    return folder + "/" + std::string(engine::kPreviousFolderName);
}

// Shared by all saves and held until TakeWriteFailure collects it. Neither this nor the chain of
// open sets takes a lock, so saving has to stay on one thread at a time.
std::string& FirstWriteFailure() {
    static std::string reason;
    return reason;
}

// The system's own words for a failed write ("No space left on device"), without the paths.
std::string PlainReason(const std::string& error) {
    // Cuts after the last colon and space: "a/b: No space left on device" becomes "No space left
    // on device". A text without them is returned whole.
    std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

// Every failure is logged with its path, but only the first since the last TakeWriteFailure is
// remembered for the player's message.
void NoteFailure(const std::string& path, const std::string& error) {
    engine::Log::Error("Could not save " + path + ": " + error + "; the last save is kept");
    if (FirstWriteFailure().empty()) FirstWriteFailure() = PlainReason(error);
}

// Head of the chain of living sets, linked through outer_. It returns a reference to the pointer
// so that the constructor and destructor of SaveSet can move the head.
SaveSet*& InnermostSet() {
    static SaveSet* set = nullptr;
    return set;
}

}  // namespace

// ---- names -----------------------------------------------------------------------------

std::string CountFilePath(std::string_view folder, ListKind kind, int scene) {
    // The scene number follows the name directly: folder "saves", the first kind and scene 2 give
    // "saves/Buildings.buildcount2".
    return Joined(folder, kListNames[static_cast<std::size_t>(kind)].count) + std::to_string(scene);
}

std::string RecordFilePath(std::string_view folder, ListKind kind, int scene, int index) {
    return Joined(folder, kListNames[static_cast<std::size_t>(kind)].record) + std::to_string(scene) +
           std::to_string(index);
}

std::string SingleFilePath(std::string_view folder, SingleKind kind) {
    return Joined(folder, kSingleNames[static_cast<std::size_t>(kind)]);
}

// The result is always false, so a save function can return this call directly. It only logs and
// leaves the reason kept for TakeWriteFailure as it was.
bool ReportUnbuilt(const std::string& path) {
    engine::Log::Error("Could not save " + path + ": its record could not be built; the old save is kept");
    return false;
}

// Reading the reason also clears it, so the next failure is again a first one. An empty string
// means that no failure was noted since the last call.
std::string TakeWriteFailure() { return std::exchange(FirstWriteFailure(), std::string()); }

// ---- save sets -------------------------------------------------------------------------

SaveSet::SaveSet(std::string folder) : folder_(std::move(folder)), outer_(InnermostSet()) {
    // Looked up before this set joins the chain, so that only outer sets are searched. If one is
    // already open for the folder, this set counts as joined: OpenFor passes over it and the files
    // go to the outer set, whose Commit writes them.
    joined_ = OpenFor(folder_) != nullptr;
    InnermostSet() = this;
}

// Puts the outer set back at the head, so sets must be destroyed in the reverse order of their
// creation, as local variables are. Files staged but not committed are dropped without being
// written.
SaveSet::~SaveSet() { InnermostSet() = outer_; }

// Searches from the innermost set outwards and gives null when no set is open for the folder.
// Folders are compared as text, so "saves" and "./saves" count as different.
SaveSet* SaveSet::OpenFor(std::string_view folder) {
    for (SaveSet* set = InnermostSet(); set; set = set->outer_)
        if (!set->joined_ && set->folder_ == folder) return set;
    return nullptr;
}

void SaveSet::Stage(const std::string& path, std::vector<std::uint8_t> bytes) {
    // staged_ maps a path to its position in files_. The size is taken before the append, so it is
    // the index of the new entry. Staging a path again replaces its bytes and keeps its place, so
    // a set holds each path once.
    auto [it, added] = staged_.try_emplace(path, files_.size());
    if (added)
        files_.emplace_back(path, std::move(bytes));
    else
        files_[it->second].second = std::move(bytes);
}

bool SaveSet::Commit() {
    // A joined set has nothing of its own to write, and its true says nothing about the disk. Only
    // the Commit of the outer set tells whether the files were written.
    if (joined_ || files_.empty()) return true;
    std::vector<engine::SetFile> files;
    files.reserve(files_.size());
    for (const auto& [path, bytes] : files_) files.push_back({path, bytes});
    engine::FileSetResult result = engine::ReplaceFileSet(folder_, files, alsoKept_);
    // The staged files are forgotten whether or not the replacement worked, so after a failure the
    // caller must stage everything again before another Commit.
    files_.clear();
    staged_.clear();
    alsoKept_.clear();
    if (!result.ok) {
        NoteFailure(result.failedPath.empty() ? folder_ : result.failedPath, result.error);
        return false;
    }
    // A result that is ok but not finished still counts as a success: it is logged, but
    // NoteFailure is not called and the caller gets true.
    if (!result.finished)
        engine::Log::Error("The save of " + folder_ + " is on disk but not all in place (" + result.error +
                           "); it is finished before the next load or save");
    return true;
}

// Belongs before any load from the folder, because the loading functions read the files as they
// find them. The outcome goes only to the log, so a caller cannot tell a failed recovery from a
// successful one.
void RecoverSaves(const std::string& folder) {
    if (folder.empty()) return;
    engine::RecoveryResult recovery = engine::RecoverFileSet(folder);
    switch (recovery.outcome) {
        case engine::Recovery::Nothing:
            return;
        case engine::Recovery::Finished:
            engine::Log::Warning("Finished the save that was cut short: " + std::to_string(recovery.files) +
                                 " files put in place");
            return;
        case engine::Recovery::Discarded:
            engine::Log::Warning("Threw away a save that was cut short (" + recovery.detail +
                                 "); the save before it is kept");
            return;
        case engine::Recovery::Failed:
            engine::Log::Error("Could not finish the save that was cut short: " + recovery.detail);
            return;
    }
}

// ---- reading one file ------------------------------------------------------------------

namespace {

// Go by the state and not by whether a record is present: ReadCountFile can turn a read to Damaged
// while its record is still set.
struct FileRead {
    FileState state = FileState::Missing;
    std::optional<SaveRecord> record;  // when Good
    std::string fault;                 // when Damaged
    engine::ReadResult file;
};

// Reads one file as record `expected`, changing nothing on disk.
FileRead ReadRecordFile(const std::string& path, std::size_t expected) {
    FileRead read;
    read.file = engine::ReadWholeFile(path, kMaxSaveFileBytes);
    if (read.file.status == engine::ReadStatus::Missing) return read;
    // Set before the checks, so that each early return below already carries the right state. A
    // file that is there but cannot be read counts as Damaged, just like one that does not parse.
    read.state = FileState::Damaged;
    if (read.file.status == engine::ReadStatus::Failed) {
        read.fault = read.file.error;
        return read;
    }
    nrbf::ReadOutcome outcome = nrbf::Read(read.file.bytes, expected);
    if (!outcome.ok()) {
        read.fault = outcome.error;
        return read;
    }
    read.state = FileState::Good;
    read.record = std::move(outcome.value);
    return read;
}

// A count the game could never have written is damage.
FileRead ReadCountFile(const std::string& path, int& count) {
    FileRead read = ReadRecordFile(path, kRecordIndex<std::int32_t>);
    // The count stays 0 unless the file is good and in range, so callers can loop up to it without
    // looking at the state first.
    count = 0;
    if (read.state != FileState::Good) return read;
    std::int32_t value = std::get<std::int32_t>(*read.record);
    // Both ends are allowed: 0 is a saved empty list, and kMaxListCount is the most that
    // SaveListKind accepts. The two limits must stay the same, or a list could be saved that
    // cannot be loaded.
    if (value >= 0 && value <= kMaxListCount) {
        count = value;
        return read;
    }
    read.state = FileState::Damaged;
    read.fault = "count " + std::to_string(value) + " is outside 0.." + std::to_string(kMaxListCount);
    return read;
}

// A good file of the current save is what the next save compares against; its
// bytes are not needed once its record is read.
void NoteCurrent(const std::string& path, FileRead& read) {
    // The bytes are moved out, so read.file.bytes must not be used after this call; the parsed
    // record stays valid.
    if (read.state == FileState::Good)
        engine::NoteFileContent(path, std::move(read.file.bytes), read.file.stamp);
}

// The first name beside `path` that holds nothing yet, so no damaged copy replaces another.
std::string FreeDamagedName(const std::string& path) {
    // The plain suffix is tried first, then the suffix with 2, 3 and so on. If the plain name and
    // the one with 2 are taken, the result ends in 3.
    std::string name = path + std::string(kDamagedSuffix);
    for (int n = 2; engine::FileExists(name) && n < 1000; ++n)
        name = path + std::string(kDamagedSuffix) + std::to_string(n);
    return name;
}

// Moves a damaged file out of the way of the next save, keeping it for the player.
void SetAside(const std::string& path, const std::string& fault) {
    std::string kept = FreeDamagedName(path);
    std::string line = "Damaged save file " + path + ": " + fault;
    // Once the move succeeds the path is free, and a later read of it reports Missing instead of
    // Damaged. If it fails, the file stays where it is and the log line gives the system's reason.
    if (std::rename(path.c_str(), kept.c_str()) == 0)
        line += "; kept as " + kept;
    else
        line += "; could not move it aside to " + kept + ": " + std::strerror(errno);
    engine::Log::Error(line);
}

// The Turkish text says that the path was not found here.
void LogMissing(const std::string& path) { engine::Log::Error("Yol Bulunamadı burada " + path); }

void LogLastGoodCopy(const std::string& path, const std::string& copy) {
    engine::Log::Warning("Loaded " + path + " from its last good copy " + copy);
}

}  // namespace

// ---- list kinds ------------------------------------------------------------------------

namespace {

// A kind's files in one folder: its count file and the records it names.
struct KindRead {
    std::string countPath;
    FileRead count;
    int n = 0;
    std::vector<std::string> paths;
    std::vector<FileRead> records;

    // A good count of 0 is whole, so an empty list loads normally. A single missing or damaged
    // record is enough to make LoadListKind look at the last good copy.
    bool Whole() const {
        if (count.state != FileState::Good) return false;
        for (const FileRead& record : records)
            if (record.state != FileState::Good) return false;
        return true;
    }
};

// Reads everything before anything is handed over, so the caller can judge the kind as a whole. It
// changes nothing on disk and serves the current and the previous folder alike. paths[i] belongs
// to records[i], and both stay empty when the count is unusable.
KindRead ReadKind(const std::string& folder, ListKind kind, int scene) {
    KindRead read;
    read.countPath = CountFilePath(folder, kind, scene);
    read.count = ReadCountFile(read.countPath, read.n);
    read.records.reserve(static_cast<std::size_t>(read.n));
    for (int i = 0; i < read.n; ++i) {
        read.paths.push_back(RecordFilePath(folder, kind, scene, i));
        read.records.push_back(ReadRecordFile(read.paths.back(), RecordIndexOf(kind)));
    }
    return read;
}

// Logs what is wrong with the kind's current files, in the order loading meets
// them, and moves the damaged ones aside.
void ReportFaults(const KindRead& current, ListLoadReport& report) {
    // The Turkish text says that there is no file. The missing and damaged totals of the report
    // cover record files only; a bad count file is not added to them.
    if (current.count.state == FileState::Missing) engine::Log::Error("Dosya Yok");
    if (current.count.state == FileState::Damaged) SetAside(current.countPath, current.count.fault);
    for (std::size_t i = 0; i < current.records.size(); ++i) {
        const FileRead& record = current.records[i];
        if (record.state == FileState::Missing) {
            LogMissing(current.paths[i]);
            ++report.missing;
        } else if (record.state == FileState::Damaged) {
            SetAside(current.paths[i], record.fault);
            ++report.damaged;
        }
    }
}

using OnRecord = std::function<void(const SaveRecord&)>;

// Passes on the good records in index order and skips the others. `current` must be false for
// files of the previous folder, because NoteCurrent is meant only for what the current save holds.
void HandOver(KindRead& read, bool current, const OnRecord& onRecord, ListLoadReport& report) {
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        FileRead& record = read.records[i];
        if (record.state != FileState::Good) continue;
        if (current) NoteCurrent(read.paths[i], record);
        onRecord(*record.record);
        ++report.loaded;
    }
}

// Without a count, the record files that exist are the kind, from index 0 to the first gap.
void HandOverWhatIsLeft(const std::string& folder, ListKind kind, int scene, const OnRecord& onRecord,
                        ListLoadReport& report) {
    // A damaged file is skipped but a missing one ends the search. With 0 good, 1 damaged, 2 good,
    // 3 missing and 4 good, records 0 and 2 are handed over and 4 is not reached.
    for (int i = 0; i < kMaxListCount; ++i) {
        std::string path = RecordFilePath(folder, kind, scene, i);
        FileRead record = ReadRecordFile(path, RecordIndexOf(kind));
        if (record.state == FileState::Missing) break;
        if (record.state == FileState::Damaged) {
            SetAside(path, record.fault);
            ++report.damaged;
            continue;
        }
        NoteCurrent(path, record);
        onRecord(*record.record);
        ++report.loaded;
    }
    engine::Log::Warning("Recovered " + std::to_string(report.loaded) + " records of " +
                         CountFilePath(folder, kind, scene) + " from its record files, read in index order");
}

}  // namespace

bool SaveListKind(const std::string& folder, ListKind kind, int scene, std::span<const SaveRecord> records) {
    std::string countPath = CountFilePath(folder, kind, scene);
    // All records are checked before the first is staged, so a refused list leaves an open set as
    // it was.
    for (const SaveRecord& record : records)
        if (record.index() != RecordIndexOf(kind)) {
            engine::Log::Error("Could not save " + countPath + ": a " + std::string(ClassNameOf(record)) +
                               " record does not belong to this kind");
            return false;
        }
    if (records.size() > static_cast<std::size_t>(kMaxListCount)) {
        engine::Log::Error("Could not save " + countPath + ": more than " + std::to_string(kMaxListCount) +
                           " objects");
        return false;
    }
    // A set of its own is made only when none is open for the folder. Inside an open set, true
    // means just that the files are staged; whether they reach the disk is known when that set is
    // committed.
    std::optional<SaveSet> own;
    SaveSet* set = SaveSet::OpenFor(folder);
    if (!set) set = &own.emplace(folder);
    // The count goes into the same set as its records, so that one Commit covers both and they are
    // not replaced separately.
    set->Stage(countPath, nrbf::Write(SaveRecord{static_cast<std::int32_t>(records.size())}));
    for (std::size_t i = 0; i < records.size(); ++i)
        set->Stage(RecordFilePath(folder, kind, scene, static_cast<int>(i)), nrbf::Write(records[i]));
    set->KeepOldRecords(kind, scene, static_cast<int>(records.size()));
    return own ? own->Commit() : true;
}

// Names the records a shorter list no longer covers: with 5 on disk and 3 new ones, these are
// records 3 and 4. Commit passes them to ReplaceFileSet beside the new files. The old count is
// read from disk, so this has to run before the Commit that replaces it. A missing or damaged
// count reads as 0 and adds nothing.
void SaveSet::KeepOldRecords(ListKind kind, int scene, int newCount) {
    int oldCount = 0;
    ReadCountFile(CountFilePath(folder_, kind, scene), oldCount);
    for (int i = newCount; i < oldCount; ++i) alsoKept_.push_back(RecordFilePath(folder_, kind, scene, i));
}

// Tries three sources in turn: the current files if they are whole, the last good copy if that is
// whole, and then whatever good records the current folder still has. onRecord is called only
// after the source is chosen, so records of two saves are never mixed.
ListLoadReport LoadListKind(const std::string& folder, ListKind kind, int scene,
                            const std::function<void(const SaveRecord&)>& onRecord) {
    ListLoadReport report;
    KindRead current = ReadKind(folder, kind, scene);
    if (current.Whole()) {
        NoteCurrent(current.countPath, current.count);
        HandOver(current, true, onRecord, report);
        report.countFile = FileState::Good;
        report.count = current.n;
        return report;
    }
    KindRead previous = ReadKind(PreviousFolderOf(folder), kind, scene);
    // Looking at record 0 is enough, because HandOverWhatIsLeft starts there and stops at the
    // first gap.
    bool recordsLeft = engine::FileExists(RecordFilePath(folder, kind, scene, 0));
    ReportFaults(current, report);
    // Only when the count, record 0 and the previous count are all missing is the kind taken as
    // never saved, and the report keeps its initial state. If one of them exists, a missing count
    // is treated as a loss.
    if (current.count.state == FileState::Missing && !recordsLeft &&
        previous.count.state == FileState::Missing)
        return report;  // never saved: the kind starts empty
    if (previous.Whole()) {
        LogLastGoodCopy(current.countPath + " and its records", previous.countPath);
        HandOver(previous, false, onRecord, report);
        // The report now describes the copy, but missing and damaged still tell what was wrong
        // with the current files. If one of 4 current records is damaged and the copy is whole, it
        // shows count 4, loaded 4 and damaged 1.
        report = {FileState::Good, Recovery::LastGoodCopy, previous.n,
                  report.loaded,   report.missing,         report.damaged};
        return report;
    }
    if (current.count.state == FileState::Good) {
        NoteCurrent(current.countPath, current.count);
        HandOver(current, true, onRecord, report);
        report.countFile = FileState::Good;
        report.count = current.n;
        // Missing records alone do not set the recovery: with a count of 5 and one file missing,
        // the report shows loaded 4 and missing 1, and only a damaged record marks it as
        // WhatWasLeft.
        if (report.damaged > 0) report.recovery = Recovery::WhatWasLeft;
        return report;
    }
    HandOverWhatIsLeft(folder, kind, scene, onRecord, report);
    // Reported as Damaged even if the count file was missing, which lets the caller tell this case
    // from a kind that was never saved.
    report.countFile = FileState::Damaged;
    report.recovery = Recovery::WhatWasLeft;
    return report;
}

// ---- single files ----------------------------------------------------------------------

bool SaveSingleFile(const std::string& folder, const SaveRecord& record) {
    // Finds the file by the type of the record, so the caller does not name a kind. The 5 matches
    // the entries of kSingleNames, and a new kind has to be added in both places.
    for (int kind = 0; kind < 5; ++kind)
        if (RecordIndexOf(static_cast<SingleKind>(kind)) == record.index()) {
            std::optional<SaveSet> own;
            SaveSet* set = SaveSet::OpenFor(folder);
            if (!set) set = &own.emplace(folder);
            set->Stage(SingleFilePath(folder, static_cast<SingleKind>(kind)), nrbf::Write(record));
            return own ? own->Commit() : true;
        }
    // Reached by records that belong to a list kind or are a bare count. Nothing has been staged
    // by then.
    engine::Log::Error("Could not save a " + std::string(ClassNameOf(record)) +
                       " record: it has no single file");
    return false;
}

SingleLoad<SaveRecord> LoadSingleFile(const std::string& folder, SingleKind kind) {
    std::string path = SingleFilePath(folder, kind);
    FileRead current = ReadRecordFile(path, RecordIndexOf(kind));
    if (current.state == FileState::Good) {
        NoteCurrent(path, current);
        return {FileState::Good, std::move(current.record), Recovery::None};
    }
    std::string copyPath = engine::PreviousCopyOf(path);
    // The copy is consulted for a missing file as well as for a damaged one.
    FileRead copy = ReadRecordFile(copyPath, RecordIndexOf(kind));
    if (current.state == FileState::Missing)
        LogMissing(path);
    else
        SetAside(path, current.fault);
    // The caller gets the state of the current file and not of the copy, so missing and damaged
    // remain distinct.
    if (copy.state != FileState::Good) return {current.state, std::nullopt, Recovery::None};
    LogLastGoodCopy(path, copyPath);
    // The state is Good because a usable record is returned; the recovery value tells that it is
    // an older one. The copy is not passed to NoteCurrent or written back, so the current file
    // stays absent until the next save.
    return {FileState::Good, std::move(copy.record), Recovery::LastGoodCopy};
}

}  // namespace ff
