// Pressurisation of a lift shaft: its input sections, the storey-1 flows (for a
// shaft with both parts a two-equation system), the storey walk and Table 1.
#include "core/inlet/LiftShaft.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/inlet/InletLines.h"
#include "core/inlet/InletReportText.h"
#include "core/report/FieldRules.h"

namespace velmora {

namespace {

using namespace inlettext;
using namespace inletlines;

double Sq(double x) { return x * x; }

// LiftType 1 has only the above-ground part, 3 only the underground part, and any other value
// both. Halls count only on the storeys of the parts present. Term0H1, the hall of the main
// landing storey, plays no part here.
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
                 const char* message, const char* label, const char* symbol) {
    // A typed value below 20, for example 15, is raised to 20 and written back as "20" into the
    // control, and the run stops. The next run then reads 20. A valid value writes its input line;
    // a corrected one writes none.
    value = ReadFormReal(run.form.*control);
    if (value < 20) {
        value = 20;
        run.form.*control = "20";
        run.form.FocusControl = controlName;
        run.prompt.warning(message);
        return false;
    }
    Input(run.derivation, label, symbol, Fix2(value), "Па");
    return true;
}

// A served storey (0: not given) must be one of the building's above-ground
// storeys; otherwise the run stops naming both fields.
bool ServedStoreyInBuilding(InletRunContext& run, const char* control, int storey) {
    // Storey 0 always passes, since 0 ≤ N. N is the record's above-ground count, read by
    // LiftConditionsSection, so that section must run first. Example: N = 9 and storey 12 stops
    // the run. Either label falls back to the control name or to "Nнэ" when no rule is found.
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
    // last is taken before NA is clamped: a finish storey of 0 means the top storey.
    const int last = lvlFinish != 0 ? lvlFinish : NA;
    // NA is at least 1, so the storey-1 row exists even for a shaft with no upper part.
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
    // This is the stack term at mid-height of a shaft door whose floor is at H. H is measured from
    // the floor of the lowest underground storey.
    auto gravity = [&](double H) { return g * (0.5 * hdl + H) * (rhoL - rhoR); };

    // Storey 1's G temporarily holds Gl2 to seed the upward walk. Each storey's G is the flow from
    // below, that is, the storey below's G plus its leakage DG. The storey's own DG is not
    // included.
    above(1).G = Gl2;
    for (int j = 2; j <= NA; ++j) {
        TLiftShaftFloor& f = above(j);
        const TLiftShaftFloor& prev = above(j - 1);
        f.Floor = j;
        // Example: h2 = 3.3, NU = 0, dh = 3 puts storey 2 at 3.3 m and storey 3 at 6.3 m.
        // Underground storeys raise every height by NU * dhU.
        f.H = h2 + static_cast<double>(NU) * dhU + static_cast<double>(j - 2) * dh;
        f.Pg = gravity(f.H);
        f.PL = f.Pg + Pl2 - Pw;
        // DG is 0 when SdlrBelow is 0, and negative, meaning inflow, when PL is below 0. Otherwise
        // only served storeys, from lvlStart to last, leak, by the square root of (Pg + Pl2) /
        // SdlrAbove. That term leaves out the wind, and a negative quotient gives 0. Unserved
        // storeys keep DG at 0.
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
    // The top storey adds its own leakage to its G to give the whole flow of the upper fan. With
    // NA = 1 both values keep their initial values.
    if (NA > 1) {
        w.GLup = above(NA).DG + above(NA).G;
        w.PLup = above(NA).PL;
    }

    // The seed is swapped to Gl1 for the downward walk, which reads storey 1's G as the start of
    // storey -1.
    above(1).G = Gl1;
    for (int k = 1; k <= NU; ++k) {
        TLiftShaftFloor& f = below(k);
        const TLiftShaftFloor& prev = k == 1 ? above(1) : below(k - 1);
        f.Floor = -k;
        // Example: NU = 2, dhU = 3 puts storey -1 at 3 m and storey -2 at 0 m, while storey 1 is
        // at 6 m.
        f.H = dhU * static_cast<double>(NU - k);
        f.Pg = gravity(f.H);
        f.PL = f.Pg + Pl1;
        // Underground storeys leak at every storey, with no served range and no wind. Each one
        // adds its own DG to the G carried from above.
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

    // Storey 1 is written last because both walks read its G as their seed. Afterwards it holds
    // Gl1 + Gl2, with PL and DG at 0, since it has no closed shaft door.
    TLiftShaftFloor& first = above(1);
    first.Floor = 1;
    first.H = dhU * NU;
    first.Pg = gravity(first.H);
    first.G = Gl1 + Gl2;
    first.PL = 0;
    first.DG = 0;
    return w;
}

// x[0] is Gl2 and x[1] is Gl1. Each equation sets the flow of its part through the cage, divided
// by h = 2ρl(nFdl)², plus the shared term C for the combined flow through the storey-1 doors,
// against Pl2 or Pl1. M adds the hall doors (ξd + 1)/(mFdr)² only with a main-storey hall. A zero
// denominator makes it answer false with F left zero.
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

// Newton's method starts from flows (1, 1). On failure both flows are set to 0, and this function
// gives its own message only when the solver's Diverged is not set.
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

    // The above-ground count is read and checked for every type, even the underground-only shaft.
    // It is stored in the record only further down, when the type has an upper part.
    const int N = ReadFormInt(f.EditLiftOGFloorQty);
    if (N <= 0) {
        f.FocusControl = "EditLiftOGFloorQty";
        run.prompt.warning("Число надземных этажей должно быть больше 0:\r    Nнэ > 0");
        return false;
    }

    // The type and the hall flags go into the record first, because the condition lines below and
    // the later sections read them from there.
    in.LiftType = LiftTypeFromRadios(f);
    in.LiftJoinWall = f.rbLiftJoinWall;
    in.Term0H1 = f.rbLiftMainFenceHall;
    in.Term0HAbv = f.rbLiftAboveFenceHall;
    in.Term0HBlw = f.rbLiftBelowFenceHall;

    Derivation& d = run.derivation;
    auto cond = [&](const char* text) { d.text("    ", text, ".@p@;"); };
    Group(d, "Условия:");
    // Any type other than 1 or 2 is described as underground.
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

    Group(d, "Характеристики здания");
    if (HasUpperPart(in)) {
        in.OGFloorQty = ReadFormInt(f.EditLiftOGFloorQty);
        Input(d, "Число надземных этажей", "N_{НЭ}", Whole(in.OGFloorQty));
    }
    if (HasLowerPart(in)) {
        in.UGFloorQty = ReadFormInt(f.EditLiftUGFloorQty);
        Input(d, "Число подземных этажей", "N_{ПЭ}", Whole(in.UGFloorQty));
    }
    if (HasUpperPart(in)) {
        in.Floor2L = ReadFormReal(f.EditLiftSecondFloorLevel);
        Input(d, "Отметка уровня второго этажа (от пола 1-го до пола 2-го)", "h_{(2)}", Fix2(in.Floor2L), "м");
        in.OGFloorH = ReadFormReal(f.EditLiftOGFloorHeight);
        Input(d, "Высота вышележащих этажей (от пола до пола)", "Δh_{НЭ}", Fix2(in.OGFloorH), "м");
    }
    if (HasLowerPart(in)) {
        // The underground height is taken as positive whatever sign was typed.
        in.UGFloorH = std::fabs(ReadFormReal(f.EditLiftUGFloorHeight));
        Input(d, "Высота подземных этажей (от пола до пола)", "Δh_{ПЭ}", Fix2(in.UGFloorH), "м");
    }
    return true;
}

bool LiftShaftSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    // halls is read from the record, so LiftConditionsSection must have run before this section.
    const bool halls = HasHalls(in);
    Derivation& d = run.derivation;

    Group(d, "Характеристики лифтовой шахты");
    // Both served storeys are read for every type, but they are reported and checked only with an
    // upper part.
    in.LLvlStart = ReadFormInt(f.EditLiftLevelStart);
    in.LLvlFinish = ReadFormInt(f.EditLiftLevelFinish);
    if (HasUpperPart(in)) {
        Input(d, "Нижний обслуживаемый этаж", "НЭ_{н}", Whole(in.LLvlStart));
        Input(d, "Верхний обслуживаемый этаж", "НЭ_{в}", Whole(in.LLvlFinish));
        if (!ServedStoreyInBuilding(run, "EditLiftLevelStart", in.LLvlStart) ||
            !ServedStoreyInBuilding(run, "EditLiftLevelFinish", in.LLvlFinish))
            return false;
    }
    in.LShaftDoorA = ReadFormReal(f.EditLiftShaftDoorArea);
    Input(d, "Площадь дверей лифтовой шахты", "F_{dl}", Fix2(in.LShaftDoorA), "м^{2}@;");
    in.LHallDoorA = ReadFormReal(f.EditLiftHallDoorArea);
    if (halls)
        Input(d, "Площадь дверей лифтовых холлов", "F_{dr}", Fix2(in.LHallDoorA), "м^{2}@;");
    in.LShaftDoorH = ReadFormReal(f.EditLiftShaftDoorHeight);
    Input(d, "Высота дверей лифтовой шахты", "h_{dl}", Fix2(in.LShaftDoorH), "м");
    in.LCageQty = ReadFormInt(f.EditLiftCageQty);
    Input(d, "Количество кабин лифтов в шахте", "n", Whole(in.LCageQty));
    in.LHallDoorQty = ReadFormInt(f.EditLiftHallDoorQty);
    if (halls)
        Input(d, "Количество дверей каждого лифтового холла", "m", Whole(in.LHallDoorQty));
    in.LCageA = ReadFormReal(f.EditLiftCageArea);
    Input(d, "Площадь поперечного сечения кабины лифта по внешнему контуру ограждений", "F_{lc}", Fix2(in.LCageA), "м^{2}@;");
    in.LShaftA = ReadFormReal(f.EditLiftShaftArea);
    Input(d, "Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений", "F_{ls}", Fix2(in.LShaftA), "м^{2}@;");
    // A resistance of 0 is not reported here; LiftCalc then derives it from the shaft air density.
    in.LShaftDoorSR = ReadFormReal(f.EditLiftShaftDoorSpecResist);
    if (!IsZero(in.LShaftDoorSR))
        Input(d, "Сопротивление воздухопроницанию дверей лифтовой шахты", "S_{dl}", Fix2(in.LShaftDoorSR), "м^{3}/кг");
    in.LHallDoorSR = ReadFormReal(f.EditLiftHallDoorSpecResist);
    if (halls && !IsZero(in.LHallDoorSR))
        Input(d, "Сопротивление воздухопроницанию дверей лифтового холла", "S_{dr}", Fix2(in.LHallDoorSR), "м^{3}/кг");
    in.LHallDoorXid = ReadFormReal(f.EditLiftHallDoorKoefXid);
    if (in.Term0H1)
        Input(d, "КМС проема дверей выгороженного лифтового холла на основном посадочном этаже", "ξ_{d}", Fix2(in.LHallDoorXid));
    // A coefficient of 0 is left to LiftCalc, which derives it from the cage and shaft areas.
    in.LCageXil = ReadFormReal(f.EditLiftCageKoefXil);
    if (!IsZero(in.LCageXil))
        Input(d, "КМС узла \"кабина-шахта\" при открытых дверях", "ξ_{l}", Fix2(in.LCageXil));
    return true;
}

bool LiftAirSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;

    Derivation& d = run.derivation;

    Group(d, "Параметры воздуха");
    in.AirTempO = ReadFormReal(f.EditLiftOutsideAirTemp);
    Input(d, "Температура наружного воздуха", "t_{a}", Fix2(in.AirTempO), "°C");
    in.AirTempShaft = ReadFormReal(f.EditLiftShaftAirTemp);
    Input(d, "Температура воздуха в лифтовой шахте", "t_{l}", Fix2(in.AirTempShaft), "°C");
    in.AirTempI = ReadFormReal(f.EditLiftInsideAirTemp);
    Input(d, "Температура воздуха во внутренних помещениях", "t_{r}", Fix2(in.AirTempI), "°C");
    // The wind speed is read always, but the two wind coefficients only for a shaft on an outer
    // wall; otherwise the record keeps its earlier values. LiftCalc uses the wind only for that
    // case.
    in.WindSpeed = ReadFormReal(f.EditLiftWindSpeed);
    if (in.LiftJoinWall) {
        Input(d, "Скорость ветра", "v_{a}", Fix2(in.WindSpeed), "м/с");
        Group(d, "Коэффициенты ветрового напора");
        in.KWW = ReadFormReal(f.EditLiftKoefWW);
        Input(d, "Наветренная сторона", "K_{WW}", Fix2(in.KWW));
        in.KW0 = ReadFormReal(f.EditLiftKoefW0);
        Input(d, "Заветренная сторона", "K_{W0}", Fix2(in.KW0));
    }

    Group(d, "Система приточной противодымной вентиляции");
    if (HasUpperPart(in)) {
        in.LiftH0Above = ReadFormReal(f.EditLiftH0Above);
        Input(d, "Разность уровней воздухоприёмного устройства и верхнего оголовка ЛШ", "h_{0s}", Fix2(in.LiftH0Above), "м");
        in.PdlAbove = ReadFormReal(f.EditLiftPdlAbove);
        Input(d, "Потери давления в сети до верхнего оголовка ЛШ", "P_{dl}", Fix2(in.PdlAbove), "Па");
        // A too-small overpressure stops the run after the lines above are written. The corrected
        // value is in the control for the next run.
        if (!ReadExPress(run, &InletForm::EditLiftOGExPress, "EditLiftOGExPress", in.OGExPress,
                         "Задано слишком малое избыточное давление\rв надземной части ЛШ (исправлено на 20 Па).",
                         "Избыточное давление в надземной части ЛШ", "P_{20Н}"))
            return false;
    }
    if (HasLowerPart(in)) {
        in.LiftH0Below = ReadFormReal(f.EditLiftH0Below);
        Input(d, "Разность уровней воздухоприёмного устройства и нижнего оголовка ЛШ", "h_{0s}", Fix2(in.LiftH0Below), "м");
        in.PdlBelow = ReadFormReal(f.EditLiftPdlBelow);
        Input(d, "Потери давления в сети до нижнего оголовка ЛШ", "P_{dl}", Fix2(in.PdlBelow), "Па");
        if (!ReadExPress(run, &InletForm::EditLiftUGExPress, "EditLiftUGExPress", in.UGExPress,
                         "Задано слишком малое избыточное давление\rв подземной части ЛШ (исправлено на 20 Па).",
                         "Избыточное давление в подземной части ЛШ", "P_{20П}"))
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

FanLines WriteFan(Derivation& d, const char* heading, const char* part, double GL, double PL, double rhoA,
                  double Psv, const char* psvFormula) {
    FanLines fan;
    fan.Lv = Div(3600 * GL, rhoA);
    fan.Psv = Psv;
    const std::string suffix = std::string("_") + part;
    Group(d, heading);
    Formula(d, "Массовый расход воздуха", "GL" + suffix, "G_{L}", {}, Whole(GL), "кг/с");
    Formula(d, "Давление в оголовке ЛШ", "PL" + suffix, "P_{L}", {}, Whole(PL), "Па");
    Formula(d, "Объёмный расход вентилятора", "Lv" + suffix, "L_{V}", {"3600 * G_{L} / ρ_{a}"}, Whole(fan.Lv),
            "м^{3}/ч");
    Formula(d, "Давление вентилятора, приведённое к нормальным условиям", "Psv" + suffix, "P_{sv}",
            {Expr("(1,2 / ρ_{a}) * ", psvFormula)}, Whole(fan.Psv), "Па");
    return fan;
}

}  // namespace

void LiftCalc(InletRunContext& run) {
    InletInput& in = run.in;
    const int type = in.LiftType;
    const int n = in.LCageQty, m = in.LHallDoorQty;
    const double Fdl = in.LShaftDoorA, Fdr = in.LHallDoorA, hdl = in.LShaftDoorH;
    const bool halls = HasHalls(in);

    Derivation& d = run.derivation;

    double xil = in.LCageXil;
    // Example: Flc = 2 and Fls = 4 give ξl = 4.3 + 0.5 = 4.8.
    if (IsZero(xil)) {
        xil = 4.3 + Div(in.LCageA, in.LShaftA);
        Formula(d, "КМС узла \"кабина-шахта\" при открытых дверях", "xi_l", "ξ_{l}", {"4,3 + F_{lc} / F_{ls}"},
                Fix2(xil), "");
    }

    KelvinLine(d, "a", in.AirTempO, false);
    KelvinLine(d, "l", in.AirTempShaft, false);
    KelvinLine(d, "r", in.AirTempI, true);

    const double rhoA = Density(in.AirTempO), rhoL = Density(in.AirTempShaft), rhoR = Density(in.AirTempI);
    DensityLine(d, "Плотность наружного воздуха", "a", rhoA);
    DensityLine(d, "Плотность воздуха в лифтовой шахте", "l", rhoL);
    DensityLine(d, "Плотность воздуха во внутренних помещениях", "r", rhoR);

    // Example: KWW = 0.8, KW0 = -0.6, ρa = 1.4 and v = 5 give 0.25 * 1.4 * 1.4 * 25 = 12.25 Pa.
    // The value is computed always but used only for a shaft on an outer wall.
    const double Pwind = 0.25 * (in.KWW - in.KW0) * rhoA * Sq(in.WindSpeed);
    if (in.LiftJoinWall)
        Formula(d, "Ветровой напор", "Pwind", "P_{wind}", {"0,25 * (K_{WW} - K_{W0}) * ρ_{a} * v_{a}^{2}"},
                Fix2(Pwind), "Па");

    // Resistances computed here serve this run only: the controls stay empty.
    double Sdl = in.LShaftDoorSR;
    if (IsZero(Sdl)) {
        Sdl = Div(2600, rhoL);
        Formula(d, "Сопротивление воздухопроницанию дверей лифтовой шахты", "Sdl", "S_{dl}", {"2600 / ρ_{l}"},
                Fix2(Sdl), "м^{3}/кг");
    }
    double Sdr = in.LHallDoorSR;
    if (IsZero(Sdr)) {
        Sdr = Div(5300, rhoL);
        if (halls)
            Formula(d, "Сопротивление воздухопроницанию дверей лифтового холла", "Sdr", "S_{dr}", {"5300 / ρ_{l}"},
                    Fix2(Sdr), "м^{3}/кг");
    }

    // Example: Sdl = 2000, n = 2, Fdl = 2 give 2000 / 16 = 125. Each part adds the hall doors only
    // when its storeys have halls. Both lines are written whatever parts the shaft has.
    const double shaftDoors = Div(Sdl, Sq(n * Fdl));
    const double hallDoors = Div(Sdr, Sq(m * Fdr));
    const double SdlrAbove = shaftDoors + (in.Term0HAbv ? hallDoors : 0);
    const double SdlrBelow = shaftDoors + (in.Term0HBlw ? hallDoors : 0);
    const auto sdlr = [](bool hall) {
        return Expr("S_{dl} / (n * F_{dl})^{2}", hall ? " + S_{dr} / (m * F_{dr})^{2}" : "");
    };
    Formula(d, "Характеристика сопротивления дверей надземной части ЛШ", "Sdlr_up", "S_{dlr}", {sdlr(in.Term0HAbv)},
            Fix2(SdlrAbove), "^{1}/(кг*м)");
    Formula(d, "Характеристика сопротивления дверей подземной части ЛШ", "Sdlr_down", "S_{dlr}",
            {sdlr(in.Term0HBlw)}, Fix2(SdlrBelow), "^{1}/(кг*м)");

    const char* windTerm = in.LiftJoinWall ? " + P_{wind}" : "";
    double Pl2 = 0, Pl1 = 0;
    if (HasUpperPart(in)) {
        // The overpressure is reduced by the stack term at mid-height of the storey-2 shaft door,
        // and raised by the wind only on an outer wall.
        Pl2 = in.OGExPress - (0.5 * hdl + in.Floor2L) * g * (rhoL - rhoR) + (in.LiftJoinWall ? Pwind : 0);
        Formula(d, "Давление в надземной части лифтовой шахты", "Pl2", "P_{l(2)}",
                {Expr("P_{20Н} - g * (h_{(2)} + 0,5 * h_{d}) * (ρ_{l} - ρ_{r})", windTerm)}, Fix2(Pl2), "Па");
    }
    if (HasLowerPart(in)) {
        Pl1 = in.UGExPress - 0.5 * hdl * g * (rhoL - rhoR);
        Formula(d, "Давление в подземной части лифтовой шахты", "Pl1", "P_{l(-1)}",
                {"P_{20П} - g * 0,5 * h_{d} * (ρ_{l} - ρ_{r})"}, Fix2(Pl1), "Па");
    }

    // Flows at the open doors of storey 1.
    double Gl2 = 0, Gl1 = 0;
    const char* hallTerm = in.Term0H1 ? " + (ξ_{d} + 1) / (m * F_{dr})^{2}" : "";
    // A single-part shaft has a closed form, with P the pressure of its one part. The 4.905 * hdl
    // term is the one written in the report as 0,5 * g * h_{dl}. A negative X gives a flow of 0.
    if (type == 1 || type == 3) {
        const double Z = Div(xil, Sq(n * Fdl)) + (in.Term0H1 ? Div(in.LHallDoorXid + 1, Sq(m * Fdr)) : 0);
        const double P = type == 1 ? Pl2 : Pl1;
        const double X = Div(2 * rhoL * (4.905 * hdl * (rhoA - rhoL) + P), Z);
        const double G = X >= 0 ? std::sqrt(X) : 0;
        (type == 1 ? Gl2 : Gl1) = G;
        const Expr tail("(ρ_{a} - ρ_{l})", windTerm, "] / @p@t[ξ_{l} / (n * F_{dl})^{2}", hallTerm, "] @}^{1/2}");
        if (type == 1)
            Formula(d, "Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего сверху", "Gl2", "G_{l(2)}",
                    {Expr("@{ 2 * ρ_{l} * [P_{20Н} - g * (h_{(2)} + 0,5 * h_{dl}) * (ρ_{l} - ρ_{r}) + 0,5 * g * "
                          "h_{dl} * ",
                          tail)},
                    Fix2(G), "кг/с");
        else
            Formula(d, "Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего снизу", "Gl1", "G_{l(-1)}",
                    {Expr("@{ 2 * ρ_{l} * [P_{20П} + g * (h_{(-n)} - h_{(-1)} + 0,5 * h_{dl}) * (ρ_{l} - ρ_{r}) + "
                          "0,5 * g * h_{dl}) * ",
                          tail)},
                    Fix2(G), "кг/с");
    } else {
        const Expr continuation("[(G_{l(2)} + G_{l(-1)})^{2} / (2*ρ_{l})] * [1 / (n*F_{dl})^{2}",
                                in.Term0H1 ? " + (ξ_{d} + 1) / (m*F_{dr})^{2}" : "");
        // A shaft with both parts has two unknown flows that share the storey-1 doors, so they are
        // solved together by LiftSolveFlows.
        d.text("@p@bСистема уравнений для расчёта надземно-подземной ЛШ@/b@;");
        d.text("@p@b¦  P_{l(2)}@/b = G_{l(2)^{2}}*ξ_{l} / (2*ρ_{l}*(n*F_{dl})^{2}) + ", continuation, "]");
        d.text("@p@b¦  P_{l(-1)}@/b = G_{l(-1)^{2}}*ξ_{l} / (2*ρ_{l}*(n*F_{dl})^{2}) + ", continuation, "]@p@;");
        const TLiftSystem sys{n, Fdl, rhoL, in.Term0H1, m, Fdr, in.LHallDoorXid, xil, Pl2, Pl1};
        // Without a solution the report goes on with both flows 0, but the run is not completed.
        if (!LiftSolveFlows(sys, run.prompt, Gl2, Gl1)) run.unsolved = true;
        Formula(d, "Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего сверху", "Gl2", "G_{l(2)}", {},
                Fix2(Gl2), "кг/с");
        Formula(d, "Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего снизу", "Gl1", "G_{l(-1)}", {},
                Fix2(Gl1), "кг/с");
    }

    // Without an outer wall the wind plays no part from here on.
    const double Pw = in.LiftJoinWall ? Pwind : 0;
    // An absent part passes a count of 0, so LiftWalk produces only the storey-1 row for it.
    const int NA = HasUpperPart(in) ? in.OGFloorQty : 0;
    const int NU = HasLowerPart(in) ? in.UGFloorQty : 0;
    const TLiftWalk w = LiftWalk(NA, NU, in.LLvlStart, Gl2, Gl1, Pl2, Pl1, in.Floor2L, rhoL, rhoR, in.OGFloorH,
                                 in.UGFloorH, hdl, SdlrAbove, SdlrBelow, Pw, in.LLvlFinish);

    Group(d, "Расчётные зависимости давления и расхода воздуха на этажах");
    d.text("@pДавление, Па@p@bP_{l(i)}@/b = P_{l(2)}@|;    @bP_{l(-n)}@/b = P_{l(-i)}@;@p@;");
    if (HasUpperPart(in))
        Formula(d, "Утечки через неплотности в верхней части ЛШ, кг/с", "SumDGl_up", "ΔG_{l(i)}",
                {in.LiftJoinWall ? "@{ [P_{l(i)} + g * (h_{(i)} + 0,5 * h_{dl}) * (ρ_{l} - ρ_{r}) - P_{wind}] / "
                                   "S_{lr(-i)} @}^{1/2}"
                                 : "@{ [P_{l(i)} + g * (h_{(i)} + 0,5 * h_{dl}) * (ρ_{s} - ρ_{r})] / S_{lr(i)} "
                                   "@}^{1/2}"},
                Fix2(w.SumUp), "кг/с");
    if (HasLowerPart(in))
        Formula(d, "Утечки через неплотности в нижней части ЛШ, кг/с", "Gl", "G_{l}",
                {"G_{l(1)} + Σ@{ [P_{l(-i)} + g * (h_{(-n)} - (h_{(-i)} + 0,5 * h_{dl})) * (ρ_{s} - ρ_{r})] / "
                 "S_{lr(-i)} @}^{1/2}"},
                Fix2(w.SumDown), "кг/с");

    FanLines upper;
    LiftFanPoint upperPoint, lowerPoint;
    bool lowerIsDuty = false;
    if (HasUpperPart(in)) {
        // Example: h2 = 3.3, N = 10 and Δh = 3 give hlN = 3.3 + 9 * 3 = 30.3 m.
        const double hlN = in.Floor2L + (static_cast<double>(in.OGFloorQty) - 1) * in.OGFloorH;
        const double Psv = Div(1.2, rhoA) * (g * hlN * (rhoA - rhoL) + w.PLup +
                                             g * in.LiftH0Above * (rhoA - rhoR) + in.PdlAbove);
        upper = WriteFan(d, "Приток в верхнюю часть лифтовой шахты", "up", w.GLup, w.PLup, rhoA, Psv,
                         "[P_{L} + g * h_{lN} * (ρ_{a} - ρ_{l}) + g * h_{0s} * (ρ_{a} - ρ_{r}) + P_{dl}]");
        // The upper fan is the duty point first; the lower fan can take over below.
        in.FanFlow = upper.Lv;
        in.FanPress = upper.Psv;
        upperPoint = {true, w.GLup, w.PLup, upper.Lv, upper.Psv};
    }
    if (HasLowerPart(in)) {
        const double Psv = Div(1.2, rhoA) * (g * in.LiftH0Below * (rhoA - rhoR) + w.PLdown + in.PdlBelow);
        const FanLines lower = WriteFan(d, "Приток в нижнюю часть лифтовой шахты", "down", w.GLdown, w.PLdown, rhoA,
                                        Psv, "[P_{L} + g * h_{0s} * (ρ_{a} - ρ_{r}) + P_{dl}]");
        lowerPoint = {true, w.GLdown, w.PLdown, lower.Lv, lower.Psv};
        // The lower fan becomes the duty point for an underground-only shaft, or when the upper
        // fan has neither a positive flow nor a positive pressure. Otherwise it stays the other
        // fan that InletWarnings checks.
        if (type == 3 || !(upper.Lv > 0 || upper.Psv > 0)) {
            in.FanFlow = lower.Lv;
            in.FanPress = lower.Psv;
            lowerIsDuty = true;
        }
    }

    // Storey 1: the open doorway of the hall is m doors of area Fdr.
    const double G1 = Gl1 + Gl2;
    // A zero density, count or area gives 0 here instead of a division. Example: G1 = 3 kg/s, ρa =
    // 1.25 and m = 2 give 4320 m³/h per hall. With Fdr = 2 the speed is 0.6 m/s.
    const double perHall = rhoA == 0 || m == 0 ? 0 : 3600 * G1 / rhoA / m;
    const double vHall = rhoA == 0 || m == 0 || Fdr == 0 ? 0 : G1 / rhoA / (m * Fdr);
    const double perShaft = rhoA == 0 || n == 0 ? 0 : 3600 * G1 / rhoA / n;
    const double vShaft = rhoA == 0 || Fdl == 0 || n == 0 ? 0 : G1 / rhoA / Fdl / n;
    Group(d, "Расход и скорость воздуха в открытых проёмах на первом этаже");
    Formula(d, "Расход в открытом проёме лифтового холла 1-го этажа", "L_hall1", "L_{холл1э}", {}, Whole(perHall),
            "м^{3}/ч");
    Formula(d, "Скорость в открытом проёме лифтового холла 1-го этажа", "V_hall1", "V_{холл1э}", {}, Fix2(vHall),
            "м/с");
    Formula(d, "Расход в открытом проёме ЛШ 1-го этажа", "L_lift1", "L_{лифт1э}", {}, Whole(perShaft), "м^{3}/ч");
    Formula(d, "Скорость в открытом проёме ЛШ 1-го этажа", "V_lift1", "V_{лифт1э}", {}, Fix2(vShaft), "м/с");

    // The rows carry both fan points, with Present set only for the parts that exist, and which of
    // them is duty. InletWarnings reads them after the run.
    run.rows = LiftShaftRows{w.Floors, upperPoint, lowerPoint, lowerIsDuty};

    d.text("@p@bТаблица 1. Давление и расходы воздуха на этажах@/b@p@p@;");
    DTable table{"lift_storeys", "Давление и расходы воздуха на этажах",
                 {{"storey", "Этаж", ""}, {"h", "h", "м"}, {"Pg", "P_{g}", "Па"}, {"PL", "P_{L}", "Па"},
                  {"dG", "ΔG", "кг/с"}, {"G", "G", "кг/с"}},
                 {}};
    // The table rows follow the walk's order, from the top storey down to the lowest underground
    // storey.
    for (const TLiftShaftFloor& r : w.Floors)
        table.rows.push_back({Whole(r.Floor), Fix2(r.H), Fix2(r.Pg), Fix2OrBlank(r.PL),
                              Num{r.DG, NumStyle::Round3, true}, Num{r.G, NumStyle::Round3}});
    d.table(std::move(table));
    d.text("@p@;");
}

}  // namespace velmora
