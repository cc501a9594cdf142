// Pressurisation of safe-zone rooms in two regimes: the evacuation (one door
// open, outside air) and the stay (doors closed, heated air).
#include "core/inlet/SafeZones.h"

#include <cmath>

#include "core/inlet/InletLines.h"
#include "core/inlet/InletReportText.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

using namespace inlettext;
using namespace inletlines;

// The three duct lines of a regime's supply system.
void SystemLines(Derivation& d, const std::string& h0Text, const std::string& pdText, const std::string& phText,
                 double& h0, double& pd, double& ph) {
    h0 = ReadFormReal(h0Text);
    Input(d, "Уровень воздухоприёмного устройства отн. перекрытия верхнего этажа", "h_{0}", Fix2(h0), "м");
    pd = ReadFormReal(pdText);
    Input(d, "Потери давления в сети воздуховодов (для верхнего этажа)", "P_{d}", Fix2(pd), "Па");
    ph = ReadFormReal(phText);
    Input(d, "Удельные потери давления воздуховодов вертикального участка", "P_{h}", Fix2(ph), "Па/м");
}

// Columns and fields differ: Psf shows Pr, Pv shows Psv and the Pr column shows PFan.
DTable TableOf(std::string key, std::string title, const TZonePressForFloors& rows) {
    DTable t{std::move(key), std::move(title),
             {{"storey", "Этаж", ""}, {"Psf", "P_{sf}", "Па"}, {"dP", "ΔP", "Па"}, {"Pv", "P_{v}", "Па"},
              {"Pr", "P_{r}", "Па"}},
             {}};
    for (const TZonePressForFloor& r : rows)
        t.rows.push_back({Whole(r.Floor), Fix2(r.Pr), Fix2(r.DP), Fix2(r.Psv), Fix2(r.PFan)});
    return t;
}

}  // namespace

// Rows run top first: above-ground storeys N down to 1, then underground −1 down to −NU, each with
// room pressure, duct loss and fan pressure.
TZonePressForFloors ZoneFloorTable(int N, int NU, double rhoC, double Ph, double Pd, double h0, double rhoSl,
                                   double hd, double dhU, double dh, double h2) {
    TZonePressForFloors t;
    // Counts past any building give no table rather than an int overflow below.
    if (N < 0 || NU < 0 || (N == 0 && NU == 0) || N > kMaxTableStoreys || NU > kMaxTableStoreys) return t;
    t.resize(static_cast<size_t>(N) + static_cast<size_t>(NU));
    // Floor level of the lowest underground storey, negative; 0 with no underground part.
    const double hb = -NU * dhU;
    double ztop = 0;
    for (int s = 1; s <= N + NU; ++s) {
        TZonePressForFloor& r = t[static_cast<size_t>(s - 1)];
        // For N = 3, NU = 2 the rows get Floor 3, 2, 1, −1, −2.
        r.Floor = s <= N ? N - s + 1 : N - s;
        // Storey 1 sits at 0, higher storeys at h2 plus whole storeys, underground ones at
        // Floor·dhU, negative because dhU is non-negative.
        const double h = r.Floor >= 2 ? h2 + (r.Floor - 2) * dh : r.Floor == 1 ? 0 : r.Floor * dhU;
        const double z = h + 0.5 * hd;  // middle of the door
        // The top row's door centre is the reference for the duct loss below.
        if (s == 1) ztop = z;
        // Stack term relative to the lowest level: at the bottom door z − hb is 0.5·hd, so Pr
        // there differs from 20 only by half a door's stack.
        r.Pr = 20 + g * (hb - z) * (rhoSl - rhoC);
        // Duct loss grows with the distance below the top: Pd at the top plus Ph per metre.
        r.DP = Pd + Ph * (ztop - z);
        // Fan pressure reduced to air density 1.2; a non-positive density gives 0.
        r.Psv = rhoC > 0 ? 1.2 / rhoC * (g * h0 * (rhoSl - rhoC) + r.Pr + r.DP) : 0;
    }
    const double Plast = t.back().Pr + t.back().DP;
    // Each row's fan pressure is measured against the bottom row, whose PFan is exactly 20; a row
    // with Pr + DP 5 Pa below the bottom's gets 25.
    for (TZonePressForFloor& r : t) r.PFan = Plast + 20 - r.Pr - r.DP;
    return t;
}

// Reads and echoes the inputs; returns false when BuildingHasStoreys reports no storeys, before
// the air and door values are read.
bool ZoneInputSection(InletRunContext& run) {
    const InletForm& f = run.form;
    InletInput& in = run.in;
    Derivation& d = run.derivation;

    Group(d, "Характеристики здания");
    in.OGFloorQty = ReadFormInt(f.EditZoneOGFloorQty);
    Input(d, "Число надземных этажей", "N_{НЭ}", Whole(in.OGFloorQty));
    in.UGFloorQty = ReadFormInt(f.EditZoneUGFloorQty);
    Input(d, "Число подземных этажей", "N_{ПЭ}", Whole(in.UGFloorQty));
    in.Floor2L = ReadFormReal(f.EditZoneSecondFloorLevel);
    Input(d, "Высота второго надземного этажа (от пола 1-го до пола 2-го)", "h_{(2)}", Fix2(in.Floor2L), "м");
    in.OGFloorH = ReadFormReal(f.EditZoneOGFloorHeight);
    Input(d, "Высота вышележащих этажей (от пола до пола)", "Δh_{НЭ}", Fix2(in.OGFloorH), "м");
    // fabs keeps the underground storey height positive so that underground levels come out below
    // zero.
    in.UGFloorH = std::fabs(ReadFormReal(f.EditZoneUGFloorHeight));
    Input(d, "Высота подземных этажей (от пола до пола)", "Δh_{ПЭ}", Fix2(in.UGFloorH), "м");
    if (!BuildingHasStoreys(run, "EditZoneOGFloorQty", "EditZoneUGFloorQty")) return false;

    Group(d, "Параметры воздуха");
    in.AirTempO = ReadFormReal(f.EditZoneOutsideAirTemp);
    Input(d, "Температура наружного воздуха (без подогрева)", "t_{a}", Fix2(in.AirTempO), "°C");
    in.AirTempS = ReadFormReal(f.EditZoneSurAirTemp);
    Input(d, "Температура воздуха в прилегающих помещениях (ЛШ, ЛК)", "t_{sl}", Fix2(in.AirTempS), "°C");
    in.AirTempI = ReadFormReal(f.EditZoneInsideAirTemp);
    Input(d, "Температура воздуха в защищаемых помещениях (с подогревом)", "t_{r}", Fix2(in.AirTempI), "°C");

    Group(d, "Параметры защищаемого помещения@pна время эвакуации (одна открытая дверь, без подогрева)");
    in.ZoneDoorAS = ReadFormReal(f.EditZoneDoorAirSpeed);
    Input(d, "Скорость воздуха через одну открытую дверь", "v_{r}", Fix2(in.ZoneDoorAS), "м/с");
    in.ZoneEDoorA = ReadFormReal(f.EditZoneEvacDoorArea);
    Input(d, "Площадь двери", "F_{d}", Fix2(in.ZoneEDoorA), "м^{2}@;");
    in.ZoneEDoorH = ReadFormReal(f.EditZoneEvacDoorHeight);
    Input(d, "Высота двери", "h_{d}", Fix2(in.ZoneEDoorH), "м");

    Group(d, "Система приточной противодымной вентиляции@pна время эвакуации (одна открытая дверь, без подогрева)");
    SystemLines(d, f.EditZoneH0_1, f.EditZonePd_1, f.EditZonePh_1, in.ZoneH0_1, in.ZonePd_1, in.ZonePh_1);

    Group(d, "Параметры защищаемого помещения@pна время пребывания в помещении (закрытые двери, с подогревом)");
    in.ZoneStayDoor1Qty = ReadFormInt(f.EditZoneStayDoor1Qty);
    Input(d, "Количество дверей Д1", "n_{d}", Whole(in.ZoneStayDoor1Qty));
    in.ZoneStayDoor1A = ReadFormReal(f.EditZoneStayDoor1Area);
    Input(d, "Площадь каждой двери Д1", "F_{d}", Fix2(in.ZoneStayDoor1A), "м^{2}@;");
    in.ZoneStayDoor1H = ReadFormReal(f.EditZoneStayDoor1Height);
    Input(d, "Высота каждой двери Д1", "h_{d}", Fix2(in.ZoneStayDoor1H), "м");
    in.ZoneStayDoor1SR = ReadFormReal(f.EditZoneStayDoor1SpecResist);
    // A zero resistance is not echoed; ZoneCalc derives one instead.
    if (!IsZero(in.ZoneStayDoor1SR))
        Input(d, "Характеристика удельного сопротивления воздухопроницанию каждой двери Д1", "S_{d}",
              Fix2(in.ZoneStayDoor1SR), "м^{3}/кг");

    Group(d, "Система приточной противодымной вентиляции@pна время пребывания в помещении (закрытые двери, с "
             "подогревом)");
    SystemLines(d, f.EditZoneH0_2, f.EditZonePd_2, f.EditZonePh_2, in.ZoneH0_2, in.ZonePd_2, in.ZonePh_2);
    return true;
}

void ZoneCalc(InletRunContext& run) {
    InletInput& in = run.in;
    Derivation& d = run.derivation;
    const int N = in.OGFloorQty, NU = in.UGFloorQty;

    KelvinLine(d, "a", in.AirTempO, false);
    KelvinLine(d, "sl", in.AirTempS, false);
    KelvinLine(d, "r", in.AirTempI, true);

    const double rhoA = Density(in.AirTempO), rhoSl = Density(in.AirTempS), rhoR = Density(in.AirTempI);
    DensityLine(d, "Плотность наружного воздуха (без подогрева)", "a", rhoA);
    DensityLine(d, "Плотность воздуха в прилегающих помещениях (ЛШ, ЛК)", "sl", rhoSl);
    DensityLine(d, "Плотность воздуха в защищаемых  помещениях (с подогревом)", "r", rhoR);

    // A resistance computed here serves this run only.
    double Sd = in.ZoneStayDoor1SR;
    // A zero input resistance is replaced by 5300 / ρa for this run.
    if (IsZero(Sd)) {
        Sd = Div(5300, rhoA);
        Formula(d, "Характеристика удельного сопротивления воздухопроницанию каждой двери Д1", "Sd", "S_{d}",
                {"5300 / ρ_{a}"}, Fix2(Sd), "м^{3}/кг");
    }

    const double GsfE = rhoA * in.ZoneDoorAS * in.ZoneEDoorA;
    Formula(d, "Расход воздуха, подаваемого во время эвакуации", "Gsf_E", "G_{sf Э}", {"v_{r} * ρ_{a} * F_{d}"},
            Fix2(GsfE), "кг/с");
    // E.g. 2 doors of 2 m² with Sd = 4000 give 4·√0.005 ≈ 0.28 kg/s.
    const double GsfP =
        in.ZoneStayDoor1Qty * in.ZoneStayDoor1A * (IsZero(Sd) ? 0 : std::sqrt(std::fabs(20 / Sd)));
    Formula(d, "Расход воздуха, подаваемого во время пребывания в помещении", "Gsf_P", "G_{sf П}",
            {"n_{d} * F_{d} * (20 / S_{d})^{1/2}"}, Fix2(GsfP), "кг/с");

    Group(d, "Расчётные зависимости давления воздуха на этажах");
    if (N > 0)
        d.text("@pДавление в защищаемых помещениях надземной части, Па@p@bP_{sf(i)}@/b = 20 - g * (h_{(i)} + 0,5 * "
               "h_{d}) * (ρ_{sl} - ρ_{r})@p@;");
    if (NU > 0)
        d.text("@pДавление в защищаемых помещениях подземной части, Па@p@bP_{sf(-i)}@/b = 20 + g * (h_{(-п)} - "
               "(h_{(-i)} + 0,5 * h_{d})) * (ρ_{sl} - ρ_{r})@p@;");

    const char* const pmaxTitle = "Давление, создаваемое вентилятором в помещении верхнего этажа";
    const char* const psvTitle = "Давление вентилятора, приведённое к нормальным условиям";
    const auto psvFormula = [](const char* rho) {
        return Expr("1,2 * [P_{r} + g * h_{0} * (ρ_{a} - ρ_{r}) + P_{d} + h_{нэ} * P_{h}] / ", rho);
    };

    // Evacuation: its fan is the duty point.
    Group(d, "Система приточной противодымной вентиляции@pна время эвакуации (открытые двери, без подогрева)");
    // Volume flow straight from speed and area, independent of density.
    const double LvE = in.ZoneEDoorA * in.ZoneDoorAS * 3600;
    Formula(d, "Объёмный расход воздуха", "Lv_E", "L_{v}", {"v_{r} * F_{d} * 3600"}, Whole(LvE), "м^{3}/ч");
    in.FanFlow = LvE;
    const TZonePressForFloors tableE = ZoneFloorTable(N, NU, rhoA, in.ZonePh_1, in.ZonePd_1, in.ZoneH0_1, rhoSl,
                                                      in.ZoneEDoorH, in.UGFloorH, in.OGFloorH, in.Floor2L);
    // The duty pressure is the bottom row's Psv; empty tables give 0.
    in.FanPress = tableE.empty() ? 0 : tableE.back().Psv;
    Formula(d, psvTitle, "Psv_E", "P_{sv}", {psvFormula("ρ_{a}")}, Whole(in.FanPress), "Па");
    // The top row's fan pressure is the highest the fan gives any storey.
    Formula(d, pmaxTitle, "Pmax_E", "P_{max}", {}, Whole(tableE.empty() ? 0 : tableE.front().PFan), "Па");

    // Stay: reported, not the duty point.
    Group(d, "Система приточной противодымной вентиляции@pна время пребывания в помещении (закрытые двери, с "
             "подогревом)");
    // The stay regime uses heated room air, so ρr converts its flow.
    const double LvP = IsZero(rhoR) ? 0 : 3600 * GsfP / rhoR;
    Formula(d, "Объёмный расход воздуха", "Lv_P", "L_{v}", {"3600 * G_{sf П} / ρ_{r}"}, Whole(LvP), "м^{3}/ч");
    const TZonePressForFloors tableP = ZoneFloorTable(N, NU, rhoR, in.ZonePh_2, in.ZonePd_2, in.ZoneH0_2, rhoSl,
                                                      in.ZoneStayDoor1H, in.UGFloorH, in.OGFloorH, in.Floor2L);
    Formula(d, psvTitle, "Psv_P", "P_{sv}", {psvFormula("ρ_{r}")}, Whole(tableP.empty() ? 0 : tableP.back().Psv),
            "Па");
    Formula(d, pmaxTitle, "Pmax_P", "P_{max}", {}, Whole(tableP.empty() ? 0 : tableP.front().PFan), "Па");

    // Both tables and both flows go to the run; only the evacuation figures set the fan duty.
    run.rows = SafeZoneRows{tableE, tableP, LvE, LvP};

    d.text("@p@bТаблица 1. Давление в защищаемых помещениях на время эвакуации (t_{sf} = t_{a})@/b@p@p@;");
    d.table(TableOf("zone_storeys_evacuation", "Давление в защищаемых помещениях на время эвакуации", tableE));
    d.text("@p@bТаблица 2. Давление в защищаемых помещениях на время пребывания (t_{sf} = t_{r})@/b@p@p@;");
    d.table(TableOf("zone_storeys_stay", "Давление в защищаемых помещениях на время пребывания", tableP));
    d.text("@p@;");
}

}  // namespace velmora
