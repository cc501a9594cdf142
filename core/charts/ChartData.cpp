#include "core/charts/ChartData.h"

#include "core/report/NumFormat.h"

#include <unordered_map>
#include <vector>

namespace velmora {

void ChartMarkWarnings(ChartData& chart, const std::vector<RunWarning>& warnings) {
    if (warnings.empty()) return;
    // The rows of each storey and segment, so that a network of a thousand segments with
    // a warning on each is marked in one pass, not rows times warnings.
    std::unordered_map<int, std::vector<size_t>> byStorey, bySegment;
    for (size_t i = 0; i < chart.Rows.size(); ++i) {
        if (chart.Rows[i].Storey != kNoStorey) byStorey[chart.Rows[i].Storey].push_back(i);
        if (chart.Rows[i].Segment >= 0) bySegment[chart.Rows[i].Segment].push_back(i);
    }
    const auto mark = [&chart](size_t i, const RunWarning& w) {
        chart.Rows[i].Marked = true;
        chart.Rows[i].Warnings.push_back(w.text);
    };
    for (const RunWarning& w : warnings) {
        const bool byItsStorey = w.storey != kNoStorey;
        if (byItsStorey)
            if (const auto it = byStorey.find(w.storey); it != byStorey.end())
                for (size_t i : it->second) mark(i, w);
        if (w.segment < 0) continue;
        if (const auto it = bySegment.find(w.segment); it != bySegment.end())
            for (size_t i : it->second)
                if (!byItsStorey || chart.Rows[i].Storey != w.storey) mark(i, w);  // once a row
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
    // Panels that repeat a series name (the safe zones' two regimes) head
    // their lines with the panel's title, so no line reads twice.
    bool repeated = false;
    for (size_t a = 0; a < chart.Panels.size() && !repeated; ++a)
        for (size_t b = a + 1; b < chart.Panels.size() && !repeated; ++b)
            for (const ChartSeries& x : chart.Panels[a].Series)
                for (const ChartSeries& y : chart.Panels[b].Series) repeated = repeated || x.Name == y.Name;
    const auto has = [row](const ChartSeries& s) {
        return row < static_cast<int>(s.Values.size()) && ChartHasValue(s.Values[row]);
    };
    std::string tip = chart.Rows[row].Name;
    for (const ChartPanel& panel : chart.Panels) {
        bool headed = !repeated;
        for (const ChartSeries& s : panel.Series) {
            if (!has(s)) continue;
            if (!headed) tip += "\n" + panel.Title + ":";
            headed = true;
            tip += (repeated ? "\n    " : "\n") + s.Name + ": " + ChartValueText(s.Values[row], s.Format);
        }
    }
    for (const std::string& w : chart.Rows[row].Warnings) tip += "\n⚠ " + w;
    return tip;
}

}  // namespace velmora
