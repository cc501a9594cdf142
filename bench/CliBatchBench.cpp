// velmora-calc on a batch of real project files in one call, as engineers batch them:
// the whole process from start to exit, so the figure is wall time per call.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
