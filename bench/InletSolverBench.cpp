/*
 * Times the inlet solvers on their own: the lift-shaft flow system and its walk, the tambour and
 * safe-zone storey tables, and each of the three whole calculations at 16 or 100 storeys. RunCalc
 * takes any callable on an InletRunContext, so LiftCalc, TmbrCalc and ZoneCalc share one harness.
 * Each iteration starts from a copy of the base record and an empty report body. After the
 * calculation, Flush writes the body.
 */
#include <benchmark/benchmark.h>

#include "core/inlet/LiftShaft.h"
#include "core/inlet/SafeZones.h"
#include "core/inlet/TambourLocks.h"

using namespace velmora;

namespace {

// A default window's record with N storeys above ground, every one served.
InletInput Storeys(int N) {
    InletInput in;
    in.OGFloorQty = N;
    in.LLvlFinish = N;
    return in;
}

// One calculation (formulas, walk or tables, and the report body) on a fresh body.
template <class Calc>
void RunCalc(benchmark::State& state, InletInput base, Calc calc) {
    InletForm form;
    RecordingPrompt prompt;
    for (auto _ : state) {
        // A fresh copy each time, because the calculation writes into its input (FanFlow is read
        // after it). Reusing one record would start each run from the previous result.
        InletInput in = base;
        ReportBuffer body;
        InletRunContext run{form, in, body, prompt};
        calc(run);
        run.Flush();  // the report body, written from the derivation
        benchmark::DoNotOptimize(body.bytes().data());
        benchmark::DoNotOptimize(in.FanFlow);
    }
}

}  // namespace

// The storey-1 system (damped Newton) and the walk of a shaft with both parts.
static void BM_LiftType2SolveAndWalk(benchmark::State& state) {
    const int N = static_cast<int>(state.range(0));
    // 353 / 287.15 ≈ 1.229 and 353 / 293.15 ≈ 1.204. The system record is fixed, so only the solve
    // and the walk are timed.
    const double rhoL = 353 / 287.15, rhoR = 353 / 293.15;
    const TLiftSystem s{2, 1.89, rhoL, true, 1, 2, 2.44, 4.3 + 3 / 3.5, 18.50668434269764, 19.740829514021904};
    RecordingPrompt prompt;
    for (auto _ : state) {
        double G2 = 0, G1 = 0;
        // G2 and G1 are outputs of the solve and go straight into LiftWalk, so the walk depends on
        // each iteration's solution.
        LiftSolveFlows(s, prompt, G2, G1);
        const TLiftWalk w =
            LiftWalk(N, 2, 2, G2, G1, s.Pl2, s.Pl1, 5, rhoL, rhoR, 3, 3, 2.1, 148.02, 1225.85, 0, N);
        benchmark::DoNotOptimize(w.GLup);
    }
}
BENCHMARK(BM_LiftType2SolveAndWalk)->Arg(16)->Arg(100);

static void BM_LiftType2Calc(benchmark::State& state) {
    // LiftCalc is passed as a callable; RunCalc supplies the storeys, the form and a fresh body.
    RunCalc(state, Storeys(static_cast<int>(state.range(0))), LiftCalc);
}
BENCHMARK(BM_LiftType2Calc)->Arg(16)->Arg(100);

static void BM_TmbrFloorTable(benchmark::State& state) {
    const int N = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TTmbrPressForFloors t =
            TmbrFloorTable(N, 2, 2, 80, 10, 20, 353 / 293.15, 353 / 247.15, 1.8, 3, 3, 5);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_TmbrFloorTable)->Arg(100);

static void BM_TmbrCalc(benchmark::State& state) {
    RunCalc(state, Storeys(static_cast<int>(state.range(0))), TmbrCalc);
}
BENCHMARK(BM_TmbrCalc)->Arg(100);

static void BM_ZoneFloorTables(benchmark::State& state) {
    const int N = static_cast<int>(state.range(0));
    const double rhoSl = 353 / 287.15;
    for (auto _ : state) {
        // Two tables per iteration with different arguments; both are kept alive with
        // DoNotOptimize so neither is dropped.
        const TZonePressForFloors e = ZoneFloorTable(N, 2, 353 / 247.15, 2, 80, 10, rhoSl, 2, 3, 3, 5);
        const TZonePressForFloors p = ZoneFloorTable(N, 2, 353 / 293.15, 0.1, 10, 10, rhoSl, 2, 3, 3, 5);
        benchmark::DoNotOptimize(e.data());
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(BM_ZoneFloorTables)->Arg(100);

static void BM_ZoneCalc(benchmark::State& state) {
    RunCalc(state, Storeys(static_cast<int>(state.range(0))), ZoneCalc);
}
BENCHMARK(BM_ZoneCalc)->Arg(100);
