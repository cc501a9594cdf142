/*
 * Times the RTF report writer: escaping a large Cyrillic text with control words, assembling a
 * body into a whole document, and many small appends. The sizes run from 1 << 18 = 262144 to 1 <<
 * 22 = 4194304 bytes, and the appends from 4096 to 32768 calls.
 */
#include <benchmark/benchmark.h>

#include "core/report/ReportRtf.h"

using namespace velmora;

namespace {
// About 1 MB of report-like Cyrillic text with control words.
std::string CyrillicText(size_t bytes) {
    const std::string line = "\\par\\tab\\b Площадь помещения, м\\super 2\\nosupersub :\\b0  125,4 ";
    std::string s;
    while (s.size() < bytes) s += line;
    return s;
}
}  // namespace

static void BM_RTFWriteText(benchmark::State& state) {
    const std::string text = CyrillicText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        ReportBuffer b;
        RTFWriteText(b, text);
        benchmark::DoNotOptimize(b.bytes().data());
    }
    // The rate counts input bytes, the text before escaping.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RTFWriteText)->Arg(1 << 18)->Arg(1 << 20)->Arg(1 << 22);

static void BM_ReportAssemble(benchmark::State& state) {
    ReportBuffer body;
    RTFWriteText(body, CyrillicText(static_cast<size_t>(state.range(0))));
    ReportBuffer doc;
    for (auto _ : state) {
        ReportAssemble(doc, body, kExhaustReportTitle, "П1");
        benchmark::DoNotOptimize(doc.bytes().data());
    }
    // Here the rate counts the body's bytes, the already escaped text that is assembled.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReportAssemble)->Arg(1 << 18)->Arg(1 << 20)->Arg(1 << 22);

// Many small appends, as a calculation writes its report line by line.
static void BM_ManySmallAppends(benchmark::State& state) {
    for (auto _ : state) {
        ReportBuffer b;
        for (int i = 0; i < state.range(0); ++i) RTFWriteText(b, "\\par Температура дыма: 412,5 ");
        benchmark::DoNotOptimize(b.bytes().data());
    }
    // With Complexity(oN) the time is fitted as linear in the number of appends: 32768 appends
    // should cost about eight times 4096.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManySmallAppends)->Arg(1 << 12)->Arg(1 << 15)->Complexity(benchmark::oN);
