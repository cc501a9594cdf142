#include "core/inlet/InletWarnings.h"

#include <limits>

namespace velmora {

namespace {

// A storey the table gives no door value.
constexpr double kNoDoor = std::numeric_limits<double>::quiet_NaN();

// The door warnings of a table; `dp` gives a row's door value. Counted first, so a
// tall building's list is allocated once at its size.
template <class Rows, class Dp>
size_t DoorsOutside(const Rows& rows, Dp dp) {
    size_t n = 0;
    for (const auto& r : rows) n += DoorPressureOutside(dp(r));
    return n;
}
template <class Rows, class Dp>
void DoorWarnings(const Rows& rows, std::string_view door, Dp dp, std::vector<RunWarning>& out) {
    for (const auto& r : rows) DoorPressureWarning(r.Floor, door, dp(r), out);
}

}  // namespace

std::vector<RunWarning> OverGndStairWarnings(const TOverGndStairResult& rows) {
    const auto dp = [](const TOverGndStairFloor& r) { return r.P != 0 ? r.P + r.PStack : kNoDoor; };
    std::vector<RunWarning> out;
    out.reserve(DoorsOutside(rows, dp));
    DoorWarnings(rows, "двери лестничной клетки", dp, out);
    // The top row holds the duty fan; a row below it the lower zone's fan of a cut stairwell.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Lv != 0 || rows[i].Psv != 0)
            FanPointWarnings(rows[i].Lv, rows[i].Psv, out, "вентилятора нижней зоны", rows[i].Floor);
    return out;
}

std::vector<RunWarning> UnderGndStairWarnings(const TUnderGndStairResult& rows) {
    const auto dp = [](const TUnderGndStairFloor& r) { return r.P; };
    std::vector<RunWarning> out;
    out.reserve(DoorsOutside(rows, dp));
    DoorWarnings(rows, "двери лестничной клетки", dp, out);
    return out;
}

std::vector<RunWarning> LiftShaftWarnings(const TLiftShaftResult& rows) {
    const auto dp = [](const TLiftShaftFloor& r) { return r.Floor != 1 && r.PL != 0 ? r.PL : kNoDoor; };
    std::vector<RunWarning> out;
    out.reserve(DoorsOutside(rows, dp));
    DoorWarnings(rows, "дверях лифтовой шахты", dp, out);
    return out;
}

std::vector<RunWarning> TambourWarnings(const TTmbrPressForFloors& rows) {
    const auto dp = [](const TTmbrPressForFloor& r) { return r.PFan; };
    std::vector<RunWarning> out;
    out.reserve(DoorsOutside(rows, dp));
    DoorWarnings(rows, "двери тамбур-шлюза", dp, out);
    return out;
}

std::vector<RunWarning> SafeZoneWarnings(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay) {
    const auto dp = [](const TZonePressForFloor& r) { return r.PFan; };
    std::vector<RunWarning> out;
    out.reserve(DoorsOutside(evacuation, dp) + DoorsOutside(stay, dp));
    DoorWarnings(evacuation, "двери зоны безопасности при эвакуации", dp, out);
    DoorWarnings(stay, "двери зоны безопасности при пребывании", dp, out);
    return out;
}

}  // namespace velmora
