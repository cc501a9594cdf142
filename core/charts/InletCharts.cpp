/*
 * Builds storey charts for each inlet variant from its result tables. Each builder labels one row
 * per floor, fills its series in the table's row order, groups them into panels and appends fan
 * notes. InletChart dispatches on the variant held in the result and returns an empty chart when
 * there is none. Zero entries that the report leaves blank become kChartNoValue, so they draw no
 * point.
 */
#include "core/charts/InletCharts.h"

#include "core/report/NumFormat.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Palette indices (ChartPalette): pressures warm, flows cool.
enum : int { kRed = 0, kBlue = 1, kGreen = 2, kOrange = 3, kViolet = 4, kGrey = 5 };

// Maps an exact zero to kChartNoValue so that a blank table cell draws no point; any other value
// passes unchanged.
double EmptyIfZero(double v) { return v == 0 ? kChartNoValue : v; }

// Sets the row axis and gives each table row a label, a name and a storey from its Floor, in table
// order. Series filled later must follow the same order, so value k belongs to row k.
template <class Rows>
void StoreyRows(ChartData& c, const Rows& rows) {
    c.RowAxis = "Этаж";
    c.Rows.reserve(rows.size());
    for (const auto& r : rows) {
        ChartRow& row = c.Rows.emplace_back();
        row.Label = std::to_string(r.Floor);
        row.Name = "Этаж ";
        row.Name += row.Label;
        row.Storey = r.Floor;
    }
}

// Series or panels moved into a vector (a braced list would copy them).
template <class First, class... Rest>
std::vector<std::decay_t<First>> VectorOf(First&& first, Rest&&... rest) {
    std::vector<std::decay_t<First>> v;
    // Reserves room for every argument at once so the pushes never reallocate; the fold then
    // pushes the rest left to right, keeping argument order.
    v.reserve(1 + sizeof...(rest));
    v.push_back(std::forward<First>(first));
    (v.push_back(std::forward<Rest>(rest)), ...);
    return v;
}

// Formats "who: L = … м³/ч, P = … Па", with both values rounded to integers by RepRoundInt.
std::string FanNote(std::string_view who, double lv, double psv) {
    std::string note;
    note.reserve(who.size() + 64);
    note += who;
    note += ": L = ";
    note += RepRoundInt(lv);
    note += " м³/ч, P = ";
    note += RepRoundInt(psv);
    note += " Па";
    return note;
}

// The tambour-lock and safe-zone tables share their columns.
template <class Rows>
void RoomPressures(ChartPanel& p, const Rows& rows, const char* required, const char* created) {
    ChartSeries need = SeriesWithRoom(required, ChartFormat::Fix2, kBlue, rows.size());
    ChartSeries fan = SeriesWithRoom(created, ChartFormat::Fix2, kRed, rows.size());
    for (const auto& r : rows) {
        need.Values.push_back(r.Pr);
        fan.Values.push_back(r.PFan);
    }
    p.Series = VectorOf(std::move(need), std::move(fan));
    p.DoorBand = true;
}

}  // namespace

ChartData OverGndStairChart(const TOverGndStairResult& rows) {
    ChartData c;
    c.Title = "Лестничная клетка: давление и расход по этажам";
    StoreyRows(c, rows);
    const size_t n = rows.size();
    ChartSeries p = SeriesWithRoom("P, Па", ChartFormat::Fix2, kBlue, n);
    ChartSeries door = SeriesWithRoom("ΔP двери, Па", ChartFormat::Fix2, kRed, n);
    ChartSeries g = SeriesWithRoom("G, кг/с", ChartFormat::Fix2, kGreen, n);
    ChartSeries dgDoor = SeriesWithRoom("ΔG двери, кг/с", ChartFormat::Fix2, kOrange, n);
    ChartSeries dgWin = SeriesWithRoom("ΔG окна, кг/с", ChartFormat::Fix2, kViolet, n);
    for (const TOverGndStairFloor& r : rows) {
        // A zero stairwell pressure blanks both pressure points of that floor, including the door
        // difference even where the stack term is non-zero.
        p.Values.push_back(EmptyIfZero(r.P));
        // Across the closed door: the stairwell pressure plus the stack term at
        // the door's height (the leakage formula's bracket).
        door.Values.push_back(r.P == 0 ? kChartNoValue : r.P + r.PStack);
        g.Values.push_back(r.G);
        dgDoor.Values.push_back(EmptyIfZero(r.DGDoor));
        dgWin.Values.push_back(EmptyIfZero(r.DGWin));
        // A floor with either fan value non-zero gets its own note naming the floor; floors
        // without a fan add none.
        if (r.Lv != 0 || r.Psv != 0) c.Notes.push_back(FanNote("Вентилятор (этаж " + std::to_string(r.Floor) + ")", r.Lv, r.Psv));
    }
    bool windows = false;
    // The window-flow series joins the flow panel only if at least one floor has a value;
    // otherwise the panel holds two series.
    for (double v : dgWin.Values) windows = windows || ChartHasValue(v);
    ChartPanel flow{"Расход, кг/с", windows ? VectorOf(std::move(g), std::move(dgDoor), std::move(dgWin))
                                            : VectorOf(std::move(g), std::move(dgDoor)), false, {}};
    c.Panels = VectorOf(ChartPanel{"Давление, Па", VectorOf(std::move(p), std::move(door)), true, {}}, std::move(flow));
    return c;
}

ChartData UnderGndStairChart(const TUnderGndStairResult& rows) {
    ChartData c;
    c.Title = "Подземная лестничная клетка: давление и расход по этажам";
    StoreyRows(c, rows);
    const size_t n = rows.size();
    ChartSeries p = SeriesWithRoom("P, Па", ChartFormat::Fix2, kRed, n);
    ChartSeries g = SeriesWithRoom("G, кг/с", ChartFormat::Fix2, kGreen, n);
    ChartSeries dg = SeriesWithRoom("ΔG двери, кг/с", ChartFormat::Fix2, kOrange, n);
    for (const TUnderGndStairFloor& r : rows) {
        // Unlike the above-ground chart, pressures, flows and door flows are plotted as given,
        // zeros included.
        p.Values.push_back(r.P);
        g.Values.push_back(r.G);
        dg.Values.push_back(r.DG);
        // Every floor with a fan value adds a note with the same label, so two fan floors give two
        // identical prefixes.
        if (r.Lv != 0 || r.Psv != 0) c.Notes.push_back(FanNote("Вентилятор", r.Lv, r.Psv));
    }
    c.Panels = VectorOf(ChartPanel{"Давление, Па", VectorOf(std::move(p)), true, {}},
                        ChartPanel{"Расход, кг/с", VectorOf(std::move(g), std::move(dg)), false, {}});
    return c;
}

ChartData LiftShaftChart(const TLiftShaftResult& rows, const LiftFanPoint& upper, const LiftFanPoint& lower) {
    ChartData c;
    c.Title = "Лифтовая шахта: давление и расход по этажам";
    StoreyRows(c, rows);
    const size_t n = rows.size();
    ChartSeries pg = SeriesWithRoom("Pg, Па", ChartFormat::Fix2, kBlue, n);
    ChartSeries pl = SeriesWithRoom("PL, Па", ChartFormat::Fix2, kRed, n);
    // The flows here use Round3 rather than Fix2.
    ChartSeries dg = SeriesWithRoom("ΔG, кг/с", ChartFormat::Round3, kOrange, n);
    ChartSeries g = SeriesWithRoom("G, кг/с", ChartFormat::Round3, kGreen, n);
    for (const TLiftShaftFloor& r : rows) {
        pg.Values.push_back(r.Pg);
        // Pg is always drawn, while PL and ΔG blank their zeros.
        pl.Values.push_back(EmptyIfZero(r.PL));
        dg.Values.push_back(EmptyIfZero(r.DG));
        g.Values.push_back(r.G);
    }
    c.Panels = VectorOf(ChartPanel{"Давление, Па", VectorOf(std::move(pg), std::move(pl)), true, {}},
                        ChartPanel{"Расход, кг/с", VectorOf(std::move(dg), std::move(g)), false, {}});
    // Appends a note only for a fan marked Present; the upper fan is called first, so its note
    // precedes the lower one.
    const auto note = [&](std::string_view who, const LiftFanPoint& f) {
        if (!f.Present) return;
        std::string& text = c.Notes.emplace_back();
        text.reserve(who.size() + 96);
        text += who;
        text += ": G = ";
        text += RepRoundInt(f.G);
        text += " кг/с, P = ";
        text += RepRoundInt(f.PL);
        text += " Па, L = ";
        text += RepRoundInt(f.Lv);
        text += " м³/ч, Psv = ";
        text += RepRoundInt(f.Psv);
        text += " Па";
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
    // The network and fan pressures go into a second panel. A tambour chart always gets one fan
    // note from the values passed in, even when they are zero.
    ChartSeries dp = SeriesWithRoom("ΔP сети, Па", ChartFormat::Fix2, kGrey, rows.size());
    ChartSeries psv = SeriesWithRoom("Psv, Па", ChartFormat::Fix2, kViolet, rows.size());
    for (const TTmbrPressForFloor& r : rows) {
        dp.Values.push_back(r.DP);
        psv.Values.push_back(r.Psv);
    }
    c.Panels = VectorOf(std::move(room), ChartPanel{"Сеть и вентилятор, Па", VectorOf(std::move(dp), std::move(psv)), false, {}});
    c.Notes.push_back(FanNote("Вентилятор", fanFlow, fanPress));
    return c;
}

ChartData SafeZoneChart(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay, double flowE,
                        double flowP) {
    ChartData c;
    c.Title = "Зоны безопасности: давление по этажам";
    // Row labels come from the evacuation table only, and the stay values are placed by position.
    // The two tables must therefore list the same floors in the same order.
    StoreyRows(c, evacuation);
    ChartPanel e{"Эвакуация, Па", {}, true, {}};
    RoomPressures(e, evacuation, "Psf требуемое, Па", "Pr от вентилятора, Па");
    ChartPanel s{"Пребывание, Па", {}, true, {}};
    RoomPressures(s, stay, "Psf требуемое, Па", "Pr от вентилятора, Па");
    c.Panels = VectorOf(std::move(e), std::move(s));
    // The fan pressure is the Psv of the table's last row, or 0 for an empty table.
    c.Notes.push_back(FanNote("Вентилятор (эвакуация)", flowE, evacuation.empty() ? 0 : evacuation.back().Psv));
    c.Notes.push_back(FanNote("Вентилятор (пребывание)", flowP, stay.empty() ? 0 : stay.back().Psv));
    return c;
}

ChartData InletChart(const InletResult& result) {
    // Holds the result so the tambour case can read its fan values. std::visit picks the overload
    // by the alternative held in Rows, and monostate yields an empty chart.
    struct Chart {
        const InletResult& r;
        ChartData operator()(std::monostate) const { return {}; }
        ChartData operator()(const TOverGndStairResult& rows) const { return OverGndStairChart(rows); }
        ChartData operator()(const TUnderGndStairResult& rows) const { return UnderGndStairChart(rows); }
        ChartData operator()(const LiftShaftRows& rows) const {
            return LiftShaftChart(rows.Floors, rows.Upper, rows.Lower);
        }
        ChartData operator()(const TTmbrPressForFloors& rows) const {
            return TambourChart(rows, r.Fan.Flow, r.Fan.Pressure);
        }
        ChartData operator()(const SafeZoneRows& rows) const {
            return SafeZoneChart(rows.Evacuation, rows.Stay, rows.FlowEvacuation, rows.FlowStay);
        }
    };
    return std::visit(Chart{result}, result.Rows);
}

}  // namespace velmora
