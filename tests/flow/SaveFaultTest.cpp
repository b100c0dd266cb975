// A pause whose save meets a full disk or a failing disk: every file call of
// the farm's lifecycle save made to fail once (ENOSPC, then EIO) through the
// file layer's fault seam. Each time the next start loads one whole save: the
// one before, and the player was told the progress could not be saved; or the
// new one, when the save got past the failure (a rename tried again).
#include <cerrno>

#include "FlowTestKit.h"
#include "common/Toast.h"
#include "economy/GOLD.h"
#include "engine/core/FileSet.h"
#include "player/PlayerController.h"
#include "tests/TestFiles.h"

namespace ff::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, fftest::Bytes>;

class SaveFaultTest : public FlowTest {
   protected:
    void TearDown() override {
        engine::SetFileFault(nullptr);
        FlowTest::TearDown();
    }

    // Every run starts at the same moment, so two saves of the same farm are the same bytes.
    void StartFarm(double minutesLater = 0) {
        NewRun();
        engine->clock.Freeze(std::chrono::system_clock::time_point(std::chrono::hours(474'000)));
        engine->clock.Advance(60.0 * minutesLater);
        Start(kFarmScene);
        Frames(2);
    }

    // The farm a minute on: more gold, the farmer elsewhere, a later exit time.
    void PlayAMinute() {
        GOLD::instance->currentGOLD = 44;
        PlayerController::instance->gameObject().transform().SetPosition({2.0f, 0.0f, -3.0f});
    }

    Files SavedFiles() const {
        Files files;
        for (const std::string& name : SaveFiles()) files[name] = fftest::ReadBytes(Path(name));
        return files;
    }

    void PutBack(const std::string& copy) {
        fs::remove_all(folder);
        fs::copy(copy, folder, fs::copy_options::recursive);
    }
};

struct ErrorCase {
    const char* name;
    int error;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class FailedCallTest : public SaveFaultTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FailedCallTest, EachFileCallOfAPauseFailingOnceLeavesAWholeSaveAndTheOldOneIsToldOf) {
    SaveABareFarm();
    StartFarm();
    GOLD::instance->currentGOLD = 21;
    Send(engine::AppEvent::Pause);
    const Files before = SavedFiles();
    const std::string copy = folder + "-before";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);

    int calls = 0;
    StartFarm(1);
    PlayAMinute();
    engine::SetFileFault([&](engine::FileCall, const std::string&) { return ++calls, 0; });
    Send(engine::AppEvent::Pause);
    engine::SetFileFault(nullptr);
    const Files after = SavedFiles();
    ASSERT_NE(after, before);
    ASSERT_GT(calls, 10);

    int told = 0;
    for (int fail = 0; fail < calls; ++fail) {
        PutBack(copy);
        StartFarm(1);
        PlayAMinute();
        Toast::Clear();
        int call = 0;
        engine::SetFileFault(
            [&](engine::FileCall, const std::string&) { return call++ == fail ? GetParam().error : 0; });
        Send(engine::AppEvent::Pause);
        engine::SetFileFault(nullptr);
        const bool failed = Toast::Current() != nullptr;
        if (failed) {
            EXPECT_EQ(*Toast::Current(),
                      std::string("Progress can't be saved: ") + std::strerror(GetParam().error));
            ++told;
        }
        StartFarm(2);  // the next start: recovery, then the load
        EXPECT_EQ(GOLD::instance->currentGOLD, failed ? 21 : 44) << "call " << fail;
        ASSERT_EQ(SavedFiles(), failed ? before : after)
            << "call " << fail << ": a whole save, the right one";
    }
    EXPECT_GT(told, 0);
    EXPECT_LT(told, calls) << "a rename that fails once is tried again";
    RecordProperty("calls", calls);
    RecordProperty("told", told);
    fs::remove_all(copy);
}

INSTANTIATE_TEST_SUITE_P(Errors, FailedCallTest,
                         ::testing::Values(ErrorCase{"DiskFull", ENOSPC}, ErrorCase{"InputOutput", EIO}),
                         [](const ::testing::TestParamInfo<ErrorCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace ff::test
