// Pressurisation of safe-zone rooms in two regimes: the evacuation (one door
// open, outside air) and the stay (doors closed, heated air).
#include "core/charts/InletCharts.h"
#include "core/inlet/SafeZones.h"

#include <cmath>

#include "core/inlet/InletReportText.h"
#include "core/report/NumFormat.h"
#include "core/inlet/InletWarnings.h"

namespace velmora {

namespace {

using namespace inlettext;

// The three duct lines of a regime's supply system.
void SystemLines(InletRunContext& run, const std::string& h0Text, const std::string& pdText,
                 const std::string& phText, double& h0, double& pd, double& ph) {
    h0 = ReadFormReal(h0Text);
    ValueLine(run.body, 
        R"~(    Уровень воздухоприёмного устройства отн. перекрытия верхнего этажа:    \b h\sub 0\nosupersub  = )~",
        F2(h0), kM);
    pd = ReadFormReal(pdText);
    ValueLine(run.body, R"~(    Потери давления в сети воздуховодов (для верхнего этажа):    \b P\sub d\nosupersub  = )~", F2(pd),
                  " Па");
    ph = ReadFormReal(phText);
    ValueLine(run.body, R"~(    Удельные потери давления воздуховодов вертикального участка:    \b P\sub h\nosupersub  = )~",
                  F2(ph), " Па/м");
}

TRTFTable TableOf(const TZonePressForFloors& rows) {
    auto cell = [](std::string text, bool bold = false) { return TRTFTableCell{1200, std::move(text), 0, bold}; };
    TRTFTable t;
    t.push_back({cell("Этаж", true), cell(R"~(P\sub sf\nosupersub , Па)~", true), cell(R"~(\u0916?P, Па)~", true),
                 cell(R"~(P\sub v\nosupersub , Па)~", true), cell(R"~(P\sub r\nosupersub , Па)~", true)});
    for (const TZonePressForFloor& r : rows)
        t.push_back({cell(Int(r.Floor)), cell(F2(r.Pr)), cell(F2(r.DP)), cell(F2(r.Psv)), cell(F2(r.PFan))});
    return t;
}

}  // namespace

TZonePressForFloors ZoneFloorTable(int N, int NU, double rhoC, double Ph, double Pd, double h0, double rhoSl,
                                   double hd, double dhU, double dh, double h2) {
    TZonePressForFloors t;
    // Counts past any building give no table rather than an int overflow below.
    if (N < 0 || NU < 0 || (N == 0 && NU == 0) || N > kMaxTableStoreys || NU > kMaxTableStoreys) return t;
    t.resize(static_cast<size_t>(N) + static_cast<size_t>(NU));
    const double hb = -NU * dhU;
    double ztop = 0;
    for (int s = 1; s <= N + NU; ++s) {
        TZonePressForFloor& r = t[static_cast<size_t>(s - 1)];
        r.Floor = s <= N ? N - s + 1 : N - s;
        const double h = r.Floor >= 2 ? h2 + (r.Floor - 2) * dh : r.Floor == 1 ? 0 : r.Floor * dhU;
        const double z = h + 0.5 * hd;  // middle of the door
        if (s == 1) ztop = z;
        r.Pr = 20 + g * (hb - z) * (rhoSl - rhoC);
        r.DP = Pd + Ph * (ztop - z);
        r.Psv = rhoC > 0 ? 1.2 / rhoC * (g * h0 * (rhoSl - rhoC) + r.Pr + r.DP) : 0;
    }
    const double Plast = t.back().Pr + t.back().DP;
    for (TZonePressForFloor& r : t) r.PFan = Plast + 20 - r.Pr - r.DP;
    return t;
}

bool ZoneInputSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;

    run.Text(R"~(\par\b Характеристики здания\b0\par )~");
    in.OGFloorQty = ReadFormInt(f.EditZoneOGFloorQty);
    ValueLine(run.body, R"~(    Число надземных этажей:    \b N\sub НЭ\nosupersub  = )~", Int(in.OGFloorQty));
    in.UGFloorQty = ReadFormInt(f.EditZoneUGFloorQty);
    ValueLine(run.body, R"~(    Число подземных этажей:    \b N\sub ПЭ\nosupersub  = )~", Int(in.UGFloorQty));
    in.Floor2L = ReadFormReal(f.EditZoneSecondFloorLevel);
    ValueLine(run.body, R"~(    Высота второго надземного этажа (от пола 1-го до пола 2-го):    \b h\sub (2)\nosupersub  = )~",
                  F2(in.Floor2L), kM);
    in.OGFloorH = ReadFormReal(f.EditZoneOGFloorHeight);
    ValueLine(run.body, R"~(    Высота вышележащих этажей (от пола до пола):    \b \u0916?h\sub НЭ\nosupersub  = )~",
                  F2(in.OGFloorH), kM);
    in.UGFloorH = std::fabs(ReadFormReal(f.EditZoneUGFloorHeight));
    ValueLine(run.body, R"~(    Высота подземных этажей (от пола до пола):    \b \u0916?h\sub ПЭ\nosupersub  = )~",
                  F2(in.UGFloorH), kM);
    if (!BuildingHasStoreys(run, "EditZoneOGFloorQty", "EditZoneUGFloorQty")) return false;

    run.Text(R"~(\par\b Параметры воздуха\b0\par )~");
    in.AirTempO = ReadFormReal(f.EditZoneOutsideAirTemp);
    ValueLine(run.body, R"~(    Температура наружного воздуха (без подогрева):    \b t\sub a\nosupersub  = )~", F2(in.AirTempO),
                  kC);
    in.AirTempS = ReadFormReal(f.EditZoneSurAirTemp);
    ValueLine(run.body, R"~(    Температура воздуха в прилегающих помещениях (ЛШ, ЛК):    \b t\sub sl\nosupersub  = )~",
                  F2(in.AirTempS), kC);
    in.AirTempI = ReadFormReal(f.EditZoneInsideAirTemp);
    ValueLine(run.body, R"~(    Температура воздуха в защищаемых помещениях (с подогревом):    \b t\sub r\nosupersub  = )~",
                  F2(in.AirTempI), kC);

    run.Text(R"~(\par\b Параметры защищаемого помещения\par на время эвакуации (одна открытая дверь, без подогрева)\b0\par )~");
    in.ZoneDoorAS = ReadFormReal(f.EditZoneDoorAirSpeed);
    ValueLine(run.body, R"~(    Скорость воздуха через одну открытую дверь:    \b v\sub r\nosupersub  = )~", F2(in.ZoneDoorAS),
                  " м/с");
    in.ZoneEDoorA = ReadFormReal(f.EditZoneEvacDoorArea);
    ValueLine(run.body, R"~(    Площадь двери:    \b F\sub d\nosupersub  = )~", F2(in.ZoneEDoorA), kM2);
    in.ZoneEDoorH = ReadFormReal(f.EditZoneEvacDoorHeight);
    ValueLine(run.body, R"~(    Высота двери:    \b h\sub d\nosupersub  = )~", F2(in.ZoneEDoorH), kM);

    run.Text(R"~(\par\b Система приточной противодымной вентиляции\par на время эвакуации (одна открытая дверь, без подогрева)\b0\par )~");
    SystemLines(run, f.EditZoneH0_1, f.EditZonePd_1, f.EditZonePh_1, in.ZoneH0_1, in.ZonePd_1, in.ZonePh_1);

    run.Text(R"~(\par\b Параметры защищаемого помещения\par на время пребывания в помещении (закрытые двери, с подогревом)\b0\par )~");
    in.ZoneStayDoor1Qty = ReadFormInt(f.EditZoneStayDoor1Qty);
    ValueLine(run.body, R"~(    Количество дверей Д1:    \b n\sub d\nosupersub  = )~", Int(in.ZoneStayDoor1Qty));
    in.ZoneStayDoor1A = ReadFormReal(f.EditZoneStayDoor1Area);
    ValueLine(run.body, R"~(    Площадь каждой двери Д1:    \b F\sub d\nosupersub  = )~", F2(in.ZoneStayDoor1A), kM2);
    in.ZoneStayDoor1H = ReadFormReal(f.EditZoneStayDoor1Height);
    ValueLine(run.body, R"~(    Высота каждой двери Д1:    \b h\sub d\nosupersub  = )~", F2(in.ZoneStayDoor1H), kM);
    in.ZoneStayDoor1SR = ReadFormReal(f.EditZoneStayDoor1SpecResist);
    if (!IsZero(in.ZoneStayDoor1SR))
        ValueLine(run.body, 
            R"~(    Характеристика удельного сопротивления воздухопроницанию каждой двери Д1:    \b S\sub d\nosupersub  = )~",
            F2(in.ZoneStayDoor1SR), R"~( м\super 3\nosupersub /кг)~");

    run.Text(R"~(\par\b Система приточной противодымной вентиляции\par на время пребывания в помещении (закрытые двери, с подогревом)\b0\par )~");
    SystemLines(run, f.EditZoneH0_2, f.EditZonePd_2, f.EditZonePh_2, in.ZoneH0_2, in.ZonePd_2, in.ZonePh_2);
    return true;
}

void ZoneCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const int N = in.OGFloorQty, NU = in.UGFloorQty;

    run.Text(R"~(\par\b T\sub a\nosupersub\b0  = t\sub a\nosupersub  + 273,15 = \b )~" + F2(in.AirTempO + 273.15) +
             R"~( K\b0 )~");
    run.Text(R"~(\par\b T\sub sl\nosupersub\b0  = t\sub sl\nosupersub  + 273,15 = \b )~" +
             F2(in.AirTempS + 273.15) + R"~( K\b0 )~");
    run.Text(R"~(\par\b T\sub r\nosupersub\b0  = t\sub r\nosupersub  + 273,15 = \b )~" + F2(in.AirTempI + 273.15) +
             R"~( K\b0\par )~");

    const double rhoA = Density(in.AirTempO), rhoSl = Density(in.AirTempS), rhoR = Density(in.AirTempI);
    const std::string kgM3 = R"~( кг/м\super 3\nosupersub \b0\par )~";
    run.Text(R"~(\par Плотность наружного воздуха (без подогрева)\par\b \u0961?\sub a\nosupersub\b0  = 353 / T\sub a\nosupersub  = \b )~" +
             F2(rhoA) + kgM3);
    run.Text(R"~(\par Плотность воздуха в прилегающих помещениях (ЛШ, ЛК)\par\b \u0961?\sub sl\nosupersub\b0  = 353 / T\sub sl\nosupersub  = \b )~" +
             F2(rhoSl) + kgM3);
    run.Text(R"~(\par Плотность воздуха в защищаемых  помещениях (с подогревом)\par\b \u0961?\sub r\nosupersub\b0  = 353 / T\sub r\nosupersub  = \b )~" +
             F2(rhoR) + kgM3);

    // A resistance computed here serves this run only.
    double Sd = in.ZoneStayDoor1SR;
    if (IsZero(Sd)) {
        Sd = Div(5300, rhoA);
        run.Text(R"~(\par Характеристика удельного сопротивления воздухопроницанию каждой двери Д1\par\b S\sub d\nosupersub\b0  = 5300 / \u0961?\sub a\nosupersub  = \b )~" +
                 F2(Sd) + R"~( м\super 3\nosupersub /кг\b0\par )~");
    }

    const double GsfE = rhoA * in.ZoneDoorAS * in.ZoneEDoorA;
    run.Text(R"~(\par Расход воздуха, подаваемого во время эвакуации\par\b G\sub sf Э\nosupersub\b0  = v\sub r\nosupersub  \u8729? \u0961?\sub a\nosupersub  \u8729? F\sub d\nosupersub  = \b )~" +
             F2(GsfE) + R"~( кг/с\b0\par )~");
    const double GsfP =
        in.ZoneStayDoor1Qty * in.ZoneStayDoor1A * (IsZero(Sd) ? 0 : std::sqrt(std::fabs(20 / Sd)));
    run.Text(R"~(\par Расход воздуха, подаваемого во время пребывания в помещении\par\b G\sub sf П\nosupersub\b0  = n\sub d\nosupersub  \u8729? F\sub d\nosupersub  \u8729? (20 / S\sub d\nosupersub )\super 1/2\nosupersub  = \b )~" +
             F2(GsfP) + R"~( кг/с\b0\par )~");

    run.Text(R"~(\par\b Расчётные зависимости давления воздуха на этажах\b0\par )~");
    if (N > 0)
        run.Text(R"~(\par Давление в защищаемых помещениях надземной части, Па\par\b P\sub sf(i)\nosupersub\b0  = 20 - g \u8729? (h\sub (i)\nosupersub  + 0,5 \u8729? h\sub d\nosupersub ) \u8729? (\u0961?\sub sl\nosupersub  - \u0961?\sub r\nosupersub )\par )~");
    if (NU > 0)
        run.Text(R"~(\par Давление в защищаемых помещениях подземной части, Па\par\b P\sub sf(-i)\nosupersub\b0  = 20 + g \u8729? (h\sub (-п)\nosupersub  - (h\sub (-i)\nosupersub  + 0,5 \u8729? h\sub d\nosupersub )) \u8729? (\u0961?\sub sl\nosupersub  - \u0961?\sub r\nosupersub )\par )~");

    const std::string pmaxLine =
        R"~(\par Давление, создаваемое вентилятором в помещении верхнего этажа\par\b P\sub max\nosupersub\b0  = \b )~";
    const std::string psvFormula =
        R"~(\par Давление вентилятора, приведённое к нормальным условиям\par\b P\sub sv\nosupersub\b0  = 1,2 \u8729? [P\sub r\nosupersub  + g \u8729? h\sub 0\nosupersub  \u8729? (\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub ) + P\sub d\nosupersub  + h\sub нэ\nosupersub  \u8729? P\sub h\nosupersub ] / )~";

    // Evacuation: its fan is the duty point.
    run.Text(R"~(\par\b Система приточной противодымной вентиляции\par на время эвакуации (открытые двери, без подогрева)\b0\par )~");
    const double LvE = in.ZoneEDoorA * in.ZoneDoorAS * 3600;
    run.Text(R"~(\par Объёмный расход воздуха\par\b L\sub v\nosupersub\b0  = v\sub r\nosupersub  \u8729? F\sub d\nosupersub  \u8729? 3600 = \b )~" +
             RepRoundInt(LvE) + R"~( м\super 3\nosupersub /ч\b0\par )~");
    in.FanFlow = LvE;
    const TZonePressForFloors tableE = ZoneFloorTable(N, NU, rhoA, in.ZonePh_1, in.ZonePd_1, in.ZoneH0_1, rhoSl,
                                                      in.ZoneEDoorH, in.UGFloorH, in.OGFloorH, in.Floor2L);
    in.FanPress = tableE.empty() ? 0 : tableE.back().Psv;
    run.Text(psvFormula + R"~(\u0961?\sub a\nosupersub  = \b )~" + RepRoundInt(in.FanPress) + R"~( Па\b0\par )~");
    run.Text(pmaxLine + RepRoundInt(tableE.empty() ? 0 : tableE.front().PFan) + R"~( Па\b0\par )~");

    // Stay: reported, not the duty point.
    run.Text(R"~(\par\b Система приточной противодымной вентиляции\par на время пребывания в помещении (закрытые двери, с подогревом)\b0\par )~");
    const double LvP = IsZero(rhoR) ? 0 : 3600 * GsfP / rhoR;
    run.Text(R"~(\par Объёмный расход воздуха\par\b L\sub v\nosupersub\b0  = 3600 \u8729? G\sub sf П\nosupersub  / \u0961?\sub r\nosupersub  = \b )~" +
             RepRoundInt(LvP) + R"~( м\super 3\nosupersub /ч\b0\par )~");
    const TZonePressForFloors tableP = ZoneFloorTable(N, NU, rhoR, in.ZonePh_2, in.ZonePd_2, in.ZoneH0_2, rhoSl,
                                                      in.ZoneStayDoor1H, in.UGFloorH, in.OGFloorH, in.Floor2L);
    run.Text(psvFormula + R"~(\u0961?\sub r\nosupersub  = \b )~" +
             RepRoundInt(tableP.empty() ? 0 : tableP.back().Psv) + R"~( Па\b0\par )~");
    run.Text(pmaxLine + RepRoundInt(tableP.empty() ? 0 : tableP.front().PFan) + R"~( Па\b0\par )~");

    in.Chart = SafeZoneChart(tableE, tableP, LvE, LvP);
    in.Warnings = SafeZoneWarnings(tableE, tableP);

    run.Text(R"~(\par\b Таблица 1. Давление в защищаемых помещениях на время эвакуации (t\sub sf\nosupersub  = t\sub a\nosupersub )\b0\par\par )~");
    RTFWriteTable(run.body, TableOf(tableE));
    run.Text(R"~(\par\b Таблица 2. Давление в защищаемых помещениях на время пребывания (t\sub sf\nosupersub  = t\sub r\nosupersub )\b0\par\par )~");
    RTFWriteTable(run.body, TableOf(tableP));
    run.Text(R"~(\par )~");
}

}  // namespace velmora
