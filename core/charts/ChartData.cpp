#include "core/charts/ChartData.h"

#include "core/report/NumFormat.h"

namespace velmora {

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
    return tip;
}

}  // namespace velmora
