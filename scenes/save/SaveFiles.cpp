// Save file names, atomic writes and the missing / damaged / good rules of loading.
#include "scenes/save/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "scenes/save/Nrbf.h"

namespace ff {

namespace {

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

std::string& FirstWriteFailure() {
    static std::string reason;
    return reason;
}

// The system's own words for a failed write ("No space left on device"), without the paths.
std::string PlainReason(const std::string& error) {
    std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

bool WriteRecordFile(const std::string& path, const SaveRecord& record, std::vector<std::uint8_t>& buffer) {
    nrbf::Write(record, buffer);
    engine::WriteResult result = engine::WriteFileAtomically(path, buffer);
    if (!result.ok) {
        engine::Log::Error("Could not save " + path + ": " + result.error);
        if (FirstWriteFailure().empty()) FirstWriteFailure() = PlainReason(result.error);
    }
    return result.ok;
}

// Moves a damaged file out of the way of the next save, keeping it for the player.
void SetAside(const std::string& path, const std::string& fault) {
    std::string kept = path + std::string(kDamagedSuffix);
    std::string line = "Damaged save file " + path + ": " + fault;
    if (std::rename(path.c_str(), kept.c_str()) == 0)
        line += "; kept as " + kept;
    else
        line += "; could not move it aside to " + kept + ": " + std::strerror(errno);
    engine::Log::Error(line);
}

void LogMissing(const std::string& path) { engine::Log::Error("Yol Bulunamadı burada " + path); }

// Reads one file as record `expected`; damaged files are set aside here.
FileState LoadFile(const std::string& path, std::size_t expected, std::optional<SaveRecord>& out) {
    engine::ReadResult file = engine::ReadWholeFile(path, kMaxSaveFileBytes);
    if (file.status == engine::ReadStatus::Missing) return FileState::Missing;
    if (file.status == engine::ReadStatus::Failed) {
        SetAside(path, file.error);
        return FileState::Damaged;
    }
    nrbf::ReadOutcome outcome = nrbf::Read(file.bytes, expected);
    if (!outcome.ok()) {
        SetAside(path, outcome.error);
        return FileState::Damaged;
    }
    out = std::move(outcome.value);
    return FileState::Good;
}

// Reads the count file; a count the game could never have written is damage.
FileState LoadCount(const std::string& path, int& count) {
    std::optional<SaveRecord> record;
    FileState state = LoadFile(path, kRecordIndex<std::int32_t>, record);
    if (state != FileState::Good) return state;
    std::int32_t value = std::get<std::int32_t>(*record);
    if (value >= 0 && value <= kMaxListCount) {
        count = value;
        return FileState::Good;
    }
    SetAside(path, "count " + std::to_string(value) + " is outside 0.." + std::to_string(kMaxListCount));
    return FileState::Damaged;
}

}  // namespace

std::string CountFilePath(std::string_view folder, ListKind kind, int scene) {
    return Joined(folder, kListNames[static_cast<std::size_t>(kind)].count) + std::to_string(scene);
}

std::string RecordFilePath(std::string_view folder, ListKind kind, int scene, int index) {
    return Joined(folder, kListNames[static_cast<std::size_t>(kind)].record) + std::to_string(scene) +
           std::to_string(index);
}

std::string SingleFilePath(std::string_view folder, SingleKind kind) {
    return Joined(folder, kSingleNames[static_cast<std::size_t>(kind)]);
}

bool ReportUnbuilt(const std::string& path) {
    engine::Log::Error("Could not save " + path + ": its record could not be built; the old save is kept");
    return false;
}

bool SaveListKind(const std::string& folder, ListKind kind, int scene, std::span<const SaveRecord> records) {
    std::string countPath = CountFilePath(folder, kind, scene);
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
    std::vector<std::uint8_t> buffer;
    if (!WriteRecordFile(countPath, SaveRecord{static_cast<std::int32_t>(records.size())}, buffer))
        return false;
    bool allWritten = true;
    for (std::size_t i = 0; i < records.size(); ++i)
        allWritten &=
            WriteRecordFile(RecordFilePath(folder, kind, scene, static_cast<int>(i)), records[i], buffer);
    return allWritten;
}

ListLoadReport LoadListKind(const std::string& folder, ListKind kind, int scene,
                            const std::function<void(const SaveRecord&)>& onRecord) {
    ListLoadReport report;
    report.countFile = LoadCount(CountFilePath(folder, kind, scene), report.count);
    if (report.countFile == FileState::Missing) engine::Log::Error("Dosya Yok");
    if (report.countFile != FileState::Good) return report;
    for (int i = 0; i < report.count; ++i) {
        std::string path = RecordFilePath(folder, kind, scene, i);
        std::optional<SaveRecord> record;
        FileState state = LoadFile(path, RecordIndexOf(kind), record);
        if (state == FileState::Missing) {
            LogMissing(path);
            ++report.missing;
        } else if (state == FileState::Damaged) {
            ++report.damaged;
        } else {
            onRecord(*record);
            ++report.loaded;
        }
    }
    return report;
}

bool SaveSingleFile(const std::string& folder, const SaveRecord& record) {
    for (int kind = 0; kind < 5; ++kind)
        if (RecordIndexOf(static_cast<SingleKind>(kind)) == record.index()) {
            std::vector<std::uint8_t> buffer;
            return WriteRecordFile(SingleFilePath(folder, static_cast<SingleKind>(kind)), record, buffer);
        }
    engine::Log::Error("Could not save a " + std::string(ClassNameOf(record)) +
                       " record: it has no single file");
    return false;
}

SingleLoad<SaveRecord> LoadSingleFile(const std::string& folder, SingleKind kind) {
    std::string path = SingleFilePath(folder, kind);
    SingleLoad<SaveRecord> loaded;
    loaded.state = LoadFile(path, RecordIndexOf(kind), loaded.record);
    if (loaded.state == FileState::Missing) LogMissing(path);
    return loaded;
}

std::string TakeWriteFailure() { return std::exchange(FirstWriteFailure(), std::string()); }

}  // namespace ff
