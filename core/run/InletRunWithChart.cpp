/*
 * Wraps the inlet run: the chart is rebuilt from the model's result and appended to the report
 * only for a completed run whose form asks for charts.
 */
#include "core/run/InletRunWithChart.h"

#include "core/charts/ChartReport.h"
#include "core/charts/InletCharts.h"

namespace velmora {

ChartData InletRunChart(const InletResult& result) {
    if (!result.Calculated || !result.Finite) return {};
    return InletChart(result);
}

bool InletRunWithChart(InletForm& form, InletModel& model, Prompt& prompt, ChartData& chart) {
    const bool completed = InletRun(form, model, prompt);
    // Rebuilt even when the run did not complete, unlike a failed exhaust run.
    chart = InletRunChart(model.Result);
    if (completed && model.ReportWanted && form.cbChartsInReport && !chart.Empty()) {
        ChartReportAppendix(model.ReportBody, chart);
        InletReportShow(model, form);
    }
    // Marked after the report took its copy: warnings never change the report.
    ChartMarkWarnings(chart, model.Warnings);
    return completed;
}

}  // namespace velmora
