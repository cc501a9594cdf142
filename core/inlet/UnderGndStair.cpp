// Underground stairwell: the air supplied at the top leaves through the open door
// of storey -1 (or the outside exit); walking down, every closed door leaks and
// the flights cost pressure; the lowest storey gives the supply fan.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/charts/InletCharts.h"
#include "core/inlet/UnderGndStair.h"
#include "core/report/NumFormat.h"
#include "core/inlet/InletWarnings.h"

namespace velmora {

namespace {
constexpr double g = kGravity;
std::string F2(double x) { return RepFix2(x); }
// "Zero" as the underground formulas compare it: in single precision, to 1e-4.
bool NearZero(double x) { return std::fabs(static_cast<float>(x)) <= 0.0001f; }
}  // namespace

TUnderGndStairResult UGStairWalk(const UGStairWalkArgs& a) {
    const int n = std::max(a.NP, 0);
    TUnderGndStairResult r(n);
    if (n == 0) return r;
    r[0].Floor = -1;
    r[0].P = a.Ps;
    r[0].G = a.Gs;
    double P = a.Ps;
    double G = a.Gs;
    double v = StairSpeed(G, a.rhoS, a.Fs);
    for (int i = 2; i <= n; ++i) {
        P += 0.5 * a.XIs * a.rhoS * v * v;
        // The level term that leaves 20 Pa across the door of storey -1.
        const double S = g * ((a.NP - i) * a.dhP - 0.5 * a.hd) * (a.rhoS - a.rhoR);
        const double D = P - S;
        TUnderGndStairFloor& s = r[i - 1];
        s.DG = a.Sd != 0 && D / a.Sd >= 0 ? a.Fd * std::sqrt(D / a.Sd) : 0;
        G += s.DG;
        v = StairSpeed(G, a.rhoS, a.Fs);
        s.Floor = -i;
        s.P = D;
        s.G = G;
    }
    TUnderGndStairFloor& low = r.back();
    if (a.rhoA != 0) {
        low.Lv = 3600 * low.G / a.rhoA;
        low.Psv = 1.2 / a.rhoA * (low.P + g * (a.dhP + a.UGH0Below) * (a.rhoA - a.rhoR) + a.UGPdsBelow);
    }
    return r;
}

namespace {
void UGStairTable(ReportBuffer& body, const TUnderGndStairResult& result) {
    RTFWriteText(body, "\\par\\b Таблица 1. Давление и расходы воздуха на подземных этажах\\b0\\par\\par ");
    TRTFTable table;
    TRTFTableRow header;
    for (const char* h : {"Этаж", "P, Па", "\\u0916?G\\sub двери\\nosupersub ", "G, кг/с",
                          "L\\sub v\\nosupersub , м\\super 3\\nosupersub /ч", "P\\sub sv\\nosupersub , Па"})
        header.push_back({1200, h, 0, true});
    table.push_back(std::move(header));
    for (const TUnderGndStairFloor& s : result) {
        table.push_back({{1200, std::to_string(s.Floor)},
                         {1200, RepFix2(s.P)},
                         {1200, RepFix2(s.DG)},
                         {1200, RepFix2(s.G)},
                         {1200, s.Lv == 0 ? std::string() : RepRoundInt(s.Lv)},
                         {1200, s.Psv == 0 ? std::string() : RepRoundInt(s.Psv)}});
    }
    RTFWriteTable(body, table);
}
}  // namespace

void UGStairCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const double ta = in.AirTempO, tr = in.AirTempI, va = in.WindSpeed;
    const double hd = in.DoorwayH, dhP = in.UGFloorH;
    const int NP = in.UGFloorQty;

    const StairAirState air = StairAirLines(run, ta, tr, "(t_{r} + t_{a})");
    const double rhoA = air.rhoA, rhoR = air.rhoR, rhoS = air.rhoS;

    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * va * va;
    run.Text("\\par Ветровой напор\\par\\b P\\sub wind\\nosupersub\\b0  = 0,25 \\u8729? (K\\sub WW\\nosupersub  - "
             "K\\sub W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? v\\sub a\\nosupersub\\super "
             "2\\nosupersub  = \\b " +
             F2(Pwind) + " Па" + "\\b0\\par ");

    const double hn = -dhP * NP;
    run.Text("\\par Отметка уровня нижнего подземного этажа\\par\\b h\\sub (-n)\\nosupersub\\b0  = -\\u0916?h\\sub "
             "ПЭ\\nosupersub  \\u8729? N\\sub ПЭ\\nosupersub  = \\b " +
             F2(hn) + " м" + "\\b0\\par ");

    const double Ps = 20 + g * (-hn - (dhP + 0.5 * hd)) * (rhoS - rhoR);
    run.Text("\\par Минимально необходимое давление на уровне двери 1-го подземного этажа\\par\\b P\\sub "
             "s(-1)\\nosupersub\\b0  = 20 + g \\u8729? (h\\sub (-n)\\nosupersub  - (h\\sub (-1)\\nosupersub  + 0,5 "
             "\\u8729? h\\sub d\\nosupersub )) \\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) "
             "= \\b " +
             F2(Ps) + " Па" + "\\b0\\par ");

    const double Fda2 = in.ODoorArea * in.ODoorArea;
    const double Fs2 = in.ProjArea * in.ProjArea;
    const double K =
        Fda2 != 0 && Fs2 != 0 ? (in.ODoorSQty * in.ODoorXid + in.OTambXir + 1) / Fda2 + in.XIs / Fs2 : 1;
    const double F = NearZero(K) ? 0 : 2 * rhoS / K;
    const double Gsa = std::sqrt(std::fabs(F * (Ps + Pwind - g * (hn - 0.5 * hd) * (rhoA - rhoS))));
    run.Text("\\par Минимально необходимый расход воздуха через наружный выход ЛК\\par\\b G\\sub sa\\nosupersub\\b0  "
             "= \\{2 \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? [P\\sub wind\\nosupersub  + P\\sub "
             "s(-1)\\nosupersub  - g \\u8729? (h\\sub (-n)\\nosupersub  - 0,5 \\u8729? h\\sub d\\nosupersub ) "
             "\\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub )] / \\par\\tab\\tab\\tab [(n "
             "\\u8729? \\u0958?\\sub d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub "
             "da\\nosupersub\\super 2\\nosupersub  + \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super "
             "2\\nosupersub ]\\}\\super 1/2\\nosupersub  = \\b " +
             F2(Gsa) + " кг/с" + "\\b0\\par ");

    const int q = std::max(in.UGSWQty, 2) - 1;  // no overflow at the int minimum
    run.Text("\\par Количество лестничных клеток, принятое к расчёту\\par\\b q\\b0  = max(p - 1; 1) = \\b " +
             std::to_string(q) + "\\b0\\par ");
    const double Gs1 = in.GasMExps / q;
    run.Text("\\par Расход воздуха через открытый проем верхнего подземного этажа\\par\\b G\\sub "
             "s(-1)\\nosupersub\\b0  = G\\sub sm\\nosupersub  / q = \\b " +
             F2(Gs1) + " кг/с" + "\\b0\\par ");
    double Gs = Gsa;
    if (Gsa < Gs1) Gs = Gs1;
    run.Text("\\par Расход воздуха, принятый к расчёту\\par\\b G\\sub s\\nosupersub\\b0  = max(G\\sub "
             "s(-1)\\nosupersub , G\\sub sa\\nosupersub ) = \\b " +
             F2(Gs) + " кг/с" + "\\b0\\par ");

    run.Text("\\par\\b Расчётные зависимости давления и расхода воздуха на нижележащих этажах\\b0\\par ");
    run.Text("\\par\\tab Давление воздуха, Па\\par\\tab\\b P\\sub s(i)\\nosupersub\\b0  = P\\sub s(i+1)\\nosupersub  + "
             "0,5 \\u8729? \\u0958?\\sub s\\nosupersub  \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? v\\sub "
             "s(i+1)\\nosupersub\\super 2\\nosupersub \\par ");
    run.Text("\\par\\tab Утечки через неплотности дверных проёмов\\par\\tab\\b \\u0916?G\\sub sd(i)\\nosupersub\\b0  = "
             "F\\sub d\\nosupersub  / S\\sub d\\nosupersub\\super 1/2\\nosupersub  \\u8729? [P\\sub s(i)\\nosupersub  "
             "- g \\u8729? (h\\sub Nэ\\nosupersub  - (h\\sub (i)\\nosupersub  - 0,5 \\u8729? h\\sub d\\nosupersub )) "
             "\\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )]\\super 1/2\\nosupersub \\par ");
    run.Text("\\par\\tab Массовый расход воздуха, кг/с\\par\\tab\\b G\\sub s(i)\\nosupersub\\b0  = G\\sub "
             "s(i-1)\\nosupersub  + \\u0916?G\\sub sd(i)\\nosupersub \\par ");
    run.Text("\\par\\tab Скорость воздуха, м/с\\par\\tab\\b v\\sub s(i)\\nosupersub\\b0  = G\\sub s(i)\\nosupersub  / "
             "(\\u0961?\\sub s\\nosupersub  \\u8729? F\\sub s\\nosupersub )\\par ");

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

    run.Text("\\par\\b Система приточной противодымной вентиляции\\b0\\par ");
    const double sumG = result.empty() ? 0 : result.back().G;
    run.Text("\\par Массовый расход воздуха на нижнем подземном этаже\\par\\b \\u0931?G\\sub s\\nosupersub\\b0  = \\b " +
             F2(sumG) + " кг/с" + "\\b0\\par ");
    const double PN = result.empty() ? 0 : result.back().P;
    run.Text("\\par Давление воздуха на нижнем подземном этаже\\par\\b P\\sub s\\nosupersub\\b0  = \\b " + F2(PN) +
             " Па" + "\\b0\\par ");
    const double Lv = NearZero(rhoA) ? 0 : 3600 * sumG / rhoA;
    run.Text("\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? \\u0931?G\\sub "
             "s\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b " +
             RepRoundInt(Lv) + " м\\super 3\\nosupersub /ч" + "\\b0\\par ");
    const double Psv = NearZero(rhoA) ? 0 : 1.2 * (g * in.UGH0Below * (rhoA - rhoR) + PN + in.UGPdsBelow) / rhoA;
    run.Text("\\par Давление вентилятора, приведённое к нормальным условиям\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 "
             "\\u8729? [P\\sub s\\nosupersub  + g \\u8729? h\\sub 0s\\nosupersub  \\u8729? (\\u0961?\\sub "
             "a\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + P\\sub ds\\nosupersub ] / \\u0961?\\sub a\\nosupersub  "
             "= \\b " +
             F2(Psv) + " Па" + "\\b0\\par ");

    // The fan comes from the walk, whose level difference includes one storey more.
    in.FanFlow = result.empty() ? 0 : result.back().Lv;
    in.FanPress = result.empty() ? 0 : result.back().Psv;

    in.Chart = UnderGndStairChart(result);
    in.Warnings = UnderGndStairWarnings(result);

    UGStairTable(run.body, result);
    run.Text("\\par ");
}

}  // namespace velmora
