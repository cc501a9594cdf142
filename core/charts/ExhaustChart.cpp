#include "core/charts/ExhaustChart.h"

#include "core/exhaust/ExhInput.h"
#include "core/report/NumFormat.h"

namespace velmora {

ChartData ExhaustChart(const ExhaustResult& in) {
    ChartData c;
    c.Title = "Сеть вытяжной противодымной вентиляции: по участкам";
    c.RowAxis = "Участок";
    const std::vector<ExhaustSegmentRow>& segs = in.Segments;
    if (!in.NetOk || segs.empty()) return c;

    // Every row and value in storage of its final size: a network has a row a segment.
    const size_t n = segs.size();
    ChartSeries p = SeriesWithRoom("P, Па", ChartFormat::Num2, 0, n);
    ChartSeries g = SeriesWithRoom("G, кг/с", ChartFormat::Num4, 2, n);
    ChartSeries vShaft = SeriesWithRoom("Vш, м/с", ChartFormat::Num2, 1, n);
    ChartSeries vDuct = SeriesWithRoom("Vвв, м/с", ChartFormat::Num2, 3, n);
    // In °C, as the report's inputs give temperatures (its formulas add 273).
    ChartSeries t = SeriesWithRoom("t, °C", ChartFormat::Num2, 4, n);
    c.Rows.reserve(n);
    for (int k = static_cast<int>(n) - 1; k >= 0; --k) {
        const ExhaustSegmentRow& s = segs[k];
        ChartRow& row = c.Rows.emplace_back();
        row.Label = std::to_string(k + 1);
        row.Segment = k;
        if (in.WithShaft) {
            row.Name.reserve(sizeof "Участок " + row.Label.size() + (s.Storey.empty() ? 0 : 3 + s.Storey.size()));
            row.Name += "Участок ";
            row.Name += row.Label;
            if (!s.Storey.empty()) {
                row.Name += " - ";
                row.Name += s.Storey;
            }
        } else {
            row.Name = "Сеть";
        }
        p.Values.push_back(s.PShaft);
        g.Values.push_back(s.GFlow);
        vShaft.Values.push_back(in.WithShaft ? s.VelV : kChartNoValue);
        // Only the fire storey's and the top segment's horizontal ducts carry flow.
        vDuct.Values.push_back(s.VelH != 0 ? s.VelH : kChartNoValue);
        t.Values.push_back(s.TGas - kKelvinOffset);
    }
    // Along a network the values change by a few per cent: the axes span them.
    const auto panel = [&c](const char* title, std::vector<double> limits) -> ChartPanel& {
        return c.Panels.emplace_back(ChartPanel{title, {}, false, std::move(limits), false});
    };
    c.Panels.reserve(4);
    panel("Давление в сети, Па", {}).Series.push_back(std::move(p));
    panel("Расход с подсосами, кг/с", {}).Series.push_back(std::move(g));
    ChartPanel& speed = panel("Скорость, м/с", {kPlausibility.ductSpeedMax});
    speed.Series.reserve(in.WithShaft ? 2 : 1);
    if (in.WithShaft) speed.Series.push_back(std::move(vShaft));
    speed.Series.push_back(std::move(vDuct));
    panel("Температура, °C", {}).Series.push_back(std::move(t));
    std::string& note = c.Notes.emplace_back();
    note.reserve(64);
    note += "Вентилятор: L = ";
    note += RepRoundInt(in.Fan.Flow);
    note += " м³/ч, P = ";
    note += RepNum2(in.Fan.Pressure);
    note += " Па";
    return c;
}

}  // namespace velmora
