#include "core/charts/ChartData.h"

#include "core/report/NumFormat.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// The rows of each storey or segment as (key, row) pairs in that order: the rows of
// one key are the run of pairs found by a binary search, in row order.
using RowIndex = std::vector<std::pair<int, size_t>>;

template <class Has>
RowIndex IndexRows(const std::vector<ChartRow>& rows, int ChartRow::*key, Has has) {
    RowIndex index;
    size_t n = 0;
    for (const ChartRow& r : rows) n += has(r);
    index.reserve(n);
    for (size_t i = 0; i < rows.size(); ++i)
        if (has(rows[i])) index.emplace_back(rows[i].*key, i);
    std::sort(index.begin(), index.end());
    return index;
}

}  // namespace

ChartSeries SeriesWithRoom(const char* name, ChartFormat format, int colour, size_t rows) {
    ChartSeries s{name, {}, format, colour};
    s.Values.reserve(rows);
    return s;
}

void ChartMarkWarnings(ChartData& chart, const std::vector<RunWarning>& warnings) {
    if (warnings.empty()) return;
    // Indexed, so that a network of a thousand segments with a warning on each is marked
    // in one pass, not rows times warnings; sorted vectors, not a map, as a map costs an
    // allocation per storey.
    bool storeys = false, segments = false;
    for (const RunWarning& w : warnings) {
        storeys = storeys || w.storey != kNoStorey;
        segments = segments || w.segment >= 0;
    }
    const RowIndex byStorey =
        storeys ? IndexRows(chart.Rows, &ChartRow::Storey, [](const ChartRow& r) { return r.Storey != kNoStorey; })
                : RowIndex();
    const RowIndex bySegment =
        segments ? IndexRows(chart.Rows, &ChartRow::Segment, [](const ChartRow& r) { return r.Segment >= 0; })
                 : RowIndex();
    const auto rowsOf = [](const RowIndex& index, int key) {
        const auto first = std::lower_bound(index.begin(), index.end(), std::pair<int, size_t>(key, 0));
        auto last = first;
        while (last != index.end() && last->first == key) ++last;
        return std::pair(first, last);
    };
    const auto mark = [&chart](size_t i, const RunWarning& w) {
        chart.Rows[i].Marked = true;
        chart.Rows[i].Warnings.push_back(w.text);
    };
    for (const RunWarning& w : warnings) {
        const bool byItsStorey = w.storey != kNoStorey;
        if (byItsStorey)
            for (auto [it, end] = rowsOf(byStorey, w.storey); it != end; ++it) mark(it->second, w);
        if (w.segment < 0) continue;
        for (auto [it, end] = rowsOf(bySegment, w.segment); it != end; ++it)
            if (!byItsStorey || chart.Rows[it->second].Storey != w.storey) mark(it->second, w);  // once a row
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
