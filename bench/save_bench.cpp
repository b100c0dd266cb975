// Saving and loading the crops of a big farm: 1,000 crop records as 1,000
// files plus their count file, through the game's save layer, beside a
// baseline that moves the same bytes to the same number of files with plain
// POSIX calls and the same temporary-file, fsync and rename pattern. At the
// end the medians are compared: layer time / baseline time, for writing and
// for reading (the goal is under 1.3 for both).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "scenes/save/Nrbf.h"
#include "scenes/save/SaveFiles.h"

namespace {

constexpr int kCrops = 1000;
constexpr int kScene = 1;

// One scratch folder under /tmp per benchmark, removed when it ends.
class BenchFolder {
   public:
    BenchFolder() {
        std::string pattern = "/tmp/ff-save-bench-XXXXXX";
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

   private:
    std::string path_;
};

std::vector<ff::CropData> Crops() {
    std::vector<ff::CropData> crops;
    for (int i = 0; i < kCrops; ++i)
        crops.push_back(
            {i % 10, {0.5f * i, 0, -0.25f * i}, {0, 0.707106769f, 0, 0.707106769f}, i % 4, 3 * i});
    return crops;
}

// The same files the layer writes: the count file first, then each record.
struct PlainFiles {
    std::vector<std::string> paths;
    std::vector<std::vector<std::uint8_t>> contents;
};

PlainFiles SameFiles(const std::string& folder) {
    PlainFiles files;
    files.paths.push_back(ff::CountFilePath(folder, ff::ListKind::Crops, kScene));
    files.contents.push_back(ff::nrbf::Write(ff::SaveRecord{kCrops}));
    std::vector<ff::CropData> crops = Crops();
    for (int i = 0; i < kCrops; ++i) {
        files.paths.push_back(ff::RecordFilePath(folder, ff::ListKind::Crops, kScene, i));
        files.contents.push_back(ff::nrbf::Write(crops[static_cast<std::size_t>(i)]));
    }
    return files;
}

bool PlainReplace(const std::string& path, const std::string& folder,
                  const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok && ::rename(temp.c_str(), path.c_str()) == 0;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

bool PlainRead(const std::string& path, std::vector<std::uint8_t>& buffer) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    buffer.resize(static_cast<std::size_t>(info.st_size));
    ok = ok && ::read(fd, buffer.data(), buffer.size()) == static_cast<ssize_t>(buffer.size());
    ::close(fd);
    return ok;
}

void SaveLayerWrite(benchmark::State& state) {
    BenchFolder folder;
    std::vector<ff::CropData> crops = Crops();
    for (auto _ : state)
        if (!ff::SaveList<ff::CropData>(folder.Path(), kScene, crops)) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * (kCrops + 1));
}

void PosixWrite(benchmark::State& state) {
    BenchFolder folder;
    PlainFiles files = SameFiles(folder.Path());
    for (auto _ : state)
        for (std::size_t i = 0; i < files.paths.size(); ++i)
            if (!PlainReplace(files.paths[i], folder.Path(), files.contents[i]))
                state.SkipWithError("write failed");
    state.SetItemsProcessed(state.iterations() * (kCrops + 1));
}

void SaveLayerRead(benchmark::State& state) {
    BenchFolder folder;
    ff::SaveList<ff::CropData>(folder.Path(), kScene, std::span<const ff::CropData>(Crops()));
    for (auto _ : state) {
        int sum = 0;
        ff::ListLoadReport report = ff::LoadList<ff::CropData>(
            folder.Path(), kScene, [&](const ff::CropData& crop) { sum += crop.growTime; });
        if (report.loaded != kCrops) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kCrops + 1));
}

void PosixRead(benchmark::State& state) {
    BenchFolder folder;
    PlainFiles files = SameFiles(folder.Path());
    for (std::size_t i = 0; i < files.paths.size(); ++i)
        PlainReplace(files.paths[i], folder.Path(), files.contents[i]);
    std::vector<std::uint8_t> buffer;
    for (auto _ : state)
        for (const std::string& path : files.paths) {
            if (!PlainRead(path, buffer)) state.SkipWithError("read failed");
            benchmark::DoNotOptimize(buffer.data());
        }
    state.SetItemsProcessed(state.iterations() * (kCrops + 1));
}

// Prints as usual, then the layer / baseline ratios of the medians.
class RatioReporter : public benchmark::ConsoleReporter {
   public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void PrintRatios() const {
        for (const char* kind : {"Write", "Read"}) {
            auto layer = medians_.find(std::string("SaveLayer") + kind),
                 posix = medians_.find(std::string("Posix") + kind);
            if (layer == medians_.end() || posix == medians_.end()) continue;
            std::printf("%-5s save layer %.3f ms, POSIX baseline %.3f ms, ratio %.3f\n", kind, layer->second,
                        posix->second, layer->second / posix->second);
        }
    }

   private:
    std::map<std::string, double> medians_;
};

}  // namespace

BENCHMARK(SaveLayerWrite)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(2);
BENCHMARK(PosixWrite)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(2);
BENCHMARK(SaveLayerRead)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(PosixRead)->Unit(benchmark::kMillisecond)->Repetitions(9);

// Repetitions of the layer and the baseline run interleaved in random order, so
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
