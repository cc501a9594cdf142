// The report view: reading and laying out a large report. A detailed exhaust network
// of 100 segments gives a report of about 300 KB.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>

#include <string>

#include "platform/RtfView.h"
#include "report/ReportRtf.h"

using namespace velmora;

namespace {

void EnsureApplication() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "velmora_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// One segment of a detailed network report: a heading, labelled values with indices,
// powers and Greek letters, and a table of 2 rows by 7 columns.
void WriteSegment(ReportBuffer& body, int n) {
    RTFHeading(body, "Участок " + std::to_string(n));
    const std::string v = std::to_string(n) + ",25";
    for (int k = 0; k < 2; ++k) {
        RTFWriteText(body, "\\par\\tab\\b Длина участка l\\sub " + std::to_string(k) + "\\nosupersub , м:\\b0  " + v);
        RTFWriteText(body, "\\par\\tab\\b Сечение F\\sub уч\\nosupersub , м\\super 2\\nosupersub :\\b0  0,64");
        RTFWriteText(body, "\\par\\tab \\u0916?P = \\u0955? \\u8729? l / d \\u8729? \\u0961? \\u8729? v\\super 2\\nosupersub  / 2 + "
                           "\\f1\\fs24\\u8721?\\f0\\fs22 \\u0958? = " + v + " Па");
    }
    TRTFTable table(2);
    for (int c = 0; c < 7; ++c) {
        table[0].push_back({1200, "\\u0961?\\sub " + std::to_string(c) + "\\nosupersub , кг/м\\super 3\\nosupersub ", 0, true});
        table[1].push_back({1200, v, 0, false});
    }
    RTFWriteTable(body, table);
}

std::string NetworkReport(int segments) {
    ReportBuffer body;
    RTFHeading(body, "ИСХОДНЫЕ ДАННЫЕ");
    for (int n = 1; n <= segments; ++n) WriteSegment(body, n);
    ReportBuffer doc;
    ReportAssemble(doc, body, kExhaustReportTitle, "ДУ-1");
    return doc.bytes();
}

}  // namespace

// Reading the bytes into a document and laying it out completely, as the view does.
static void BM_RtfToDocumentAndLayout(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = NetworkReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto doc = RtfToDocument(rtf);
        benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
}
BENCHMARK(BM_RtfToDocumentAndLayout)->Arg(100)->Unit(benchmark::kMillisecond);

// Reading only, without the layout.
static void BM_RtfToDocument(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = NetworkReport(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RtfToDocument(rtf));
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RtfToDocument)->Arg(100)->Unit(benchmark::kMillisecond);

// What a recalculation costs in the window: the view replaces its document, keeps its
// place and lays the new one out.
static void BM_RtfViewReload(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = NetworkReport(static_cast<int>(state.range(0)));
    RtfView view;
    view.resize(800, 600);
    for (auto _ : state) view.loadRtf(rtf);
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RtfViewReload)->Arg(100)->Unit(benchmark::kMillisecond);
