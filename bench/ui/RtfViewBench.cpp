// The report view: reading and laying out a large report. The synthetic network report
// of 100 segments is about 300 KB, the real one of a 100-segment shaft 1 MB. Times are per
// report; CPU time is the figure to read on a shared machine.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>

#include <string>

#include "ui/rtfview/RtfView.h"
#include "bench/BenchProjects.h"
#include "core/report/ReportRtf.h"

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

// One segment of a detailed network report, written as the network report writes it:
// bold labels, formulas with indices, powers and Greek letters.
void WriteSegment(ReportBuffer& body, int n) {
    const std::string v = std::to_string(n) + ",15";
    RTFWriteText(body, "\\par\\b Участок " + std::to_string(n) + " - " + std::to_string(n) + " этаж:\\b0 ");
    RTFWriteText(body, "\\par\\b     Скорость продуктов горения в клапане\\par     V\\sub кл\\nosupersub\\b0  = "
                       "G\\sub ПГ\\nosupersub  / (F\\sub кл\\nosupersub  \\u8729? \\u0961?\\sub ПГ\\nosupersub ) = "
                       "3,39 / (0,36 \\u8729? 0,61) = \\b " + v + " м/с");
    RTFWriteText(body, "\\par\\b     Потери давления в открытом клапане\\par     \\u0916?P\\sub кл\\nosupersub\\b0  = "
                       "1 / 2 \\u8729? (Z\\sub кл\\nosupersub  + Z') \\u8729? V\\sub кл\\nosupersub\\super 2\\nosupersub  "
                       "\\u8729? \\u0961?\\sub ПГ\\nosupersub  = 1 / 2 \\u8729? (0,28 + 1,8) \\u8729? 15,15\\super 2\\nosupersub  "
                       "\\u8729? 0,61 = \\b 147,23 Па");
    for (const char* side : {"наветренной", "заветренной"}) {
        RTFWriteText(body, std::string("\\par\\b     Давление снаружи здания с ") + side +
                               " стороны\\par     P\\sub НН\\nosupersub\\b0  = 0,4 \\u8729? \\u0961?\\sub Н\\nosupersub  "
                               "\\u8729? V\\sub В\\nosupersub\\super 2\\nosupersub  - 9,81 \\u8729? h\\sub 1\\nosupersub  "
                               "\\u8729? (\\u0961?\\sub Н\\nosupersub  - \\u0961?\\sub П\\nosupersub ) =\\par\\tab 0,4 \\u8729? "
                               "1,18 \\u8729? 2\\super 2\\nosupersub  - 9,81 \\u8729? 0 \\u8729? (1,18 - 1,19) = \\b 1,88 Па");
    }
    RTFWriteText(body, "\\par\\b     Подсос воздуха через неплотности\\par     G\\sub у\\nosupersub\\b0  = "
                       "\\f1\\fs24\\u8721?\\f0\\fs22  \\u0961?\\sub В\\nosupersub  \\u8729? \\u8730?(\\u0916?P / S) = \\b 0,042 кг/с");
}

// A detailed network report of the given number of segments.
std::string NetworkReport(int segments) {
    ReportBuffer body;
    RTFHeading(body, "ИСХОДНЫЕ ДАННЫЕ");
    for (int n = 1; n <= segments; ++n) WriteSegment(body, n);
    ReportBuffer doc;
    ReportAssemble(doc, body, kExhaustReportTitle, "ДУ-1");
    return doc.bytes();
}

// A per-storey table of an inlet report: a bold header row and one row per storey.
std::string StoreyTableReport(int storeys) {
    TRTFTable table(1);
    const char* heads[] = {"Этаж", "P\\sub ст\\nosupersub , Па", "G, кг/с", "L, м\\super 3\\nosupersub /ч", "\\u0961?",
                           "F, м\\super 2\\nosupersub ", "\\u0916?P, Па"};
    for (const char* h : heads) table[0].push_back({1200, h, 0, true});
    for (int r = 1; r <= storeys; ++r) {
        TRTFTableRow row;
        for (int c = 0; c < 7; ++c) row.push_back({1200, std::to_string(r * 10 + c) + ",5", 0, false});
        table.push_back(row);
    }
    ReportBuffer body;
    RTFHeading(body, "РАСЧЁТ");
    RTFWriteTable(body, table);
    ReportBuffer doc;
    ReportAssemble(doc, body, kInletReportTitle, "ПД-1");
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

// The real report of a detailed shaft network (100 segments: about 1 MB, mostly
// \uNNNN? escapes), as «Расчёт» hands it to the view, read and laid out as a bare
// document. Neither the view nor print lays it out that way (with no width at all, Qt
// lays every line out three times over); kept to compare with the earlier figures.
static void BM_RealReportToDocumentAndLayout(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = bench::ShaftDetailedReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto doc = RtfToDocument(rtf);
        benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RealReportToDocumentAndLayout)->Arg(100)->Unit(benchmark::kMillisecond);

// The same report laid out on A4 pages, as print and PDF export lay it out before they
// paint: the text wraps at the page's text column and the pages are counted.
static void BM_RealReportPageLayout(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = bench::ShaftDetailedReport(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        QRectF body;
        const auto doc = RtfToPageDocument(rtf, body);
        pages = doc->pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RealReportPageLayout)->Arg(100)->Unit(benchmark::kMillisecond);

// The whole layout of that report in the view itself: reading it, showing it and laying
// all of it out, which the view otherwise finishes between events.
static void BM_RealReportInViewWholeLayout(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = bench::ShaftDetailedReport(static_cast<int>(state.range(0)));
    RtfView view;
    view.resize(800, 600);
    for (auto _ : state) {
        view.loadRtf(rtf, RtfView::Scroll::Top);
        benchmark::DoNotOptimize(view.document()->documentLayout()->documentSize());
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RealReportInViewWholeLayout)->Arg(100)->Unit(benchmark::kMillisecond);

// What «Расчёт» costs the report view until its first screen is painted, with the real
// report of a detailed shaft network: reading the bytes into a document, replacing the
// shown one, laying out what the 800 x 600 view shows and painting it (into an image).
// The rest of the layout follows between events and is not counted here; the two
// benchmarks above give the whole layout, in the view and on pages.
static void BM_RealReportInViewToFirstPaint(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = bench::ShaftDetailedReport(static_cast<int>(state.range(0)));
    RtfView view;
    view.resize(800, 600);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.loadRtf(rtf);
        view.viewport()->render(&image);
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RealReportInViewToFirstPaint)->Arg(100)->Unit(benchmark::kMillisecond);

// The same for a recalculation while the view shows the middle of the report: the view
// keeps its place, so the new report is laid out down to there before the paint.
static void BM_RealReportReloadInTheMiddleToFirstPaint(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = bench::ShaftDetailedReport(static_cast<int>(state.range(0)));
    RtfView view;
    view.resize(800, 600);
    view.loadRtf(rtf);
    (void)view.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.loadRtf(rtf);
        view.viewport()->render(&image);
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_RealReportReloadInTheMiddleToFirstPaint)->Arg(100)->Unit(benchmark::kMillisecond);

// The same for a table of 100 storeys (tables cost Qt's layout the most).
static void BM_StoreyTableToDocumentAndLayout(benchmark::State& state) {
    EnsureApplication();
    const std::string rtf = StoreyTableReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto doc = RtfToDocument(rtf);
        benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
    }
    state.counters["report_KB"] = static_cast<double>(rtf.size()) / 1024.0;
}
BENCHMARK(BM_StoreyTableToDocumentAndLayout)->Arg(100)->Unit(benchmark::kMillisecond);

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
