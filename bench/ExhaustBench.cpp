#include <benchmark/benchmark.h>

#include "core/run/ExhaustRunWithChart.h"

using namespace velmora;

// A whole exhaust run of one variant with the defaults of a new window: input
// sections, variant, network and both report assemblies.
static void BM_ExhaustRun(benchmark::State& state) {
    const int variant = static_cast<int>(state.range(0));
    ExhaustForm form;
    form.rbCalcCorridor = variant == kVariantCorridor;
    form.rbCalcRoom = variant == kVariantRoom;
    form.rbCalcGallery = variant == kVariantGallery;
    form.rbCalcParking = variant == kVariantParking;
    ExhaustModel model;
    RecordingPrompt prompt;
    ExhaustReport report;
    ChartData chart;
    for (auto _ : state) {
        const ExhaustRunResult result = ExhaustRunWithChart(form, model, prompt, report, chart);
        if (result != ExhaustRunResult::Completed) state.SkipWithError("the run did not complete");
        benchmark::DoNotOptimize(report.Doc.bytes().data());
    }
}
BENCHMARK(BM_ExhaustRun)->Arg(kVariantCorridor)->Arg(kVariantRoom)->Arg(kVariantGallery)->Arg(kVariantParking);
