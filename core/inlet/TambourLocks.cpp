// Pressurisation of tambour-locks (or an air curtain in place of one): the input
// sections, the supplied flow of the case, and the storey table of pressures.
#include "core/charts/InletCharts.h"
#include "core/inlet/TambourLocks.h"

#include <cmath>

#include "core/inlet/InletReportText.h"
#include "core/report/NumFormat.h"
#include "core/inlet/InletWarnings.h"

namespace velmora {

namespace {

using namespace inlettext;

struct TmbrCase {
    std::string text;
    int kind;
};

const TmbrCase kCases[10] = {
    {"в тамбур-шлюзы при выходах в незадымляемые лестничные клетки типа Н3 или Н2", 1},
    {"в тамбур-шлюзы при выходах во внутренние открытые лестницы 2-го типа", 1},
    {"в тамбур-шлюзы на входах в атриумы и пассажи с уровней подвальных и цокольных этажей", 1},
    {"в тамбур-шлюзы перед лифтовыми холлами подземных автостоянок", 1},
    {"в тамбур-шлюзы при выходах в вестибюли из незадымляемых лестничных клеток типа Н2, сообщающихся с "
     "надземными этажами зданий",
     1},
    {"в тамбур-шлюзы, отделяющие помещения хранения автомобилей закрытых надземных и подземных автостоянок", 2},
    {"в тамбур-шлюзы, отделяющие помещения хранения автомобилей от изолированных рамп подземных автостоянок", 2},
    {"в настильные завесы (взамен тамбур-шлюзов), отделяющие помещения хранения автомобилей от изолированных "
     "рамп подземных автостоянок",
     3},
    {"в тамбур-шлюзы и лифтовые холлы при выходах из лифтов с режимом управления \"пожарная опасность\" в "
     "цокольные, подвальные, подземные этажи",
     4},
    {"в тамбур-шлюзы и лифтовые холлы при выходах из лифтов с режимом управления \"перевозка пожарных "
     "подразделений\"",
     1},
};

const TmbrCase& CaseOf(int tmbrVariant) { return kCases[tmbrVariant >= 0 && tmbrVariant < 10 ? tmbrVariant : 0]; }

// √|20 / S|, 0 for a resistance that is zero.
double DoorFlowRoot(double S) { return IsZero(S) ? 0 : std::sqrt(std::fabs(20 / S)); }

}  // namespace

int TmbrKindOf(int tmbrVariant) { return CaseOf(tmbrVariant).kind; }
const std::string& TmbrVariantText(int tmbrVariant) { return CaseOf(tmbrVariant).text; }

TTmbrPressForFloors TmbrFloorTable(int N, int NU, double Ph, double Pd, double h0, double P20, double rhoR,
                                   double rhoA, double hdr, double dhU, double dh, double h2) {
    TTmbrPressForFloors t;
    // Counts past any building give no table rather than an int overflow below.
    if (N < 0 || NU < 0 || (N == 0 && NU == 0) || N > kMaxTableStoreys || NU > kMaxTableStoreys) return t;
    t.resize(static_cast<size_t>(N) + static_cast<size_t>(NU));
    const double hb = -NU * dhU;
    double htop = 0;
    for (int s = 1; s <= N + NU; ++s) {
        TTmbrPressForFloor& r = t[static_cast<size_t>(s - 1)];
        r.Floor = s <= N ? N - s + 1 : N - s;
        const double h = r.Floor >= 2 ? h2 + (r.Floor - 2) * dh : r.Floor == 1 ? 0 : r.Floor * dhU;
        if (s == 1) htop = h;
        r.Pr = P20 + g * (hb - (0.5 * hdr + h)) * (rhoA - rhoR);
        r.DP = Pd + Ph * (htop - h);
        r.Psv = IsZero(rhoA) ? 0 : 1.2 / rhoA * (g * h0 * (rhoA - rhoR) + r.Pr + r.DP);
    }
    const double Plast = t.back().Pr + t.back().DP;
    for (TTmbrPressForFloor& r : t) r.PFan = Plast + 20 - r.Pr - r.DP;
    return t;
}

bool TmbrConditionsSection(InletRunContext& run) {
    run.in.TmbrVariant = TmbrVariantFromRadios(run.form);
    run.Text(R"~(\par\b Условия:\b0\par )~");
    run.Text("    Подача воздуха " + TmbrVariantText(run.in.TmbrVariant) + ".\\par ");
    return true;
}

bool TmbrBuildingSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    run.Text(R"~(\par\b Характеристики здания\b0\par )~");
    in.Floor2L = ReadFormReal(f.EditTmbrSecondFloorLevel);
    ValueLine(run.body, R"~(    Отметка уровня второго этажа:    \b h\sub (2)\nosupersub  = )~", F2(in.Floor2L), kM);
    in.OGFloorQty = ReadFormInt(f.EditTmbrOGFloorQty);
    ValueLine(run.body, R"~(    Число надземных этажей:    \b N\sub НЭ\nosupersub  = )~", Int(in.OGFloorQty));
    in.OGFloorH = ReadFormReal(f.EditTmbrOGFloorHeight);
    ValueLine(run.body, R"~(    Высота надземных этажей (второго и выше):    \b \u0916?h\sub НЭ\nosupersub  = )~",
                  F2(in.OGFloorH), kM);
    in.UGFloorQty = ReadFormInt(f.EditTmbrUGFloorQty);
    ValueLine(run.body, R"~(    Число подземных этажей:    \b N\sub ПЭ\nosupersub  = )~", Int(in.UGFloorQty));
    in.UGFloorH = std::fabs(ReadFormReal(f.EditTmbrUGFloorHeight));
    ValueLine(run.body, R"~(    Высота подземных этажей:    \b \u0916?h\sub ПЭ\nosupersub  = )~", F2(in.UGFloorH), kM);
    if (!BuildingHasStoreys(run, "EditTmbrOGFloorQty", "EditTmbrUGFloorQty")) return false;

    run.Text(R"~(\par\b Параметры воздуха\b0\par )~");
    in.AirTempO = ReadFormReal(f.EditTmbrOutsideAirTemp);
    ValueLine(run.body, R"~(    Температура наружного воздуха:    \b t\sub a\nosupersub  = )~", F2(in.AirTempO), " °C");
    in.AirTempI = ReadFormReal(f.EditTmbrInsideAirTemp);
    ValueLine(run.body, R"~(    Температура воздуха во внутренних помещениях:    \b t\sub r\nosupersub  = )~",
                  F2(in.AirTempI), " °C");
    return true;
}

bool TmbrParamsSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    if (TmbrKindOf(in.TmbrVariant) == 3) {
        run.Text(R"~(\par\b Параметры настильной завесы\b0\par )~");
        in.TmbrNozzleAS = ReadFormReal(f.EditTmbrNozzleAirSpeed);
        ValueLine(run.body, R"~(    Скорость истечения воздуха из соплового аппарата:    \b v\sub a\nosupersub  = )~",
                      F2(in.TmbrNozzleAS), " м/с");
        in.TmbrNozzleL = ReadFormReal(f.EditTmbrNozzleLength);
        ValueLine(run.body, R"~(    Длина сопла в горизонтальной проекции:    \b b = )~", F2(in.TmbrNozzleL), kM);
        in.TmbrNozzleW = ReadFormReal(f.EditTmbrNozzleWidth);
        ValueLine(run.body, R"~(    Ширина сопла в горизонтальной проекции:    \b \u0948? = )~", F2(in.TmbrNozzleW), kM);
        return true;
    }

    run.Text(R"~(\par\b Параметры тамбур-шлюза\b0\par )~");
    in.TmbrDoorA = ReadFormReal(f.EditTmbrDoorArea);
    ValueLine(run.body, R"~(    Площадь двери тамбур-шлюза:    \b F\sub dr\nosupersub  = )~", F2(in.TmbrDoorA), kM2);
    in.TmbrDoorH = ReadFormReal(f.EditTmbrDoorHeight);
    ValueLine(run.body, R"~(    Высота двери тамбур-шлюза:    \b h\sub dr\nosupersub  = )~", F2(in.TmbrDoorH), kM);
    in.TmbrDoorQty = ReadFormInt(f.EditTmbrDoorQty);
    ValueLine(run.body, R"~(    Количество дверей тамбур-шлюза:    \b m = )~", Int(in.TmbrDoorQty));
    in.TmbrDoorAS = ReadFormReal(f.EditTmbrDoorAirSpeed);
    ValueLine(run.body, R"~(    Скорость воздуха через одну открытую дверь тамбур-шлюза:    \b v\sub r\nosupersub  = )~",
                  F2(in.TmbrDoorAS), " м/с");
    in.TmbrDoorSR = ReadFormReal(f.EditTmbrDoorSpecResist);
    if (!IsZero(in.TmbrDoorSR))
        ValueLine(run.body, 
            R"~(    Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза:    \b S\sub dr\nosupersub  = )~",
            F2(in.TmbrDoorSR), kM3PerKg);
    in.TmbrShaftDoorA = ReadFormReal(f.EditTmbrShaftDoorArea);
    ValueLine(run.body, R"~(    Площадь двери лифтовой шахты:    \b F\sub dl\nosupersub  = )~", F2(in.TmbrShaftDoorA), kM2);
    in.TmbrShaftDoorQty = ReadFormInt(f.EditTmbrShaftDoorQty);
    ValueLine(run.body, R"~(    Количество дверей лифтовой шахты:    \b n = )~", Int(in.TmbrShaftDoorQty));
    in.TmbrShaftDoorSR = ReadFormReal(f.EditTmbrShaftDoorSpecResist);
    if (!IsZero(in.TmbrShaftDoorSR))
        ValueLine(run.body, 
            R"~(    Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты:    \b S\sub dl\nosupersub  = )~",
            F2(in.TmbrShaftDoorSR), kM3PerKg);

    run.Text(R"~(\par\b Система приточной противодымной вентиляции\b0\par )~");
    in.TmbrH0 = ReadFormReal(f.EditTmbrH0);
    ValueLine(run.body, 
        R"~(    Разность уровней воздухоприёмного устройства и перекрытия верхнего этажа:    \b h\sub 0\nosupersub  = )~",
        F2(in.TmbrH0), kM);
    in.TmbrPd = ReadFormReal(f.EditTmbrPd);
    ValueLine(run.body, R"~(    Потери давления в сети воздуховодов (для верхнего этажа):    \b P\sub d\nosupersub  = )~",
                  F2(in.TmbrPd), " Па");
    in.TmbrPh = ReadFormReal(f.EditTmbrPh);
    ValueLine(run.body, R"~(    Удельные потери давления воздуховодов вертикального участка:    \b P\sub h\nosupersub  = )~",
                  F2(in.TmbrPh), " Па/м");
    return true;
}

void TmbrCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const int kind = TmbrKindOf(in.TmbrVariant);

    run.Text(R"~(\par\b T\sub a\nosupersub\b0  = t\sub a\nosupersub  + 273,15 = \b )~" + F2(in.AirTempO + 273.15) +
             R"~( K\b0 )~");
    if (kind != 3)
        run.Text(R"~(\par\b T\sub r\nosupersub\b0  = t\sub r\nosupersub  + 273,15 = \b )~" +
                 F2(in.AirTempI + 273.15) + R"~( K\b0 )~");
    run.Text(R"~(\par )~");

    const double rhoA = Density(in.AirTempO), rhoR = Density(in.AirTempI);
    const std::string kgM3 = R"~( кг/м\super 3\nosupersub \b0\par )~";
    run.Text(R"~(\par Плотность наружного воздуха\par\b \u0961?\sub a\nosupersub\b0  = 353 / T\sub a\nosupersub  = \b )~" +
             F2(rhoA) + kgM3);
    if (kind != 3)
        run.Text(R"~(\par Плотность воздуха во внутренних помещениях\par\b \u0961?\sub r\nosupersub\b0  = 353 / T\sub r\nosupersub  = \b )~" +
                 F2(rhoR) + kgM3);

    // Resistances computed here serve this run only.
    double Sdr = in.TmbrDoorSR, Sdl = in.TmbrShaftDoorSR;
    if (kind != 3) {
        if (IsZero(Sdr)) {
            Sdr = Div(5300, rhoA);
            run.Text(R"~(\par Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза\par\b S\sub dr\nosupersub\b0  = 5300 / \u0961?\sub a\nosupersub  = \b )~" +
                     F2(Sdr) + kM3PerKg + R"~(\b0\par )~");
        }
        if (IsZero(Sdl)) {
            Sdl = Div(2600, rhoA);
            run.Text(R"~(\par Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты\par\b S\sub dl\nosupersub\b0  = 2600 / \u0961?\sub a\nosupersub  = \b )~" +
                     F2(Sdl) + kM3PerKg + R"~(\b0\par )~");
        }
    }

    double Gr = 0;
    std::string formula;
    switch (kind) {
        case 1:
            Gr = rhoA * in.TmbrDoorAS * in.TmbrDoorA;
            formula = R"~(\par Расход воздуха, подаваемого в тамбур-шлюз\par\b G\sub r\nosupersub\b0  = v\sub r\nosupersub  \u8729? \u0961?\sub a\nosupersub  \u8729? F\sub dr\nosupersub  = \b )~";
            break;
        case 2:
            Gr = in.TmbrDoorQty * in.TmbrDoorA * DoorFlowRoot(Sdr);
            formula = R"~(\par Расход воздуха, подаваемого в тамбур-шлюз\par\b G\sub r\nosupersub\b0  = m \u8729? F\sub dr\nosupersub  \u8729? \u8730?()~"
                      "20"
                      R"~( / S\sub dr\nosupersub ) = \b )~";
            break;
        case 3:
            Gr = rhoA * in.TmbrNozzleAS * in.TmbrNozzleL * in.TmbrNozzleW;
            formula = R"~(\par Расход воздуха, подаваемого в настильную завесу взамен тамбур-шлюза\par\b G\sub r\nosupersub\b0  = v\sub a\nosupersub  \u8729? \u0961?\sub a\nosupersub  \u8729? b \u8729? \u0948? = \b )~";
            break;
        default:
            Gr = in.TmbrDoorQty * in.TmbrDoorA * DoorFlowRoot(Sdr) +
                 in.TmbrShaftDoorQty * in.TmbrShaftDoorA * DoorFlowRoot(Sdl);
            formula = R"~(\par Расход воздуха, подаваемого в тамбур-шлюз, лифтовой холл\par\b G\sub r\nosupersub\b0  = m \u8729? F\sub dr\nosupersub  \u8729? \u8730?()~"
                      "20"
                      R"~( / S\sub dr\nosupersub ) + )~"
                      R"~(n \u8729? F\sub dl\nosupersub  \u8729? \u8730?()~"
                      "20"
                      R"~( / S\sub dl\nosupersub ) = \b )~";
            break;
    }
    run.Text(formula + F2(Gr) + R"~( кг/с\b0\par )~");

    if (kind == 3) {
        // An air curtain has no fan of its own in this calculation.
        in.FanFlow = 0;
        in.FanPress = 0;
        run.Text(R"~(\par )~");
        return;
    }

    run.Text(R"~(\par\b Расчётные зависимости давления воздуха на этажах \b0\par )~");
    run.Text(R"~(\par Давление в тамбур-шлюзе надземной части \par\b P\sub r(i)\nosupersub\b0  = 20 - g \u8729? (h\sub (i)\nosupersub  + 0,5 \u8729? h\sub dr\nosupersub ) \u8729? (\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub )\par )~");
    run.Text(R"~(\par Давление в тамбур-шлюзе подземной части \par\b P\sub r(i)\nosupersub\b0  = 20 + g \u8729? (h\sub (Nпэ)\nosupersub  - (h\sub (i)\nosupersub  + 0,5 \u8729? h\sub dr\nosupersub )) \u8729? (\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub )\par )~");
    run.Text(R"~(\par Давление вентилятора, приведённое к нормальным условиям\par\b P\sub sv\nosupersub\b0  = 1,2 \u8729? [P\sub r\nosupersub  + g \u8729? h\sub 0\nosupersub  \u8729? (\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub ) + P\sub d\nosupersub  + h\sub i\nosupersub  \u8729? P\sub h\nosupersub ] / \u0961?\sub a\nosupersub \par )~");

    const TTmbrPressForFloors table = TmbrFloorTable(in.OGFloorQty, in.UGFloorQty, in.TmbrPh, in.TmbrPd, in.TmbrH0,
                                                     20, rhoR, rhoA, in.TmbrDoorH, in.UGFloorH, in.OGFloorH,
                                                     in.Floor2L);
    run.Text(R"~(\par\b Система приточной противодымной вентиляции \b0\par )~");
    in.FanFlow = IsZero(rhoA) ? 0 : 3600 * Gr / rhoA;
    run.Text(R"~(\par Объёмный расход воздуха\par\b L\sub v\nosupersub\b0  = 3600 \u8729? G\sub r\nosupersub  / \u0961?\sub a\nosupersub  = \b )~" +
             RepRoundInt(in.FanFlow) + R"~( м\super 3\nosupersub /ч\b0\par )~");
    in.FanPress = table.empty() ? 0 : table.back().Psv;
    run.Text(R"~(\par Давление вентилятора, приведённое к нормальным условиям (для нижнего этажа)\par\b P\sub sv\nosupersub\b0  = 1,2 \u8729? [P\sub r\nosupersub  + g \u8729? h\sub 0\nosupersub  \u8729? (\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub ) + P\sub d\nosupersub  + h\sub нэ\nosupersub  \u8729? P\sub h\nosupersub ] / \u0961?\sub a\nosupersub  = \b )~" +
             RepRoundInt(in.FanPress) + R"~( Па\b0\par )~");
    const double Pmax = table.empty() ? 0 : table.front().PFan;
    run.Text(R"~(\par Давление, создаваемое вентилятором в помещении верхнего этажа\par\b P\sub max\nosupersub\b0  = \b )~" +
             RepRoundInt(Pmax) + R"~( Па\b0\par )~");

    in.Chart = TambourChart(table, in.FanFlow, in.FanPress);
    in.Warnings = TambourWarnings(table);

    run.Text(R"~(\par\b Таблица 1. Давление в защищаемых тамбур-шлюзах\b0\par\par )~");
    TRTFTable rtf;
    auto cell = [](std::string text, bool bold = false) { return TRTFTableCell{1200, std::move(text), 0, bold}; };
    rtf.push_back({cell("Этаж", true), cell(R"~(P\sub r\nosupersub , Па)~", true), cell(R"~(\u0916?P, Па)~", true),
                   cell(R"~(P\sub sv\nosupersub , Па)~", true), cell(R"~(P\sub r\nosupersub , Па)~", true)});
    for (const TTmbrPressForFloor& r : table)
        rtf.push_back({cell(Int(r.Floor)), cell(F2(r.Pr)), cell(F2(r.DP)), cell(F2(r.Psv)), cell(F2(r.PFan))});
    RTFWriteTable(run.body, rtf);
    run.Text(R"~(\par )~");
}

}  // namespace velmora
