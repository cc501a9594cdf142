/*
 * Turns the typed result of a finished inlet run into its warning list, appending in table order.
 * Each variant function walks its storey table and hands each storey's door pressure difference to
 * DoorPressureWarning. InletWarnings picks the variant's function through the RowWarnings visitor
 * over result.Rows, then adds the duty fan's point checks and, only when the variant supplies air,
 * the zero-flow check. No state is kept: each call builds a fresh vector from the result alone.
 */
#include "core/inlet/InletWarnings.h"

namespace velmora {

std::vector<RunWarning> OverGndStairWarnings(const TOverGndStairResult& rows) {
    std::vector<RunWarning> out;
    // A storey whose P is exactly 0 is skipped. Any other storey is checked with the stack term
    // PStack added to P, so the value tested is the door difference, not the stairwell pressure
    // alone.
    for (const TOverGndStairFloor& r : rows)
        if (r.P != 0) DoorPressureWarning(r.Floor, "двери лестничной клетки", r.P + r.PStack, out);
    // The top row holds the duty fan; a row below it the lower zone's fan of a cut stairwell.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Lv != 0 || rows[i].Psv != 0)
            FanPointWarnings(rows[i].Lv, rows[i].Psv, out, "вентилятора нижней зоны", rows[i].Floor);
    return out;
}

std::vector<RunWarning> UnderGndStairWarnings(const TUnderGndStairResult& rows) {
    std::vector<RunWarning> out;
    // Unlike the above-ground table, every row is checked, including those with P of 0.
    for (const TUnderGndStairFloor& r : rows) DoorPressureWarning(r.Floor, "двери лестничной клетки", r.P, out);
    return out;
}

std::vector<RunWarning> LiftShaftWarnings(const TLiftShaftResult& rows) {
    std::vector<RunWarning> out;
    // Storey 1 and any storey whose PL is 0 give no warning; all other storeys are checked on PL.
    for (const TLiftShaftFloor& r : rows)
        if (r.Floor != 1 && r.PL != 0) DoorPressureWarning(r.Floor, "дверях лифтовой шахты", r.PL, out);
    return out;
}

std::vector<RunWarning> TambourWarnings(const TTmbrPressForFloors& rows) {
    std::vector<RunWarning> out;
    for (const TTmbrPressForFloor& r : rows) DoorPressureWarning(r.Floor, "двери тамбур-шлюза", r.PFan, out);
    return out;
}

std::vector<RunWarning> SafeZoneWarnings(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay) {
    std::vector<RunWarning> out;
    for (const TZonePressForFloor& r : evacuation)
        DoorPressureWarning(r.Floor, "двери зоны безопасности при эвакуации", r.PFan, out);
    for (const TZonePressForFloor& r : stay)
        DoorPressureWarning(r.Floor, "двери зоны безопасности при пребывании", r.PFan, out);
    return out;
}

namespace {

// The storey warnings of the variant's rows.
struct RowWarnings {
    // A result holding no rows gives no storey warnings; InletWarnings still adds the duty fan's
    // checks after it.
    std::vector<RunWarning> operator()(std::monostate) const { return {}; }
    std::vector<RunWarning> operator()(const TOverGndStairResult& rows) const { return OverGndStairWarnings(rows); }
    std::vector<RunWarning> operator()(const TUnderGndStairResult& rows) const { return UnderGndStairWarnings(rows); }
    std::vector<RunWarning> operator()(const TTmbrPressForFloors& rows) const { return TambourWarnings(rows); }
    std::vector<RunWarning> operator()(const SafeZoneRows& rows) const {
        return SafeZoneWarnings(rows.Evacuation, rows.Stay);
    }
    std::vector<RunWarning> operator()(const LiftShaftRows& rows) const {
        std::vector<RunWarning> out = LiftShaftWarnings(rows.Floors);
        // The duty fan is checked with every variant's; the shaft's other fan here.
        if (rows.Upper.Present && rows.Lower.Present) {
            // The other fan is the one that is not duty: Upper when LowerIsDuty is set, otherwise
            // Lower. It is checked only when both parts were present.
            const LiftFanPoint& other = rows.LowerIsDuty ? rows.Upper : rows.Lower;
            FanPointWarnings(other.Lv, other.Psv, out,
                             rows.LowerIsDuty ? "верхнего вентилятора" : "нижнего вентилятора");
        }
        return out;
    }
};

}  // namespace

std::vector<RunWarning> InletWarnings(const InletResult& result) {
    // The storey warnings come first, then the duty fan's, so the list keeps that order.
    std::vector<RunWarning> out = std::visit(RowWarnings{}, result.Rows);
    FanPointWarnings(result.Fan.Flow, result.Fan.Pressure, out);
    if (result.SupplyFan) ZeroFanFlowWarning(result.Fan.Flow, out);
    return out;
}

}  // namespace velmora
