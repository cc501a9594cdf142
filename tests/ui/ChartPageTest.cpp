// The «Графики» page of the calculation windows: redrawn by every run, empty
// when a run stops, the hover tip, the exports, and the «Графики в отчёт» box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "core/charts/ChartReport.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "ui/charts/ChartView.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/inlet/UnitSmkInVentCalc.h"

namespace velmora {
namespace {

const QString kSamples = QStringLiteral(VELMORA_SAMPLES);

TEST(ChartPage, InletRunsRedrawTheChartAndAStoppedRunEmptiesIt) {
    test::ScopedDS ds(',');
    RecordingPrompt messages;
    TFormSmkInVentCalc window(nullptr, nullptr);
    window.setPrompt(&messages);
    ASSERT_NE(window.ReportPages, nullptr);
    EXPECT_EQ(window.ReportPages->tabText(1), QStringLiteral("Графики"));
    EXPECT_EQ(window.ReportPages->widget(0), window.RichMemoOut);

    ASSERT_TRUE(window.LoadProjectPath(kSamples + QStringLiteral("/Лифтовая_шахта.incprj")));
    ChartView* view = window.PageCharts->view();
    EXPECT_EQ(view->chart().Title, "Лифтовая шахта: давление и расход по этажам");
    EXPECT_EQ(view->chart().Rows.size(), 19u);  // 17 storeys above, 2 below
    EXPECT_TRUE(window.PageCharts->bbChartPng->isEnabled());

    // Hover: the storey under the mouse and its values.
    view->resize(960, view->minimumHeight());
    const ChartScene& scene = view->scene();
    view->hoverAt(QPointF(scene.Panels[0].Left + 10, scene.RowY[0]));
    EXPECT_EQ(view->hoveredRow(), 0);
    EXPECT_TRUE(view->hoverText().startsWith(QStringLiteral("Этаж 17\n")));
    EXPECT_TRUE(view->hoverText().contains(QStringLiteral("PL, Па: ")));
    view->hoverAt(QPointF(2, 2));
    EXPECT_EQ(view->hoveredRow(), -1);

    // A run that stops on an input check leaves no chart.
    window.findChild<QLineEdit*>("EditLiftOGFloorQty")->setText("0");
    window.ActionGoNext->trigger();
    EXPECT_TRUE(view->chart().Empty());
    EXPECT_FALSE(window.PageCharts->bbChartPng->isEnabled());
}

TEST(ChartPage, ExportsWritePngAndPdf) {
    RecordingPrompt messages;
    TFormSmkOutVentCalc window(nullptr, nullptr);
    window.setPrompt(&messages);
    ASSERT_TRUE(window.LoadProjectPath(kSamples + QStringLiteral("/Офис_коридор_5_этажей.exhprj")));
    ASSERT_FALSE(window.PageCharts->view()->chart().Empty());
    QTemporaryDir dir;
    QString chosen;
    window.PageCharts->askFileName = [&](const QString&, const QString&) { return chosen; };
    chosen = dir.filePath("net");  // the extension is added
    window.PageCharts->bbChartPng->click();
    QImage png(dir.filePath("net.png"));
    const ChartScene scene = ChartLayout(window.PageCharts->view()->chart());
    EXPECT_EQ(png.size(), QSize(scene.Width * 2, scene.Height * 2));
    chosen = dir.filePath("net.pdf");
    window.PageCharts->bbChartPdf->click();
    QFile pdf(dir.filePath("net.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

#ifndef _WIN32
// An export that cannot be written whole (a file size limit fails the write part
// way, as a full disk does) says so and leaves the old file as it was.
TEST(ChartPage, AFailedExportKeepsTheOldFileAndSaysSo) {
    RecordingPrompt messages;
    TFormSmkOutVentCalc window(nullptr, nullptr);
    window.setPrompt(&messages);
    ASSERT_TRUE(window.LoadProjectPath(kSamples + QStringLiteral("/Офис_коридор_5_этажей.exhprj")));
    QTemporaryDir dir;
    QString chosen;
    QStringList errors;
    window.PageCharts->askFileName = [&](const QString&, const QString&) { return chosen; };
    window.PageCharts->showError = [&](const QString& message) { errors << message; };
    for (QPushButton* button : {window.PageCharts->bbChartPng, window.PageCharts->bbChartPdf}) {
        chosen = dir.filePath(button == window.PageCharts->bbChartPng ? "chart.png" : "chart.pdf");
        {
            QFile old(chosen);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        errors.clear();
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = limit;
        small.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        button->click();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        ASSERT_EQ(errors.size(), 1) << chosen.toStdString();
        EXPECT_TRUE(errors[0].contains(chosen)) << errors[0].toStdString();
        QFile kept(chosen);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
        // Written in full once the limit is gone.
        button->click();
        EXPECT_EQ(errors.size(), 1);
        QFile written(chosen);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_GT(written.size(), 1024);
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
#endif

TEST(ChartPage, TheBoxAppendsTheChartsToTheReport) {
    test::ScopedDS ds(',');
    RecordingPrompt messages;
    TFormSmkInVentCalc window(nullptr, nullptr);
    window.setPrompt(&messages);
    ASSERT_TRUE(window.LoadProjectPath(kSamples + QStringLiteral("/Лестничная_клетка_Н2.incprj")));
    EXPECT_FALSE(window.cbChartsInReport->isChecked());
    const std::string plain = window.ReportDoc().bytes();
    const auto pictures = [](const std::string& doc) {
        size_t n = 0;
        for (size_t p = doc.find("\\pngblip"); p != std::string::npos; p = doc.find("\\pngblip", p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(pictures(plain), 1u);  // the logo
    window.cbChartsInReport->setChecked(true);
    EXPECT_TRUE(window.IsModified());
    window.ActionGoNext->trigger();
    const std::string with = window.ReportDoc().bytes();
    // The plain report up to its closing brace, then the appendix.
    ASSERT_GT(with.size(), plain.size());
    EXPECT_EQ(with.substr(0, plain.size() - 1), plain.substr(0, plain.size() - 1));
    EXPECT_NE(with.find("{\\pict\\pngblip\\picw960\\pich", plain.size() - 1), std::string::npos);
    EXPECT_EQ(pictures(with), 2u);

}

}  // namespace
}  // namespace velmora
