// Input sections of the two stairwell variants: conditions and building, air and
// stairwell, outside exit, storey doors, windows and supply system data.
#include <cmath>
#include <string>

#include "core/inlet/StairSections.h"
#include "core/inlet/InletLines.h"

namespace velmora {

namespace {
using namespace inletlines;

// "    text.\par " of a condition.
void Condition(Derivation& d, const char* text) { d.text("    ", text, ".@p@;"); }
}  // namespace

// Copies the four radio-button conditions into Term1–Term4, each choosing one of two condition
// sentences for the report, then reads the storey count, second-storey level, storey height and
// stairwell count. Always returns true.
bool OGConditionsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    Group(d, "Условия:");
    in.Term1 = f.rbSWJoinWall;
    Condition(d, in.Term1 ? "Лестничная клетка примыкает к наружной стене с окнами на каждом этаже"
                          : "Лестничная клетка в центральном ядре");
    in.Term2 = f.rbSWWithExit;
    Condition(d, in.Term2 ? "Лестничная клетка с обособленным наружным выходом"
                          : "Лестничная клетка не имеет выхода наружу");
    in.Term3 = f.rbFirstFloorNotJoinSW;
    Condition(d, in.Term3 ? "Первый этаж не сообщается с лестничной клеткой, либо сообщается через тамбур-шлюзы, "
                            "защищённые ППДВ"
                          : "Первый этаж сообщается с лестничной клеткой через одинарную дверь");
    in.Term4 = f.rbExitsToSWViaTambour;
    Condition(d, in.Term4 ? "Поэтажные выходы в лестничную клетку через тамбур-шлюзы, защищённые ППДВ"
                          : "Поэтажные выходы в лестничную клетку через одинарные двери");

    Group(d, "Характеристики здания");
    in.OGFloorQty = ReadFormInt(f.EditOGFloorQty);
    Input(d, "Число этажей", "N_{нэ}", Whole(in.OGFloorQty));
    in.Floor2L = ReadFormReal(f.EditSecondFloorLevel);
    Input(d, "Отметка уровня второго этажа", "h_{(2)}", Fix2(in.Floor2L), "м");
    in.OGFloorH = ReadFormReal(f.EditOGFloorHeight);
    Input(d, "Высота этажей (второго и выше)", "Δh_{нэ}", Fix2(in.OGFloorH), "м");
    in.SWQty = ReadFormInt(f.EditOGStairWellQty);
    // The stairwell count is read into in every time but written to the report only when storey
    // exits are plain doors (Term4 false).
    if (!in.Term4) Input(d, "Количество лестничных клеток", "p", Whole(in.SWQty));
    return true;
}

// Both conditions are fixed sentences because the underground variant offers no radio choices.
// Always returns true.
bool UGConditionsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    Group(d, "Условия:");
    Condition(d, "Лестничная клетка с изолированным выходом на уровне нижнего надземного этажа");
    Condition(d, "Открытый проём - на уровне верхнего подземного этажа");
    Group(d, "Характеристики подземной части здания");
    in.UGFloorQty = ReadFormInt(f.EditUGFloorQty);
    Input(d, "Число этажей", "N_{ПЭ}", Whole(in.UGFloorQty));
    // The height is stored as its magnitude, so an entry of -3 and an entry of 3 both give 3.
    in.UGFloorH = std::fabs(ReadFormReal(f.EditUGFloorHeight));
    Input(d, "Высота подземных этажей", "Δh_{ПЭ}", Fix2(in.UGFloorH), "м");
    in.UGSWQty = ReadFormInt(f.EditUGStairWellQty);
    Input(d, "Количество лестничных клеток", "p", Whole(in.UGSWQty));
    return true;
}

// Serves both variants, chosen by in.Variant. It must run before StairDoorsSection, which uses the
// temperatures read here through StairAirDensity and, above ground, the CutFloor set here. Wind
// speed and wind coefficients are always read into in, but they appear in the report only when
// wind applies.
bool StairAirSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const bool above = in.Variant == kVariantOverGndStair;
    Group(d, "Параметры воздуха");
    in.GasMExps = ReadFormReal(f.EditGasMassExps);
    Input(d, "Массовый расход удаляемых продуктов горения", "G_{sm}", Fix2(in.GasMExps), "кг/с");
    in.AirTempI = ReadFormReal(f.EditInsideAirTemp);
    Input(d, "Температура внутреннего воздуха", "t_{r}", Fix2(in.AirTempI), "°C");
    in.AirTempO = ReadFormReal(f.EditOutsideAirTemp);
    Input(d, "Температура наружного воздуха", "t_{a}", Fix2(in.AirTempO), "°C");
    // The underground stairwell is always exposed to the wind.
    const bool wind = !above || in.Term1;
    in.WindSpeed = ReadFormReal(f.EditWindSpeed);
    if (wind) {
        Input(d, "Скорость ветра", "v_{a}", Fix2(in.WindSpeed), "м/с");
        Group(d, "Коэффициенты ветрового напора");
    }
    in.KWW = ReadFormReal(f.EditKoefWW);
    in.KW0 = ReadFormReal(f.EditKoefW0);
    if (wind) {
        Input(d, "Наветренная сторона", "K_{WW}", Fix2(in.KWW));
        Input(d, "Заветренная сторона", "K_{W0}", Fix2(in.KW0));
    }
    Group(d, "Лестничная клетка");
    if (above) {
        in.CutFloor = ReadFormInt(f.EditSWCuttingFloor);
        // A negative cut storey counts as none. A zero one also empties the form control, so the
        // field shows blank rather than 0.
        if (in.CutFloor < 0) in.CutFloor = 0;
        if (in.CutFloor == 0) f.EditSWCuttingFloor.clear();
        // CutFloor is at least 0 by now, so this branch means there is no cut.
        if (in.CutFloor < 1)
            d.text("    Без рассечек@p@;");
        else
            d.text("    С рассечкой на ", Whole(in.CutFloor), "-м этаже@p@;");
    }
    in.ProjArea = ReadFormReal(f.EditSWProjArea);
    Input(d, "Площадь горизонтальной проекции маршей и площадок", "F_{S}", Fix2(in.ProjArea), "м^{2}@;");
    in.XIs = ReadFormReal(f.EditSWKoefXis);
    Input(d, "Коэффициент местного сопротивления маршей", "ξ_{s}", Fix2(in.XIs));
    return true;
}

// Takes the mean of the outside and inside temperatures in kelvin. For example, ta = -20 and tr =
// 20 give 273.15, and 353 / 273.15 ≈ 1.29. The zero guard triggers only for a mean of exactly
// -273.15 °C.
double StairAirDensity(const InletInput& in) {
    const double t = (in.AirTempO + in.AirTempI) / 2 + 273.15;
    return t == 0 ? 0 : 353 / t;
}

namespace {
// The kind of the outside exit tambour by its coefficient.
const char* TambourKind(double xir) {
    // A coefficient within 0.0001 of zero, compared as float, names a straight tambour. One equal
    // to 0.99 within 1e-16 names a rectangular one, and any other value a Z-shaped one. The name
    // only labels the report line.
    if (std::fabs(static_cast<float>(xir)) <= 0.0001f) return "прямой";
    if (std::fabs(xir - 0.99) <= 1e-16) return "прямоугольный";
    return "Z-образный";
}
}  // namespace

// Reads the outside exit, the storey doors, the windows where they apply, and the supply system
// inputs of the variant in in.Variant. It relies on StairAirSection having already read the
// temperatures and CutFloor. Always returns true.
bool StairDoorsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const bool above = in.Variant == kVariantOverGndStair;

    Group(d, "Наружный выход лестничной клетки");
    in.ODoorArea = ReadFormReal(f.EditOutsideDoorArea);
    Input(d, "Площадь двери наружного выхода", "F_{da}", Fix2(in.ODoorArea), "м^{2}@;");
    in.ODoorH = ReadFormReal(f.EditOutsideDoorHeight);
    Input(d, "Высота двери наружного выхода", "h_{da}", Fix2(in.ODoorH), "м");
    in.ODoorSQty = ReadFormInt(f.EditOutDoorSeriesQty);
    Input(d, "Количество последовательно расположенных дверей наружного выхода", "n", Whole(in.ODoorSQty));
    in.ODoorXid = ReadFormReal(f.EditOutsideDoorKoefXid);
    Input(d, "КМС проема дверей наружного выхода", "ξ_{d}", Fix2(in.ODoorXid));
    in.OTambXir = ReadFormReal(f.EditOutsideTambourKoefXir);
    Input(d, std::string("КМС тамбура наружного выхода (") + TambourKind(in.OTambXir) + ")", "ξ_{r}",
          Fix2(in.OTambXir));

    Group(d, "Поэтажные выходы на лестничную клетку");
    in.DoorwayArea = ReadFormReal(f.EditDoorwayArea);
    Input(d, "Площадь каждой двери", "F_{d}", Fix2(in.DoorwayArea), "м^{2}@;");
    in.DoorwayH = ReadFormReal(f.EditDoorwayHeight);
    Input(d, "Высота каждой двери", "h_{d}", Fix2(in.DoorwayH), "м");
    in.DoorGasProof = f.rbDoorIsGasProof;
    d.text("    Тип двери:    @b", in.DoorGasProof ? "дымогазонепроницаемая" : "обычная", "@/b@p@;");

    d.text("@p    Сопротивление воздухопроницанию закрытой двери@p@;");
    in.DoorResist = ReadFormReal(f.EditClosedDoorSpecResist);
    // A nonzero resistance from the form is taken as given. Zero means the resistance is derived
    // from the stairwell's mean air density.
    if (in.DoorResist != 0) {
        Input(d, "согласно техническим данным изготовителя", "S_{d}", Fix2(in.DoorResist), "м^{3}/кг");
    } else {
        // Computed for this run only: the empty control makes the next run compute it again.
        double rho = StairAirDensity(in);
        // A zero density is replaced by 1 so the division below stays finite. For example, a
        // gas-proof door at ρ = 1.29 gives 60000 / 1.29 ≈ 46512.
        if (rho == 0) rho = 1;
        in.DoorResist = (in.DoorGasProof ? 60000 : 5300) / rho;
        d.text(in.DoorGasProof ? "    принято как для дымогазонепроницаемой двери:    @bS_{d}@;@/b = 60000 / ρ_{s} = @b"
                               : "    принято как для обычной двери:    @bS_{d}@;@/b = 5300 / ρ_{s} = @b",
               Fix2(in.DoorResist), " м^{3}/кг@/b@p@;");
    }

    // Window inputs are read only above ground with the stairwell on an outer wall (Term1);
    // otherwise WinAirPenet and WindowArea are not read here.
    if (above && in.Term1) {
        Group(d, "Оконные проёмы лестничной клетки");
        in.WinAirPenet = ReadFormReal(f.EditWinAirPenetration);
        Input(d, "Нормируемая воздухопроницаемость проёмов", "G_{Н}", Fix2(in.WinAirPenet), "кг/(м^{2}*ч)");
        in.WindowArea = ReadFormReal(f.EditWindowArea);
        Input(d, "Площадь проёма на каждом этаже", "F_{w}", Fix2(in.WindowArea), "м^{2}@;");
    }

    Group(d, "Система приточной противодымной вентиляции");
    if (above) {
        in.H0Above = ReadFormReal(f.EditOGH0Above);
        Input(d, "Разность уровней воздухоприёмного устройства и верхнего оголовка ЛК", "h_{0l}", Fix2(in.H0Above),
              "м");
        in.PdsAbove = ReadFormReal(f.EditOGPdsAbove);
        Input(d, "Потери давления в сети до верхнего оголовка ЛК", "P_{ds}", Fix2(in.PdsAbove), "Па");
        // The lower-head level and pressure loss are always read, but they are written to the
        // report only when CutFloor > 0.
        in.H0Below = ReadFormReal(f.EditOGH0Below);
        in.PdsBelow = ReadFormReal(f.EditOGPdsBelow);
        if (in.CutFloor > 0) {
            Input(d, "Разность уровней воздухоприёмного устройства и нижнего оголовка ЛК", "h_{0l}",
                  Fix2(in.H0Below), "м");
            Input(d, "Потери давления в сети до нижнего оголовка ЛК", "P_{ds}", Fix2(in.PdsBelow), "Па");
        }
    } else {
        // Below ground a single level difference and a single pressure loss are read, both into
        // the UG fields.
        in.UGH0Below = ReadFormReal(f.EditUGH0Below);
        Input(d, "Разность уровней воздухоприёмного устройства и оголовка ЛК", "h_{0s}", Fix2(in.UGH0Below), "м");
        in.UGPdsBelow = ReadFormReal(f.EditUGPdsBelow);
        Input(d, "Потери давления в сети воздуховодов от воздухоприёмного устройства до ЛК", "P_{ds}",
              Fix2(in.UGPdsBelow), "Па");
    }
    return true;
}

// Converts Celsius to kelvin, then computes 353 / T. For example, 20 °C gives 293.15 and a density
// of about 1.20.
double StairDensity(double tCelsius) {
    const double t = tCelsius + 273.15;
    return t == 0 ? 0 : 353 / t;
}

// For example, G = 10, ρs = 1.2 and Fs = 20 give 10 / 24 ≈ 0.42. A zero density or area yields 0
// instead of a division by zero.
double StairSpeed(double G, double rhoS, double Fs) { return rhoS == 0 || Fs == 0 ? 0 : G / (rhoS * Fs); }

// Writes the kelvin and density lines for outside and room air, then the mean stairwell
// temperature and its density. meanSum is only the formula text; the number is always (tr + ta) /
// 2. For example, ta = -20 and tr = 20 give ts = 0 and ρs ≈ 1.29.
StairAirState StairAirLines(InletRunContext& run, double ta, double tr, std::string_view meanSum) {
    Derivation& d = run.derivation;
    const double Ta = ta + 273.15;
    KelvinLine(d, "a", ta, false);
    const double Tr = tr + 273.15;
    KelvinLine(d, "r", tr, true);
    const double rhoA = StairDensity(ta);
    DensityLine(d, "Плотность наружного воздуха", "a", rhoA);
    const double rhoR = StairDensity(tr);
    DensityLine(d, "Плотность воздуха в помещении", "r", rhoR);
    const double ts = (tr + ta) * 0.5;
    Formula(d, "Средняя температура воздуха в лестничной клетке", "ts", "t_{s}", {Expr(meanSum, " / 2")}, Fix2(ts),
            "°C");
    KelvinLine(d, "s", ts, true);
    const double rhoS = StairDensity(ts);
    DensityLine(d, "Плотность воздуха в лестничной клетке", "s", rhoS);
    // Ta and Tr are returned in kelvin and the three densities come from StairDensity, in the
    // field order of StairAirState.
    return {Ta, Tr, rhoA, rhoR, rhoS};
}

}  // namespace velmora
