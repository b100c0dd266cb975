// The game's save files on disk: their names, save sets that replace them
// together, and loading that tells a missing file, a damaged one and a good
// one apart and falls back on the last good copy.
//
// Every world object of a kind (crops, buildings, ...) is one record file per
// scene and list index, with one count file per kind and scene saying how many
// there are; the player, the player's position, the exit time, the last scene
// and the settings are single files shared by all scenes. All names live in
// this module (CountFilePath, RecordFilePath, SingleFilePath).
//
// Writing: the files the steps of one save write between the making of a
// SaveSet and its Commit are replaced together (engine/core/FileSet): after a
// kill, a full disk or a failed call the folder holds the whole old set or the
// whole new one, never a mix, once RecoverSaves has run (every scene begin runs
// it before loading). A file whose content has not changed is not written
// again. A step outside a set is a set of its own. A set that cannot be
// written logs "Could not save <path>: ..." and keeps the old set. Records are
// always complete before anything is written: a list whose records cannot all
// be built, or a single record that cannot be built, stages nothing.
//
// The last good copy: "previous/" in the data folder holds every file as it was
// in the save before, as a copy of its own.
//
// Loading, per file:
//   Missing — a missing count file logs "Dosya Yok" and the kind has no saved
//             objects; a missing record or single file logs
//             "Yol Bulunamadı burada <path>" and is skipped.
//   Damaged — anything there that does not read as the expected record
//             (truncated, foreign, another class, unreadable) logs
//             "Damaged save file <path>: <fault>; kept as <path>.damaged" and is
//             renamed out of the way (to the first free of .damaged, .damaged2,
//             ...), so no later save can overwrite it.
//   Good    — the record is handed to the caller.
// A kind or single file whose current files are damaged or missing, while its
// files of the save before are whole, loads those instead, with a line naming
// both ("Loaded <path> from its last good copy <copy>"). A list kind is taken
// from one save as a whole, never some files from each, so no object comes back
// twice. Without a good copy a kind keeps what its own files still hold: a
// damaged record file is skipped; a damaged count file (or a missing one beside
// record files) gives the record files that exist, read in index order from 0
// until the first missing one.
// A count beyond kMaxListCount (or a negative one) is damage, so a broken count
// file can never send loading through billions of file names; for the same
// reason a list longer than that is not saved.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/records/SaveRecords.h"

namespace ff {

// Tiles and Trees are the farm's own kinds (tilled land, wild trees), saved like the others.
enum class ListKind { Buildings, Crops, Saplings, Fruits, Decors, Enemies, Tiles, Trees };
constexpr int kListKindCount = 8;
enum class SingleKind { Player, PlayerPos, OfflineTime, LastScene, Settings };

enum class FileState { Good, Missing, Damaged };

// What loading had to do because a file was damaged or missing.
enum class Recovery {
    None,          // the files were whole (or simply never saved)
    LastGoodCopy,  // the files of the save before were loaded instead
    WhatWasLeft,   // there was no good copy: what the damaged files still held was loaded
};

constexpr int kMaxListCount = 100'000;
constexpr std::size_t kMaxSaveFileBytes = 1u << 20;  // the largest record is under 1 KiB
constexpr std::string_view kDamagedSuffix = ".damaged";

// ---- names -----------------------------------------------------------------------

// `folder` is the app's data folder; each name starts with "/", followed by the
// scene's build index and the object's list index in plain decimal.
std::string CountFilePath(std::string_view folder, ListKind kind, int scene);
std::string RecordFilePath(std::string_view folder, ListKind kind, int scene, int index);
std::string SingleFilePath(std::string_view folder, SingleKind kind);

// ---- which record each file holds ----------------------------------------------

constexpr std::size_t RecordIndexOf(ListKind kind) {
    constexpr std::array<std::size_t, kListKindCount> kIndex = {
        kRecordIndex<BuildingData>, kRecordIndex<CropData>,   kRecordIndex<SaplingData>, kRecordIndex<FruitData>,
        kRecordIndex<DecorData>,    kRecordIndex<ZombieData>, kRecordIndex<TileData>,    kRecordIndex<TreeData>};
    return kIndex[static_cast<std::size_t>(kind)];
}

constexpr std::size_t RecordIndexOf(SingleKind kind) {
    constexpr std::array<std::size_t, 5> kIndex = {kRecordIndex<OyuncuData>, kRecordIndex<PlayerPosData>,
                                                   kRecordIndex<OfflineTimeData>, kRecordIndex<LastData>,
                                                   kRecordIndex<SettingsData>};
    return kIndex[static_cast<std::size_t>(kind)];
}

template <class Record>
constexpr ListKind ListKindOf() {
    constexpr int kKind = [] {
        for (int kind = 0; kind < kListKindCount; ++kind)
            if (RecordIndexOf(static_cast<ListKind>(kind)) == kRecordIndex<Record>) return kind;
        return -1;
    }();
    static_assert(kKind >= 0, "not the record of a list kind");
    return static_cast<ListKind>(kKind);
}

template <class Record>
constexpr SingleKind SingleKindOf() {
    constexpr int kKind = [] {
        for (int kind = 0; kind < 5; ++kind)
            if (RecordIndexOf(static_cast<SingleKind>(kind)) == kRecordIndex<Record>) return kind;
        return -1;
    }();
    static_assert(kKind >= 0, "not the record of a single file");
    return static_cast<SingleKind>(kKind);
}

// Logs that the save of `path` was skipped because its record could not be
// built; returns false for the caller to pass on.
bool ReportUnbuilt(const std::string& path);

// ---- save sets -------------------------------------------------------------------

// Gathers every file the save steps write for `folder` from its making until
// Commit, and writes them as one set. A set made while another one of the same
// folder is open joins it: the outer one writes. Dropped without Commit, a set
// writes nothing.
class SaveSet {
   public:
    explicit SaveSet(std::string folder);
    ~SaveSet();
    SaveSet(const SaveSet&) = delete;
    SaveSet& operator=(const SaveSet&) = delete;

    // False (after logging, and for TakeWriteFailure) when the set could not be
    // written; the previous save is then untouched.
    bool Commit();

    // The open set gathering `folder`'s files, or none.
    static SaveSet* OpenFor(std::string_view folder);
    // The whole new content of the file at `path`; a later one for the same path replaces it.
    void Stage(const std::string& path, std::vector<std::uint8_t> bytes);
    // The old save's records of a list beyond its new length stay on disk, and
    // their last good copies with them.
    void KeepOldRecords(ListKind kind, int scene, int newCount);

   private:
    std::string folder_;
    SaveSet* outer_ = nullptr;  // the set open before this one
    bool joined_ = false;       // another set of the same folder writes these files
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files_;
    std::unordered_map<std::string, std::size_t> staged_;  // path -> index in files_
    std::vector<std::string> alsoKept_;
};

// Finishes or throws away a save set a killed app left half written; run before
// anything of the folder is read.
void RecoverSaves(const std::string& folder);

// ---- list kinds ------------------------------------------------------------------

struct ListLoadReport {
    // Good when a count was read (the kind's own, or its last good copy's);
    // Damaged when there was none but record files were there.
    FileState countFile = FileState::Missing;
    Recovery recovery = Recovery::None;
    int count = 0;    // objects the count file names (0 unless it is Good)
    int loaded = 0;   // records handed to the caller
    int missing = 0;  // record files within the count that do not exist
    int damaged = 0;  // record files set aside as damaged
};

// Stages (or, outside a set, writes) the count file and record files 0..n-1.
// Every record must be of the kind's class (otherwise nothing is written).
// Record files of higher indexes from earlier saves stay on disk; loading reads
// only as many as the count says. Returns false (after logging) when anything
// could not be written.
bool SaveListKind(const std::string& folder, ListKind kind, int scene, std::span<const SaveRecord> records);

// The reason the first file write failed since the last call, in the system's
// words ("No space left on device"); empty when every write succeeded.
std::string TakeWriteFailure();

// Reads the count file, then each record file within the count, handing every
// good record to `onRecord` in index order.
ListLoadReport LoadListKind(const std::string& folder, ListKind kind, int scene,
                            const std::function<void(const SaveRecord&)>& onRecord);

template <class Record>
bool SaveList(const std::string& folder, int scene, std::span<const Record> records) {
    std::vector<SaveRecord> all(records.begin(), records.end());
    return SaveListKind(folder, ListKindOf<Record>(), scene, all);
}

// `build(i)` gives record i, or nullopt when it cannot be built; then nothing is written.
template <class Record, class Build>
bool SaveList(const std::string& folder, int scene, std::size_t count, Build&& build) {
    std::vector<SaveRecord> all;
    all.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<Record> record = build(i);
        if (!record) return ReportUnbuilt(CountFilePath(folder, ListKindOf<Record>(), scene));
        all.emplace_back(std::move(*record));
    }
    return SaveListKind(folder, ListKindOf<Record>(), scene, all);
}

template <class Record, class OnRecord>
ListLoadReport LoadList(const std::string& folder, int scene, OnRecord&& onRecord) {
    return LoadListKind(folder, ListKindOf<Record>(), scene,
                        [&](const SaveRecord& record) { onRecord(std::get<Record>(record)); });
}

// ---- single files ----------------------------------------------------------------

template <class Record>
struct SingleLoad {
    FileState state = FileState::Missing;
    std::optional<Record> record;  // set when state is Good
    Recovery recovery = Recovery::None;
};

// Writes the single file of the record's class; any other record writes nothing.
bool SaveSingleFile(const std::string& folder, const SaveRecord& record);
SingleLoad<SaveRecord> LoadSingleFile(const std::string& folder, SingleKind kind);

// A record that could not be built (nullopt) writes nothing and keeps the old file.
template <class Record>
bool SaveSingle(const std::string& folder, const std::optional<Record>& record) {
    if (!record) return ReportUnbuilt(SingleFilePath(folder, SingleKindOf<Record>()));
    return SaveSingleFile(folder, *record);
}

template <class Record>
SingleLoad<Record> LoadSingle(const std::string& folder) {
    SingleLoad<SaveRecord> loaded = LoadSingleFile(folder, SingleKindOf<Record>());
    if (!loaded.record) return {loaded.state, std::nullopt, loaded.recovery};
    return {loaded.state, std::get<Record>(std::move(*loaded.record)), loaded.recovery};
}

}  // namespace ff
