// Above-ground stairwell: from the fire storey up, storey by storey, the leakage
// of every closed door (and window) is added to the flow and the loss of the
// flights to the pressure; the top row gives the supply fan.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/inlet/OverGndStair.h"
#include "core/inlet/InletLines.h"

namespace velmora {

namespace {
using namespace inletlines;
constexpr double g = kGravity;
}  // namespace

// Builds one row per storey, top storey first: storey 1 starts from the reference pressure, storey
// 2 is the open fire storey carrying Gs, and from storey 3 upward each storey adds the flight loss
// to the pressure and its door and window leakage to the flow, restarting at the cut storey CF if
// one is set.
TOverGndStairResult OGStairWalk(const OGStairWalkArgs& a) {
    // With fewer than two storeys there is no walk: one row holds Ps and Gs, its Floor is N as
    // given (0 or negative included), and it has no fan values.
    if (a.N < 2) {
        TOverGndStairResult one(1);
        one[0].Floor = a.N;
        one[0].P = a.Ps;
        one[0].G = a.Gs;
        return one;
    }
    const int N = a.N;
    TOverGndStairResult r(N);
    // Maps a storey number to its row; for N = 5, storey 5 is r[0] and storey 2 is r[3].
    auto at = [&](int storey) -> TOverGndStairFloor& { return r[N - storey]; };
    // Buoyancy per metre between stairwell and room air; multiplying it by a door's centre height
    // gives that door's stack pressure.
    const double stack = g * (a.rhoS - a.rhoR);

    // storey 1
    TOverGndStairFloor& s1 = at(1);
    s1.Floor = 1;
    // When storey 1 is separated (Term3) it gets zero pressure and no leakage, and Ps is then
    // storey 2's pressure.
    s1.P = a.firstSeparated ? 0 : a.Ps;
    s1.HDoor = 0.5 * a.hd;
    double leak1 = 0;
    // The leak needs a non-negative pressure and a nonzero Sd; otherwise it stays 0.
    if (!a.firstSeparated && s1.P >= 0 && a.Sd != 0 && s1.P / a.Sd >= 0) leak1 = a.Fd * std::sqrt(s1.P / a.Sd);
    s1.G = a.Gs + leak1;  // not shown as the row's door leakage
    s1.PStack = stack * s1.HDoor - a.Pw;
    // Speed in the flight from storey 1 to storey 2, used for the pressure rise on the next step.
    double v = StairSpeed(s1.G, a.rhoS, a.Fs);

    // storey 2, the fire storey with its door open
    TOverGndStairFloor& s2 = at(2);
    s2.Floor = 2;
    // Without separation the flight loss 0.5·ξs·ρs·v² is added; for ξs = 2, ρs = 1.2 and v = 1 m/s
    // that is 1.2 Pa.
    s2.P = a.firstSeparated ? a.Ps : a.Ps + 0.5 * a.XIs * a.rhoS * v * v;
    s2.HDoor = a.h2 + 0.5 * a.hd;
    // The fire storey's flow is Gs alone, so the storey-1 leak is not carried upward.
    s2.G = a.Gs;
    s2.PStack = stack * s2.HDoor - a.Pw;
    // The flight above storey 2 carries Gs, so the speed is recomputed from it.
    v = StairSpeed(a.Gs, a.rhoS, a.Fs);

    for (int i = 3; i <= N; ++i) {
        const TOverGndStairFloor& below = at(i - 1);
        TOverGndStairFloor& s = at(i);
        // Door centre height; for h2 = 3.3, dh = 3, hd = 2 and i = 4 it is 3.3 + 6 + 1 = 10.3 m.
        s.HDoor = a.h2 + (i - 2) * a.dh + 0.5 * a.hd;
        double base;
        // At the cut storey a new zone begins: the storey below becomes the lower zone's top and
        // gets its fan values, and this storey restarts from a fixed pressure and from Gs.
        if (i == a.CF) {
            // The lower zone ends at the storey below; its fan is reported there.
            TOverGndStairFloor& top = at(i - 1);
            if (a.rhoA != 0) {
                top.Lv = 3600 * top.G / a.rhoA;
                top.Psv = 1.2 / a.rhoA *
                          (top.P + g * (a.h2 + (a.CF - 2) * a.dh) * (a.rhoA - a.rhoS) +
                           g * (a.H0Below + (N - a.CF) * a.dh) * (a.rhoA - a.rhoR) + a.PdsBelow);
            }
            // Chosen so that P + stack·HDoor − Pw equals 20, which makes the door leak
            // Fd·√(20/Sd).
            s.P = 20 + a.Pw - stack * s.HDoor;
            base = a.Gs;
        } else {
            // Otherwise the pressure grows by the loss of the flight below, at the speed left by
            // the storey below.
            s.P = below.P + 0.5 * a.XIs * a.rhoS * v * v;
            base = below.G;
        }
        // Pressure across the closed door is the stairwell pressure plus stack minus wind; a zero
        // Sd gives no door leak.
        const double X = a.Sd == 0 ? 0 : (s.P + stack * s.HDoor - a.Pw) / a.Sd;
        s.DGDoor = X >= 0 ? a.Fd * std::sqrt(X) : 0;
        const double Y = s.P + stack * s.HDoor;
        // Window leakage goes as (Y/10)^(2/3) and ignores wind; Y = 80 Pa gives 4·Kw, and a Y of 0
        // or less gives none.
        s.DGWin = Y > 0 ? a.Kw * std::pow(Y / 10, 2.0 / 3.0) : 0;
        s.G = base + s.DGDoor + s.DGWin;
        // Speed for the next flight up, from this storey's total flow.
        v = StairSpeed(s.G, a.rhoS, a.Fs);
        s.Floor = i;
        s.PStack = stack * s.HDoor - a.Pw;
    }

    // The upper (or only) zone's fan: the zone reaches from its lower end to the top.
    TOverGndStairFloor& top = r[0];
    if (a.rhoA != 0) {
        // CF counts only from 3 to N; any other value leaves one zone spanning from the ground to
        // the top.
        const bool cut = a.CF >= 3 && a.CF <= N;
        // Zone height for the fan; N = 10, CF = 6, dh = 3 gives (10 − 6 + 1)·3 = 15 m.
        const double hsN = cut ? (N - a.CF + 1) * a.dh : a.h2 + (N - 1) * a.dh;
        top.Lv = 3600 * top.G / a.rhoA;
        top.Psv = 1.2 * (top.P + g * hsN * (a.rhoA - a.rhoS) + g * a.H0Above * (a.rhoA - a.rhoR) + a.PdsAbove) /
                  a.rhoA;
    }
    return r;
}

namespace {

DTable OGStairTable(const TOverGndStairResult& result) {
    DTable t{"stair_storeys", "Давление и расходы воздуха по этажам",
             {{"storey", "Этаж", ""}, {"P", "P", "Па"}, {"dG_door", "ΔG_{двери}@;", ""}, {"dG_window", "ΔG_{окна}@;", ""},
              {"G", "G", "кг/с"}, {"Lv", "L_{v}", "м^{3}/ч"}, {"Psv", "P_{sv}", "Па"}},
             {}};
    // Rows follow the result order, top storey first.
    for (const TOverGndStairFloor& s : result)
        t.rows.push_back({Whole(s.Floor), Fix2OrBlank(s.P), Fix2OrBlank(s.DGDoor), Fix2OrBlank(s.DGWin), Fix2(s.G),
                          WholeOrBlank(s.Lv), WholeOrBlank(s.Psv)});
    return t;
}

}  // namespace

// Prints the inputs' derived values, sets the reference pressure Ps and the fire-storey flow Gs,
// runs OGStairWalk, then takes the fan duty from the top row into FanFlow and FanPress and keeps
// the rows for the run.
void OGStairCalc(InletRunContext& run) {
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const double ta = in.AirTempO, tr = in.AirTempI, va = in.WindSpeed;
    const double h2 = in.Floor2L, dh = in.OGFloorH, hd = in.DoorwayH;
    const int N = in.OGFloorQty;

    const StairAirState air = StairAirLines(run, ta, tr, "(t_{a} + t_{r})");
    const double Ta = air.Ta, Tr = air.Tr;
    const double rhoA = air.rhoA, rhoR = air.rhoR, rhoS = air.rhoS;

    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * va * va;
    if (in.Term1)
        Formula(d, "Ветровой напор в лестничной клетке", "Pwind", "P_{wind}",
                {"0,25 * (K_{WW} - K_{W0}) * ρ_{a} * v_{a}^{2}"}, Fix2(Pwind), "Па");

    // Standard air-permeation resistance of the windows.
    const double Hzd = N >= 1 ? h2 + dh * (N - 1) : 0;
    // A zero temperature gives a zero specific weight instead of a division by zero.
    const double gammaA = Ta == 0 ? 0 : 3463 / Ta;
    const double gammaR = Tr == 0 ? 0 : 3463 / Tr;
    const double dp = 0.55 * Hzd * (gammaA - gammaR) + 0.03 * gammaR * va * va;
    // Rp is 0 when the permeability is 0 or Δp is not positive; Kw then becomes 0 and windows do
    // not leak in the walk.
    const double Rp = in.WinAirPenet != 0 && dp / 10 > 0 ? std::pow(dp / 10, 2.0 / 3.0) / in.WinAirPenet : 0;
    if (in.Term1) {
        Group(d, "Нормированное  сопротивление воздухопроницанию оконных проемов согласно СНиП II 3-79");
        Formula(d, "Расчетная высота здания до уровня перекрытия верхнего этажа", "Hzd", "H_{зд}@;",
                {"h_{(2)} + Δh_{нэ} * (N_{нэ} - 1)"}, Fix2(Hzd), "м");
        Formula(d, "Удельный вес наружного воздуха", "gamma_a", "γ_{a}", {"3463 / T_{a}"}, Fix2(gammaA),
                "Н/м^{3}@;");
        Formula(d, "Удельный вес внутреннего воздуха", "gamma_r", "γ_{r}", {"3463 / T_{r}"}, Fix2(gammaR),
                "Н/м^{3}@;");
        Formula(d, "Нормированная разность давлений воздуха", "dp", "Δp",
                {"0,55 * H_{зд} * (γ_{a} - γ_{r}) + 0,03 * γ_{r} * v_{a}^{2}"}, Fix2(dp), "Па");
        Formula(d, "Нормированное сопротивление воздухопроницанию", "Rp", "R_{п}",
                {"(1 / G_{Н}) * (Δp / Δp_{0})^{2/3}"}, Fix2(Rp), "м^{2}*ч/кг", "@/b@;@t, где Δp_{0} = 10 Па@/b@p@;");
    }

    // Starting pressure at the door of the reference storey.
    double Ps = 20;
    if (in.Term1) Ps += Pwind;
    // With Term3 the reference door is on storey 2, so its height adds h2.
    const double hh = in.Term3 ? h2 + 0.5 * hd : 0.5 * hd;
    // E.g. hh = 1 m and ρs − ρr = −0.1 raise Ps by about 0.98 Pa.
    Ps -= hh * g * (rhoS - rhoR);
    const char* start = in.Term1 && in.Term3 ? "20 + P_{wind} - g * (h_{(2)} + 0,5 * h_{d}) * "
                        : in.Term3           ? "20 - g * (h_{(2)} + 0,5 * h_{d}) * "
                        : in.Term1           ? "20 + P_{wind} - 0,5 * g * h_{d} * "
                                             : "20 - 0,5 * g * h_{d} * ";
    Formula(d, in.Term3 ? "Давление на уровне двери ЛК 2-го этажа" : "Давление на уровне двери ЛК 1-го этажа", "Ps",
            in.Term3 ? "P_{s(2)}" : "P_{s(1)}", {Expr(start, "(ρ_{s} - ρ_{r})")}, Fix2(Ps), "Па");

    // Flow through the outside exit.
    double Gsa = 0;
    if (in.Term2) {
        const double hs = in.Term3 ? (0.5 * hd + h2) * g * (rhoS - rhoR) : 0;
        double X = (4.905 * in.ODoorH * (rhoA - rhoS) + 20 + Pwind - hs) * 2 * rhoS;
        const double Fda2 = in.ODoorArea * in.ODoorArea;
        const double Fs2 = in.ProjArea * in.ProjArea;
        double K = Fda2 == 0 ? 0 : (in.ODoorSQty * in.ODoorXid + in.OTambXir + 1) / Fda2;
        if (in.Term3 && Fs2 != 0) K += in.XIs / Fs2;
        // A zero resistance sum leaves X undivided rather than dividing by zero.
        if (K != 0) X /= K;
        // fabs keeps the root real when the driving pressure is negative, so Gsa is still
        // positive.
        Gsa = std::sqrt(std::fabs(X));
        Expr f("@{2 * ρ_{s} * [20 + P_{wind} ");
        if (in.Term3) f.add("- g * (h_{(2)} + 0,5 * h_{d}) * (ρ_{s} - ρ_{r}) ");
        f.add("+ 0,5 * g * h_{da} * (ρ_{a} - ρ_{s})] / @p@t@t@t[(n * ξ_{d} + ξ_{r} + 1) / F_{da}^{2}");
        if (in.Term3) f.add(" + ξ_{s} / F_{s}^{2}");
        f.add("]@}^{1/2}");
        Formula(d, "Расход воздуха через наружный выход лестничной клетки", "Gsa", "G_{sa}", {f}, Fix2(Gsa), "кг/с");
    }

    // Two or more stairwells give q = SWQty − 1; 0 or 1 give q = 1.
    const int q = std::max(in.SWQty, 2) - 1;  // no overflow at the int minimum
    if (!in.Term4)
        Formula(d, "Количество лестничных клеток, принятое к расчёту", "q", "q", {"max(p - 1; 1)"}, Whole(q), "");
    double Gs2 = 0;
    // With Term4 the open-door flow is not counted and Gs2 stays 0.
    if (!in.Term4) {
        Gs2 = in.GasMExps / q;
        Formula(d, "Расход воздуха через открытый проём на этаже пожара", "Gs2", "G_{s(2)}", {"G_{sm} / q"}, Fix2(Gs2),
                "кг/с");
    }
    double Gs = Gs2;
    // The larger of the two flows is taken, so the outside exit can raise but never lower Gs.
    if (Gs2 < Gsa) Gs = Gsa;
    if (in.Term2 && !in.Term4)
        Formula(d, "Расход воздуха через открытый проём на этаже пожара, принятый к расчёту", "Gs", "G_{s(2)}",
                {"max(G_{s(2)}; G_{sa})"}, Fix2(Gs), "кг/с");

    Group(d, "Расчётные зависимости давления и расхода воздуха на вышележащих этажах");
    d.text("@p@tДавление воздуха в лестничной клетке, Па@p@t@bP_{s(i+1)}@/b = P_{s(i)} + 0,5 * ξ_{s} * ρ_{s} * "
           "v_{s(i)}^{2}@;@p@;");
    d.text("@p@tУтечки через неплотности дверных проёмов@p@t@bΔG_{sd(i+1)}@/b = F_{d(i+1)} / S_{d}^{1/2} * "
           "[P_{s(i+1)} + g * (h_{(i+1)} + 0,5 * h_{d(i+1)}) * (ρ_{s} - ρ_{r})",
           in.Term1 ? " - P_{wind}" : "", "]^{1/2}@;@p@;");
    if (in.Term1 && in.WindowArea > 0)
        d.text("@p@tУтечки через неплотности оконных проёмов@p@t@bΔG_{sw(i+1)}@/b = (F_{w} / R_{п} / 3600) * "
               "@{[P_{s(i+1)} + g * (h_{(i+1)} + 0,5 * h_{d(i+1)}) * (ρ_{s} - ρ_{r})] / 10@}^{2/3}@;@p@;");
    d.text("@p@tРасход воздуха в лестничной клетке, кг/с@p@t@bG_{s(i+1)}@/b = G_{s(i)} + ΔG_{s(i+1)}@;@p@;");
    d.text("@p@tСкорость воздуха в лестничной клетке, м/с@p@t@bv_{s(i)}@/b = G_{s(i)} / (ρ_{s} * F_{s})@p@;");
    d.text("@p@tОбъёмный расход вентилятора, м^{3}/ч@p@t@bL_{v}@/b = 3600 * ΣG_{s} / ρ_{a}@;@p@;");
    d.text("@p@tДавление вентилятора, приведённое к нормальным условиям, Па@p@t@bP_{sv}@/b = 1,2 * [P_{s} + g * "
           "h_{sN} * (ρ_{a} - ρ_{s}) + g * h_{0l} * (ρ_{a} - ρ_{r}) + P_{ds}] / ρ_{a}@;@p@;");

    OGStairWalkArgs a;
    a.Gs = Gs;
    a.Ps = Ps;
    a.firstSeparated = in.Term3;
    a.Fs = in.ProjArea;
    a.rhoS = rhoS;
    a.rhoR = rhoR;
    a.rhoA = rhoA;
    a.XIs = in.XIs;
    a.Fd = in.DoorwayArea;
    a.Sd = in.DoorResist;
    a.dh = dh;
    a.h2 = h2;
    a.hd = hd;
    a.N = N;
    a.Pw = in.Term1 ? Pwind : 0;
    // Kw is 0 unless the stairwell is on an outer wall and Rp is nonzero.
    a.Kw = in.Term1 && Rp != 0 ? in.WindowArea / Rp / 3600 : 0;
    a.CF = in.CutFloor;
    a.H0Above = in.H0Above;
    a.H0Below = in.H0Below;
    a.PdsAbove = in.PdsAbove;
    a.PdsBelow = in.PdsBelow;
    const TOverGndStairResult result = OGStairWalk(a);

    // Row 0 is the top storey, so the duty is the upper zone's fan.
    in.FanFlow = result.empty() ? 0 : result[0].Lv;
    in.FanPress = result.empty() ? 0 : result[0].Psv;

    run.rows = result;

    d.text("@p@bТаблица 1. Давление и расходы воздуха по этажам@/b@p@p@;");
    d.table(OGStairTable(result));
    d.text("@p@;");
}

}  // namespace velmora
