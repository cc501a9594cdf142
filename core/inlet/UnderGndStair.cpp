// Underground stairwell: the air supplied at the top leaves through the open door
// of storey -1 (or the outside exit); walking down, every closed door leaks and
// the flights cost pressure; the lowest storey gives the supply fan.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/inlet/UnderGndStair.h"
#include "core/inlet/InletLines.h"

namespace velmora {

namespace {
using namespace inletlines;
// Short alias used in the level formulas below.
constexpr double g = kGravity;
// "Zero" as the underground formulas compare it: in single precision, to 1e-4.
bool NearZero(double x) { return std::fabs(static_cast<float>(x)) <= 0.0001f; }
}  // namespace

// It walks from storey -1 down to storey -NP, one row per storey. P accumulates Ps plus each
// flight's loss. The value stored for a storey is that sum less the storey's own level term. Each
// door's leak adds to the flow, and the larger flow sets the speed for the next flight down.
TUnderGndStairResult UGStairWalk(const UGStairWalkArgs& a) {
    // A negative storey count is clamped to 0 and gives an empty result.
    const int n = std::max(a.NP, 0);
    TUnderGndStairResult r(n);
    if (n == 0) return r;
    // Storey -1 takes the given pressure and flow as they are; its DG keeps its default.
    r[0].Floor = -1;
    r[0].P = a.Ps;
    r[0].G = a.Gs;
    double P = a.Ps;
    double G = a.Gs;
    double v = StairSpeed(G, a.rhoS, a.Fs);
    // i counts storeys: i = 2 is storey -2, stored in row i - 1.
    for (int i = 2; i <= n; ++i) {
        // The flight loss uses the speed of the storey above, computed from the flow before this
        // storey's leak.
        P += 0.5 * a.XIs * a.rhoS * v * v;
        // The level term that leaves 20 Pa across the door of storey -1.
        const double S = g * ((a.NP - i) * a.dhP - 0.5 * a.hd) * (a.rhoS - a.rhoR);
        const double D = P - S;
        TUnderGndStairFloor& s = r[i - 1];
        // The leak is Fd * sqrt(D / Sd); it is 0 when Sd is 0 or the quotient is negative, so the
        // root never sees a negative number.
        s.DG = a.Sd != 0 && D / a.Sd >= 0 ? a.Fd * std::sqrt(D / a.Sd) : 0;
        G += s.DG;
        v = StairSpeed(G, a.rhoS, a.Fs);
        s.Floor = -i;
        s.P = D;
        s.G = G;
    }
    // The lowest row is row 0 when NP is 1; it gets the fan volume and pressure only when rhoA is
    // nonzero, otherwise they keep their defaults.
    TUnderGndStairFloor& low = r.back();
    if (a.rhoA != 0) {
        low.Lv = 3600 * low.G / a.rhoA;
        // 1.2 / rhoA scales the pressure to air of density 1.2; the level term spans dhP +
        // UGH0Below.
        low.Psv = 1.2 / a.rhoA * (low.P + g * (a.dhP + a.UGH0Below) * (a.rhoA - a.rhoR) + a.UGPdsBelow);
    }
    return r;
}

namespace {
// The table has one row per storey in walk order, from -1 downward.
DTable UGStairTable(const TUnderGndStairResult& result) {
    DTable t{"stair_storeys", "Давление и расходы воздуха на подземных этажах",
             {{"storey", "Этаж", ""}, {"P", "P", "Па"}, {"dG_door", "ΔG_{двери}@;", ""}, {"G", "G", "кг/с"},
              {"Lv", "L_{v}", "м^{3}/ч"}, {"Psv", "P_{sv}", "Па"}},
             {}};
    for (const TUnderGndStairFloor& s : result)
        t.rows.push_back(
            {Whole(s.Floor), Fix2(s.P), Fix2(s.DG), Fix2(s.G), WholeOrBlank(s.Lv), WholeOrBlank(s.Psv)});
    return t;
}
}  // namespace

void UGStairCalc(InletRunContext& run) {
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const double ta = in.AirTempO, tr = in.AirTempI, va = in.WindSpeed;
    const double hd = in.DoorwayH, dhP = in.UGFloorH;
    const int NP = in.UGFloorQty;

    // The three densities come from StairAirLines, which takes both temperatures.
    const StairAirState air = StairAirLines(run, ta, tr, "(t_{r} + t_{a})");
    const double rhoA = air.rhoA, rhoR = air.rhoR, rhoS = air.rhoS;

    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * va * va;
    Formula(d, "Ветровой напор", "Pwind", "P_{wind}", {"0,25 * (K_{WW} - K_{W0}) * ρ_{a} * v_{a}^{2}"}, Fix2(Pwind),
            "Па");

    // The level lies below ground and is negative: dhP = 3 and NP = 4 give -12.
    const double hn = -dhP * NP;
    Formula(d, "Отметка уровня нижнего подземного этажа", "hn", "h_{(-n)}", {"-Δh_{ПЭ} * N_{ПЭ}"}, Fix2(hn), "м");

    // For example, hn = -12, dhP = 3 and hd = 2 give a height of 12 - 4 = 8 m; with rhoS - rhoR =
    // 0.05 this is 20 + 9.81 * 8 * 0.05 = 23.92.
    const double Ps = 20 + g * (-hn - (dhP + 0.5 * hd)) * (rhoS - rhoR);
    Formula(d, "Минимально необходимое давление на уровне двери 1-го подземного этажа", "Ps", "P_{s(-1)}",
            {"20 + g * (h_{(-n)} - (h_{(-1)} + 0,5 * h_{d})) * (ρ_{s} - ρ_{r})"}, Fix2(Ps), "Па");

    const double Fda2 = in.ODoorArea * in.ODoorArea;
    const double Fs2 = in.ProjArea * in.ProjArea;
    const double K =
        Fda2 != 0 && Fs2 != 0 ? (in.ODoorSQty * in.ODoorXid + in.OTambXir + 1) / Fda2 + in.XIs / Fs2 : 1;
    // NearZero compares in single precision, so any K within 1e-4 of zero gives no flow.
    const double F = NearZero(K) ? 0 : 2 * rhoS / K;
    // fabs makes a negative pressure sum yield the flow of its magnitude instead of a NaN root.
    const double Gsa = std::sqrt(std::fabs(F * (Ps + Pwind - g * (hn - 0.5 * hd) * (rhoA - rhoS))));
    Formula(d, "Минимально необходимый расход воздуха через наружный выход ЛК", "Gsa", "G_{sa}",
            {"@{2 * ρ_{s} * [P_{wind} + P_{s(-1)} - g * (h_{(-n)} - 0,5 * h_{d}) * (ρ_{a} - ρ_{s})] / @p@t@t@t[(n * "
             "ξ_{d} + ξ_{r} + 1) / F_{da}^{2} + ξ_{s} / F_{s}^{2}]@}^{1/2}"},
            Fix2(Gsa), "кг/с");

    // For example, 3 stairwells give q = 2, while 0 or 1 give q = 1, so the division below never
    // uses 0.
    const int q = std::max(in.UGSWQty, 2) - 1;  // no overflow at the int minimum
    Formula(d, "Количество лестничных клеток, принятое к расчёту", "q", "q", {"max(p - 1; 1)"}, Whole(q), "");
    const double Gs1 = in.GasMExps / q;
    Formula(d, "Расход воздуха через открытый проем верхнего подземного этажа", "Gs1", "G_{s(-1)}", {"G_{sm} / q"},
            Fix2(Gs1), "кг/с");
    // The larger of the two flows is taken.
    double Gs = Gsa;
    if (Gsa < Gs1) Gs = Gs1;
    Formula(d, "Расход воздуха, принятый к расчёту", "Gs", "G_{s}", {"max(G_{s(-1)}, G_{sa})"}, Fix2(Gs), "кг/с");

    Group(d, "Расчётные зависимости давления и расхода воздуха на нижележащих этажах");
    d.text("@p@tДавление воздуха, Па@p@t@bP_{s(i)}@/b = P_{s(i+1)} + 0,5 * ξ_{s} * ρ_{s} * v_{s(i+1)}^{2}@;@p@;");
    d.text("@p@tУтечки через неплотности дверных проёмов@p@t@bΔG_{sd(i)}@/b = F_{d} / S_{d}^{1/2} * [P_{s(i)} - g * "
           "(h_{Nэ} - (h_{(i)} - 0,5 * h_{d})) * (ρ_{s} - ρ_{r})]^{1/2}@;@p@;");
    d.text("@p@tМассовый расход воздуха, кг/с@p@t@bG_{s(i)}@/b = G_{s(i-1)} + ΔG_{sd(i)}@;@p@;");
    d.text("@p@tСкорость воздуха, м/с@p@t@bv_{s(i)}@/b = G_{s(i)} / (ρ_{s} * F_{s})@p@;");

    UGStairWalkArgs a;
    a.Gs = Gs;
    a.Ps = Ps;
    a.NP = NP;
    a.rhoA = rhoA;
    a.rhoR = rhoR;
    a.rhoS = rhoS;
    a.Fd = in.DoorwayArea;
    a.Sd = in.DoorResist;
    a.hd = hd;
    a.hn = hn;
    a.dhP = dhP;
    a.XIs = in.XIs;
    a.Fs = in.ProjArea;
    a.UGH0Below = in.UGH0Below;
    a.UGPdsBelow = in.UGPdsBelow;
    const TUnderGndStairResult result = UGStairWalk(a);

    Group(d, "Система приточной противодымной вентиляции");
    // The flow and pressure of the lowest storey are 0 when the walk is empty, i.e. when NP <= 0.
    const double sumG = result.empty() ? 0 : result.back().G;
    Formula(d, "Массовый расход воздуха на нижнем подземном этаже", "SumGs", "ΣG_{s}", {}, Fix2(sumG), "кг/с");
    const double PN = result.empty() ? 0 : result.back().P;
    Formula(d, "Давление воздуха на нижнем подземном этаже", "PsN", "P_{s}", {}, Fix2(PN), "Па");
    const double Lv = NearZero(rhoA) ? 0 : 3600 * sumG / rhoA;
    Formula(d, "Объёмный расход воздуха", "Lv", "L_{v}", {"3600 * ΣG_{s} / ρ_{a}"}, Whole(Lv), "м^{3}/ч");
    // This value is only shown; its level term omits dhP, so it differs from the walk's value by
    // 1.2 * g * dhP * (rhoA - rhoR) / rhoA.
    const double Psv = NearZero(rhoA) ? 0 : 1.2 * (g * in.UGH0Below * (rhoA - rhoR) + PN + in.UGPdsBelow) / rhoA;
    Formula(d, "Давление вентилятора, приведённое к нормальным условиям", "Psv", "P_{sv}",
            {"1,2 * [P_{s} + g * h_{0s} * (ρ_{a} - ρ_{r}) + P_{ds}] / ρ_{a}"}, Fix2(Psv), "Па");

    // The fan comes from the walk, whose level difference includes one storey more.
    in.FanFlow = result.empty() ? 0 : result.back().Lv;
    in.FanPress = result.empty() ? 0 : result.back().Psv;

    // The storey rows are kept in the run beside the derivation text.
    run.rows = result;

    d.text("@p@bТаблица 1. Давление и расходы воздуха на подземных этажах@/b@p@p@;");
    d.table(UGStairTable(result));
    d.text("@p@;");
}

}  // namespace velmora
