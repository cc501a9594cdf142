#include "core/charts/ChartData.h"

#include "core/report/NumFormat.h"

namespace velmora {

void ChartMarkWarnings(ChartData& chart, const std::vector<RunWarning>& warnings) {
    for (const RunWarning& w : warnings)
        for (ChartRow& r : chart.Rows) {
            const bool storey = w.storey != kNoStorey && w.storey == r.Storey;
            const bool segment = w.segment >= 0 && w.segment == r.Segment;
            if (!storey && !segment) continue;
            r.Marked = true;
            r.Warnings.push_back(w.text);
        }
}

std::string ChartValueText(double v, ChartFormat format) {
    if (!ChartHasValue(v)) return {};
    switch (format) {
        case ChartFormat::Fix2: return RepFix2(v);
        case ChartFormat::Round3: {
            const double r = RoundHalfEven(v, 3);
            return GeneralFormat(r == 0 ? 0.0 : r);
        }
        case ChartFormat::Num2: return RepNum2(v);
        case ChartFormat::Num4: return RepNum4(v);
    }
    return {};
}

std::string ChartRowTip(const ChartData& chart, int row) {
    if (row < 0 || row >= static_cast<int>(chart.Rows.size())) return {};
    std::string tip = chart.Rows[row].Name;
    for (const ChartPanel& panel : chart.Panels)
        for (const ChartSeries& s : panel.Series) {
            if (row >= static_cast<int>(s.Values.size()) || !ChartHasValue(s.Values[row])) continue;
            tip += "\n" + s.Name + ": " + ChartValueText(s.Values[row], s.Format);
        }
    for (const std::string& w : chart.Rows[row].Warnings) tip += "\n⚠ " + w;
    return tip;
}

}  // namespace velmora
