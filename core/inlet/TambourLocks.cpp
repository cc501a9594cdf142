// Pressurisation of tambour-locks (or an air curtain in place of one): the input
// sections, the supplied flow of the case, and the storey table of pressures.
#include "core/inlet/TambourLocks.h"

#include <cmath>

#include "core/inlet/InletLines.h"
#include "core/inlet/InletReportText.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

using namespace inlettext;
using namespace inletlines;

// One supply case. text completes the report sentence after "Подача воздуха", and kind selects the
// flow formula in TmbrCalc.
struct TmbrCase {
    std::string text;
    int kind;
};

// Indexed by TmbrVariant. Kind 1 takes the flow from the door air speed, kind 2 from the door
// resistance, kind 3 is an air curtain, and kind 4 adds lift shaft doors. The last case is kind 1,
// like the first five.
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

// Out-of-range variants fall back to case 0, so -1 or 10 both give the first text and kind 1.
const TmbrCase& CaseOf(int tmbrVariant) { return kCases[tmbrVariant >= 0 && tmbrVariant < 10 ? tmbrVariant : 0]; }

// √|20 / S|, 0 for a resistance that is zero.
double DoorFlowRoot(double S) { return IsZero(S) ? 0 : std::sqrt(std::fabs(20 / S)); }

}  // namespace

// Shares CaseOf's fallback, so any int yields a kind from 1 to 4.
int TmbrKindOf(int tmbrVariant) { return CaseOf(tmbrVariant).kind; }
// Returns a reference into the static table, which stays valid for the whole program.
const std::string& TmbrVariantText(int tmbrVariant) { return CaseOf(tmbrVariant).text; }

// Builds rows for the top storey down to storey 1, then for -1 down to -NU. Pr is the tambour
// pressure from P20 and the stack effect, DP the duct loss below the top, Psv the fan pressure
// reduced by 1.2 / ρa, and PFan the pressure relative to the lowest storey.
TTmbrPressForFloors TmbrFloorTable(int N, int NU, double Ph, double Pd, double h0, double P20, double rhoR,
                                   double rhoA, double hdr, double dhU, double dh, double h2) {
    TTmbrPressForFloors t;
    // Counts past any building give no table rather than an int overflow below.
    if (N < 0 || NU < 0 || (N == 0 && NU == 0) || N > kMaxTableStoreys || NU > kMaxTableStoreys) return t;
    // There are N + NU rows. The guard above bounds both counts, so the sum and the size are
    // valid.
    t.resize(static_cast<size_t>(N) + static_cast<size_t>(NU));
    // hb is the level of the lowest underground storey, and 0 when there are no underground
    // storeys.
    const double hb = -NU * dhU;
    double htop = 0;
    for (int s = 1; s <= N + NU; ++s) {
        TTmbrPressForFloor& r = t[static_cast<size_t>(s - 1)];
        // For example, N = 3 and NU = 2 give storeys 3, 2, 1, -1 and -2 for s = 1 to 5. The
        // numbering skips 0.
        r.Floor = s <= N ? N - s + 1 : N - s;
        // Storey 2 and above sit at h2 plus whole storeys of dh, storey 1 sits at 0, and
        // underground storeys sit at Floor·dhU. For example, h2 = 3.3, dh = 3 and dhU = 3 give
        // 6.3, 3.3, 0, -3 and -6.
        const double h = r.Floor >= 2 ? h2 + (r.Floor - 2) * dh : r.Floor == 1 ? 0 : r.Floor * dhU;
        // The first row is the top storey, so its level is the reference for the duct loss of
        // every row.
        if (s == 1) htop = h;
        // The stack term uses the door middle (0.5·hdr above the storey) measured against hb. With
        // ρa > ρr, higher storeys get a lower Pr.
        r.Pr = P20 + g * (hb - (0.5 * hdr + h)) * (rhoA - rhoR);
        // The duct loss grows by Ph per metre of drop below the top storey. The top row gets Pd
        // alone.
        r.DP = Pd + Ph * (htop - h);
        // A zero outside density gives Psv = 0 instead of a division by zero.
        r.Psv = IsZero(rhoA) ? 0 : 1.2 / rhoA * (g * h0 * (rhoA - rhoR) + r.Pr + r.DP);
    }
    // Uses the last row, which is the lowest storey, so that row's PFan is always exactly 20.
    // Higher rows differ from it by their own Pr + DP.
    const double Plast = t.back().Pr + t.back().DP;
    for (TTmbrPressForFloor& r : t) r.PFan = Plast + 20 - r.Pr - r.DP;
    return t;
}

// Must run before TmbrParamsSection and TmbrCalc, which branch on the TmbrVariant stored here.
// Always returns true.
bool TmbrConditionsSection(InletRunContext& run) {
    Derivation& d = run.derivation;
    run.in.TmbrVariant = TmbrVariantFromRadios(run.form);
    Group(d, "Условия:");
    d.text("    Подача воздуха ", Plain{TmbrVariantText(run.in.TmbrVariant)}, ".@p@;");
    return true;
}

// Returns false, stopping the run, when BuildingHasStoreys rejects the storey counts. By then the
// counts and heights are already in the report, but the air temperatures have not been read.
bool TmbrBuildingSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    Group(d, "Характеристики здания");
    in.Floor2L = ReadFormReal(f.EditTmbrSecondFloorLevel);
    Input(d, "Отметка уровня второго этажа", "h_{(2)}", Fix2(in.Floor2L), "м");
    in.OGFloorQty = ReadFormInt(f.EditTmbrOGFloorQty);
    Input(d, "Число надземных этажей", "N_{НЭ}", Whole(in.OGFloorQty));
    in.OGFloorH = ReadFormReal(f.EditTmbrOGFloorHeight);
    Input(d, "Высота надземных этажей (второго и выше)", "Δh_{НЭ}", Fix2(in.OGFloorH), "м");
    in.UGFloorQty = ReadFormInt(f.EditTmbrUGFloorQty);
    Input(d, "Число подземных этажей", "N_{ПЭ}", Whole(in.UGFloorQty));
    // Stored as a magnitude because TmbrFloorTable places underground storeys at negative levels
    // through Floor·dhU.
    in.UGFloorH = std::fabs(ReadFormReal(f.EditTmbrUGFloorHeight));
    Input(d, "Высота подземных этажей", "Δh_{ПЭ}", Fix2(in.UGFloorH), "м");
    if (!BuildingHasStoreys(run, "EditTmbrOGFloorQty", "EditTmbrUGFloorQty")) return false;

    Group(d, "Параметры воздуха");
    in.AirTempO = ReadFormReal(f.EditTmbrOutsideAirTemp);
    Input(d, "Температура наружного воздуха", "t_{a}", Fix2(in.AirTempO), "°C");
    in.AirTempI = ReadFormReal(f.EditTmbrInsideAirTemp);
    Input(d, "Температура воздуха во внутренних помещениях", "t_{r}", Fix2(in.AirTempI), "°C");
    return true;
}

bool TmbrParamsSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    // A curtain reads only its nozzle fields. The door, shaft door and duct fields are not read on
    // this path.
    if (TmbrKindOf(in.TmbrVariant) == 3) {
        Group(d, "Параметры настильной завесы");
        in.TmbrNozzleAS = ReadFormReal(f.EditTmbrNozzleAirSpeed);
        Input(d, "Скорость истечения воздуха из соплового аппарата", "v_{a}", Fix2(in.TmbrNozzleAS), "м/с");
        in.TmbrNozzleL = ReadFormReal(f.EditTmbrNozzleLength);
        Input(d, "Длина сопла в горизонтальной проекции", "b", Fix2(in.TmbrNozzleL), "м");
        in.TmbrNozzleW = ReadFormReal(f.EditTmbrNozzleWidth);
        Input(d, "Ширина сопла в горизонтальной проекции", "δ", Fix2(in.TmbrNozzleW), "м");
        return true;
    }

    Group(d, "Параметры тамбур-шлюза");
    in.TmbrDoorA = ReadFormReal(f.EditTmbrDoorArea);
    Input(d, "Площадь двери тамбур-шлюза", "F_{dr}", Fix2(in.TmbrDoorA), "м^{2}@;");
    in.TmbrDoorH = ReadFormReal(f.EditTmbrDoorHeight);
    Input(d, "Высота двери тамбур-шлюза", "h_{dr}", Fix2(in.TmbrDoorH), "м");
    in.TmbrDoorQty = ReadFormInt(f.EditTmbrDoorQty);
    Input(d, "Количество дверей тамбур-шлюза", "m", Whole(in.TmbrDoorQty));
    in.TmbrDoorAS = ReadFormReal(f.EditTmbrDoorAirSpeed);
    Input(d, "Скорость воздуха через одну открытую дверь тамбур-шлюза", "v_{r}", Fix2(in.TmbrDoorAS), "м/с");
    in.TmbrDoorSR = ReadFormReal(f.EditTmbrDoorSpecResist);
    // A zero resistance is left out of the inputs; TmbrCalc derives it and reports it as a formula
    // instead.
    if (!IsZero(in.TmbrDoorSR))
        Input(d, "Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза", "S_{dr}",
              Fix2(in.TmbrDoorSR), "м^{3}/кг");
    in.TmbrShaftDoorA = ReadFormReal(f.EditTmbrShaftDoorArea);
    Input(d, "Площадь двери лифтовой шахты", "F_{dl}", Fix2(in.TmbrShaftDoorA), "м^{2}@;");
    in.TmbrShaftDoorQty = ReadFormInt(f.EditTmbrShaftDoorQty);
    Input(d, "Количество дверей лифтовой шахты", "n", Whole(in.TmbrShaftDoorQty));
    in.TmbrShaftDoorSR = ReadFormReal(f.EditTmbrShaftDoorSpecResist);
    if (!IsZero(in.TmbrShaftDoorSR))
        Input(d, "Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты", "S_{dl}",
              Fix2(in.TmbrShaftDoorSR), "м^{3}/кг");

    Group(d, "Система приточной противодымной вентиляции");
    in.TmbrH0 = ReadFormReal(f.EditTmbrH0);
    Input(d, "Разность уровней воздухоприёмного устройства и перекрытия верхнего этажа", "h_{0}", Fix2(in.TmbrH0),
          "м");
    in.TmbrPd = ReadFormReal(f.EditTmbrPd);
    Input(d, "Потери давления в сети воздуховодов (для верхнего этажа)", "P_{d}", Fix2(in.TmbrPd), "Па");
    in.TmbrPh = ReadFormReal(f.EditTmbrPh);
    Input(d, "Удельные потери давления воздуховодов вертикального участка", "P_{h}", Fix2(in.TmbrPh), "Па/м");
    return true;
}

// Needs the three Tmbr sections to have run first. It writes the air lines, resolves the door
// resistances and computes the supplied flow Gr by the case's kind. For every kind except 3 it
// also builds the storey table, sets FanFlow and FanPress, and stores the table in run.rows.
void TmbrCalc(InletRunContext& run) {
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const int kind = TmbrKindOf(in.TmbrVariant);

    KelvinLine(d, "a", in.AirTempO, false);
    // For a curtain only the outside air is reported.
    if (kind != 3) KelvinLine(d, "r", in.AirTempI, false);
    d.text("@p@;");

    const double rhoA = Density(in.AirTempO), rhoR = Density(in.AirTempI);
    DensityLine(d, "Плотность наружного воздуха", "a", rhoA);
    if (kind != 3) DensityLine(d, "Плотность воздуха во внутренних помещениях", "r", rhoR);

    // Resistances computed here serve this run only.
    double Sdr = in.TmbrDoorSR, Sdl = in.TmbrShaftDoorSR;
    // Defaults apply only when the form left a resistance at zero. For example, ρa = 1.2 gives Sdr
    // = 5300 / 1.2 ≈ 4417 and Sdl = 2600 / 1.2 ≈ 2167.
    if (kind != 3) {
        if (IsZero(Sdr)) {
            Sdr = Div(5300, rhoA);
            Formula(d, "Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза", "Sdr", "S_{dr}",
                    {"5300 / ρ_{a}"}, Fix2(Sdr), "м^{3}/кг");
        }
        if (IsZero(Sdl)) {
            Sdl = Div(2600, rhoA);
            Formula(d, "Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты", "Sdl",
                    "S_{dl}", {"2600 / ρ_{a}"}, Fix2(Sdl), "м^{3}/кг");
        }
    }

    double Gr = 0;
    const char* title = "Расход воздуха, подаваемого в тамбур-шлюз";
    const char* formula = "";
    // For example, kind 1 with ρa = 1.2, vr = 1.3 and Fdr = 2 gives Gr = 3.12. Kind 2 with m = 2,
    // Fdr = 2 and Sdr ≈ 4417 gives 2·2·√(20 / 4417) ≈ 0.27.
    switch (kind) {
        case 1:
            Gr = rhoA * in.TmbrDoorAS * in.TmbrDoorA;
            formula = "v_{r} * ρ_{a} * F_{dr}";
            break;
        case 2:
            Gr = in.TmbrDoorQty * in.TmbrDoorA * DoorFlowRoot(Sdr);
            formula = "m * F_{dr} * √(20 / S_{dr})";
            break;
        case 3:
            Gr = rhoA * in.TmbrNozzleAS * in.TmbrNozzleL * in.TmbrNozzleW;
            title = "Расход воздуха, подаваемого в настильную завесу взамен тамбур-шлюза";
            formula = "v_{a} * ρ_{a} * b * δ";
            break;
        default:
            // Besides kind 4, this default branch also handles any kind not listed above.
            Gr = in.TmbrDoorQty * in.TmbrDoorA * DoorFlowRoot(Sdr) +
                 in.TmbrShaftDoorQty * in.TmbrShaftDoorA * DoorFlowRoot(Sdl);
            title = "Расход воздуха, подаваемого в тамбур-шлюз, лифтовой холл";
            formula = "m * F_{dr} * √(20 / S_{dr}) + n * F_{dl} * √(20 / S_{dl})";
            break;
    }
    Formula(d, title, "Gr", "G_{r}", {formula}, Fix2(Gr), "кг/с");

    if (kind == 3) {
        // An air curtain has no fan of its own in this calculation.
        in.FanFlow = 0;
        in.FanPress = 0;
        d.text("@p@;");
        return;
    }

    Group(d, "Расчётные зависимости давления воздуха на этажах ");
    d.text("@pДавление в тамбур-шлюзе надземной части @p@bP_{r(i)}@/b = 20 - g * (h_{(i)} + 0,5 * h_{dr}) * "
           "(ρ_{a} - ρ_{r})@p@;");
    d.text("@pДавление в тамбур-шлюзе подземной части @p@bP_{r(i)}@/b = 20 + g * (h_{(Nпэ)} - (h_{(i)} + 0,5 * "
           "h_{dr})) * (ρ_{a} - ρ_{r})@p@;");
    d.text("@pДавление вентилятора, приведённое к нормальным условиям@p@bP_{sv}@/b = 1,2 * [P_{r} + g * h_{0} * "
           "(ρ_{a} - ρ_{r}) + P_{d} + h_{i} * P_{h}] / ρ_{a}@;@p@;");

    // Passes 20 as P20, the shaft door resistance's place is not used, and the heights map as dhU
    // = UGFloorH, dh = OGFloorH and h2 = Floor2L.
    const TTmbrPressForFloors table = TmbrFloorTable(in.OGFloorQty, in.UGFloorQty, in.TmbrPh, in.TmbrPd, in.TmbrH0,
                                                     20, rhoR, rhoA, in.TmbrDoorH, in.UGFloorH, in.OGFloorH,
                                                     in.Floor2L);
    Group(d, "Система приточной противодымной вентиляции ");
    // Converts the mass flow to m³/h at outside density. For example, Gr = 3.12 at ρa = 1.2 gives
    // 9360.
    in.FanFlow = IsZero(rhoA) ? 0 : 3600 * Gr / rhoA;
    Formula(d, "Объёмный расход воздуха", "Lv", "L_{v}", {"3600 * G_{r} / ρ_{a}"}, Whole(in.FanFlow), "м^{3}/ч");
    // The fan pressure is the Psv of the lowest storey, and 0 when the table is empty.
    in.FanPress = table.empty() ? 0 : table.back().Psv;
    Formula(d, "Давление вентилятора, приведённое к нормальным условиям (для нижнего этажа)", "Psv", "P_{sv}",
            {"1,2 * [P_{r} + g * h_{0} * (ρ_{a} - ρ_{r}) + P_{d} + h_{нэ} * P_{h}] / ρ_{a}"}, Whole(in.FanPress),
            "Па");
    // Pmax is the PFan of the top storey, the largest relative pressure when ρa > ρr.
    const double Pmax = table.empty() ? 0 : table.front().PFan;
    Formula(d, "Давление, создаваемое вентилятором в помещении верхнего этажа", "Pmax", "P_{max}", {}, Whole(Pmax),
            "Па");

    // Keeps the storey rows in the run context alongside the report.
    run.rows = table;

    d.text("@p@bТаблица 1. Давление в защищаемых тамбур-шлюзах@/b@p@p@;");
    DTable t{"tambour_storeys", "Давление в защищаемых тамбур-шлюзах",
             {{"storey", "Этаж", ""}, {"Pr", "P_{r}", "Па"}, {"dP", "ΔP", "Па"}, {"Psv", "P_{sv}", "Па"},
              {"Pfan", "P_{r}", "Па"}},
             {}};
    // Adds one report row per storey in table order: top storey first, lowest underground storey
    // last.
    for (const TTmbrPressForFloor& r : table)
        t.rows.push_back({Whole(r.Floor), Fix2(r.Pr), Fix2(r.DP), Fix2(r.Psv), Fix2(r.PFan)});
    d.table(std::move(t));
    d.text("@p@;");
}

}  // namespace velmora
