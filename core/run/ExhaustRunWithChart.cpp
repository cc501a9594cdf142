/*
 * Wraps the exhaust run: after any run that reached the start page, the chart is rebuilt from the
 * model's result. Only a completed run whose form asks for charts gets it appended to the report.
 */
#include "core/run/ExhaustRunWithChart.h"

#include "core/charts/ChartReport.h"
#include "core/charts/ExhaustChart.h"

namespace velmora {

ChartData ExhaustRunChart(const ExhaustResult& result) {
    if (!result.Calculated || !result.Finite) return {};
    return ExhaustChart(result);
}

ExhaustRunResult ExhaustRunWithChart(const ExhaustForm& form, ExhaustModel& model, Prompt& prompt,
                                     ExhaustReport& report, ChartData& chart) {
    const ExhaustRunResult result = ExhaustRun(form, model, prompt, report);
    // Returning here leaves the caller's chart untouched.
    if (result == ExhaustRunResult::NotStartPage) return result;
    chart = ExhaustRunChart(model.Result);
    if (result == ExhaustRunResult::Completed && report.Wanted && form.cbChartsInReport && !chart.Empty()) {
        ChartReportAppendix(report.Body, chart);
        ExhaustReportShow(form, report);
    }
    // Marked after the report took its copy: warnings never change the report.
    ChartMarkWarnings(chart, model.Warnings);
    return result;
}

}  // namespace velmora
