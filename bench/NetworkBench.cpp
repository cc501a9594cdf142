#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/Network.h"
#include "core/exhaust/SegmentList.h"
#include "core/platform/Regional.h"
#include "core/report/ReportRtf.h"
#include "core/run/ExhaustRunWithChart.h"
#include "bench/BenchProjects.h"

using namespace velmora;

using bench::Shaft;

// The network of a 100-segment shaft with the detailed report.
static void BM_NetworkShaft100Detailed(benchmark::State& state) {
    TNetworkInput in;
    in.SmkG = 3.39;
    in.SmkT = 573;
    in.SmkRho = 353.0 / 573;
    in.Detailed = true;
    TSegments segs = Shaft(100);
    ReportBuffer body;
    for (auto _ : state) {
        body.truncate();
        const TNetworkResult r = NetworkCalc(in, segs, &body);
        if (!r.NetOk) state.SkipWithError("the network was not solved");
        benchmark::DoNotOptimize(body.bytes().data());
    }
}
BENCHMARK(BM_NetworkShaft100Detailed)->Unit(benchmark::kMicrosecond);

// Load, run and save of the project file of that network, through real files,
// in one window.
static void BM_ExhaustProjectLoadRunSave100(benchmark::State& state) {
    const auto dir = bench::BenchFolder("network");
    const std::string source = (dir / "shaft100.exhprj").string();
    const std::string target = (dir / "shaft100_saved.exhprj").string();
    {
        ExhaustForm form;
        ExhaustModel model;
        model.In.Segments = Shaft(100);
        ExhaustProjectSave(source, form, model);
    }
    // One window that loads the project, runs it and saves it again.
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    RecordingPrompt prompt;
    ChartData chart;
    for (auto _ : state) {
        ExhaustProjectLoad(source, form, model);
        if (ExhaustRunWithChart(form, model, prompt, report, chart) != ExhaustRunResult::Completed || !model.In.NetOk)
            state.SkipWithError("the run did not complete");
        ExhaustProjectSave(target, form, model);
        benchmark::DoNotOptimize(report.Doc.bytes().data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExhaustProjectLoadRunSave100)->Unit(benchmark::kMicrosecond);

// The calculate action on a loaded shaft project with the detailed report: input
// sections, the network, its report and the assembled document. The load is not timed.
static void BM_ExhaustRunShaftDetailed(benchmark::State& state) {
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    ExhaustReportStart(form, report);
    ExhaustProjectLoad(bench::ShaftProjectFile(static_cast<int>(state.range(0))), form, model);
    RecordingPrompt prompt;
    ChartData chart;
    for (auto _ : state) {
        if (ExhaustRunWithChart(form, model, prompt, report, chart) != ExhaustRunResult::Completed || !model.In.NetOk)
            state.SkipWithError("the run did not complete");
        benchmark::DoNotOptimize(report.Doc.bytes().data());
    }
    state.counters["report_KB"] = static_cast<double>(report.Doc.size()) / 1024.0;
}
BENCHMARK(BM_ExhaustRunShaftDetailed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Loading the shaft project file, as the window's open does.
static void BM_ExhaustProjectLoadShaft(benchmark::State& state) {
    const std::string path = bench::ShaftProjectFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ExhaustForm form;
        ExhaustModel model;
        ExhaustProjectLoad(path, form, model);
        benchmark::DoNotOptimize(model.In.Segments.data());
    }
}
BENCHMARK(BM_ExhaustProjectLoadShaft)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
