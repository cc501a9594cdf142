/*
 * Computes the fire, the convective column and the smoke layer of an exhaust room or car park,
 * filling the record and writing each value as a report line. ExhRoomCalc derives the fire area
 * and heat power itself, while ExhParkingCalc takes the heat power already in the record. Both
 * choose a column flow formula, then call Temperatures, which solves the column and then the layer
 * balance with SolveTemp. Temperatures must run after the flow is set, and VolumeFlowLine after
 * Temperatures.
 */
#include "core/exhaust/ExhaustRoom.h"

// Variants 2 and 3 (a hall or atrium, a fire under a gallery) and 5 (a closed
// car park): the fire, the convective column and the smoke layer.
#include <algorithm>
#include <cmath>

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustSections.h"
#include "core/exhaust/ExhaustVariants.h"

namespace velmora {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Search interval and tolerance of the two temperature balances, K.
constexpr double kSolveLo = -100;
constexpr double kSolveHi = 1500;
constexpr double kSolveXTol = 0.1;
}  // namespace

// Specific heat in kJ/(kg*K) at temperature T in kelvin. It rises with T because the exponential
// term shrinks as T grows.
double SpecHeat(double T) {
    // The exponent is 1 / 20.761095 to full precision.
    return 1.3615803 / std::pow(1 + std::exp(7.0065648 - 0.0053034712 * T), 0.048167016238787019662);
}

// Wall heat transfer coefficient in kW/(m^2*K). At 273 K it is exactly 0.01163, and it grows by
// the factor e^0.0023 per kelvin.
double HeatTransfer(double T) { return 0.01163 * std::exp(0.0023 * (T - 273)); }

// The column balance handed to SolveTemp: the column temperature given by the convective heat rq
// at the specific heat of trial T. When SmkG is zero, q is added undivided.
double ColumnTempFn(const ExhInput& in, double T) {
    const double q = in.HeatK * in.FHPwr / SpecHeat(T);
    return in.AirTmp + (in.SmkG != 0 ? q / in.SmkG : q);
}

// The layer balance. It reads ColumnCp, so the column must be solved first. Its loss area is the
// perimeter times Hsm plus the section area. If ColumnCp or SmkG is zero, it uses the limit
// c*rq/A.
double LayerTempFn(const ExhInput& in, double T) {
    const double c = SpecHeat(T);
    const double A = HeatTransfer(T) * (in.MaxSmkPerimeter * in.Hsm + in.SmkEquA);
    const double rq = in.HeatK * in.FHPwr;
    if (in.ColumnCp != 0 && in.SmkG != 0)
        return in.AirTmp + (1 - std::exp(-A / c / in.SmkG)) * c * rq / in.ColumnCp / A;
    return in.AirTmp + c * rq / A;
}

namespace {

// Column flow when the flame reaches the smoke-free height. With rq=1000 kW and h-Hsm=3 m:
// 0.032*63.1*3 = 6.06 kg/s.
void FlowAbove(ExhInput& in, Derivation& d, double rq) {
    in.SmkG = 0.032 * std::pow(rq, 0.6) * (in.RoomH - in.Hsm);
    d.formula("Gk", "G_{k}", {"0.032 * (r * Q_{f})^{3/5} * (h - H_{sm})"}, N2(in.SmkG), "кг/с");
}

// Column flow when the flame stays below the smoke-free height. With rq=1000 kW and h-Hsm=3 m:
// 0.071*10*6.24+1.8 = 6.23 kg/s.
void FlowBelow(ExhInput& in, Derivation& d, double rq) {
    in.SmkG = 0.071 * std::cbrt(rq) * std::pow(in.RoomH - in.Hsm, 5.0 / 3.0) + 0.0018 * rq;
    d.formula("Gk", "G_{k}", {"0.071 * (r * Q_{f})^{1/3} * (h - H_{sm})^{5/3} + 0.0018 * r * Q_{f}"}, N2(in.SmkG),
              "кг/с");
}

// From the room air temperature to the smoke layer temperature and its density;
// the same for the room, the gallery and the car park.
void Temperatures(ExhInput& in, Derivation& d) {
    d.title("Температура воздуха в помещении");
    d.formula("Tr", "T_{r}", {"t_{r} + 273"}, N2(in.AirTmp), "K");

    // The column is solved before the layer because LayerTempFn divides by ColumnCp. Both searches
    // use -100..1500 K with a 0.1 K tolerance.
    const TSolveResult column = SolveTemp([&](double t) { return ColumnTempFn(in, t); }, kSolveLo, kSolveHi,
                                          kSolveXTol, 0, 0);
    in.ColumnT = column.T;
    in.ColumnTRes = column.Residual;
    in.ColumnCp = SpecHeat(in.ColumnT);
    d.title("Удельная теплоемкость конвективной колонки");
    d.formula("Cpk", "C_{pk}", {"1.3615803 / (1 + exp(7.0065648 - 0.0053034712 * T_{k}))^{1/20.761095}"},
              N4(in.ColumnCp), "кДж/(кг*K)");
    d.title("Температура в конвективной колонке");
    d.formula("Tk", "T_{k}", {"T_{r} + r * Q_{f} / (C_{pk} * G_{k})"}, Whole(in.ColumnT), "K");

    const TSolveResult layer = SolveTemp([&](double t) { return LayerTempFn(in, t); }, kSolveLo, kSolveHi,
                                         kSolveXTol, 0, 0);
    in.SmkT = layer.T;
    in.SmkTRes = layer.Residual;
    in.LayerCp = SpecHeat(in.SmkT);
    in.WallAlpha = HeatTransfer(in.SmkT);
    d.title("Удельная теплоемкость дымового слоя");
    d.formula("Cpsm", "C_{psm}", {"1.3615803 / (1 + exp(7.0065648 - 0.0053034712 * T_{sm}))^{1/20.761095}"},
              N4(in.LayerCp), "кДж/(кг*K)");
    d.title("Коэффициент теплоотдачи дымового слоя в ограждающие конструкции");
    d.formula("alpha", "α", {"0.01163 * exp(0.0023 * (T_{sm} - 273))"}, N4(in.WallAlpha), "кВт/(м^{2}*K)");
    d.title("Средняя температура дымового слоя в помещении");
    d.formula("Tsm", "T_{sm}",
              {"T_{r} + C_{psm} * r * Q_{f} / (C_{pk} * α * (H_{sm} * l_{sm} + A_{sm})) * "
               "(1 - exp(-α * (H_{sm} * l_{sm} + A_{sm}) / (C_{psm} * G_{k})))"},
              Whole(in.SmkT), "K");

    d.title("Массовый расход продуктов горения, удаляемых из помещения");
    d.formula("G", "G_{ПГ}", {"G_{k}"}, N2(in.SmkG), "кг/с");

    // 353/T gives density in kg/m^3, so 353 K gives 1.0. A zero temperature falls back to 0.5.
    in.SmkRho = in.SmkT != 0 ? 353 / in.SmkT : 0.5;
    d.title("Средняя плотность продуктов горения, удаляемых из помещения");
    d.formula("rho", "ρ_{ПГ}", {"353 / T_{sm}"}, N2(in.SmkRho), "кг/м^{3}");
    // Volume flow in m^3/h, for example 6 kg/s at 0.8 kg/m^3 gives 27000.
    in.SmkL = in.SmkG / in.SmkRho * 3600;
}

// flowName only changes the printed symbol. The value is the SmkL that Temperatures stored.
void VolumeFlowLine(const ExhInput& in, Derivation& d, std::string_view flowName) {
    d.title("Объемный расход продуктов горения, удаляемых из помещения");
    d.formula("L", "L_{ПГ}", {Expr(flowName, " / ρ_{ПГ} * 3600")}, Whole(in.SmkL), "м^{3}/час");
}

}  // namespace

// The fire-load sums and averages are printed as found in the record; this function does not
// compute them.
void ExhRoomCalc(ExhInput& in, Derivation& d) {
    d.heading("РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, d);

    d.title("Суммарная масса горючих веществ");
    d.formula("m0", "m_{0}", {"∑m_{i}@"}, N2(in.FLMassSum), "кг");
    d.title("Суммарная низшая теплота сгорания");
    d.formula("Qn", "Q_{н}", {"∑(m_{i}@ * Q_{нi})"}, N2(in.FLHeatSum), "МДж");
    d.title("Средняя низшая теплота сгорания");
    d.formula("Qn_avg", "Q_{нср}", {"Q_{н} / ∑m_{i}"}, N2(in.FLHeatAvg), "МДж/кг");
    d.title("Средняя удельная скорость выгорания");
    d.formula("Psi_avg", "Ψ_{ср}", {"∑(m_{i}@ * Ψ_{i}) / ∑m_{i}"}, N4(in.FLPsiAvg), "кг/м^{2}/с");

    const double a = in.RoomL, bw = in.RoomW;
    // A derived perimeter is written back to the record, so a second call on the same record
    // reports it as user-given. For example, a 30 x 20 m room gives 100 m.
    if (in.MaxSmkPerimeter > 0) {
        d.title("Макс. периметр горизонтального сечения дымового слоя задан пользователем");
        d.formula("lsm", "l_{sm}", {}, N2(in.MaxSmkPerimeter), "м");
    } else {
        in.MaxSmkPerimeter = 2 * (bw + a);
        d.title("Макс. периметр горизонтального сечения дымового слоя");
        d.formula("lsm", "l_{sm}", {"2 * (a + b)"}, N2(in.MaxSmkPerimeter), "м");
    }

    in.SmkEquA = in.FloorA;
    d.title("Эквивалентная площадь горизонтального сечения дымового слоя");
    d.formula("Asm", "A_{sm}", {"F_{f}"}, N2(in.SmkEquA), "м^{2}");

    // Precedence is a user area first, then the AUPT codes 1 and 2 (9 or 16 m^2), then flame
    // spread.
    if (in.FireA > 0) {
        d.title("Площадь очага пожара задана пользователем");
        d.formula("Fo", "F_{o}", {}, N2(in.FireA), "м^{2}");
    } else if (in.AUPT == 1 || in.AUPT == 2) {
        in.FireA = in.AUPT == 1 ? 9 : 16;
        d.title("Площадь очага пожара принята по параметрам АУПТ");
        d.formula("Fo", "F_{o}", {}, N2(in.FireA), "м^{2}");
    } else {
        // The flame front runs FireTime minutes in every direction.
        in.FireDiam = 120 * in.FLSpeedMax * in.FireTime;
        // RSVrnt 0 compares against the shorter side; any other value compares against the width.
        const double limit = in.RSVrnt == 0 ? std::min(a, bw) : bw;
        d.title("Макс. скорость распространения пламени");
        d.formula("U_max", "U_{лmax}", {}, N4(in.FLSpeedMax), "м/с");
        d.title("Время развития очага пожара");
        d.formula("tau_o", "τ_{o}", {}, N2(60 * in.FireTime), "с");
        d.title("Диаметр очага пожара");
        d.formula("d_o", "d_{o}", {"U_{лmax} * τ_{o} * 2"}, N2(in.FireDiam), "м");
        if (in.FireDiam >= limit) {
            in.FireA = in.FloorA;
            d.title("Очаг пожара достигнет стен помещения,", "площадь очага принята равной площади помещения");
            d.formula("Fo", "F_{o}", {"F_{f}"}, N2(in.FireA), "м^{2}");
        } else {
            // A 15 m diameter gives 176.7 m^2.
            in.FireA = kPi * (in.FireDiam / 2) * (in.FireDiam / 2);
            d.title("Очаг пожара не достигнет стен помещения,",
                    "площадь очага принята равной площади круга диаметром d_{o}");
            d.formula("Fo", "F_{o}", {"π * d_{o}^{2} / 4"}, N2(in.FireA), "м^{2}");
        }
    }

    // MJ/kg times 1000 gives kW. For example, 13.8*0.95*1000*0.0145*10 = 1901 kW.
    in.FHPwr = in.FLHeatAvg * in.BurnK * 1000 * in.FLPsiAvg * in.FireA;
    d.title("Мощность тепловыделения очага пожара");
    d.formula("Qf", "Q_{f}", {"η * Q_{нср} * 1000 * Ψ_{ср} * F_{o}"}, Whole(in.FHPwr), "кВт");

    const double rq = in.HeatK * in.FHPwr;
    // rq=1000 kW gives 0.166*15.85 = 2.63 m.
    in.FlameH = 0.166 * std::pow(rq, 0.4);
    d.title("Высота пламени");
    d.formula("Z", "Z", {"0,166 * (r * Q_{f})^{2/5}"}, N2(in.FlameH), "м");

    d.title("Конвективный массовый расход дыма");
    // Galleries use the spill formula with width ISmkW. Other variants choose by flame height
    // against NoSmkH.
    if (!ExhVariantUses(in.Variant, kGroupGallery)) {
        if (in.FlameH >= in.NoSmkH)
            FlowAbove(in, d, rq);
        else
            FlowBelow(in, d, rq);
    } else {
        const double w = in.ISmkW;
        // With rq=1000 kW, W=4 m, Zb=3 m and Hg=4 m: 0.36*25.2*4 = 36.3 kg/s.
        in.SmkG = 0.36 * std::cbrt(rq * w * w) * (in.GlrSmkH + 0.25 * in.GTopH);
        d.formula("Gk", "G_{k}", {"0.36 * (r * Q_{f} * W^{2})^{1/3} * (Z_{b} + 0.25 * H_{g})"}, N2(in.SmkG),
                  "кг/с");
    }

    Temperatures(in, d);
    VolumeFlowLine(in, d, "G_{ПГ}");
}

// The heat power is taken from the record as given; no fire area or power is derived here.
void ExhParkingCalc(ExhInput& in, Derivation& d) {
    d.heading("РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, d);

    const double rq = in.HeatK * in.FHPwr;
    in.FlameH = 0.166 * std::pow(rq, 0.4);
    d.title("Высота факела пламени");
    d.formula("zl", "z_{l}", {"0,166 * (r * Q_{f})^{2/5}"}, N2(in.FlameH), "м");

    d.title("Конвективный массовый расход дыма");
    if (in.FlameH >= in.NoSmkH)
        FlowAbove(in, d, rq);
    else
        FlowBelow(in, d, rq);

    Temperatures(in, d);
    VolumeFlowLine(in, d, "G_{k}");
}

}  // namespace velmora
