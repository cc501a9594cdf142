#include "core/charts/ExhaustChart.h"

#include "core/report/NumFormat.h"

namespace velmora {

ChartData ExhaustChart(const ExhInput& in) {
    ChartData c;
    c.Title = "Сеть вытяжной противодымной вентиляции: по участкам";
    c.RowAxis = "Участок";
    const TSegments& segs = in.Segments;
    if (!in.NetOk || segs.empty()) return c;

    ChartSeries p{"P, Па", {}, ChartFormat::Num2, 0};
    ChartSeries g{"G, кг/с", {}, ChartFormat::Num4, 2};
    ChartSeries vShaft{"Vш, м/с", {}, ChartFormat::Num2, 1};
    ChartSeries vDuct{"Vвв, м/с", {}, ChartFormat::Num2, 3};
    ChartSeries t{"T, K", {}, ChartFormat::Num2, 4};
    for (int k = static_cast<int>(segs.size()) - 1; k >= 0; --k) {
        const Ychastok_record& s = segs[k];
        std::string name = in.WithShaft ? "Участок " + std::to_string(k + 1) : std::string("Сеть");
        if (in.WithShaft && !s.Storey.empty()) name += " - " + s.Storey;
        c.Rows.push_back({std::to_string(k + 1), name, false, kNoStorey, k, {}});
        p.Values.push_back(s.PShaft);
        g.Values.push_back(s.GFlow);
        vShaft.Values.push_back(in.WithShaft ? s.VelV : kChartNoValue);
        // Only the fire storey's and the top segment's horizontal ducts carry flow.
        vDuct.Values.push_back(s.VelH != 0 ? s.VelH : kChartNoValue);
        t.Values.push_back(s.TGas);
    }
    ChartPanel speed{"Скорость, м/с", {}, false, {kPlausibility.ductSpeedMax}, false};
    if (in.WithShaft) speed.Series.push_back(vShaft);
    speed.Series.push_back(vDuct);
    // Along a network the values change by a few per cent: the axes span them.
    c.Panels = {{"Давление в сети, Па", {p}, false, {}, false},
                {"Расход с подсосами, кг/с", {g}, false, {}, false},
                speed,
                {"Температура, K", {t}, false, {}, false}};
    c.Notes.push_back(std::string("Вентилятор: L = ") + RepRoundInt(in.FanL) + " м³/ч, P = " + RepNum2(in.FanP) +
                      " Па");
    return c;
}

}  // namespace velmora
