// velmora-calc on a batch of real project files in one call, as engineers batch them:
// the whole process from start to exit, so the figure is wall time per call.
//
// With VELMORA_BASELINE_CALC naming the velmora-calc of an earlier build, the
// *AgainstBaseline benchmarks run that one and this build's in turns on the same batch
// (which of the two goes first alternates), so that both see the same load on a shared
// machine, and give the medians and minima of both, in wall and in CPU time (user +
// system of the child), and their ratios (this build / baseline: below 1 is faster).
//   VELMORA_BASELINE_CALC=/path/to/old/velmora-calc build/bench/velmora_bench \
//       --benchmark_filter=AgainstBaseline
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchProjects.h"
#include "bench/ChildProcess.h"

extern char** environ;

namespace {

// n project files, copies of the sample projects in turn.
std::vector<std::string> BatchFiles(int n) {
    const auto dir = velmora::bench::BenchFolder("batch" + std::to_string(n));
    std::vector<std::filesystem::path> samples;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_SAMPLES)) samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());  // the same mix whatever order the folder lists
    std::vector<std::string> files;
    for (int i = 0; i < n && !samples.empty(); ++i) {
        const auto& sample = samples[static_cast<size_t>(i) % samples.size()];
        const auto copy = dir / ("p" + std::to_string(i) + sample.extension().string());
        std::filesystem::copy_file(sample, copy, std::filesystem::copy_options::overwrite_existing);
        files.push_back(copy.string());
    }
    return files;
}

using velmora::bench::ChildTime;
using velmora::bench::Median;
using velmora::bench::Min;

// One call of program with args (argv[0] is replaced by program).
ChildTime TimeCall(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return velmora::bench::TimeChild(program.c_str(), argv.data(), environ);
}

// This build's velmora-calc and the baseline's in turns on a batch of n projects;
// reports: each writes its reports into a folder (-o), else JSON only.
void CompareWithBaseline(benchmark::State& state, bool reports) {
    const char* baseline = std::getenv("VELMORA_BASELINE_CALC");
    if (!baseline || !*baseline) {
        state.SkipWithError("VELMORA_BASELINE_CALC names no earlier velmora-calc to compare with");
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<std::string> files = BatchFiles(static_cast<int>(state.range(0)));
    const auto folder = velmora::bench::BenchFolder("reports" + std::to_string(state.range(0)));
    std::vector<std::string> args = {"--json"};
    if (reports) args.insert(args.end(), {"-o", folder.string()});
    args.insert(args.end(), files.begin(), files.end());
    std::vector<double> newWall, newCpu, oldWall, oldCpu;
    bool newFirst = false;
    for (auto _ : state) {
        newFirst = !newFirst;
        ChildTime now, before;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == newFirst) now = TimeCall(VELMORA_CALC, args);
            else before = TimeCall(baseline, args);
        }
        if (!now.ok || !before.ok) {
            state.SkipWithError("a velmora-calc failed on the batch");
            break;
        }
        state.SetIterationTime(now.wall);
        newWall.push_back(now.wall);
        newCpu.push_back(now.cpu);
        oldWall.push_back(before.wall);
        oldCpu.push_back(before.cpu);
    }
    state.counters["new_cpu_ms_median"] = Median(newCpu) * 1e3;
    state.counters["new_cpu_ms_min"] = Min(newCpu) * 1e3;
    state.counters["old_cpu_ms_median"] = Median(oldCpu) * 1e3;
    state.counters["old_cpu_ms_min"] = Min(oldCpu) * 1e3;
    state.counters["new_wall_ms_median"] = Median(newWall) * 1e3;
    state.counters["old_wall_ms_median"] = Median(oldWall) * 1e3;
    state.counters["ratio_cpu_median"] = Median(oldCpu) > 0 ? Median(newCpu) / Median(oldCpu) : 0;
    state.counters["ratio_cpu_min"] = Min(oldCpu) > 0 ? Min(newCpu) / Min(oldCpu) : 0;
    state.counters["ratio_wall_median"] = Median(oldWall) > 0 ? Median(newWall) / Median(oldWall) : 0;
    state.counters["projects"] = static_cast<double>(files.size());
}

}  // namespace

static void BM_CalcBatchJson(benchmark::State& state) {
    const std::vector<std::string> files = BatchFiles(static_cast<int>(state.range(0)));
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), files.begin(), files.end());
    for (auto _ : state) {
        if (!TimeCall(VELMORA_CALC, args).ok) {
            state.SkipWithError("velmora-calc failed");
            break;
        }
    }
    state.counters["projects"] = static_cast<double>(files.size());
}
BENCHMARK(BM_CalcBatchJson)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --json alone: no report is asked for, so none should be made.
static void BM_CalcBatchJsonAgainstBaseline(benchmark::State& state) { CompareWithBaseline(state, false); }
BENCHMARK(BM_CalcBatchJsonAgainstBaseline)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// --json and -o FOLDER: every report written (each saved safely, so the wall time
// includes the file system's flushes; the CPU time is the program's).
static void BM_CalcBatchReportsAgainstBaseline(benchmark::State& state) { CompareWithBaseline(state, true); }
BENCHMARK(BM_CalcBatchReportsAgainstBaseline)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
