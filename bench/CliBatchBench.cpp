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

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchProjects.h"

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

struct CallTime {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, user + system of the child
    bool ok = false;
};

// One call of program with args (argv[0] is replaced by program), standard output
// and standard error to /dev/null.
CallTime TimeCall(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    CallTime t;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        t.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return t;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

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
        CallTime now, before;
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
    std::vector<std::string> args = {VELMORA_CALC, "--json"};
    args.insert(args.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("velmora-calc could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("velmora-calc failed");
    }
    posix_spawn_file_actions_destroy(&actions);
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
