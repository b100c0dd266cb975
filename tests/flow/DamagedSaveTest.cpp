// Damaged save files across restarts of the real game: a damaged count file,
// record file or player file, then restarts with saves in between, and the
// farm is still whole every time; the player hears of it once, and what could
// not be read is kept aside, never written over.
#include <algorithm>

#include "FlowTestKit.h"
#include "common/Toast.h"
#include "economy/GOLD.h"
#include "scenes/save/Nrbf.h"
#include "scenes/save/SaveJson.h"
#include "tests/TestFiles.h"

namespace ff::test {
namespace {

namespace fs = std::filesystem;

// The farm's files as the player would know them: every record of every kind
// and the player's own files, read straight from the disk, with the timers that
// run on between runs left out.
std::vector<std::string> FarmOnDisk(const std::string& folder) {
    auto line = [](SaveRecord record) {
        std::visit(
            [](auto& r) {
                if constexpr (requires { r.growTime; }) r.growTime = 0;
                if constexpr (requires { r.zombieTimer; }) r.zombieTimer = 0;
            },
            record);
        return RecordToJson(record).dump();
    };
    auto read = [](const std::string& path) { return nrbf::Read(fftest::ReadBytes(path)).value; };
    std::vector<std::string> farm;
    for (int k = 0; k < kListKindCount; ++k) {
        auto kind = static_cast<ListKind>(k);
        std::optional<SaveRecord> count = read(CountFilePath(folder, kind, kFarmScene));
        if (!count) continue;
        farm.push_back(CountFilePath("", kind, kFarmScene) + " " + line(*count));
        for (int i = 0; i < std::get<std::int32_t>(*count); ++i)
            if (std::optional<SaveRecord> record = read(RecordFilePath(folder, kind, kFarmScene, i)))
                farm.push_back(line(*record));
    }
    for (SingleKind kind : {SingleKind::Player, SingleKind::PlayerPos, SingleKind::LastScene})
        if (std::optional<SaveRecord> record = read(SingleFilePath(folder, kind)))
            farm.push_back(line(*record));
    std::sort(farm.begin() + 1, farm.end());
    return farm;
}

class DamagedSaveTest : public FlowTest {
   protected:
    // A farm on its first day, saved `saves` times, with some gold of its own.
    void SaveAFarm(int saves) {
        for (int i = 0; i < saves; ++i) {
            StartFarm();
            GOLD::instance->currentGOLD = 37;
            Send(engine::AppEvent::Pause);
        }
    }
    void StartFarm() {
        NewRun();
        Start(kFarmScene);
        Frames(3);
    }
    // A restart, then a save: what the game saves after loading is the farm it loaded.
    std::vector<std::string> RestartAndSave() {
        StartFarm();
        Send(engine::AppEvent::Pause);
        return FarmOnDisk(folder);
    }
};

struct DamageCase {
    const char* name;
    const char* file;
    int saves;  // 1: the first save, with no last good copy; 2: one is there
    const char* told;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedFileTest : public DamagedSaveTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, TheFarmIsWholeAfterTheDamageAndTwoMoreRestartsWithSavesBetween) {
    const DamageCase& c = GetParam();
    SaveAFarm(c.saves);
    const std::vector<std::string> farm = FarmOnDisk(folder);
    ASSERT_GT(farm.size(), 10u) << "a first day has tiles, crops and trees";
    const std::string damaged = Path(c.file);
    ASSERT_TRUE(fs::exists(damaged));
    fftest::WriteBytes(damaged, {'n', 'o', 't', ' ', 's', 'a', 'v', 'e', 'd'});

    Toast::Clear();
    EXPECT_EQ(RestartAndSave(), farm) << "the first start after the damage";
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(*Toast::Current(), c.told);
    EXPECT_TRUE(log->Contains("Damaged save file " + damaged));
    EXPECT_EQ(fftest::ReadBytes(damaged + ".damaged"),
              (fftest::Bytes{'n', 'o', 't', ' ', 's', 'a', 'v', 'e', 'd'}))
        << "what could not be read is kept aside";
    Toast::Clear();
    EXPECT_EQ(RestartAndSave(), farm) << "the second start";
    EXPECT_EQ(Toast::Current(), nullptr) << "told once";
    EXPECT_EQ(RestartAndSave(), farm) << "the third start";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"CountFile", "Crops.cropcount1", 2, "Damaged save restored from its backup: crops."},
        DamageCase{"CountFileWithoutAGoodCopy", "Crops.cropcount1", 1,
                   "Damaged save partly recovered: crops."},
        DamageCase{"RecordFile", "Crops.crop10", 2, "Damaged save restored from its backup: crops."},
        DamageCase{"TileRecordFile", "Tiles.tile13", 2,
                   "Damaged save restored from its backup: tilled land."},
        DamageCase{"SettingsFile", "Settings.settings", 2,
                   "Damaged save restored from its backup: settings."},
        DamageCase{"PlayerFile", "Player.player", 2,
                   "Damaged save restored from its backup: backpack and progress."}),
    [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

// Before, a count file set aside as damaged was missing at the next start, the
// kind started empty and the first save wrote a count of 0 over the world.
TEST_F(DamagedSaveTest, ACountFileSetAsideInARunThatEndedWithoutSavingIsNotTakenForAnEmptyKind) {
    SaveAFarm(1);
    const std::vector<std::string> farm = FarmOnDisk(folder);
    fftest::WriteBytes(Path("Crops.cropcount1"), {0x01});
    StartFarm();  // sets the count file aside, then the app is killed before it saves
    EXPECT_FALSE(fs::exists(Path("Crops.cropcount1")));
    EXPECT_EQ(RestartAndSave(), farm);
}

TEST_F(DamagedSaveTest, APlayerFileWithoutAGoodCopyIsKeptAsideAndThePlayerIsToldItCouldNotBeRead) {
    SaveAFarm(1);
    fftest::WriteBytes(Path("Player.player"), {'x'});
    Toast::Clear();
    StartFarm();
    EXPECT_NE(GOLD::instance->currentGOLD, 37) << "the scene's own player";
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(*Toast::Current(), "Damaged save could not be read: backpack and progress.");
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(fftest::ReadBytes(Path("Player.player.damaged")), fftest::Bytes{'x'});
    fftest::WriteBytes(Path("Player.player"), {'y'});  // damaged again: the first copy stays
    StartFarm();
    EXPECT_EQ(fftest::ReadBytes(Path("Player.player.damaged")), fftest::Bytes{'x'});
    EXPECT_EQ(fftest::ReadBytes(Path("Player.player.damaged2")), fftest::Bytes{'y'});
}

TEST_F(DamagedSaveTest, EachSortOfDamageIsToldInAMessageOfItsOwnOneAfterTheOther) {
    SaveAFarm(2);
    for (const char* name : {"Crops.cropcount1", "Trees.treecount1", "Tiles.tilecount1", "Player.player"})
        fftest::WriteBytes(Path(name), {0x01});
    for (const char* name : {"Tiles.tilecount1", "Player.player"}) fs::remove(Path("previous/") + name);
    StartFarm();
    std::vector<std::string> told;
    for (int shown = 0; shown < 4 && Toast::Current(); ++shown) {
        told.push_back(*Toast::Current());
        fftest::StepSeconds(*engine, Toast::kSeconds + 0.1f);  // past the message's time
    }
    EXPECT_EQ(told, (std::vector<std::string>{"Damaged save restored from its backup: crops, trees.",
                                              "Damaged save partly recovered: tilled land.",
                                              "Damaged save could not be read: backpack and progress."}));
}

TEST_F(DamagedSaveTest, TheMessageIsInThePlayersLanguage) {
    SaveAFarm(2);
    Diller::DIL = 1;
    Send(engine::AppEvent::Pause);  // the settings keep the language
    fftest::WriteBytes(Path("Crops.cropcount1"), {0x01});
    Toast::Clear();
    StartFarm();
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(*Toast::Current(), "Hasarlı kayıt yedekten onarıldı: ekinler.");
}

}  // namespace
}  // namespace ff::test
