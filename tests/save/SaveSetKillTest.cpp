// Saves killed at random moments: a child process saves one generation of a
// small world after another until it is killed (SIGKILL) at a random moment;
// then recovery runs and the world is loaded, as the next start would. Every
// time it must be one whole generation — never a mix of two — no older than the
// one before the kill, with the generation before it whole among the last good
// copies.
//
// The suite kills 1,000 times (a few seconds; 200 in the sanitizer build). The
// long run sets the number:
//   FF_SAVE_KILLS=100000 build/tests/test_save --gtest_filter='SaveSetKills.*'
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "SaveSetWorld.h"
#include "SaveTestSupport.h"
#include "engine/core/FileSet.h"
#include "engine/core/Log.h"

namespace ff::test {
namespace {

using Clock = std::chrono::steady_clock;

// Under AddressSanitizer a fork costs some 25 ms (the shadow memory's mappings
// are copied), so that build kills 200 times; the normal build does the 1,000.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSuiteKills = 200;
#else
constexpr int kSuiteKills = 1000;
#endif

int Kills() {
    const char* asked = std::getenv("FF_SAVE_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : kSuiteKills;
}

// The median time of one save of the world, on this disk as it is now.
Clock::duration TimeOfOneSave(const std::string& folder, int& generation) {
    std::vector<Clock::duration> times;
    for (int i = 0; i < 7; ++i) {
        auto start = Clock::now();
        EXPECT_TRUE(SaveWorld(folder, WorldOf(++generation)));
        times.push_back(Clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Saves generation after generation until it is killed.
[[noreturn]] void SaveForever(const std::string& folder, int generation) {
    for (;;) SaveWorld(folder, WorldOf(++generation));
}

bool SaveWasCutShort(const std::string& folder) {
    if (engine::FileExists(folder + "/FileSet.journal")) return true;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().string().ends_with(".new")) return true;
    return false;
}

TEST(SaveSetKills, ASaveKilledAtARandomMomentLeavesOneWholeGenerationAndLosesNoneBeforeIt) {
    engine::Log::SetConsoleEcho(false);
    engine::ForgetFileContents();
    ScratchFolder folder;
    int generation = 0;
    ASSERT_TRUE(SaveWorld(folder.Path(), WorldOf(generation)));
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(TimeOfOneSave(folder.Path(), generation));
    std::mt19937 rng(20240917);
    std::uniform_int_distribution<long> delayUs(0, oneSave.count() * 3 / 2 + 100);
    int cutShort = 0, advanced = 0, unchanged = 0;
    const int kills = Kills();
    for (int kill = 1; kill <= kills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path(), generation);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        cutShort += SaveWasCutShort(folder.Path()) ? 1 : 0;
        RecoverSaves(folder.Path());
        int now = GenerationOf(LoadWorld(folder.Path()));
        ASSERT_GE(now, generation) << "kill " << kill << ": the world is a mix, or older than before it";
        ASSERT_EQ(GenerationOf(LoadWorld(folder / "previous")), now - 1) << "kill " << kill;
        ++(now > generation ? advanced : unchanged);
        generation = now;
    }
    engine::Log::SetConsoleEcho(true);
    // Kills must have landed before, inside and after saves, or they did not test much.
    EXPECT_GT(advanced, 0);
    EXPECT_GT(unchanged, 0);
    EXPECT_GT(cutShort, 0);
    RecordProperty("save_us", static_cast<int>(oneSave.count()));
    RecordProperty("cut_short", cutShort);
}

}  // namespace
}  // namespace ff::test
