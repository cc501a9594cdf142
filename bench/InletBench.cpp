// A whole inlet run (sections, calculation, Table 1, the assembled document).
#include <benchmark/benchmark.h>

#include "core/run/InletRunWithChart.h"
#include "core/platform/Regional.h"

namespace {

using namespace velmora;

// The form is filled once, outside the timed loop: defaults first, then the variant, then the
// storey counts (100 above ground with a cut at 50, 20 underground). Every iteration therefore
// runs the same input.
void RunStairwell(benchmark::State& state, int variant) {
    regional::SetDS(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    CheckVariantRadio(form, variant);
    form.EditOGFloorQty = "100";
    form.EditSWCuttingFloor = "50";
    form.EditUGFloorQty = "20";
    CheckPair(form, &InletForm::rbSWJoinWall, &InletForm::rbSWNotJoinWall, true);
    ChartData chart;
    for (auto _ : state) {
        // The same form and model serve every run, so each iteration times a recalculation rather
        // than a fresh window.
        InletRunWithChart(form, model, prompt, chart);
        benchmark::DoNotOptimize(model.ReportDoc.bytes().data());
    }
    // The last run's fan flow is reported beside the time, so a change in the result shows up next
    // to a change in speed.
    state.counters["FanFlow"] = model.Input.FanFlow;
}

void BM_InletAboveGround100StoreysWithCut(benchmark::State& state) { RunStairwell(state, kVariantOverGndStair); }
void BM_InletUnderground20Storeys(benchmark::State& state) { RunStairwell(state, kVariantUnderGndStair); }

BENCHMARK(BM_InletAboveGround100StoreysWithCut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InletUnderground20Storeys)->Unit(benchmark::kMicrosecond);

}  // namespace
