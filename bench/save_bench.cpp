// Saving and loading a farm of 1,000 objects through the real game, beside
// plain POSIX calls doing the same file work, in one run.
//
// The farm: 400 tiles with a carrot growing on each, 100 wild trees, 40
// saplings, 30 fruit trees, 20 pieces of decor and 10 buildings (1,000
// objects; 1,016 files with the counts and the player's files).
//
//   LifecycleSave/everything:0 a pause after a second of play: the growing
//                              crops' and trees' timers moved, so their records
//                              changed; the rest is as it was.
//   LifecycleSave/everything:1 the same pause with nothing known of the files
//                              on disk, so every file is written.
//   PosixSave/...              the same work as the save before it in plain
//                              POSIX calls: a stat of every file of the set (and
//                              of the last good copy of each unchanged one), the
//                              changed files and due copies written as ".new",
//                              the journal, one syncfs, the renames into
//                              previous/ and into place, both folders flushed,
//                              the journal removed.
//   PerFileFsync/everything    every file written the way saves were before:
//                              a temporary file, its fsync, the rename and a
//                              flush of the folder, one file after the other.
//   FarmFilesLoad / PosixLoad  the farm begin's load steps reading every file
//                              and decoding its record (the objects are not
//                              made), beside open, fstat, read and close of the
//                              same files.
//   FarmSceneBegin             the whole farm scene begin: the 1,000 objects
//                              made again from the files, for scale.
// At the end the medians are compared, each through the game / plain POSIX, and
// so are the fastest repetitions: on a disk shared with other work a flush
// waits for whatever else is being written, and the fastest run is the one
// that waited least.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "engine/core/FileSet.h"
#include "engine/core/Log.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/SaveSystem.h"
#include "scenes/save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

glm::quat None() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

// ---- the farm ---------------------------------------------------------------------

void FillTheFarm(engine::World& world, ff::SaveSystem& saves) {
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            glm::vec3 at{x - 10.0f, 0.0f, z - 10.0f};
            world.Instantiate(saves.TileTemplates[0], at, None());
            world.Instantiate(saves.CropTemplates[9], at, None());
        }
    for (int i = 0; i < 100; ++i)
        world.Instantiate(saves.TreeTemplates[static_cast<std::size_t>(i) % saves.TreeTemplates.size()],
                          {-22.0f + 0.44f * static_cast<float>(i), 0.0f, 22.5f}, None());
    for (int i = 0; i < 40; ++i)
        world.Instantiate(saves.SaplingTemplates[static_cast<std::size_t>(i % 4)],
                          {14.0f, 0.0f, -10.0f + i * 0.5f}, None());
    for (int i = 0; i < 30; ++i)
        world.Instantiate(saves.FruitTemplates[static_cast<std::size_t>(i % 4)],
                          {17.0f, 0.0f, -10.0f + i * 0.6f}, None());
    for (int i = 0; i < 20; ++i)
        world.Instantiate(saves.DecorTemplates[static_cast<std::size_t>(i % 4)], {-14.0f, 0.0f, -10.0f + i},
                          None());
    for (int i = 0; i < 10; ++i)
        world.Instantiate(saves.BuildTemplates[static_cast<std::size_t>(i)],
                          {-20.0f, 0.0f, -20.0f + 4.0f * i}, None());
}

// One engine for the whole run (there is one per process), playing the farm.
struct Farm {
    std::string folder;
    std::unique_ptr<engine::Engine> engine;

    Farm() {
        std::string pattern = "/tmp/ff-save-bench-XXXXXX";
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp/ff-save-bench");
        engine::Log::SetConsoleEcho(false);
        std::string error;
        if (!ff::LoadGameContent(std::string(FF_SOURCE_DIR) + "/assets", error))
            std::fprintf(stderr, "save_bench: %s\n", error.c_str());
        // A farm that has saved its field and trees (none) opens without its first day.
        ff::SaveList<ff::TileData>(folder, ff::kFarmScene, std::span<const ff::TileData>{});
        ff::SaveList<ff::TreeData>(folder, ff::kFarmScene, std::span<const ff::TreeData>{});
        engine::EngineConfig config;
        config.dataFolder = folder;
        engine = std::make_unique<engine::Engine>(config);
        ff::RegisterGame(*engine);
        engine->Start(ff::kFarmScene);
        FillTheFarm(engine->world, *ff::SaveSystem::instance);
        Play(1.0f);
        Pause();
        Play(1.0f);
        Pause();  // a save before it: the last good copies are there
    }
    ~Farm() {
        engine.reset();
        fs::remove_all(folder);
    }

    void Play(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine->Frame(1.0f / 60.0f);
    }
    void Pause() {
        ff::SaveSystem::instance->OnApplicationPause(true);
        ff::SaveSystem::instance->OnApplicationPause(false);
    }
    std::size_t Objects() const {
        using ff::WorldRegistry;
        return WorldRegistry::tiles.size() + WorldRegistry::crops.size() + WorldRegistry::wildTrees.size() +
               WorldRegistry::saplings.size() + WorldRegistry::fruits.size() + WorldRegistry::decors.size() +
               WorldRegistry::binalar.size();
    }
};

Farm& TheFarm() {
    static Farm farm;
    return farm;
}

// ---- the same file work in plain POSIX calls -----------------------------------------

// The files of a set, which of them a save of the game wrote, and the copies it made.
struct FileWork {
    std::vector<std::string> files;         // every file of the set
    std::set<std::string> written, copied;  // by path of the file (copies: of the current file)
    std::vector<std::uint8_t> journal;
    std::map<std::string, std::vector<std::uint8_t>> contents;
};

bool IsSaveFile(const fs::directory_entry& entry) {
    std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name != "preferences.json" &&
           name.find(".damaged") == std::string::npos;
}

// Watches one save of the farm through the file layer's seam.
FileWork WatchSave(Farm& farm, bool everything) {
    FileWork work;
    const std::string previous = farm.folder + "/previous/", suffix(engine::kNewFileSuffix);
    engine::SetFileFault([&](engine::FileCall call, const std::string& path) {
        if (call == engine::FileCall::Open && path.ends_with(suffix)) {
            std::string file = path.substr(0, path.size() - suffix.size());
            if (file.rfind(previous, 0) == 0)
                work.copied.insert(farm.folder + "/" + file.substr(previous.size()));
            else
                work.written.insert(file);
        }
        if (call == engine::FileCall::Sync && path == farm.folder)
            work.journal =
                engine::ReadWholeFile(farm.folder + "/" + std::string(engine::kFileSetJournalName)).bytes;
        return 0;
    });
    if (everything) engine::ForgetFileContents();
    farm.Pause();
    engine::SetFileFault(nullptr);
    for (const auto& entry : fs::directory_iterator(farm.folder))
        if (IsSaveFile(entry)) {
            work.files.push_back(entry.path().string());
            work.contents[entry.path().string()] = engine::ReadWholeFile(entry.path().string()).bytes;
        }
    return work;
}

std::string Moved(const std::string& path, const std::string& from, const std::string& to) {
    return to + path.substr(from.size());
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    struct stat info {};
    ::fstat(fd, &info);
    return ::close(fd) == 0 && ok;
}

void SyncFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// The file work of `work`, done in `folder` (a copy of the farm's folder).
bool PlainSetSave(const FileWork& work, const std::string& from, const std::string& folder) {
    const std::string previous = folder + "/previous";
    struct stat info {};
    for (const std::string& file : work.files) {
        std::string path = Moved(file, from, folder);
        ::stat(path.c_str(), &info);
        if (!work.written.count(file)) ::stat((previous + path.substr(folder.size())).c_str(), &info);
    }
    bool ok = true;
    for (const std::string& file : work.written)
        ok &= WriteFile(Moved(file, from, folder) + ".new", work.contents.at(file));
    for (const std::string& file : work.copied)
        ok &= WriteFile(Moved(file, from, previous) + ".new", work.contents.at(file));
    const std::string journal = folder + "/" + std::string(engine::kFileSetJournalName);
    ok &= WriteFile(journal, work.journal);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok &= ::syncfs(dir) == 0;
    ::close(dir);
    for (const std::string& file : work.copied) {
        std::string copy = Moved(file, from, previous);
        ok &= ::rename((copy + ".new").c_str(), copy.c_str()) == 0;
    }
    for (const std::string& file : work.written) {
        std::string path = Moved(file, from, folder);
        ok &= ::rename(path.c_str(), Moved(file, from, previous).c_str()) == 0;
        ok &= ::rename((path + ".new").c_str(), path.c_str()) == 0;
    }
    SyncFolder(previous);
    SyncFolder(folder);
    return ::unlink(journal.c_str()) == 0 && ok;
}

// How every save was written before save sets: each file on its own.
bool PerFileFsyncSave(const FileWork& work, const std::string& from, const std::string& folder) {
    bool ok = true;
    for (const std::string& file : work.files) {
        std::string path = Moved(file, from, folder), temp = path + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::vector<std::uint8_t>& bytes = work.contents.at(file);
        ok &= fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok &= ::fsync(fd) == 0;
        ::close(fd);
        ok &= ::rename(temp.c_str(), path.c_str()) == 0;
        SyncFolder(folder);
    }
    return ok;
}

// A copy of the farm's folder for the plain calls to work in.
class CopyOfTheFarm {
   public:
    CopyOfTheFarm() {
        std::string pattern = "/tmp/ff-save-bench-posix-XXXXXX";
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp/ff-save-bench-posix");
        fs::copy(TheFarm().folder, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~CopyOfTheFarm() { fs::remove_all(path_); }
    const std::string& Path() const { return path_; }

   private:
    std::string path_;
};

// ---- the benchmarks ---------------------------------------------------------------------

void LifecycleSave(benchmark::State& state) {
    Farm& farm = TheFarm();
    const bool everything = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        farm.Play(1.0f);
        if (everything) engine::ForgetFileContents();
        state.ResumeTiming();
        farm.Pause();
    }
    state.counters["objects"] = static_cast<double>(farm.Objects());
}

void PosixSave(benchmark::State& state) {
    Farm& farm = TheFarm();
    farm.Play(1.0f);
    FileWork work = WatchSave(farm, state.range(0) == 1);
    CopyOfTheFarm copy;
    for (auto _ : state)
        if (!PlainSetSave(work, farm.folder, copy.Path())) state.SkipWithError("a plain call failed");
    state.counters["files"] = static_cast<double>(work.files.size());
    state.counters["written"] = static_cast<double>(work.written.size() + work.copied.size());
}

void PerFileFsync(benchmark::State& state) {
    Farm& farm = TheFarm();
    FileWork work = WatchSave(farm, true);
    CopyOfTheFarm copy;
    for (auto _ : state)
        if (!PerFileFsyncSave(work, farm.folder, copy.Path())) state.SkipWithError("a plain call failed");
    state.counters["files"] = static_cast<double>(work.files.size());
}

// What the farm begin's load steps read, in their order, without making objects.
void FarmFilesLoad(benchmark::State& state) {
    Farm& farm = TheFarm();
    for (auto _ : state) {
        int records = 0;
        auto count = [&](const auto&) { ++records; };
        ff::LoadSingle<ff::LastData>(farm.folder);
        ff::LoadList<ff::BuildingData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::TileData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::CropData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::SaplingData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::FruitData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::TreeData>(farm.folder, ff::kFarmScene, count);
        ff::LoadList<ff::DecorData>(farm.folder, ff::kFarmScene, count);
        ff::LoadSingle<ff::OyuncuData>(farm.folder);
        ff::LoadList<ff::ZombieData>(farm.folder, ff::kFarmScene, count);
        ff::LoadSingle<ff::PlayerPosData>(farm.folder);
        ff::LoadSingle<ff::OfflineTimeData>(farm.folder);
        ff::LoadSingle<ff::SettingsData>(farm.folder);
        if (records < 1000) state.SkipWithError("the farm did not load");
        benchmark::DoNotOptimize(records);
    }
}

void PosixLoad(benchmark::State& state) {
    Farm& farm = TheFarm();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(farm.folder))
        if (IsSaveFile(entry)) files.push_back(entry.path().string());
    std::vector<std::uint8_t> buffer;
    for (auto _ : state)
        for (const std::string& path : files) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            ::fstat(fd, &info);
            buffer.resize(static_cast<std::size_t>(info.st_size));
            if (::read(fd, buffer.data(), buffer.size()) != info.st_size) state.SkipWithError("read failed");
            ::close(fd);
            benchmark::DoNotOptimize(buffer.data());
        }
    state.counters["files"] = static_cast<double>(files.size());
}

void FarmSceneBegin(benchmark::State& state) {
    Farm& farm = TheFarm();
    for (auto _ : state) {
        farm.engine->Start(ff::kFarmScene);
        state.PauseTiming();
        farm.Play(0.1f);  // the loaded objects start
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(farm.Objects());
}

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Prints as usual, then each game / plain POSIX ratio of the medians and of the fastest runs.
class RatioReporter : public benchmark::ConsoleReporter {
   public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                times_[run.aggregate_name][run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
    }

    void PrintRatios() const {
        for (const char* aggregate : {"median", "fastest"}) {
            Print(aggregate, "LifecycleSave/everything:0", "PosixSave/everything:0");
            Print(aggregate, "LifecycleSave/everything:1", "PosixSave/everything:1");
            Print(aggregate, "LifecycleSave/everything:1", "PerFileFsync/");
            Print(aggregate, "FarmFilesLoad/", "PosixLoad/");
        }
    }

   private:
    void Print(const std::string& aggregate, const std::string& game, const std::string& plain) const {
        auto times = times_.find(aggregate);
        if (times == times_.end()) return;
        auto a = times->second.find(game), b = times->second.find(plain);
        if (a == times->second.end() || b == times->second.end()) return;
        std::printf("%-8s %-28s %9.3f ms   %-24s %9.3f ms   ratio %.3f\n", aggregate.c_str(), game.c_str(),
                    a->second, plain.c_str(), b->second, a->second / b->second);
    }
    std::map<std::string, std::map<std::string, double>> times_;  // by aggregate, then benchmark
};

}  // namespace

BENCHMARK(LifecycleSave)
    ->ArgName("everything")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->Iterations(3)
    ->ComputeStatistics("fastest", Fastest);
BENCHMARK(PosixSave)
    ->ArgName("everything")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->Iterations(3)
    ->ComputeStatistics("fastest", Fastest);
BENCHMARK(PerFileFsync)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1)
    ->ComputeStatistics("fastest", Fastest);
BENCHMARK(FarmFilesLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("fastest", Fastest);
BENCHMARK(PosixLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("fastest", Fastest);
BENCHMARK(FarmSceneBegin)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(2);

// Repetitions of the game and the baselines run interleaved in random order, so
// that a busy disk or a neighbour's build weighs on both alike.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
