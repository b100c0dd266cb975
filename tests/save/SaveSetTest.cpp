// Save sets on disk: all files of a save replaced together, the save before
// kept as copies of their own in previous/, unchanged files left alone, a save
// stopped at any file call (as a kill stops it) recovered to a whole old or new
// save, a failed call leaving the old save, and damaged files loading from the
// last good copy.
#include <cerrno>
#include <cstring>

#include "SaveSetWorld.h"
#include "SaveTestSupport.h"
#include "engine/core/FileSet.h"
#include "engine/core/Log.h"

namespace ff::test {
namespace {

namespace fs = std::filesystem;

class SaveSetTest : public testing::Test {
   protected:
    void SetUp() override {
        engine::Log::SetConsoleEcho(false);
        engine::ForgetFileContents();
    }
    void TearDown() override {
        engine::SetFileFault(nullptr);
        engine::ForgetFileContents();
        engine::Log::SetConsoleEcho(true);
    }

    std::string Previous() const { return folder / "previous"; }
    std::string CropCount() const { return CountFilePath(folder.Path(), ListKind::Crops, kWorldScene); }
    std::string Crop(int i) const { return RecordFilePath(folder.Path(), ListKind::Crops, kWorldScene, i); }
    std::string Decor(int i) const { return RecordFilePath(folder.Path(), ListKind::Decors, kWorldScene, i); }
    std::string PlayerFile() const { return SingleFilePath(folder.Path(), SingleKind::Player); }

    // The world on disk as the next start would load it: after recovery.
    int GenerationAfterRecovery() {
        RecoverSaves(folder.Path());
        return GenerationOf(LoadWorld(folder.Path()));
    }

    // Every file call of one save of `world` counted, none failed.
    int CallsOfSave(const SavedWorld& world) {
        int calls = 0;
        engine::SetFileFault([&](engine::FileCall, const std::string&) {
            ++calls;
            return 0;
        });
        EXPECT_TRUE(SaveWorld(folder.Path(), world));
        engine::SetFileFault(nullptr);
        return calls;
    }

    // The folder as it is, to put back before each try.
    void Keep(const std::string& copy) {
        fs::remove_all(copy);
        fs::copy(folder.Path(), copy, fs::copy_options::recursive);
    }
    void PutBack(const std::string& copy) {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        fs::copy(copy, folder.Path(), fs::copy_options::recursive);
        engine::ForgetFileContents();
        LoadWorld(folder.Path());  // as a scene begin does: the next save knows what is on disk
    }

    ScratchFolder folder, spare;
    engine::LogCapture log;
};

// ---- a set on disk -----------------------------------------------------------------

TEST_F(SaveSetTest, ASetReplacesItsFilesAndKeepsTheSaveBeforeInPreviousAsFilesOfTheirOwn) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    EXPECT_FALSE(fs::exists(Previous())) << "the first save has nothing before it";
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 2);
    EXPECT_EQ(GenerationOf(LoadWorld(Previous())), 1);
    EXPECT_FALSE(fs::exists(folder / "FileSet.journal"));
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
    // A copy of its own: damage to the current file's content cannot reach it.
    for (const std::string& path : {Decor(0), Crop(0), PlayerFile()})
        EXPECT_NE(engine::StampOf(path)->inode, engine::StampOf(engine::PreviousCopyOf(path))->inode) << path;
}

TEST_F(SaveSetTest, AFileWhoseRecordDidNotChangeIsNotWrittenAgainAndItsCopyIsMadeOnce) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    engine::FileStamp decorBefore = *engine::StampOf(Decor(0));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    EXPECT_EQ(*engine::StampOf(Decor(0)), decorBefore) << "decor never changes";
    ASSERT_TRUE(fs::exists(engine::PreviousCopyOf(Decor(0))));
    engine::FileStamp copyBefore = *engine::StampOf(engine::PreviousCopyOf(Decor(0)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    EXPECT_EQ(*engine::StampOf(Decor(0)), decorBefore);
    EXPECT_EQ(*engine::StampOf(engine::PreviousCopyOf(Decor(0))), copyBefore) << "its copy is already good";
    EXPECT_NE(*engine::StampOf(PlayerFile()), decorBefore);
}

TEST_F(SaveSetTest, AFileChangedBehindTheGamesBackIsWrittenAgain) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    Bytes good = ReadBytes(Decor(0));
    WriteBytes(Decor(0), {0x01, 0x02});
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    EXPECT_EQ(ReadBytes(Decor(0)), good);
}

TEST_F(SaveSetTest, AFolderOfLastGoodCopiesRemovedBehindTheGamesBackIsMadeAgain) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    fs::remove_all(Previous());
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 3);
    EXPECT_EQ(GenerationOf(LoadWorld(Previous())), 2);
}

TEST_F(SaveSetTest, AShorterListLeavesItsOldRecordsAndTheirCopiesSoTheSaveBeforeStaysWhole) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));  // 4 crops
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));  // 5 crops
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(4)));  // 2 crops
    EXPECT_TRUE(fs::exists(Crop(4))) << "records beyond the count stay on disk";
    EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 4);
    EXPECT_EQ(GenerationOf(LoadWorld(Previous())), 3);
}

TEST_F(SaveSetTest, ASetMadeInsideAnotherJoinsItAndASetDroppedUncommittedWritesNothing) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    {
        SaveSet outer(folder.Path());
        EXPECT_TRUE(SaveWorld(folder.Path(), WorldOf(2))) << "the inner set only gathers";
        EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 1);
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 2);
    {
        SaveSet dropped(folder.Path());
        SaveSingle(folder.Path(), std::optional(WorldOf(3).player));
    }
    EXPECT_EQ(GenerationOf(LoadWorld(folder.Path())), 2);
}

// ---- stopped at any call, failing at any call ----------------------------------------

// A kill stops a save at one call: that call and every later one are never
// made. After recovery the folder holds one whole save, and its last good
// copies the whole save before it.
TEST_F(SaveSetTest, ASaveStoppedAtAnyFileCallRecoversToTheWholeOldOrNewSave) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    const std::string before = spare / "before";
    Keep(before);
    const int calls = CallsOfSave(WorldOf(4));
    ASSERT_GT(calls, 10);
    int old = 0, fresh = 0;
    for (int stop = 0; stop <= calls; ++stop) {
        PutBack(before);
        int call = 0;
        engine::SetFileFault([&](engine::FileCall, const std::string&) { return call++ >= stop ? EIO : 0; });
        SaveWorld(folder.Path(), WorldOf(4));
        engine::SetFileFault(nullptr);
        int generation = GenerationAfterRecovery();
        ASSERT_TRUE(generation == 3 || generation == 4) << "stopped at call " << stop << " of " << calls;
        EXPECT_EQ(GenerationOf(LoadWorld(Previous())), generation - 1) << "stopped at call " << stop;
        ++(generation == 3 ? old : fresh);
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
}

struct FailCase {
    const char* name;
    int error;
    friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }
};

class FailedCallTest : public SaveSetTest, public testing::WithParamInterface<FailCase> {};

// A call that fails once: the save either fails and leaves the old save whole,
// telling why in the system's words, or gets past it (a rename tried again)
// and stands whole.
TEST_P(FailedCallTest, ASaveWhoseFileCallFailsOnceLeavesTheOldSaveOrStandsWhole) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    const std::string before = spare / "before";
    Keep(before);
    const int calls = CallsOfSave(WorldOf(4));
    int failed = 0;
    for (int fail = 0; fail < calls; ++fail) {
        PutBack(before);
        int call = 0;
        engine::SetFileFault(
            [&](engine::FileCall, const std::string&) { return call++ == fail ? GetParam().error : 0; });
        TakeWriteFailure();
        bool saved = SaveWorld(folder.Path(), WorldOf(4));
        engine::SetFileFault(nullptr);
        std::string reason = TakeWriteFailure();
        ASSERT_EQ(GenerationAfterRecovery(), saved ? 4 : 3) << "call " << fail;
        EXPECT_EQ(reason.empty(), saved) << "call " << fail;
        if (!saved) {
            EXPECT_EQ(reason, std::strerror(GetParam().error));
            ++failed;
        }
    }
    EXPECT_GT(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Errors, FailedCallTest,
                         testing::Values(FailCase{"DiskFull", ENOSPC}, FailCase{"InputOutput", EIO}),
                         [](const testing::TestParamInfo<FailCase>& p) { return std::string(p.param.name); });

TEST_F(SaveSetTest, ARecoveryLogsWhetherItFinishedOrThrewAwayTheSaveThatWasCutShort) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    // Stopped at the first rename: committed, so recovery finishes it.
    engine::SetFileFault([](engine::FileCall call, const std::string&) {
        return call == engine::FileCall::Rename || call == engine::FileCall::Remove ? EIO : 0;
    });
    SaveWorld(folder.Path(), WorldOf(2));
    engine::SetFileFault(nullptr);
    ASSERT_TRUE(fs::exists(folder / "FileSet.journal"));
    EXPECT_EQ(GenerationAfterRecovery(), 2);
    EXPECT_TRUE(log.Contains("Finished the save that was cut short"));
    // Stopped while writing the journal: thrown away.
    engine::SetFileFault([](engine::FileCall call, const std::string& path) {
        bool journal = call == engine::FileCall::Write && path.ends_with("FileSet.journal");
        return journal || call == engine::FileCall::Remove ? EIO : 0;
    });
    SaveWorld(folder.Path(), WorldOf(3));
    engine::SetFileFault(nullptr);
    ASSERT_TRUE(fs::exists(folder / "FileSet.journal"));
    EXPECT_EQ(GenerationAfterRecovery(), 2);
    EXPECT_TRUE(log.Contains("Threw away a save that was cut short"));
}

TEST_F(SaveSetTest, AJournalNamingANewFileThatIsNotWholeIsThrownAway) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(1)));
    engine::SetFileFault([](engine::FileCall call, const std::string&) {
        return call == engine::FileCall::Rename || call == engine::FileCall::Remove ? EIO : 0;
    });
    SaveWorld(folder.Path(), WorldOf(2));
    engine::SetFileFault(nullptr);
    Bytes cut = ReadBytes(PlayerFile() + ".new");
    ASSERT_FALSE(cut.empty());
    cut.resize(cut.size() / 2);
    WriteBytes(PlayerFile() + ".new", cut);  // as a power cut before the flush might leave it
    EXPECT_EQ(GenerationAfterRecovery(), 1);
    EXPECT_TRUE(log.Contains("Player.player was not written whole"));
    EXPECT_FALSE(fs::exists(PlayerFile() + ".new"));
}

// ---- damaged files and the last good copy ---------------------------------------------

struct DamageCase {
    const char* name;
    std::string file;  // relative to the data folder
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class LastGoodCopyTest : public SaveSetTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(LastGoodCopyTest, ADamagedFileLoadsTheWholeSaveBeforeWithALineNamingBoth) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    const std::string damaged = folder / GetParam().file;
    WriteBytes(damaged, {'x', 'y'});
    engine::ForgetFileContents();
    SavedWorld world;
    ListLoadReport crops =
        LoadList<CropData>(folder.Path(), kWorldScene, [&](const CropData& c) { world.crops.push_back(c); });
    SingleLoad<OyuncuData> player = LoadSingle<OyuncuData>(folder.Path());
    bool cropFile = GetParam().file.starts_with("Crops");
    EXPECT_EQ(crops.recovery, cropFile ? Recovery::LastGoodCopy : Recovery::None);
    EXPECT_EQ(player.recovery, cropFile ? Recovery::None : Recovery::LastGoodCopy);
    EXPECT_EQ(world.crops, cropFile ? WorldOf(2).crops : WorldOf(3).crops) << "one save, never a mix";
    EXPECT_EQ(player.record->GOLD, cropFile ? 3 : 2);
    EXPECT_TRUE(log.Contains("Damaged save file " + damaged));
    EXPECT_TRUE(log.Contains("from its last good copy " + folder.Path() + "/previous/"));
    EXPECT_EQ(ReadBytes(damaged + ".damaged"), (Bytes{'x', 'y'}));
}

INSTANTIATE_TEST_SUITE_P(Files, LastGoodCopyTest,
                         testing::Values(DamageCase{"CountFile", "Crops.cropcount1"},
                                         DamageCase{"RecordFile", "Crops.crop12"},
                                         DamageCase{"PlayerFile", "Player.player"}),
                         [](const testing::TestParamInfo<DamageCase>& p) {
                             return std::string(p.param.name);
                         });

// A count file set aside as damaged in a run that then ended without saving:
// the next start finds it missing beside its record files, and that is damage too.
TEST_F(SaveSetTest, AMissingCountFileBesideItsRecordsLoadsTheLastGoodCopy) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(2)));
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));
    fs::remove(CropCount());
    std::vector<CropData> crops;
    ListLoadReport report =
        LoadList<CropData>(folder.Path(), kWorldScene, [&](const CropData& c) { crops.push_back(c); });
    EXPECT_EQ(report.recovery, Recovery::LastGoodCopy);
    EXPECT_EQ(crops, WorldOf(2).crops);
    EXPECT_TRUE(log.Contains("Dosya Yok"));
}

TEST_F(SaveSetTest, ADamagedRecordWithoutAGoodCopyIsSkippedAndTheOthersLoad) {
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(3)));  // the first save: no copies yet
    WriteBytes(Crop(1), {'x'});
    std::vector<CropData> crops;
    ListLoadReport report =
        LoadList<CropData>(folder.Path(), kWorldScene, [&](const CropData& c) { crops.push_back(c); });
    std::vector<CropData> expected = WorldOf(3).crops;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(crops, expected);
    EXPECT_EQ(report.recovery, Recovery::WhatWasLeft);
    EXPECT_EQ(report.damaged, 1);
}

}  // namespace
}  // namespace ff::test
