#include <benchmark/benchmark.h>

#include <string>

#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"

using namespace velmora;

namespace {
// A project-sized file: 12 sections of 10 keys; Arg(1) makes every value a text
// that is no number, as in a damaged file.
std::string ProjectLikeIni(bool unreadable) {
    std::string text = "; comment\r\n";
    for (int s = 0; s < 12; ++s) {
        text += "[Section" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 10; ++k)
            text += "Key" + std::to_string(k) + "=" + (unreadable ? "abc" + std::to_string(k) : "12,5") + "\r\n";
    }
    return text;
}
}  // namespace

// Parse and read every key as a number.
static void BM_IniParseReadNumbers(benchmark::State& state) {
    const std::string text = ProjectLikeIni(state.range(0) != 0);
    for (auto _ : state) {
        const IniFile ini = IniFile::Parse(text);
        double sum = 0;
        for (int s = 0; s < 12; ++s)
            for (int k = 0; k < 10; ++k)
                sum += IniReadNum(ini, "Section" + std::to_string(s), "Key" + std::to_string(k), 1.0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniParseReadNumbers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
