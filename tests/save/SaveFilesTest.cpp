// The save files on disk: their names, saving lists and single files, and the
// missing / damaged / good outcomes of loading with their log lines.

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {
namespace {

namespace fs = std::filesystem;

// ---- names -------------------------------------------------------------------------

struct NameCase {
    std::string name;
    // Filled by calling the function under test when the table is built, so the test body has just
    // two strings to compare.
    std::string path;
    std::string expected;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class FileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, IsTheDataFolderFollowedByTheGamesName) {
    EXPECT_EQ(GetParam().path, GetParam().expected);
}

// Scene and index are joined without a separator, so record 12 of scene 1 and record 2 of scene 11
// both end in "crop112". The endings also follow no common pattern ("build", "crop", "saplings"),
// so each kind is spelled out.
INSTANTIATE_TEST_SUITE_P(
    EveryFile, FileNameTest,
    testing::Values(
        NameCase{"BuildingCount", CountFilePath("/d", ListKind::Buildings, 1), "/d/Buildings.buildcount1"},
        NameCase{"BuildingRecord", RecordFilePath("/d", ListKind::Buildings, 1, 12), "/d/Buildings.build112"},
        NameCase{"CropCountOfScene2", CountFilePath("/d", ListKind::Crops, 2), "/d/Crops.cropcount2"},
        NameCase{"CropTwelveOfScene1", RecordFilePath("/d", ListKind::Crops, 1, 12), "/d/Crops.crop112"},
        NameCase{"CropTwoOfScene11", RecordFilePath("/d", ListKind::Crops, 11, 2), "/d/Crops.crop112"},
        NameCase{"SaplingCount", CountFilePath("/d", ListKind::Saplings, 1), "/d/Saplings.saplingcount1"},
        NameCase{"SaplingRecord", RecordFilePath("/d", ListKind::Saplings, 1, 0), "/d/Saplings.saplings10"},
        NameCase{"FruitCount", CountFilePath("/d", ListKind::Fruits, 1), "/d/Fruits.fruitcount1"},
        NameCase{"FruitRecord", RecordFilePath("/d", ListKind::Fruits, 2, 3), "/d/Fruits.fruits23"},
        NameCase{"DecorCount", CountFilePath("/d", ListKind::Decors, 1), "/d/Decors.decorcount1"},
        NameCase{"DecorRecord", RecordFilePath("/d", ListKind::Decors, 1, 40), "/d/Decors.decors140"},
        NameCase{"EnemyCount", CountFilePath("/d", ListKind::Enemies, 1), "/d/Enemies.enemycount1"},
        NameCase{"EnemyRecord", RecordFilePath("/d", ListKind::Enemies, 1, 4), "/d/Enemies.enemies14"},
        NameCase{"Player", SingleFilePath("/d", SingleKind::Player), "/d/Player.player"},
        NameCase{"PlayerPos", SingleFilePath("/d", SingleKind::PlayerPos), "/d/Playerpos.playerpos"},
        NameCase{"OfflineTime", SingleFilePath("/d", SingleKind::OfflineTime), "/d/Offlinetime.offlinetime"},
        NameCase{"LastScene", SingleFilePath("/d", SingleKind::LastScene), "/d/LastScene.lastscene"},
        NameCase{"Settings", SingleFilePath("/d", SingleKind::Settings), "/d/Settings.settings"}),
    [](const testing::TestParamInfo<NameCase>& p) { return p.param.name; });

// ---- saving and loading ------------------------------------------------------------

class SaveFilesTest : public testing::Test {
   protected:
    // The echo setting is static and outlives the test, so TearDown has to turn it back on for the
    // tests that run after this one.
    void SetUp() override { engine::Log::SetConsoleEcho(false); }
    void TearDown() override { engine::Log::SetConsoleEcho(true); }

    // Members depend on the index, so a mixed-up record is noticed: the crop at index 2 has code
    // 2, x position 2, state 2 and grow time 120.
    static std::vector<CropData> Crops(int count) {
        std::vector<CropData> crops;
        for (int i = 0; i < count; ++i)
            crops.push_back({i, {1.0f * i, 0, -2.5f}, {0, 0, 0, 1}, i % 4, 60 * i});
        return crops;
    }

    // Crops() uses the index as the code, so the returned codes tell which records were loaded and
    // in what order. The report is handed back through the parameter.
    std::vector<int> LoadCropCodes(ListLoadReport& report) {
        std::vector<int> codes;
        report = LoadList<CropData>(folder.Path(), 1,
                                    [&](const CropData& crop) { codes.push_back(crop.cropKodu); });
        return codes;
    }

    std::string CropPath(int index) const { return RecordFilePath(folder.Path(), ListKind::Crops, 1, index); }
    std::string CropCountPath() const { return CountFilePath(folder.Path(), ListKind::Crops, 1); }

    ScratchFolder folder;
    // Captures the log for the length of one test, so the number of lines belongs to that test
    // alone.
    engine::LogCapture log;
};

TEST_F(SaveFilesTest, SavedListLoadsBackInOrder) {
    std::vector<CropData> crops = Crops(3);
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, crops));
    std::vector<CropData> loaded;
    ListLoadReport report =
        LoadList<CropData>(folder.Path(), 1, [&](const CropData& crop) { loaded.push_back(crop); });
    EXPECT_EQ(loaded, crops);
    EXPECT_EQ(report.countFile, FileState::Good);
    EXPECT_EQ(report.count, 3);
    EXPECT_EQ(report.loaded, 3);
    // A clean save and load must say nothing; a stray line here would also upset the tests that
    // count on exactly one.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFilesTest, SavingFewerLeavesHigherRecordsOnDiskButLoadingReadsOnlyTheCount) {
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, Crops(5)));
    // Codes from 70 up cannot be confused with the 0 to 4 of the first save. Records 3 and 4 stay
    // behind as old files, and the count of 3 is what keeps the loader from reading them.
    std::vector<CropData> fewer = {{70, {}, {}, 0, 0}, {71, {}, {}, 0, 0}, {72, {}, {}, 0, 0}};
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, fewer));
    EXPECT_TRUE(fs::exists(CropPath(3)));
    EXPECT_TRUE(fs::exists(CropPath(4)));
    ListLoadReport report;
    EXPECT_EQ(LoadCropCodes(report), (std::vector<int>{70, 71, 72}));
}

TEST_F(SaveFilesTest, MissingCountFileLogsDosyaYokAndLoadsNothing) {
    ListLoadReport report;
    EXPECT_TRUE(LoadCropCodes(report).empty());
    EXPECT_EQ(report.countFile, FileState::Missing);
    // ASSERT is needed before the line is read by index: with an empty log, Lines()[0] would be
    // out of range.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Dosya Yok");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST_F(SaveFilesTest, MissingRecordFileLogsItsPathAndTheOthersLoad) {
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, Crops(3)));
    fs::remove(CropPath(1));
    ListLoadReport report;
    // A gap does not end the list: index 1 is counted as missing and the loader goes on to index
    // 2.
    EXPECT_EQ(LoadCropCodes(report), (std::vector<int>{0, 2}));
    EXPECT_EQ(report.missing, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Yol Bulunamadı burada " + CropPath(1));
}

// The bytes to put in place of a good record, and a fragment of the reason that must appear in the
// log.
struct Damage {
    std::string name;
    Bytes contents;
    std::string fault;
    friend void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }
};

// Works on its own copy. The count must be below the original size, as resize would otherwise pad
// with zeros instead of cutting.
Bytes FirstBytes(Bytes bytes, std::size_t count) {
    bytes.resize(count);
    return bytes;
}

class DamagedRecordTest : public SaveFilesTest, public testing::WithParamInterface<Damage> {};

// Damage is handled differently from absence: the file is renamed with ".damaged" added, its bytes
// unchanged, so it can still be examined and a later save does not overwrite it.
TEST_P(DamagedRecordTest, IsSkippedWithALogLineAndKeptAside) {
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, Crops(3)));
    WriteBytes(CropPath(1), GetParam().contents);
    ListLoadReport report;
    EXPECT_EQ(LoadCropCodes(report), (std::vector<int>{0, 2}));
    EXPECT_EQ(report.damaged, 1);
    EXPECT_FALSE(fs::exists(CropPath(1)));
    EXPECT_EQ(ReadBytes(CropPath(1) + ".damaged"), GetParam().contents);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The reason after the colon is checked separately.
    EXPECT_EQ(log.Lines()[0].text.rfind("Damaged save file " + CropPath(1) + ": ", 0), 0u)
        << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(GetParam().fault)) << log.Lines()[0].text;
}

// The FruitData case is a complete, well-formed file of the wrong class, so it fails on its class
// and not on its format. An empty file counts as truncated, whereas "hello" is rejected as
// something other than a save file.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedRecordTest,
    testing::Values(Damage{"Truncated", FirstBytes(nrbf::Write(CropData{}), 100), "truncated"},
                    Damage{"AnotherRecordsClass", nrbf::Write(FruitData{}), "holds a FruitData record"},
                    Damage{"NotASaveFile", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a save file"},
                    Damage{"Empty", Bytes{}, "truncated"}),
    [](const testing::TestParamInfo<Damage>& param) { return param.param.name; });

// Without a count the record files are all the player has: they load, in
// index order, and no earlier damaged file is replaced by a later one.
TEST_F(SaveFilesTest, DamagedCountFileIsKeptAsideAndTheRecordFilesStillLoadInIndexOrder) {
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, Crops(3)));
    Bytes garbage = {0x00, 0x01, 0x02};
    WriteBytes(CropCountPath(), garbage);
    // With ".damaged" already taken, the new file has to move to ".damaged2". The checks below see
    // to it that the older one still holds its single byte.
    WriteBytes(CropCountPath() + ".damaged", {0x55});  // left from an earlier accident
    ListLoadReport report;
    EXPECT_EQ(LoadCropCodes(report), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(report.countFile, FileState::Damaged);
    // Tells the caller that the list was pieced together from the record files found, not read by
    // a trusted count, even though all three crops came back.
    EXPECT_EQ(report.recovery, Recovery::WhatWasLeft);
    EXPECT_FALSE(fs::exists(CropCountPath()));
    EXPECT_EQ(ReadBytes(CropCountPath() + ".damaged"), Bytes{0x55});
    EXPECT_EQ(ReadBytes(CropCountPath() + ".damaged2"), garbage);
    EXPECT_TRUE(nrbf::ReadAs<CropData>(ReadBytes(CropPath(2))).ok());  // the records are untouched
    EXPECT_TRUE(log.Contains("Damaged save file " + CropCountPath() + ": truncated"));
    EXPECT_TRUE(log.Contains("Recovered 3 records of " + CropCountPath()));
}

TEST_F(SaveFilesTest, CountThatNoSaveCouldHoldIsDamage) {
    // These are one below the range, one above it and the largest integer. The files themselves
    // are readable, so it is the number that makes them damaged.
    for (std::int32_t count : {-1, kMaxListCount + 1, std::numeric_limits<std::int32_t>::max()}) {
        WriteBytes(CropCountPath(), nrbf::Write(SaveRecord{count}));
        ListLoadReport report;
        // No record files exist in this test, so the recovery that follows a damaged count finds
        // nothing to load.
        EXPECT_TRUE(LoadCropCodes(report).empty());
        EXPECT_EQ(report.countFile, FileState::Damaged) << count;
        // The message includes the number, so a line left from an earlier round cannot satisfy the
        // check.
        EXPECT_TRUE(log.Contains("count " + std::to_string(count) + " is outside 0..100000"));
    }
}

// The list holds variants, so the compiler cannot rule out a wrong class and the check happens at
// run time. It comes before the first write: not even a count file appears.
TEST_F(SaveFilesTest, ListOfAnotherKindsRecordsWritesNothing) {
    std::vector<SaveRecord> fruits = {FruitData{}};
    EXPECT_FALSE(SaveListKind(folder.Path(), ListKind::Crops, 1, fruits));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_TRUE(log.Contains("does not belong to this kind"));
}

TEST_F(SaveFilesTest, ListWhoseRecordCannotBeBuiltWritesNothing) {
    ASSERT_TRUE(SaveList<CropData>(folder.Path(), 1, Crops(5)));
    Bytes countBefore = ReadBytes(CropCountPath()), firstBefore = ReadBytes(CropPath(0));
    // Records 0 and 1 are built without trouble and the third fails. Their code 99 differs from
    // the saved ones, so a save that wrote as it built would already have changed record 0.
    auto build = [](std::size_t i) {
        return i == 2 ? std::nullopt : std::optional<CropData>(CropData{99, {}, {}, 0, 0});
    };
    EXPECT_FALSE(SaveList<CropData>(folder.Path(), 1, 3, build));
    EXPECT_EQ(ReadBytes(CropCountPath()), countBefore);
    // Together with the unchanged count, this shows that building must succeed for the whole list
    // before a file is touched.
    EXPECT_EQ(ReadBytes(CropPath(0)), firstBefore);
    EXPECT_TRUE(log.Contains("could not be built"));
}

// ---- single files ------------------------------------------------------------------

TEST_F(SaveFilesTest, SingleFilesLoadBackWhatWasSaved) {
    OyuncuData player{};
    player.envanterKodları.fill(500);
    player.GOLD = 437;
    SettingsData settings{0.3f, 0.8f, 0.3f, 0.25f, true, false, 1};
    // SaveSingle takes an optional, where empty means that the record could not be built. The
    // record type, deduced from it, also decides the file name.
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(player)));
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(PlayerPosData{{5, 0, -2}, {0, 0, 0, 1}, 3725})));
    ASSERT_TRUE(
        SaveSingle(folder.Path(), std::optional(OfflineTimeData{DateTime{12345, DateTimeKind::Local}})));
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(LastData{2, true})));
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(settings)));
    // An optional equals a plain record only when it holds one, so a failed load fails this line
    // as well.
    EXPECT_EQ(LoadSingle<OyuncuData>(folder.Path()).record, player);
    EXPECT_EQ(LoadSingle<PlayerPosData>(folder.Path()).record->zombieTimer, 3725);
    EXPECT_EQ(LoadSingle<OfflineTimeData>(folder.Path()).record->cikisSaati.ticks, 12345);
    EXPECT_EQ(LoadSingle<LastData>(folder.Path()).record, (LastData{2, true}));
    EXPECT_EQ(LoadSingle<SettingsData>(folder.Path()).record, settings);
    EXPECT_TRUE(fs::exists(folder / "Settings.settings"));
}

TEST_F(SaveFilesTest, MissingSingleFileLogsItsPath) {
    SingleLoad<LastData> last = LoadSingle<LastData>(folder.Path());
    EXPECT_EQ(last.state, FileState::Missing);
    // The state and the record have to agree: a file that was not found leaves the optional empty
    // rather than giving a default record that looks like saved data.
    EXPECT_FALSE(last.record);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Yol Bulunamadı burada " + folder.Path() + "/LastScene.lastscene");
}

TEST_F(SaveFilesTest, DamagedSingleFileIsKeptAside) {
    // A valid LastData file under the settings name: its bytes are sound, so the mismatch has to
    // be found from the class stored inside.
    WriteBytes(folder / "Settings.settings", nrbf::Write(LastData{}));
    SingleLoad<SettingsData> settings = LoadSingle<SettingsData>(folder.Path());
    EXPECT_EQ(settings.state, FileState::Damaged);
    EXPECT_FALSE(fs::exists(folder / "Settings.settings"));
    EXPECT_TRUE(fs::exists(folder / "Settings.settings.damaged"));
    EXPECT_TRUE(log.Contains("holds a LastData record, expected a SettingsData record"));
}

TEST_F(SaveFilesTest, SingleRecordThatCannotBeBuiltKeepsTheOldFile) {
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(OyuncuData{})));
    Bytes before = ReadBytes(folder / "Player.player");
    // The type must be named here, since nullopt gives the compiler nothing to deduce it from.
    EXPECT_FALSE(SaveSingle<OyuncuData>(folder.Path(), std::nullopt));
    EXPECT_EQ(ReadBytes(folder / "Player.player"), before);
    EXPECT_TRUE(
        log.Contains("Could not save " + (folder / "Player.player") + ": its record could not be built"));
}

TEST_F(SaveFilesTest, FailedWriteLogsAndKeepsTheOldFile) {
    ASSERT_TRUE(SaveSingle(folder.Path(), std::optional(LastData{1, false})));
    std::string path = folder / "LastScene.lastscene";
    // A directory under this name blocks the step in which the new contents are written beside the
    // old file. Since the old file is not opened for writing first, the failure leaves it whole.
    fs::create_directory(path + ".new");  // the new file cannot be created
    EXPECT_FALSE(SaveSingle(folder.Path(), std::optional(LastData{2, true})));
    // Loading the earlier values, 1 and false, shows that the old file is still complete and
    // readable, not merely present.
    EXPECT_EQ(LoadSingle<LastData>(folder.Path()).record, (LastData{1, false}));
    // The word after the path names the step that failed, here opening the new file.
    EXPECT_TRUE(log.Contains("Could not save " + path + ": open"));
}

}  // namespace
}  // namespace ff::test
