// Pressurisation of a lift shaft: its input sections, the storey-1 flows (for a
// shaft with both parts a two-equation system), the storey walk and Table 1.
#include "core/charts/InletCharts.h"
#include "core/inlet/LiftShaft.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/inlet/InletReportText.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"
#include "core/inlet/InletWarnings.h"

namespace velmora {

namespace {

using namespace inlettext;

double Sq(double x) { return x * x; }

std::string Rounded(double x) { return RepRoundInt(x); }

bool HasHalls(const InletInput& in) {
    switch (in.LiftType) {
        case 1: return in.Term0HAbv;
        case 3: return in.Term0HBlw;
        default: return in.Term0HAbv || in.Term0HBlw;
    }
}
bool HasUpperPart(const InletInput& in) { return in.LiftType == 1 || in.LiftType == 2; }
bool HasLowerPart(const InletInput& in) { return in.LiftType == 2 || in.LiftType == 3; }

// Reads an overpressure; below 20 Pa it is corrected in the control and the run stops.
bool ReadExPress(InletRunContext& run, std::string InletForm::*control, const char* controlName, double& value,
                 const char* message, const std::string& label) {
    value = ReadFormReal(run.form.*control);
    if (value < 20) {
        value = 20;
        run.form.*control = "20";
        run.form.FocusControl = controlName;
        run.prompt.warning(message);
        return false;
    }
    ValueLine(run.body, label, F2(value), kPa);
    return true;
}

// A served storey (0: not given) must be one of the building's above-ground
// storeys; otherwise the run stops naming both fields.
bool ServedStoreyInBuilding(InletRunContext& run, const char* control, int storey) {
    const int N = run.in.OGFloorQty;
    if (storey <= N) return true;
    const FieldRule* served = FindFieldRule(FieldPage::Inlet, control);
    const FieldRule* count = FindFieldRule(FieldPage::Inlet, "EditLiftOGFloorQty");
    run.form.FocusControl = control;
    run.prompt.warning(std::string("Поле \"") + (served ? served->label : control) + "\": \"" +
                       std::to_string(storey) + "\" — больше, чем поле \"" + (count ? count->label : "Nнэ") +
                       "\" = " + std::to_string(N) + ":\rтакого этажа в здании нет.");
    return false;
}

}  // namespace

// ---- the walk and the storey-1 system -------------------------------------------

TLiftWalk LiftWalk(int NA, int NU, int lvlStart, double Gl2, double Gl1, double Pl2, double Pl1, double h2,
                   double rhoL, double rhoR, double dh, double dhU, double hdl, double SdlrAbove,
                   double SdlrBelow, double Pw, int lvlFinish) {
    const int last = lvlFinish != 0 ? lvlFinish : NA;
    NA = std::max(NA, 1);
    NU = std::max(NU, 0);
    TLiftWalk w;
    // Sizes and indexes in size_t: two storey counts near the int limit must not
    // overflow (the storey bounds of the run keep them far below it).
    w.Floors.assign(static_cast<size_t>(NA) + static_cast<size_t>(NU), TLiftShaftFloor{});
    auto above = [&](int j) -> TLiftShaftFloor& { return w.Floors[static_cast<size_t>(NA) - static_cast<size_t>(j)]; };
    auto below = [&](int k) -> TLiftShaftFloor& {
        return w.Floors[static_cast<size_t>(NA) + static_cast<size_t>(k) - 1];
    };
    auto gravity = [&](double H) { return g * (0.5 * hdl + H) * (rhoL - rhoR); };

    above(1).G = Gl2;
    for (int j = 2; j <= NA; ++j) {
        TLiftShaftFloor& f = above(j);
        const TLiftShaftFloor& prev = above(j - 1);
        f.Floor = j;
        f.H = h2 + static_cast<double>(NU) * dhU + static_cast<double>(j - 2) * dh;
        f.Pg = gravity(f.H);
        f.PL = f.Pg + Pl2 - Pw;
        if (SdlrBelow == 0) {
            f.DG = 0;
        } else if (f.PL < 0) {
            f.DG = -std::sqrt(-f.PL / SdlrBelow);
        } else if (lvlStart <= j && j <= last) {
            const double q = Div(f.Pg + Pl2, SdlrAbove);
            f.DG = q >= 0 ? std::sqrt(q) : 0;
        }
        w.SumUp += f.DG;
        f.G = prev.G + prev.DG;
    }
    if (NA > 1) {
        w.GLup = above(NA).DG + above(NA).G;
        w.PLup = above(NA).PL;
    }

    above(1).G = Gl1;
    for (int k = 1; k <= NU; ++k) {
        TLiftShaftFloor& f = below(k);
        const TLiftShaftFloor& prev = k == 1 ? above(1) : below(k - 1);
        f.Floor = -k;
        f.H = dhU * static_cast<double>(NU - k);
        f.Pg = gravity(f.H);
        f.PL = f.Pg + Pl1;
        if (SdlrBelow == 0)
            f.DG = 0;
        else if (f.PL < 0)
            f.DG = -std::sqrt(-f.PL / SdlrBelow);
        else
            f.DG = std::sqrt(f.PL / SdlrBelow);
        w.SumDown += f.DG;
        f.G = f.DG + prev.G;
    }
    if (NU > 0) {
        // G of the lowest storey already holds its own leakage: that is the
        // whole flow the lower fan delivers.
        w.GLdown = below(NU).G;
        w.PLdown = below(NU).PL;
    }

    TLiftShaftFloor& first = above(1);
    first.Floor = 1;
    first.H = dhU * NU;
    first.Pg = gravity(first.H);
    first.G = Gl1 + Gl2;
    first.PL = 0;
    first.DG = 0;
    return w;
}

bool LiftResidual(const TLiftSystem& s, const TVector& x, TVector& F) {
    const double f = Sq(s.n * s.Fdl);
    const double q = 2 * s.rhoL;
    const double h = f * q;
    F.assign(2, 0.0);
    if (IsZero(h) || IsZero(q) || IsZero(f)) return false;
    const double l = Sq(s.m * s.Fdr);
    if (s.hall1 && IsZero(l)) return false;
    double M = 1 / f;
    if (s.hall1) M += (s.xid + 1) / l;
    const double C = Sq(x[0] + x[1]) * M / q;
    F[0] = Sq(x[0]) * s.xil / h + C - s.Pl2;
    F[1] = C + Sq(x[1]) * s.xil / h - s.Pl1;
    return true;
}

bool LiftSolveFlows(const TLiftSystem& s, Prompt& prompt, double& Gl2, double& Gl1) {
    TMatrixSolver solver(prompt);
    solver.NewtonX0 = {1, 1};
    solver.StepRel = 1e-7;
    solver.StepMin = 1e-7;
    solver.ResTol = 0;
    solver.AskEvery = 1000;
    solver.NewtonResidual = [&s](const TVector& x, TVector& F, int) { return LiftResidual(s, x, F); };
    if (solver.Newton(2)) {
        Gl2 = solver.X()[0];
        Gl1 = solver.X()[1];
        return true;
    }
    Gl2 = Gl1 = 0;
    if (!solver.Diverged) prompt.warning(kLiftNotSolvedMessage);
    return false;
}

// ---- input sections ------------------------------------------------------------

bool LiftConditionsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;

    const int N = ReadFormInt(f.EditLiftOGFloorQty);
    if (N <= 0) {
        f.FocusControl = "EditLiftOGFloorQty";
        run.prompt.warning("Число надземных этажей должно быть больше 0:\r    Nнэ > 0");
        return false;
    }

    in.LiftType = LiftTypeFromRadios(f);
    in.LiftJoinWall = f.rbLiftJoinWall;
    in.Term0H1 = f.rbLiftMainFenceHall;
    in.Term0HAbv = f.rbLiftAboveFenceHall;
    in.Term0HBlw = f.rbLiftBelowFenceHall;

    auto cond = [&](const char* text) { run.Text(std::string("    ") + text + ".\\par "); };
    run.Text(R"~(\par\b Условия:\b0\par )~");
    cond(in.LiftType == 1   ? "Надземная лифтовая шахта"
         : in.LiftType == 2 ? "Надземно-подземная лифтовая шахта"
                            : "Подземная лифтовая шахта");
    if (HasUpperPart(in))
        cond(in.LiftJoinWall ? "Надземная часть лифтовой шахты примыкает к наружной стене"
                             : "Лифтовая шахта центрального ядра надземной части");
    cond(in.Term0H1 ? "Выгороженный лифтовой холл на основном посадочном этаже"
                    : "Без выгороженного лифтового холла на основном посадочном этаже");
    if (HasUpperPart(in))
        cond(in.Term0HAbv ? "Выгороженные лифтовые холлы на вышележащих надземных этажах"
                          : "Без выгороженных лифтовых холлов на вышележащих надземных этажах");
    if (HasLowerPart(in))
        cond(in.Term0HBlw ? "Выгороженные лифтовые холлы на нижележащих подземных этажах"
                          : "Без выгороженных лифтовых холлов на нижележащих подземных этажах");

    run.Text(R"~(\par\b Характеристики здания\b0\par )~");
    if (HasUpperPart(in)) {
        in.OGFloorQty = ReadFormInt(f.EditLiftOGFloorQty);
        ValueLine(run.body, R"~(    Число надземных этажей:    \b N\sub НЭ\nosupersub  = )~", Int(in.OGFloorQty));
    }
    if (HasLowerPart(in)) {
        in.UGFloorQty = ReadFormInt(f.EditLiftUGFloorQty);
        ValueLine(run.body, R"~(    Число подземных этажей:    \b N\sub ПЭ\nosupersub  = )~", Int(in.UGFloorQty));
    }
    if (HasUpperPart(in)) {
        in.Floor2L = ReadFormReal(f.EditLiftSecondFloorLevel);
        ValueLine(run.body, R"~(    Отметка уровня второго этажа (от пола 1-го до пола 2-го):    \b h\sub (2)\nosupersub  = )~",
                      F2(in.Floor2L), kM);
        in.OGFloorH = ReadFormReal(f.EditLiftOGFloorHeight);
        ValueLine(run.body, R"~(    Высота вышележащих этажей (от пола до пола):    \b \u0916?h\sub НЭ\nosupersub  = )~",
                      F2(in.OGFloorH), kM);
    }
    if (HasLowerPart(in)) {
        in.UGFloorH = std::fabs(ReadFormReal(f.EditLiftUGFloorHeight));
        ValueLine(run.body, R"~(    Высота подземных этажей (от пола до пола):    \b \u0916?h\sub ПЭ\nosupersub  = )~",
                      F2(in.UGFloorH), kM);
    }
    return true;
}

bool LiftShaftSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    const bool halls = HasHalls(in);

    run.Text(R"~(\par\b Характеристики лифтовой шахты\b0\par )~");
    in.LLvlStart = ReadFormInt(f.EditLiftLevelStart);
    in.LLvlFinish = ReadFormInt(f.EditLiftLevelFinish);
    if (HasUpperPart(in)) {
        ValueLine(run.body, R"~(    Нижний обслуживаемый этаж:    \b НЭ\sub н\nosupersub  = )~", Int(in.LLvlStart));
        ValueLine(run.body, R"~(    Верхний обслуживаемый этаж:    \b НЭ\sub в\nosupersub  = )~", Int(in.LLvlFinish));
        if (!ServedStoreyInBuilding(run, "EditLiftLevelStart", in.LLvlStart) ||
            !ServedStoreyInBuilding(run, "EditLiftLevelFinish", in.LLvlFinish))
            return false;
    }
    in.LShaftDoorA = ReadFormReal(f.EditLiftShaftDoorArea);
    ValueLine(run.body, R"~(    Площадь дверей лифтовой шахты:    \b F\sub dl\nosupersub  = )~", F2(in.LShaftDoorA), kM2);
    in.LHallDoorA = ReadFormReal(f.EditLiftHallDoorArea);
    if (halls)
        ValueLine(run.body, R"~(    Площадь дверей лифтовых холлов:    \b F\sub dr\nosupersub  = )~", F2(in.LHallDoorA), kM2);
    in.LShaftDoorH = ReadFormReal(f.EditLiftShaftDoorHeight);
    ValueLine(run.body, R"~(    Высота дверей лифтовой шахты:    \b h\sub dl\nosupersub  = )~", F2(in.LShaftDoorH), kM);
    in.LCageQty = ReadFormInt(f.EditLiftCageQty);
    ValueLine(run.body, R"~(    Количество кабин лифтов в шахте:    \b n = )~", Int(in.LCageQty));
    in.LHallDoorQty = ReadFormInt(f.EditLiftHallDoorQty);
    if (halls)
        ValueLine(run.body, R"~(    Количество дверей каждого лифтового холла:    \b m = )~", Int(in.LHallDoorQty));
    in.LCageA = ReadFormReal(f.EditLiftCageArea);
    ValueLine(run.body, 
        R"~(    Площадь поперечного сечения кабины лифта по внешнему контуру ограждений:    \b F\sub lc\nosupersub  = )~",
        F2(in.LCageA), kM2);
    in.LShaftA = ReadFormReal(f.EditLiftShaftArea);
    ValueLine(run.body, 
        R"~(    Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений:    \b F\sub ls\nosupersub  = )~",
        F2(in.LShaftA), kM2);
    in.LShaftDoorSR = ReadFormReal(f.EditLiftShaftDoorSpecResist);
    if (!IsZero(in.LShaftDoorSR))
        ValueLine(run.body, R"~(    Сопротивление воздухопроницанию дверей лифтовой шахты:    \b S\sub dl\nosupersub  = )~",
                      F2(in.LShaftDoorSR), kM3PerKg);
    in.LHallDoorSR = ReadFormReal(f.EditLiftHallDoorSpecResist);
    if (halls && !IsZero(in.LHallDoorSR))
        ValueLine(run.body, R"~(    Сопротивление воздухопроницанию дверей лифтового холла:    \b S\sub dr\nosupersub  = )~",
                      F2(in.LHallDoorSR), kM3PerKg);
    in.LHallDoorXid = ReadFormReal(f.EditLiftHallDoorKoefXid);
    if (in.Term0H1)
        ValueLine(run.body, 
            R"~(    КМС проема дверей выгороженного лифтового холла на основном посадочном этаже:    \b \u0958?\sub d\nosupersub  = )~",
            F2(in.LHallDoorXid));
    in.LCageXil = ReadFormReal(f.EditLiftCageKoefXil);
    if (!IsZero(in.LCageXil))
        ValueLine(run.body, R"~(    КМС узла "кабина-шахта" при открытых дверях:    \b \u0958?\sub l\nosupersub  = )~",
                      F2(in.LCageXil));
    return true;
}

bool LiftAirSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;

    run.Text(R"~(\par\b Параметры воздуха\b0\par )~");
    in.AirTempO = ReadFormReal(f.EditLiftOutsideAirTemp);
    ValueLine(run.body, R"~(    Температура наружного воздуха:    \b t\sub a\nosupersub  = )~", F2(in.AirTempO), kC);
    in.AirTempShaft = ReadFormReal(f.EditLiftShaftAirTemp);
    ValueLine(run.body, R"~(    Температура воздуха в лифтовой шахте:    \b t\sub l\nosupersub  = )~", F2(in.AirTempShaft), kC);
    in.AirTempI = ReadFormReal(f.EditLiftInsideAirTemp);
    ValueLine(run.body, R"~(    Температура воздуха во внутренних помещениях:    \b t\sub r\nosupersub  = )~", F2(in.AirTempI),
                  kC);
    in.WindSpeed = ReadFormReal(f.EditLiftWindSpeed);
    if (in.LiftJoinWall) {
        ValueLine(run.body, R"~(    Скорость ветра:    \b v\sub a\nosupersub  = )~", F2(in.WindSpeed), " м/с");
        run.Text(R"~(\par\b Коэффициенты ветрового напора\b0\par )~");
        in.KWW = ReadFormReal(f.EditLiftKoefWW);
        ValueLine(run.body, R"~(    Наветренная сторона:    \b K\sub WW\nosupersub  = )~", F2(in.KWW));
        in.KW0 = ReadFormReal(f.EditLiftKoefW0);
        ValueLine(run.body, R"~(    Заветренная сторона:    \b K\sub W0\nosupersub  = )~", F2(in.KW0));
    }

    run.Text(R"~(\par\b Система приточной противодымной вентиляции\b0\par )~");
    if (HasUpperPart(in)) {
        in.LiftH0Above = ReadFormReal(f.EditLiftH0Above);
        ValueLine(run.body, 
            R"~(    Разность уровней воздухоприёмного устройства и верхнего оголовка ЛШ:    \b h\sub 0s\nosupersub  = )~",
            F2(in.LiftH0Above), kM);
        in.PdlAbove = ReadFormReal(f.EditLiftPdlAbove);
        ValueLine(run.body, R"~(    Потери давления в сети до верхнего оголовка ЛШ:    \b P\sub dl\nosupersub  = )~",
                      F2(in.PdlAbove), kPa);
        if (!ReadExPress(run, &InletForm::EditLiftOGExPress, "EditLiftOGExPress", in.OGExPress,
                         "Задано слишком малое избыточное давление\rв надземной части ЛШ (исправлено на 20 Па).",
                         R"~(    Избыточное давление в надземной части ЛШ:    \b P\sub 20Н\nosupersub  = )~"))
            return false;
    }
    if (HasLowerPart(in)) {
        in.LiftH0Below = ReadFormReal(f.EditLiftH0Below);
        ValueLine(run.body, 
            R"~(    Разность уровней воздухоприёмного устройства и нижнего оголовка ЛШ:    \b h\sub 0s\nosupersub  = )~",
            F2(in.LiftH0Below), kM);
        in.PdlBelow = ReadFormReal(f.EditLiftPdlBelow);
        ValueLine(run.body, R"~(    Потери давления в сети до нижнего оголовка ЛШ:    \b P\sub dl\nosupersub  = )~",
                      F2(in.PdlBelow), kPa);
        if (!ReadExPress(run, &InletForm::EditLiftUGExPress, "EditLiftUGExPress", in.UGExPress,
                         "Задано слишком малое избыточное давление\rв подземной части ЛШ (исправлено на 20 Па).",
                         R"~(    Избыточное давление в подземной части ЛШ:    \b P\sub 20П\nosupersub  = )~"))
            return false;
    }
    return true;
}

// ---- the calculation -------------------------------------------------------------

namespace {

// The four lines of a fan: mass flow, head pressure, volume flow, pressure.
struct FanLines {
    double Lv = 0, Psv = 0;
};

FanLines WriteFan(InletRunContext& run, const char* heading, double GL, double PL, double rhoA, double Psv,
                  const std::string& psvFormula) {
    FanLines fan;
    fan.Lv = Div(3600 * GL, rhoA);
    fan.Psv = Psv;
    run.Text(heading);
    run.Text(R"~(\par Массовый расход воздуха\par\b G\sub L\nosupersub\b0  = \b )~" + Rounded(GL) + " кг/с" +
             R"~(\b0\par )~");
    run.Text(R"~(\par Давление в оголовке ЛШ\par\b P\sub L\nosupersub\b0  = \b )~" + Rounded(PL) + kPa +
             R"~(\b0\par )~");
    run.Text(R"~(\par Объёмный расход вентилятора\par\b L\sub V\nosupersub\b0  = 3600 \u8729? G\sub L\nosupersub  / )~"
             R"~(\u0961?\sub a\nosupersub  = \b )~" +
             Rounded(fan.Lv) + R"~( м\super 3\nosupersub /ч\b0\par )~");
    run.Text(R"~(\par Давление вентилятора, приведённое к нормальным условиям\par\b P\sub sv\nosupersub\b0  = (1,2 / \u0961?\sub a\nosupersub ) \u8729? )~" +
             psvFormula + R"~( = \b )~" + Rounded(fan.Psv) + kPa + R"~(\b0\par )~");
    return fan;
}

std::string DGCell(double v) {
    const double r = RoundHalfEven(v, 3);
    return GeneralFormat(r == 0 ? 0.0 : r);
}

}  // namespace

void LiftCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const int type = in.LiftType;
    const int n = in.LCageQty, m = in.LHallDoorQty;
    const double Fdl = in.LShaftDoorA, Fdr = in.LHallDoorA, hdl = in.LShaftDoorH;
    const bool halls = HasHalls(in);

    double xil = in.LCageXil;
    if (IsZero(xil)) {
        xil = 4.3 + Div(in.LCageA, in.LShaftA);
        run.Text(R"~(\par КМС узла "кабина-шахта" при открытых дверях\par\b \u0958?\sub l\nosupersub\b0  = 4,3 + F\sub lc\nosupersub  / F\sub ls\nosupersub  = \b )~" +
                 F2(xil) + R"~(\b0\par )~");
    }

    run.Text(R"~(\par\b T\sub a\nosupersub\b0  = t\sub a\nosupersub  + 273,15 = \b )~" + F2(in.AirTempO + 273.15) +
             R"~( K\b0 )~");
    run.Text(R"~(\par\b T\sub l\nosupersub\b0  = t\sub l\nosupersub  + 273,15 = \b )~" +
             F2(in.AirTempShaft + 273.15) + R"~( K\b0 )~");
    run.Text(R"~(\par\b T\sub r\nosupersub\b0  = t\sub r\nosupersub  + 273,15 = \b )~" + F2(in.AirTempI + 273.15) +
             R"~( K\b0\par )~");

    const double rhoA = Density(in.AirTempO), rhoL = Density(in.AirTempShaft), rhoR = Density(in.AirTempI);
    const std::string kgM3 = R"~( кг/м\super 3\nosupersub \b0\par )~";
    run.Text(R"~(\par Плотность наружного воздуха\par\b \u0961?\sub a\nosupersub\b0  = 353 / T\sub a\nosupersub  = \b )~" +
             F2(rhoA) + kgM3);
    run.Text(R"~(\par Плотность воздуха в лифтовой шахте\par\b \u0961?\sub l\nosupersub\b0  = 353 / T\sub l\nosupersub  = \b )~" +
             F2(rhoL) + kgM3);
    run.Text(R"~(\par Плотность воздуха во внутренних помещениях\par\b \u0961?\sub r\nosupersub\b0  = 353 / T\sub r\nosupersub  = \b )~" +
             F2(rhoR) + kgM3);

    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * Sq(in.WindSpeed);
    if (in.LiftJoinWall)
        run.Text(R"~(\par Ветровой напор\par\b P\sub wind\nosupersub\b0  = 0,25 \u8729? (K\sub WW\nosupersub  - K\sub W0\nosupersub ) \u8729? \u0961?\sub a\nosupersub  \u8729? v\sub a\nosupersub\super 2\nosupersub  = \b )~" +
                 F2(Pwind) + R"~( Па\b0\par )~");

    // Resistances computed here serve this run only: the controls stay empty.
    double Sdl = in.LShaftDoorSR;
    if (IsZero(Sdl)) {
        Sdl = Div(2600, rhoL);
        run.Text(R"~(\par Сопротивление воздухопроницанию дверей лифтовой шахты\par\b S\sub dl\nosupersub\b0  = 2600 / \u0961?\sub l\nosupersub  = \b )~" +
                 F2(Sdl) + kM3PerKg + R"~(\b0\par )~");
    }
    double Sdr = in.LHallDoorSR;
    if (IsZero(Sdr)) {
        Sdr = Div(5300, rhoL);
        if (halls)
            run.Text(R"~(\par Сопротивление воздухопроницанию дверей лифтового холла\par\b S\sub dr\nosupersub\b0  = 5300 / \u0961?\sub l\nosupersub  = \b )~" +
                     F2(Sdr) + kM3PerKg + R"~(\b0\par )~");
    }

    const double shaftDoors = Div(Sdl, Sq(n * Fdl));
    const double hallDoors = Div(Sdr, Sq(m * Fdr));
    const double SdlrAbove = shaftDoors + (in.Term0HAbv ? hallDoors : 0);
    const double SdlrBelow = shaftDoors + (in.Term0HBlw ? hallDoors : 0);
    const std::string sdlrShaft =
        R"~(\par\b S\sub dlr\nosupersub\b0  = S\sub dl\nosupersub  / (n \u8729? F\sub dl\nosupersub )\super 2\nosupersub  )~";
    const std::string sdlrHall = R"~(+ S\sub dr\nosupersub  / (m \u8729? F\sub dr\nosupersub )\super 2\nosupersub  )~";
    const std::string sdlrUnit = R"~( \super 1\nosupersub /(кг\u8729?м)\b0\par )~";
    run.Text(R"~(\par Характеристика сопротивления дверей надземной части ЛШ)~");
    run.Text(sdlrShaft + (in.Term0HAbv ? sdlrHall : "") + R"~(= \b )~" + F2(SdlrAbove) + sdlrUnit);
    run.Text(R"~(\par Характеристика сопротивления дверей подземной части ЛШ)~");
    run.Text(sdlrShaft + (in.Term0HBlw ? sdlrHall : "") + R"~(= \b )~" + F2(SdlrBelow) + sdlrUnit);

    const std::string windTerm = in.LiftJoinWall ? R"~( + P\sub wind\nosupersub )~" : "";
    double Pl2 = 0, Pl1 = 0;
    if (HasUpperPart(in)) {
        Pl2 = in.OGExPress - (0.5 * hdl + in.Floor2L) * g * (rhoL - rhoR) + (in.LiftJoinWall ? Pwind : 0);
        run.Text(R"~(\par Давление в надземной части лифтовой шахты\par\b P\sub l(2)\nosupersub\b0  = P\sub 20Н\nosupersub  - g \u8729? (h\sub (2)\nosupersub  + 0,5 \u8729? h\sub d\nosupersub ) \u8729? (\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ))~" +
                 windTerm + R"~( = \b )~" + F2(Pl2) + R"~( Па\b0\par )~");
    }
    if (HasLowerPart(in)) {
        Pl1 = in.UGExPress - 0.5 * hdl * g * (rhoL - rhoR);
        run.Text(R"~(\par Давление в подземной части лифтовой шахты\par\b P\sub l(-1)\nosupersub\b0  = P\sub 20П\nosupersub  - g \u8729? 0,5 \u8729? h\sub d\nosupersub  \u8729? (\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ) = \b )~" +
                 F2(Pl1) + R"~( Па\b0\par )~");
    }

    // Flows at the open doors of storey 1.
    double Gl2 = 0, Gl1 = 0;
    const std::string hallTerm =
        in.Term0H1 ? R"~( + (\u0958?\sub d\nosupersub  + 1) / (m \u8729? F\sub dr\nosupersub )\super 2\nosupersub )~" : "";
    if (type == 1 || type == 3) {
        const double Z = Div(xil, Sq(n * Fdl)) + (in.Term0H1 ? Div(in.LHallDoorXid + 1, Sq(m * Fdr)) : 0);
        const double P = type == 1 ? Pl2 : Pl1;
        const double X = Div(2 * rhoL * (4.905 * hdl * (rhoA - rhoL) + P), Z);
        const double G = X >= 0 ? std::sqrt(X) : 0;
        (type == 1 ? Gl2 : Gl1) = G;
        std::string s;
        if (type == 1) {
            s = R"~(\par Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего сверху)~"
                R"~(\par\b G\sub l(2)\nosupersub\b0  = \{ 2 \u8729? \u0961?\sub l\nosupersub  \u8729? )~"
                R"~([P\sub 20Н\nosupersub  - g \u8729? (h\sub (2)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub ) \u8729? )~"
                R"~((\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ) + )~"
                R"~(0,5 \u8729? g \u8729? h\sub dl\nosupersub  \u8729? )~";
        } else {
            s = R"~(\par Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего снизу)~"
                R"~(\par\b G\sub l(-1)\nosupersub\b0  = \{ 2 \u8729? \u0961?\sub l\nosupersub  \u8729? )~"
                R"~([P\sub 20П\nosupersub  + g \u8729? (h\sub (-n)\nosupersub  - h\sub (-1)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub ) \u8729? )~"
                R"~((\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ) + )~"
                R"~(0,5 \u8729? g \u8729? h\sub dl\nosupersub ) \u8729? )~";
        }
        s += R"~((\u0961?\sub a\nosupersub  - \u0961?\sub l\nosupersub ))~" + windTerm + "] / " +
             R"~(\par\tab [\u0958?\sub l\nosupersub  / (n \u8729? F\sub dl\nosupersub )\super 2\nosupersub )~" +
             hallTerm + R"~(] \}\super 1/2\nosupersub  = \b )~" + F2(G) + R"~( кг/с\b0\par )~";
        run.Text(s);
    } else {
        const std::string sysHall =
            in.Term0H1 ? R"~( + (\u0958?\sub d\nosupersub  + 1) / (m\u8729?F\sub dr\nosupersub )\super 2\nosupersub )~"
                       : "";
        const std::string continuation =
            R"~([(G\sub l(2)\nosupersub  + G\sub l(-1)\nosupersub )\super 2\nosupersub  / (2\u8729?\u0961?\sub l\nosupersub )] \u8729? [1 / (n\u8729?F\sub dl\nosupersub )\super 2\nosupersub )~" +
            sysHall;
        run.Text(R"~(\par\b Система уравнений для расчёта надземно-подземной ЛШ\b0 )~");
        run.Text(R"~(\par\b ¦  P\sub l(2)\nosupersub\b0  = G\sub l(2)\super 2\nosupersub \u8729?\u0958?\sub l\nosupersub  / (2\u8729?\u0961?\sub l\nosupersub \u8729?(n\u8729?F\sub dl\nosupersub )\super 2\nosupersub ) + )~" +
                 continuation + "]");
        run.Text(R"~(\par\b ¦  P\sub l(-1)\nosupersub\b0  = G\sub l(-1)\super 2\nosupersub \u8729?\u0958?\sub l\nosupersub  / (2\u8729?\u0961?\sub l\nosupersub \u8729?(n\u8729?F\sub dl\nosupersub )\super 2\nosupersub ) + )~" +
                 continuation + R"~(]\par )~");
        const TLiftSystem sys{n, Fdl, rhoL, in.Term0H1, m, Fdr, in.LHallDoorXid, xil, Pl2, Pl1};
        // Without a solution the report goes on with both flows 0, but the run is not completed.
        if (!LiftSolveFlows(sys, run.prompt, Gl2, Gl1)) run.unsolved = true;
        run.Text(R"~(\par Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего сверху)~"
                 R"~(\par\b G\sub l(2)\nosupersub\b0  = \b )~" +
                 F2(Gl2) + R"~( кг/с\b0\par )~");
        run.Text(R"~(\par Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего снизу)~"
                 R"~(\par\b G\sub l(-1)\nosupersub\b0  = \b )~" +
                 F2(Gl1) + R"~( кг/с\b0\par )~");
    }

    // Without an outer wall the wind plays no part from here on.
    const double Pw = in.LiftJoinWall ? Pwind : 0;
    const int NA = HasUpperPart(in) ? in.OGFloorQty : 0;
    const int NU = HasLowerPart(in) ? in.UGFloorQty : 0;
    const TLiftWalk w = LiftWalk(NA, NU, in.LLvlStart, Gl2, Gl1, Pl2, Pl1, in.Floor2L, rhoL, rhoR, in.OGFloorH,
                                 in.UGFloorH, hdl, SdlrAbove, SdlrBelow, Pw, in.LLvlFinish);

    run.Text(R"~(\par\b Расчётные зависимости давления и расхода воздуха на этажах\b0\par )~");
    run.Text(R"~(\par Давление, Па\par\b P\sub l(i)\nosupersub\b0  = P\sub l(2)\nosupersub;    \b P\sub l(-n)\nosupersub\b0  = P\sub l(-i)\nosupersub \par )~");
    if (HasUpperPart(in)) {
        const char* formula =
            in.LiftJoinWall
                ? R"~(\par Утечки через неплотности в верхней части ЛШ, кг/с\par\b \u0916?G\sub l(i)\nosupersub\b0  = \{ [P\sub l(i)\nosupersub  + g \u8729? (h\sub (i)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub ) \u8729? (\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ) - P\sub wind\nosupersub ] / S\sub lr(-i)\nosupersub  \}\super 1/2\nosupersub  = \b )~"
                : R"~(\par Утечки через неплотности в верхней части ЛШ, кг/с\par\b \u0916?G\sub l(i)\nosupersub\b0  = \{ [P\sub l(i)\nosupersub  + g \u8729? (h\sub (i)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub ) \u8729? (\u0961?\sub s\nosupersub  - \u0961?\sub r\nosupersub )] / S\sub lr(i)\nosupersub  \}\super 1/2\nosupersub  = \b )~";
        run.Text(formula + F2(w.SumUp) + R"~( кг/с\b0\par )~");
    }
    if (HasLowerPart(in))
        run.Text(R"~(\par Утечки через неплотности в нижней части ЛШ, кг/с\par\b G\sub l\nosupersub\b0  = G\sub l(1)\nosupersub  + \u0931?\{ [P\sub l(-i)\nosupersub  + g \u8729? (h\sub (-n)\nosupersub  - (h\sub (-i)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub )) \u8729? (\u0961?\sub s\nosupersub  - \u0961?\sub r\nosupersub )] / S\sub lr(-i)\nosupersub  \}\super 1/2\nosupersub  = \b )~" +
                 F2(w.SumDown) + R"~( кг/с\b0\par )~");

    FanLines upper;
    LiftFanPoint upperPoint, lowerPoint;
    bool lowerIsDuty = false;
    if (HasUpperPart(in)) {
        const double hlN = in.Floor2L + (static_cast<double>(in.OGFloorQty) - 1) * in.OGFloorH;
        const double Psv = Div(1.2, rhoA) * (g * hlN * (rhoA - rhoL) + w.PLup +
                                             g * in.LiftH0Above * (rhoA - rhoR) + in.PdlAbove);
        upper = WriteFan(run, R"~(\par\b Приток в верхнюю часть лифтовой шахты\b0\par )~", w.GLup, w.PLup, rhoA, Psv,
                         R"~([P\sub L\nosupersub  + g \u8729? h\sub lN\nosupersub  \u8729? )~"
                         R"~((\u0961?\sub a\nosupersub  - \u0961?\sub l\nosupersub ) + g \u8729? h\sub 0s\nosupersub  \u8729? )~"
                         R"~((\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub ) + )~"
                         R"~(P\sub dl\nosupersub ])~");
        in.FanFlow = upper.Lv;
        in.FanPress = upper.Psv;
        upperPoint = {true, w.GLup, w.PLup, upper.Lv, upper.Psv};
    }
    if (HasLowerPart(in)) {
        const double Psv = Div(1.2, rhoA) * (g * in.LiftH0Below * (rhoA - rhoR) + w.PLdown + in.PdlBelow);
        const FanLines lower = WriteFan(run, R"~(\par\b Приток в нижнюю часть лифтовой шахты\b0\par )~", w.GLdown,
                                        w.PLdown, rhoA, Psv,
                                        R"~([P\sub L\nosupersub  + g \u8729? h\sub 0s\nosupersub  \u8729? )~"
                                        R"~((\u0961?\sub a\nosupersub  - \u0961?\sub r\nosupersub ) + )~"
                                        R"~(P\sub dl\nosupersub ])~");
        lowerPoint = {true, w.GLdown, w.PLdown, lower.Lv, lower.Psv};
        if (type == 3 || !(upper.Lv > 0 || upper.Psv > 0)) {
            in.FanFlow = lower.Lv;
            in.FanPress = lower.Psv;
            lowerIsDuty = true;
        }
    }

    // Storey 1: the open doorway of the hall is m doors of area Fdr.
    const double G1 = Gl1 + Gl2;
    const double perHall = rhoA == 0 || m == 0 ? 0 : 3600 * G1 / rhoA / m;
    const double vHall = rhoA == 0 || m == 0 || Fdr == 0 ? 0 : G1 / rhoA / (m * Fdr);
    const double perShaft = rhoA == 0 || n == 0 ? 0 : 3600 * G1 / rhoA / n;
    const double vShaft = rhoA == 0 || Fdl == 0 || n == 0 ? 0 : G1 / rhoA / Fdl / n;
    const std::string m3h = R"~( м\super 3\nosupersub /ч\b0\par )~";
    run.Text(R"~(\par\b Расход и скорость воздуха в открытых проёмах на первом этаже\b0\par )~");
    run.Text(R"~(\par Расход в открытом проёме лифтового холла 1-го этажа\par\b L\sub холл1э\nosupersub\b0  = \b )~" +
             Rounded(perHall) + m3h);
    run.Text(R"~(\par Скорость в открытом проёме лифтового холла 1-го этажа\par\b V\sub холл1э\nosupersub\b0  = \b )~" +
             F2(vHall) + R"~( м/с\b0\par )~");
    run.Text(R"~(\par Расход в открытом проёме ЛШ 1-го этажа\par\b L\sub лифт1э\nosupersub\b0  = \b )~" +
             Rounded(perShaft) + m3h);
    run.Text(R"~(\par Скорость в открытом проёме ЛШ 1-го этажа\par\b V\sub лифт1э\nosupersub\b0  = \b )~" +
             F2(vShaft) + R"~( м/с\b0\par )~");

    in.Chart = LiftShaftChart(w.Floors, upperPoint, lowerPoint);
    in.Warnings = LiftShaftWarnings(w.Floors);
    // The run checks the duty fan; the shaft's other fan is checked here.
    if (upperPoint.Present && lowerPoint.Present) {
        const LiftFanPoint& other = lowerIsDuty ? upperPoint : lowerPoint;
        FanPointWarnings(other.Lv, other.Psv, in.Warnings,
                         lowerIsDuty ? "верхнего вентилятора" : "нижнего вентилятора");
    }

    run.Text(R"~(\par\b Таблица 1. Давление и расходы воздуха на этажах\b0\par\par )~");
    TRTFTable table;
    auto cell = [](std::string text, bool bold = false) { return TRTFTableCell{1200, std::move(text), 0, bold}; };
    table.push_back({cell("Этаж", true), cell("h, м", true), cell(R"~(P\sub g\nosupersub , Па)~", true),
                     cell(R"~(P\sub L\nosupersub , Па)~", true), cell(R"~(\u0916?G, кг/с)~", true),
                     cell("G, кг/с", true)});
    for (const TLiftShaftFloor& r : w.Floors)
        table.push_back({cell(Int(r.Floor)), cell(F2(r.H)), cell(F2(r.Pg)), cell(r.PL == 0 ? "" : F2(r.PL)),
                         cell(r.DG == 0 ? "" : DGCell(r.DG)), cell(DGCell(r.G))});
    RTFWriteTable(run.body, table);
    run.Text(R"~(\par )~");
}

}  // namespace velmora
