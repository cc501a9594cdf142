// The real program started to its first shown window, next to the smallest Qt Widgets
// program, in turns, so that both see the same load. Both end themselves once their
// first window is painted (VELMORA_QUIT_WHEN_SHOWN). The benchmark's time is the real
// program's wall time; the counters give the medians of both and their ratios, in wall
// and in CPU time (user + system of the child), since this machine is shared.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, user + system
    bool ok = false;
};

Start RunToFirstWindow(const char* program) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "VELMORA_QUIT_WHEN_SHOWN=1"};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("VELMORA_QUIT_WHEN_SHOWN=", 0) != 0) env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Start s;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        s.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return s;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

static void BM_StartUpToFirstWindow(benchmark::State& state) {
    std::vector<double> appWall, appCpu, minWall, minCpu;
    for (auto _ : state) {
        const Start minimal = RunToFirstWindow(VELMORA_MINIMAL_QT);
        const Start app = RunToFirstWindow(VELMORA_GUI_PROGRAM);
        if (!minimal.ok || !app.ok) {
            state.SkipWithError("a program did not end by itself after its first window");
            break;
        }
        state.SetIterationTime(app.wall);
        appWall.push_back(app.wall);
        appCpu.push_back(app.cpu);
        minWall.push_back(minimal.wall);
        minCpu.push_back(minimal.cpu);
    }
    const double aw = Median(appWall), ac = Median(appCpu), mw = Median(minWall), mc = Median(minCpu);
    state.counters["velmora_wall_ms"] = aw * 1e3;
    state.counters["velmora_cpu_ms"] = ac * 1e3;
    state.counters["minimal_wall_ms"] = mw * 1e3;
    state.counters["minimal_cpu_ms"] = mc * 1e3;
    state.counters["ratio_wall"] = mw > 0 ? aw / mw : 0;
    state.counters["ratio_cpu"] = mc > 0 ? ac / mc : 0;
}
BENCHMARK(BM_StartUpToFirstWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
