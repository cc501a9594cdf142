#include "core/charts/InletCharts.h"

#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// Palette indices (ChartPalette): pressures warm, flows cool.
enum : int { kRed = 0, kBlue = 1, kGreen = 2, kOrange = 3, kViolet = 4, kGrey = 5 };

double EmptyIfZero(double v) { return v == 0 ? kChartNoValue : v; }

std::string StoreyName(int floor) { return "Этаж " + std::to_string(floor); }

template <class Rows>
void StoreyRows(ChartData& c, const Rows& rows) {
    c.RowAxis = "Этаж";
    for (const auto& r : rows) c.Rows.push_back({std::to_string(r.Floor), StoreyName(r.Floor), false, r.Floor, -1, {}});
}

std::string FanNote(const std::string& who, double lv, double psv) {
    return who + ": L = " + RepRoundInt(lv) + " м³/ч, P = " + RepRoundInt(psv) + " Па";
}

// The tambour-lock and safe-zone tables share their columns.
template <class Rows>
void RoomPressures(ChartPanel& p, const Rows& rows, const std::string& required, const std::string& created) {
    ChartSeries need{required, {}, ChartFormat::Fix2, kBlue};
    ChartSeries fan{created, {}, ChartFormat::Fix2, kRed};
    for (const auto& r : rows) {
        need.Values.push_back(r.Pr);
        fan.Values.push_back(r.PFan);
    }
    p.Series = {need, fan};
    p.DoorBand = true;
}

}  // namespace

ChartData OverGndStairChart(const TOverGndStairResult& rows) {
    ChartData c;
    c.Title = "Лестничная клетка: давление и расход по этажам";
    StoreyRows(c, rows);
    ChartSeries p{"P, Па", {}, ChartFormat::Fix2, kBlue};
    ChartSeries door{"ΔP двери, Па", {}, ChartFormat::Fix2, kRed};
    ChartSeries g{"G, кг/с", {}, ChartFormat::Fix2, kGreen};
    ChartSeries dgDoor{"ΔG двери, кг/с", {}, ChartFormat::Fix2, kOrange};
    ChartSeries dgWin{"ΔG окна, кг/с", {}, ChartFormat::Fix2, kViolet};
    for (const TOverGndStairFloor& r : rows) {
        p.Values.push_back(EmptyIfZero(r.P));
        // Across the closed door: the stairwell pressure plus the stack term at
        // the door's height (the leakage formula's bracket).
        door.Values.push_back(r.P == 0 ? kChartNoValue : r.P + r.PStack);
        g.Values.push_back(r.G);
        dgDoor.Values.push_back(EmptyIfZero(r.DGDoor));
        dgWin.Values.push_back(EmptyIfZero(r.DGWin));
        if (r.Lv != 0 || r.Psv != 0) c.Notes.push_back(FanNote("Вентилятор (этаж " + std::to_string(r.Floor) + ")", r.Lv, r.Psv));
    }
    ChartPanel pressure{"Давление, Па", {p, door}, true, {}};
    ChartPanel flow{"Расход, кг/с", {g, dgDoor}, false, {}};
    bool windows = false;
    for (double v : dgWin.Values) windows = windows || ChartHasValue(v);
    if (windows) flow.Series.push_back(dgWin);
    c.Panels = {pressure, flow};
    return c;
}

ChartData UnderGndStairChart(const TUnderGndStairResult& rows) {
    ChartData c;
    c.Title = "Подземная лестничная клетка: давление и расход по этажам";
    StoreyRows(c, rows);
    ChartSeries p{"P, Па", {}, ChartFormat::Fix2, kRed};
    ChartSeries g{"G, кг/с", {}, ChartFormat::Fix2, kGreen};
    ChartSeries dg{"ΔG двери, кг/с", {}, ChartFormat::Fix2, kOrange};
    for (const TUnderGndStairFloor& r : rows) {
        p.Values.push_back(r.P);
        g.Values.push_back(r.G);
        dg.Values.push_back(r.DG);
        if (r.Lv != 0 || r.Psv != 0) c.Notes.push_back(FanNote("Вентилятор", r.Lv, r.Psv));
    }
    c.Panels = {{"Давление, Па", {p}, true, {}}, {"Расход, кг/с", {g, dg}, false, {}}};
    return c;
}

ChartData LiftShaftChart(const TLiftShaftResult& rows, const LiftFanPoint& upper, const LiftFanPoint& lower) {
    ChartData c;
    c.Title = "Лифтовая шахта: давление и расход по этажам";
    StoreyRows(c, rows);
    ChartSeries pg{"Pg, Па", {}, ChartFormat::Fix2, kBlue};
    ChartSeries pl{"PL, Па", {}, ChartFormat::Fix2, kRed};
    ChartSeries dg{"ΔG, кг/с", {}, ChartFormat::Round3, kOrange};
    ChartSeries g{"G, кг/с", {}, ChartFormat::Round3, kGreen};
    for (const TLiftShaftFloor& r : rows) {
        pg.Values.push_back(r.Pg);
        pl.Values.push_back(EmptyIfZero(r.PL));
        dg.Values.push_back(EmptyIfZero(r.DG));
        g.Values.push_back(r.G);
    }
    c.Panels = {{"Давление, Па", {pg, pl}, true, {}}, {"Расход, кг/с", {dg, g}, false, {}}};
    const auto note = [&](const std::string& who, const LiftFanPoint& f) {
        if (f.Present)
            c.Notes.push_back(who + ": G = " + RepRoundInt(f.G) + " кг/с, P = " + RepRoundInt(f.PL) + " Па, L = " +
                              RepRoundInt(f.Lv) + " м³/ч, Psv = " + RepRoundInt(f.Psv) + " Па");
    };
    note("Верхний вентилятор", upper);
    note("Нижний вентилятор", lower);
    return c;
}

ChartData TambourChart(const TTmbrPressForFloors& rows, double fanFlow, double fanPress) {
    ChartData c;
    c.Title = "Тамбур-шлюзы: давление по этажам";
    StoreyRows(c, rows);
    ChartPanel room{"Давление в тамбур-шлюзе, Па", {}, true, {}};
    RoomPressures(room, rows, "Pr требуемое, Па", "Pr от вентилятора, Па");
    ChartSeries dp{"ΔP сети, Па", {}, ChartFormat::Fix2, kGrey};
    ChartSeries psv{"Psv, Па", {}, ChartFormat::Fix2, kViolet};
    for (const TTmbrPressForFloor& r : rows) {
        dp.Values.push_back(r.DP);
        psv.Values.push_back(r.Psv);
    }
    c.Panels = {room, {"Сеть и вентилятор, Па", {dp, psv}, false, {}}};
    c.Notes.push_back(FanNote("Вентилятор", fanFlow, fanPress));
    return c;
}

ChartData SafeZoneChart(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay, double flowE,
                        double flowP) {
    ChartData c;
    c.Title = "Зоны безопасности: давление по этажам";
    StoreyRows(c, evacuation);
    ChartPanel e{"Эвакуация, Па", {}, true, {}};
    RoomPressures(e, evacuation, "Psf требуемое, Па", "Pr от вентилятора, Па");
    ChartPanel s{"Пребывание, Па", {}, true, {}};
    RoomPressures(s, stay, "Psf требуемое, Па", "Pr от вентилятора, Па");
    c.Panels = {e, s};
    c.Notes.push_back(FanNote("Вентилятор (эвакуация)", flowE, evacuation.empty() ? 0 : evacuation.back().Psv));
    c.Notes.push_back(FanNote("Вентилятор (пребывание)", flowP, stay.empty() ? 0 : stay.back().Psv));
    return c;
}

}  // namespace velmora
