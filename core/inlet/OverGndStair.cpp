// Above-ground stairwell: from the fire storey up, storey by storey, the leakage
// of every closed door (and window) is added to the flow and the loss of the
// flights to the pressure; the top row gives the supply fan.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/charts/InletCharts.h"
#include "core/inlet/OverGndStair.h"
#include "core/report/NumFormat.h"
#include "core/inlet/InletWarnings.h"

namespace velmora {

namespace {
constexpr double g = kGravity;
std::string F2(double x) { return RepFix2(x); }
}  // namespace

TOverGndStairResult OGStairWalk(const OGStairWalkArgs& a) {
    if (a.N < 2) {
        TOverGndStairResult one(1);
        one[0].Floor = a.N;
        one[0].P = a.Ps;
        one[0].G = a.Gs;
        return one;
    }
    const int N = a.N;
    TOverGndStairResult r(N);
    auto at = [&](int storey) -> TOverGndStairFloor& { return r[N - storey]; };
    const double stack = g * (a.rhoS - a.rhoR);

    // storey 1
    TOverGndStairFloor& s1 = at(1);
    s1.Floor = 1;
    s1.P = a.firstSeparated ? 0 : a.Ps;
    s1.HDoor = 0.5 * a.hd;
    double leak1 = 0;
    if (!a.firstSeparated && s1.P >= 0 && a.Sd != 0 && s1.P / a.Sd >= 0) leak1 = a.Fd * std::sqrt(s1.P / a.Sd);
    s1.G = a.Gs + leak1;  // not shown as the row's door leakage
    s1.PStack = stack * s1.HDoor - a.Pw;
    double v = StairSpeed(s1.G, a.rhoS, a.Fs);

    // storey 2, the fire storey with its door open
    TOverGndStairFloor& s2 = at(2);
    s2.Floor = 2;
    s2.P = a.firstSeparated ? a.Ps : a.Ps + 0.5 * a.XIs * a.rhoS * v * v;
    s2.HDoor = a.h2 + 0.5 * a.hd;
    s2.G = a.Gs;
    s2.PStack = stack * s2.HDoor - a.Pw;
    v = StairSpeed(a.Gs, a.rhoS, a.Fs);

    for (int i = 3; i <= N; ++i) {
        const TOverGndStairFloor& below = at(i - 1);
        TOverGndStairFloor& s = at(i);
        s.HDoor = a.h2 + (i - 2) * a.dh + 0.5 * a.hd;
        double base;
        if (i == a.CF) {
            // The lower zone ends at the storey below; its fan is reported there.
            TOverGndStairFloor& top = at(i - 1);
            if (a.rhoA != 0) {
                top.Lv = 3600 * top.G / a.rhoA;
                top.Psv = 1.2 / a.rhoA *
                          (top.P + g * (a.h2 + (a.CF - 2) * a.dh) * (a.rhoA - a.rhoS) +
                           g * (a.H0Below + (N - a.CF) * a.dh) * (a.rhoA - a.rhoR) + a.PdsBelow);
            }
            s.P = 20 + a.Pw - stack * s.HDoor;
            base = a.Gs;
        } else {
            s.P = below.P + 0.5 * a.XIs * a.rhoS * v * v;
            base = below.G;
        }
        const double X = a.Sd == 0 ? 0 : (s.P + stack * s.HDoor - a.Pw) / a.Sd;
        s.DGDoor = X >= 0 ? a.Fd * std::sqrt(X) : 0;
        const double Y = s.P + stack * s.HDoor;
        s.DGWin = Y > 0 ? a.Kw * std::pow(Y / 10, 2.0 / 3.0) : 0;
        s.G = base + s.DGDoor + s.DGWin;
        v = StairSpeed(s.G, a.rhoS, a.Fs);
        s.Floor = i;
        s.PStack = stack * s.HDoor - a.Pw;
    }

    // The upper (or only) zone's fan: the zone reaches from its lower end to the top.
    TOverGndStairFloor& top = r[0];
    if (a.rhoA != 0) {
        const bool cut = a.CF >= 3 && a.CF <= N;
        const double hsN = cut ? (N - a.CF + 1) * a.dh : a.h2 + (N - 1) * a.dh;
        top.Lv = 3600 * top.G / a.rhoA;
        top.Psv = 1.2 * (top.P + g * hsN * (a.rhoA - a.rhoS) + g * a.H0Above * (a.rhoA - a.rhoR) + a.PdsAbove) /
                  a.rhoA;
    }
    return r;
}

namespace {

std::string CellFix2OrEmpty(double x) { return x == 0 ? std::string() : RepFix2(x); }
std::string CellIntOrEmpty(double x) { return x == 0 ? std::string() : RepRoundInt(x); }

void OGStairTable(ReportBuffer& body, const TOverGndStairResult& result) {
    RTFWriteText(body, "\\par\\b Таблица 1. Давление и расходы воздуха по этажам\\b0\\par\\par ");
    TRTFTable table;
    TRTFTableRow header;
    for (const char* h : {"Этаж", "P, Па", "\\u0916?G\\sub двери\\nosupersub ", "\\u0916?G\\sub окна\\nosupersub ",
                          "G, кг/с", "L\\sub v\\nosupersub , м\\super 3\\nosupersub /ч", "P\\sub sv\\nosupersub , Па"})
        header.push_back({1200, h, 0, true});
    table.push_back(std::move(header));
    for (const TOverGndStairFloor& s : result) {
        table.push_back({{1200, std::to_string(s.Floor)},
                         {1200, CellFix2OrEmpty(s.P)},
                         {1200, CellFix2OrEmpty(s.DGDoor)},
                         {1200, CellFix2OrEmpty(s.DGWin)},
                         {1200, RepFix2(s.G)},
                         {1200, CellIntOrEmpty(s.Lv)},
                         {1200, CellIntOrEmpty(s.Psv)}});
    }
    RTFWriteTable(body, table);
}

}  // namespace

void OGStairCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const double ta = in.AirTempO, tr = in.AirTempI, va = in.WindSpeed;
    const double h2 = in.Floor2L, dh = in.OGFloorH, hd = in.DoorwayH;
    const int N = in.OGFloorQty;

    const StairAirState air = StairAirLines(run, ta, tr, "(t_{a} + t_{r})");
    const double Ta = air.Ta, Tr = air.Tr;
    const double rhoA = air.rhoA, rhoR = air.rhoR, rhoS = air.rhoS;

    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * va * va;
    if (in.Term1)
        run.Text("\\par Ветровой напор в лестничной клетке\\par\\b P\\sub wind\\nosupersub\\b0  = 0,25 \\u8729? (K\\sub "
                 "WW\\nosupersub  - K\\sub W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? v\\sub "
                 "a\\nosupersub\\super 2\\nosupersub  = \\b " +
                 F2(Pwind) + " Па" + "\\b0\\par ");

    // Standard air-permeation resistance of the windows.
    const double Hzd = N >= 1 ? h2 + dh * (N - 1) : 0;
    const double gammaA = Ta == 0 ? 0 : 3463 / Ta;
    const double gammaR = Tr == 0 ? 0 : 3463 / Tr;
    const double dp = 0.55 * Hzd * (gammaA - gammaR) + 0.03 * gammaR * va * va;
    const double Rp = in.WinAirPenet != 0 && dp / 10 > 0 ? std::pow(dp / 10, 2.0 / 3.0) / in.WinAirPenet : 0;
    if (in.Term1) {
        run.Text("\\par\\b Нормированное  сопротивление воздухопроницанию оконных проемов согласно СНиП II "
                 "3-79\\b0\\par ");
        run.Text("\\par Расчетная высота здания до уровня перекрытия верхнего этажа\\par\\b H\\sub зд\\nosupersub "
                 "\\b0  = h\\sub (2)\\nosupersub  + \\u0916?h\\sub нэ\\nosupersub  \\u8729? (N\\sub нэ\\nosupersub  "
                 "- 1) = \\b " +
                 F2(Hzd) + " м" + "\\b0\\par ");
        run.Text("\\par Удельный вес наружного воздуха\\par\\b \\u0947?\\sub a\\nosupersub\\b0  = 3463 / T\\sub "
                 "a\\nosupersub  = \\b " +
                 F2(gammaA) + " Н/м\\super 3\\nosupersub " + "\\b0\\par ");
        run.Text("\\par Удельный вес внутреннего воздуха\\par\\b \\u0947?\\sub r\\nosupersub\\b0  = 3463 / T\\sub "
                 "r\\nosupersub  = \\b " +
                 F2(gammaR) + " Н/м\\super 3\\nosupersub " + "\\b0\\par ");
        run.Text("\\par Нормированная разность давлений воздуха\\par\\b \\u0916?p\\b0  = 0,55 \\u8729? H\\sub "
                 "зд\\nosupersub  \\u8729? (\\u0947?\\sub a\\nosupersub  - \\u0947?\\sub r\\nosupersub ) + 0,03 "
                 "\\u8729? \\u0947?\\sub r\\nosupersub  \\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub  = \\b " +
                 F2(dp) + " Па" + "\\b0\\par ");
        run.Text("\\par Нормированное сопротивление воздухопроницанию\\par\\b R\\sub п\\nosupersub\\b0  = (1 / G\\sub "
                 "Н\\nosupersub ) \\u8729? (\\u0916?p / \\u0916?p\\sub 0\\nosupersub )\\super 2/3\\nosupersub  = \\b " +
                 F2(Rp) + " м\\super 2\\nosupersub \\u8729?ч/кг" + "\\b0 " +
                 "\\tab , где \\u0916?p\\sub 0\\nosupersub  = 10 Па" + "\\b0\\par ");
    }

    // Starting pressure at the door of the reference storey.
    double Ps = 20;
    if (in.Term1) Ps += Pwind;
    const double hh = in.Term3 ? h2 + 0.5 * hd : 0.5 * hd;
    Ps -= hh * g * (rhoS - rhoR);
    std::string ps = in.Term3 ? "\\par Давление на уровне двери ЛК 2-го этажа\\par\\b P\\sub s(2)\\nosupersub\\b0  = "
                              : "\\par Давление на уровне двери ЛК 1-го этажа\\par\\b P\\sub s(1)\\nosupersub\\b0  = ";
    if (in.Term1 && in.Term3)
        ps += "20 + P\\sub wind\\nosupersub  - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub "
              ") \\u8729? ";
    else if (in.Term3)
        ps += "20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? ";
    else if (in.Term1)
        ps += "20 + P\\sub wind\\nosupersub  - 0,5 \\u8729? g \\u8729? h\\sub d\\nosupersub  \\u8729? ";
    else
        ps += "20 - 0,5 \\u8729? g \\u8729? h\\sub d\\nosupersub  \\u8729? ";
    run.Text(ps + "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b " + F2(Ps) + " Па" +
             "\\b0\\par ");

    // Flow through the outside exit.
    double Gsa = 0;
    if (in.Term2) {
        const double hs = in.Term3 ? (0.5 * hd + h2) * g * (rhoS - rhoR) : 0;
        double X = (4.905 * in.ODoorH * (rhoA - rhoS) + 20 + Pwind - hs) * 2 * rhoS;
        const double Fda2 = in.ODoorArea * in.ODoorArea;
        const double Fs2 = in.ProjArea * in.ProjArea;
        double K = Fda2 == 0 ? 0 : (in.ODoorSQty * in.ODoorXid + in.OTambXir + 1) / Fda2;
        if (in.Term3 && Fs2 != 0) K += in.XIs / Fs2;
        if (K != 0) X /= K;
        Gsa = std::sqrt(std::fabs(X));
        run.Text("\\par Расход воздуха через наружный выход лестничной клетки");
        std::string f = "\\par\\b G\\sub sa\\nosupersub\\b0  = \\{2 \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? ";
        f += "[20 + P\\sub wind\\nosupersub  ";
        if (in.Term3) {
            f += "- g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? ";
            f += "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) ";
        }
        f += "+ 0,5 \\u8729? g \\u8729? h\\sub da\\nosupersub  \\u8729? ";
        f += "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub )] / \\par\\tab\\tab\\tab ";
        f += "[(n \\u8729? \\u0958?\\sub d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub "
             "da\\nosupersub\\super 2\\nosupersub ";
        if (in.Term3) f += " + \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub ";
        f += "]\\}\\super 1/2\\nosupersub  = \\b ";
        run.Text(f + F2(Gsa) + " кг/с" + "\\b0\\par ");
    }

    const int q = std::max(in.SWQty, 2) - 1;  // no overflow at the int minimum
    if (!in.Term4)
        run.Text("\\par Количество лестничных клеток, принятое к расчёту\\par\\b q\\b0  = max(p - 1; 1) = \\b " +
                 std::to_string(q) + "\\b0\\par ");
    double Gs2 = 0;
    if (!in.Term4) {
        Gs2 = in.GasMExps / q;
        run.Text("\\par Расход воздуха через открытый проём на этаже пожара\\par\\b G\\sub s(2)\\nosupersub\\b0  = "
                 "G\\sub sm\\nosupersub  / q = \\b " +
                 F2(Gs2) + " кг/с" + "\\b0\\par ");
    }
    double Gs = Gs2;
    if (Gs2 < Gsa) Gs = Gsa;
    if (in.Term2 && !in.Term4)
        run.Text("\\par Расход воздуха через открытый проём на этаже пожара, принятый к расчёту\\par\\b G\\sub "
                 "s(2)\\nosupersub\\b0  = max(G\\sub s(2)\\nosupersub ; G\\sub sa\\nosupersub ) = \\b " +
                 F2(Gs) + " кг/с" + "\\b0\\par ");

    run.Text("\\par\\b Расчётные зависимости давления и расхода воздуха на вышележащих этажах\\b0\\par ");
    run.Text("\\par\\tab Давление воздуха в лестничной клетке, Па\\par\\tab\\b P\\sub s(i+1)\\nosupersub\\b0  = "
             "P\\sub s(i)\\nosupersub  + 0,5 \\u8729? \\u0958?\\sub s\\nosupersub  \\u8729? \\u0961?\\sub "
             "s\\nosupersub  \\u8729? v\\sub s(i)\\nosupersub\\super 2\\nosupersub \\par ");
    run.Text(std::string("\\par\\tab Утечки через неплотности дверных проёмов\\par\\tab\\b \\u0916?G\\sub "
                         "sd(i+1)\\nosupersub\\b0  = F\\sub d(i+1)\\nosupersub  / S\\sub d\\nosupersub\\super "
                         "1/2\\nosupersub  \\u8729? [P\\sub s(i+1)\\nosupersub  + g \\u8729? (h\\sub (i+1)\\nosupersub "
                         " + 0,5 \\u8729? h\\sub d(i+1)\\nosupersub ) \\u8729? (\\u0961?\\sub s\\nosupersub  - "
                         "\\u0961?\\sub r\\nosupersub )") +
             (in.Term1 ? " - P\\sub wind\\nosupersub " : "") + "]\\super 1/2\\nosupersub \\par ");
    if (in.Term1 && in.WindowArea > 0)
        run.Text("\\par\\tab Утечки через неплотности оконных проёмов\\par\\tab\\b \\u0916?G\\sub "
                 "sw(i+1)\\nosupersub\\b0  = (F\\sub w\\nosupersub  / R\\sub п\\nosupersub  / 3600) \\u8729? "
                 "\\{[P\\sub s(i+1)\\nosupersub  + g \\u8729? (h\\sub (i+1)\\nosupersub  + 0,5 \\u8729? h\\sub "
                 "d(i+1)\\nosupersub ) \\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )] / "
                 "10\\}\\super 2/3\\nosupersub \\par ");
    run.Text("\\par\\tab Расход воздуха в лестничной клетке, кг/с\\par\\tab\\b G\\sub s(i+1)\\nosupersub\\b0  = G\\sub "
             "s(i)\\nosupersub  + \\u0916?G\\sub s(i+1)\\nosupersub \\par ");
    run.Text("\\par\\tab Скорость воздуха в лестничной клетке, м/с\\par\\tab\\b v\\sub s(i)\\nosupersub\\b0  = G\\sub "
             "s(i)\\nosupersub  / (\\u0961?\\sub s\\nosupersub  \\u8729? F\\sub s\\nosupersub )\\par ");
    run.Text("\\par\\tab Объёмный расход вентилятора, м\\super 3\\nosupersub /ч\\par\\tab\\b L\\sub v\\nosupersub\\b0 "
             " = 3600 \\u8729? \\u0931?G\\sub s\\nosupersub  / \\u0961?\\sub a\\nosupersub \\par ");
    run.Text("\\par\\tab Давление вентилятора, приведённое к нормальным условиям, Па\\par\\tab\\b P\\sub "
             "sv\\nosupersub\\b0  = 1,2 \\u8729? [P\\sub s\\nosupersub  + g \\u8729? h\\sub sN\\nosupersub  "
             "\\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub ) + g \\u8729? h\\sub "
             "0l\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + P\\sub "
             "ds\\nosupersub ] / \\u0961?\\sub a\\nosupersub \\par ");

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
    a.Kw = in.Term1 && Rp != 0 ? in.WindowArea / Rp / 3600 : 0;
    a.CF = in.CutFloor;
    a.H0Above = in.H0Above;
    a.H0Below = in.H0Below;
    a.PdsAbove = in.PdsAbove;
    a.PdsBelow = in.PdsBelow;
    const TOverGndStairResult result = OGStairWalk(a);

    in.FanFlow = result.empty() ? 0 : result[0].Lv;
    in.FanPress = result.empty() ? 0 : result[0].Psv;

    in.Chart = OverGndStairChart(result);
    in.Warnings = OverGndStairWarnings(result);

    OGStairTable(run.body, result);
    run.Text("\\par ");
}

}  // namespace velmora
