// Atomic replacement of save files: a process writing a big file over and over
// is killed at random moments, a few hundred times; after every kill the file
// must hold exactly the old content or the new one — never a mix, never short.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveTestSupport.h"
#include "engine/core/FileIO.h"

namespace ff::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFileSize = 1u << 20;
constexpr int kKills = 300;

// Each version fills the whole file with its own byte, so any mix of two
// versions, and any short file, differs from both.
Bytes Content(std::uint32_t version) { return Bytes(kFileSize, static_cast<std::uint8_t>(version * 37 + 1)); }

Clock::duration TimeOfOneWrite(const std::string& path, const Bytes& content) {
    auto start = Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(engine::WriteFileAtomically(path, content).ok);
    return (Clock::now() - start) / 3;
}

// Forks a child that rewrites `path` with `content` until it is killed.
pid_t StartWriter(const std::string& path, const Bytes& content) {
    pid_t child = ::fork();
    if (child == 0) {
        for (;;) engine::WriteFileAtomically(path, content);
    }
    return child;
}

TEST(AtomicReplace, FileKilledWhileBeingReplacedHoldsTheOldOrTheNewContent) {
    ScratchFolder folder;
    std::string path = folder / "Player.player";
    Bytes current = Content(0);
    auto oneWrite = TimeOfOneWrite(path, current);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<long> delayUs(
        0, std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count() * 3 / 2 + 200);
    int sawNew = 0, killedMidWrite = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        Bytes next = Content(static_cast<std::uint32_t>(kill));
        pid_t child = StartWriter(path, next);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        Bytes onDisk = ReadBytes(path);
        ASSERT_TRUE(onDisk == current || onDisk == next)
            << "kill " << kill << ": " << onDisk.size() << " bytes";
        if (onDisk == next) {
            current = std::move(next);
            ++sawNew;
        }
        std::string temp = path + ".tmp" + std::to_string(child);
        if (std::filesystem::remove(temp)) ++killedMidWrite;
    }
    // Both outcomes must have happened, or the kills did not land where they should.
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(killedMidWrite, 0);
}

}  // namespace
}  // namespace ff::test
