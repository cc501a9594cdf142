// The real program started to its first shown window, next to the smallest Qt Widgets
// program, in turns, so that both see the same load. Both end themselves once their
// first window is painted (VELMORA_QUIT_WHEN_SHOWN). The benchmark's time is the real
// program's wall time; the counters give the medians of both and their ratios, in wall
// and in CPU time (user + system of the child), since this machine is shared.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ChildProcess.h"

extern char** environ;

namespace {

using velmora::bench::Median;
using Start = velmora::bench::ChildTime;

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
    return velmora::bench::TimeChild(program, argv, envp.data());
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
