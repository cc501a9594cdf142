// The «Объект» window's work: a folder of real projects summarised, one row each
// (every project loaded and calculated as a new window does it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchProjects.h"
#include "core/building/BuildingSchedule.h"
#include "core/building/ScheduleExport.h"

#ifdef VELMORA_SAMPLES

namespace {

// A folder of n copies of the sample projects in turn, ten to a subfolder.
std::string BuildingFolder(int n) {
    const auto dir = velmora::bench::BenchFolder("building" + std::to_string(n));
    std::vector<std::filesystem::path> samples;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_SAMPLES)) samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    for (int i = 0; i < n && !samples.empty(); ++i) {
        const auto& sample = samples[static_cast<size_t>(i) % samples.size()];
        const auto sub = dir / ("секция " + std::to_string(i / 10 + 1));
        std::filesystem::create_directories(sub);
        std::filesystem::copy_file(sample, sub / ("система-" + std::to_string(i) + sample.extension().string()),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return dir.string();
}

}  // namespace

// The rows of the window: what the "200 projects in under a second" measures.
static void BM_BuildingSummary(benchmark::State& state) {
    const std::string folder = BuildingFolder(static_cast<int>(state.range(0)));
    size_t rows = 0;
    for (auto _ : state) {
        const auto summary = velmora::SummariseFolder(folder);
        rows = summary.size();
        benchmark::DoNotOptimize(summary.data());
    }
    if (rows != static_cast<size_t>(state.range(0))) state.SkipWithError("not every project got its row");
    state.counters["projects"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildingSummary)->Arg(200)->Unit(benchmark::kMillisecond);

// The same with every report made and the combined report assembled.
static void BM_BuildingCombinedReport(benchmark::State& state) {
    const std::string folder = BuildingFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto summary = velmora::SummariseFolder(folder, true);
        const std::string doc = velmora::CombinedReport(summary, "Объект", "17.12.2026");
        benchmark::DoNotOptimize(doc.data());
    }
}
BENCHMARK(BM_BuildingCombinedReport)->Arg(200)->Unit(benchmark::kMillisecond);

#endif
