#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/exhaust/Network.h"
#include "core/exhaust/SegmentList.h"
#include "core/platform/Regional.h"
#include "core/report/ReportRtf.h"

using namespace velmora;

namespace {

// A shaft of n storeys: the fire storey and the top with horizontal ducts,
// the middle ones with the fire storey's part.
TSegments Shaft(int n) {
    TSegments segs(static_cast<size_t>(n));
    segs[0].HL = 4;
    segs[0].HZ = 0.5;
    segs.back().HL = 2;
    segs.back().HZ = 1.2;
    PropagateFirstSegment(segs);
    return segs;
}

}  // namespace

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
    const auto dir = std::filesystem::temp_directory_path() / "velmora_network_bench";
    std::filesystem::create_directories(dir);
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
    for (auto _ : state) {
        ExhaustProjectLoad(source, form, model);
        if (ExhaustRun(form, model, prompt, report) != ExhaustRunResult::Completed || !model.In.NetOk)
            state.SkipWithError("the run did not complete");
        ExhaustProjectSave(target, form, model);
        benchmark::DoNotOptimize(report.Doc.bytes().data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExhaustProjectLoadRunSave100)->Unit(benchmark::kMicrosecond);
