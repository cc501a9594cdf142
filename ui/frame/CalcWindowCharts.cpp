// The «Графики» page beside the report and the «Графики в отчёт» box.
#include <QCheckBox>
#include <QTabWidget>

#include "ui/charts/ChartView.h"
#include "ui/frame/CalcWindowFrame.h"

namespace velmora {

// Puts the report widget in the first tab and the chart page in a second tab, and returns the tab
// widget for the caller to place instead of the bare report. The lambdas make the chart page read
// the project name and path each time it asks, not once at build time.
QWidget* CalcWindowFrame::buildChartPages(QWidget* report) {
    ReportPages = new QTabWidget(PanelOut);
    ReportPages->setObjectName("ReportPages");
    ReportPages->setDocumentMode(true);
    ReportPages->addTab(report, QStringLiteral("Отчёт"));
    PageCharts = new ChartPage(ReportPages);
    PageCharts->proposedName = [this] { return QString::fromStdString(ProjectName()); };
    PageCharts->projectPath = [this] { return ProjectFilePath(); };
    ReportPages->addTab(PageCharts, QStringLiteral("Графики"));
    return ReportPages;
}

void CalcWindowFrame::buildChartsCheckBox(QWidget* strip) {
    cbChartsInReport = new QCheckBox(QStringLiteral("Графики в отчёт"), strip);
    cbChartsInReport->setObjectName("cbChartsInReport");
    cbChartsInReport->setToolTip(QStringLiteral("Добавить графики в конец отчёта"));
    cbChartsInReport->setGeometry(280, 14, 170, 21);
}

// The function-local static keeps the returned reference valid after return; this definition
// always yields a default-constructed chart.
const ChartData& CalcWindowFrame::LastChart() const {
    static const ChartData none;
    return none;
}

void CalcWindowFrame::RefreshCharts() {
    // PageCharts stays null until buildChartPages has run, so an earlier call does nothing.
    if (PageCharts) PageCharts->showChart(LastChart());
}

}  // namespace velmora
