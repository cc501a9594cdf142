// Variant 0: smoke from a corridor, hall or mall next to the room on fire.
#include <cmath>

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustSections.h"

namespace velmora {

namespace {
// Heat of combustion of wood, MJ/kg: a constant of the method.
constexpr double kWoodHeat = 13.8;

// A division by 0 leaves the dividend.
double Guarded(double x, double divisor) { return divisor != 0 ? x / divisor : x; }
}  // namespace

// Only writes report lines: RoomV and FloorA are read as already stored, and a mode other than 0
// or 1 writes nothing. Mode 1 has no floor-area line because the area is typed in directly.
void RoomSizeLines(const ExhInput& in, Derivation& d) {
    if (in.RSVrnt == 0) {
        d.title("Площадь пола").gap = false;
        d.formula("Ff", "F_{f}", {"a * b", Expr(N2(in.RoomL), " * ", N2(in.RoomW))}, N2(in.FloorA), "м^{2}");
        d.title("Объем помещения");
        d.formula("V", "V", {"a * b * h", Expr(N2(in.RoomL), " * ", N2(in.RoomW), " * ", N2(in.RoomH))},
                  N2(in.RoomV), "м^{3}");
    } else if (in.RSVrnt == 1) {
        d.title("Объем помещения");
        d.formula("V", "V", {"F_{f} * h", Expr(N2(in.FloorA), " * ", N2(in.RoomH))}, N2(in.RoomV), "м^{3}");
    }
}

// Each step stores its result in the record before a later step reads it. Openness feeds the
// critical load, the two specific loads choose the temperature formula, the smoke temperature
// gives the density, and the density turns mass flow into volume flow. The fire-load mass and heat
// sums and their average are only reported here, so they must already be in the record.
void ExhCorridorCalc(ExhInput& in, Derivation& d) {
    d.heading("РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, d);

    const double V = in.RoomV;
    // This is the surface of a cube of volume V: six faces of V^{2/3} each. For V = 78 m³ that is
    // 6 * 18.26 ≈ 109.6 m².
    in.EnclA = 6 * std::pow(V, 2.0 / 3.0);
    d.title("Площадь ограждающих конструкций");
    d.formula("Fw", "F_{w}", {"6 * V^{2/3}", Expr("6 * ", N2(V), "^{2/3}")}, N2(in.EnclA), "м^{2}");

    double openA = 0, s = 0;
    for (const TDoorSize& door : in.Door) {
        openA += door.W * door.H;
        // W * H^1.5 equals A_i * H_i^{1/2} with A_i = W * H, the sum of the openness formula. A 1
        // m by 2 m opening adds 2 m² to A0 and 2.83 to s, and a row with zero width adds nothing.
        s += door.W * std::pow(door.H, 1.5);
    }
    in.OpenA = openA;
    d.title("Суммарная площадь проемов");
    d.formula("A0", "A_{0}", {"∑A_{i}", "∑(B_{i} * H_{i})"}, N2(in.OpenA), "м^{2}");

    // Below 1000 m³ the sum is divided by V^{2/3}, from 1000 m³ on by the floor area, and Guarded
    // leaves the sum as it is when the divisor is 0. With that opening and V = 78 m³, П = 2.83 /
    // 18.26 ≈ 0.155.
    if (V < 1000) {
        in.Openness = Guarded(s, std::pow(V, 2.0 / 3.0));
        d.title("Проемность помещения (объем < 1000 м^{3})");
        d.formula("Pi", "П", {"∑(A_{i} * H_{i}^{1/2}) / V^{2/3}"}, N4(in.Openness), "м^{1/2}");
    } else {
        in.Openness = Guarded(s, in.FloorA);
        d.title("Проемность помещения (объем ≥ 1000 м^{3})");
        d.formula("Pi", "П", {"∑(A_{i} * H_{i}^{1/2}) / F_{f}"}, N4(in.Openness), "м^{1/2}");
    }

    d.title("Суммарная масса горючих веществ");
    d.formula("m0", "m_{0}", {"∑m_{i}@"}, N2(in.FLMassSum), "кг");
    d.title("Суммарная низшая теплота сгорания");
    d.formula("Qn", "Q_{н}", {"∑(m_{i}@ * Q_{нi})"}, N2(in.FLHeatSum), "МДж");
    d.title("Средняя низшая теплота сгорания");
    d.formula("Qn_avg", "Q_{нср}", {"Q_{н} / ∑m_{i}", Expr(N2(in.FLHeatSum), " / ", N2(in.FLMassSum))},
              N2(in.FLHeatAvg), "МДж/кг");

    // The specific air need grows linearly with the average heat of combustion: 13.8 MJ/kg gives
    // 0.263 * 13.8 ≈ 3.63 m³/kg.
    in.AirVol0 = 0.263 * in.FLHeatAvg;
    d.title("Необходимое удельное количество воздуха");
    d.formula("V0", "V_{0}", {"0,263 * Q_{нср}", Expr("0,263 * ", N2(in.FLHeatAvg))}, N2(in.AirVol0), "м^{3}/кг");

    const double Tr = in.AirTmp;
    d.title("Температура воздуха в помещении");
    d.formula("Tr", "T_{r}", {"t_{a} + 273", Expr(N2(Tr - kKelvinOffset), " + 273")}, N2(Tr), "K");

    // The heat is turned into a mass of wood and spread over the floor: 1380 MJ / 13.8 = 100 kg,
    // which on 20 m² is 5 kg/m². A zero floor area leaves 100.
    in.FLoadFloor = Guarded(in.FLHeatSum / kWoodHeat, in.FloorA);
    d.title("Удельная пожарная нагрузка в помещении, приведенная к площади пола");
    d.formula("g0", "g_{0}",
              {"Q_{н} / (Q_{нд} * F_{f})",
               Expr(N2(in.FLHeatSum), " / (", N2(kWoodHeat), " * ", N2(in.FloorA), ")")},
              N2(in.FLoadFloor), "кг/м^{2}");

    // The same wood mass is spread over the enclosure area less the openings. When the two areas
    // are equal the divisor is 0 and the wood mass itself is kept.
    in.FLoadEncl = Guarded(in.FLHeatSum / kWoodHeat, in.EnclA - in.OpenA);
    d.title("Удельная пожарная нагрузка в помещении, приведенная к площади ограждений");
    d.formula("gk", "g_{k}",
              {"Q_{н} / (Q_{нд} * (F_{w} - A_{0}))",
               Expr(N2(in.FLHeatSum), " / (", N2(kWoodHeat), " * (", N2(in.EnclA), " - ", N2(in.OpenA), "))")},
              N2(in.FLoadEncl), "кг/м^{2}");

    const double p3 = std::pow(in.Openness, 3);
    // When AirVol0 is 0, the second term stays V^{1/3} / 6 instead of being divided.
    in.FLoadCrit = 4500 * p3 / (1 + 500 * p3) + Guarded(std::cbrt(V) / 6, in.AirVol0);
    d.title("Критическая пожарная нагрузка в помещении");
    d.formula("gk_cr", "g_{kкр}",
              {"4500 * П^{3} / (1 + 500 * П^{3}) + V^{1/3} / (6 * V_{0})",
               Expr("@n4500 * ", N2(in.Openness), "^{3} / (1 + 500 * ", N2(in.Openness), "^{3}) + ", N2(V),
                    "^{1/3} / (6 * ", N2(in.AirVol0), ")")},
              N2(in.FLoadCrit), "кг/м^{2}");

    // A load exactly equal to the critical one counts as ventilation-regulated.
    const bool ventilationRegulated = in.FLoadEncl >= in.FLoadCrit;
    if (ventilationRegulated)
        d.title("Пожарная нагрузка, приведенная к площади ограждений, выше критической",
                "@t=>  пожар, регулируемый вентиляцией");
    else
        d.title("Пожарная нагрузка, приведенная к площади ограждений, ниже критической",
                "@t=>  пожар, регулируемый нагрузкой");

    d.title("Максимальная среднеобъёмная температура");
    if (ventilationRegulated) {
        in.T0Max = Tr + 940 * std::exp(0.0047 * in.FLoadFloor - 0.141);
        d.formula("T0max", "T_{0max}",
                  {"T_{r} + 940 * exp(0.0047 * g_{0} - 0.141)",
                   Expr("@n", N2(Tr), " + 940 * exp(0.0047 * ", N2(in.FLoadFloor), " - 0.141)")},
                  Whole(in.T0Max), "K");
    } else {
        in.T0Max = Tr + 224 * std::pow(in.FLoadEncl, 0.528);
        d.formula("T0max", "T_{0max}",
                  {"T_{r} + 224 * g_{k}^{0.528}", Expr("@n", N2(Tr), " + 224 * ", N2(in.FLoadEncl), "^{0.528}")},
                  Whole(in.T0Max), "K");
    }

    in.T0 = 0.8 * in.T0Max;
    d.title("Температура в потоке газов, поступающих из горящего помещения");
    d.formula("T0", "T_{0}", {"0,8 * T_{0max}", Expr("0,8 * ", Whole(in.T0Max))}, Whole(in.T0), "K");

    const double lc = in.CrdrL, ac = in.CrdrA, hsm = in.Hsm;
    // A zero corridor length skips the formula, which divides by lc, and takes the room
    // temperature; the report line below is written either way. For example, lc = 30, Ac = 90 and
    // hsm = 2 give D = 4 + 3 = 7.
    if (lc != 0) {
        const double D = 2 * hsm + ac / lc;
        in.SmkT = Tr + 1.22 * (in.T0 - Tr) * D / lc * (1 - std::exp(-0.58 * lc / D));
    } else {
        in.SmkT = Tr;
    }
    d.title("Средняя температура дымового слоя в коридоре");
    d.formula("Tsm", "T_{sm}",
              {"T_{r} + 1,22 * (T_{0} - T_{r}) * (2 * h_{sm} + A_{c} / l_{c}) / l_{c} * "
               "@n(1 - exp(-0.58 * l_{c} / (2 * h_{sm} + A_{c} / l_{c})))",
               Expr("@n", N2(Tr), " + 1,22 * (", Whole(in.T0), " - ", N2(Tr), ") * (2 * ", N2(hsm), " + ", N2(ac),
                    " / ", N2(lc), ") / ", N2(lc), " *@n(1 - exp(-0.58 * ", N2(lc), " / (2 * ", N2(hsm), " + ",
                    N2(ac), " / ", N2(lc), ")))")},
              Whole(in.SmkT), "K");

    in.SmkG = in.KSm * in.DoorA * std::sqrt(in.DoorH);
    d.title("Массовый расход продуктов горения, удаляемых из коридора");
    d.formula("G", "G_{ПГ}",
              {"k_{sm} * A_{d} * H_{d}^{1/2}",
               Expr(N2(in.KSm), " * ", N2(in.DoorA), " * ", N2(in.DoorH), "^{1/2}")},
              N2(in.SmkG), "кг/с");

    // A zero smoke temperature takes 0.5 kg/m³ instead of dividing; otherwise 353 K gives 1.0 and
    // 706 K gives 0.5.
    in.SmkRho = in.SmkT != 0 ? 353 / in.SmkT : 0.5;
    d.title("Средняя плотность продуктов горения, удаляемых из коридора");
    d.formula("rho", "ρ_{ПГ}", {"353 / T_{sm}", Expr("353 / ", Whole(in.SmkT))}, N2(in.SmkRho), "кг/м^{3}");

    // kg/s divided by kg/m³ gives m³/s, and times 3600 gives m³/h: 2 kg/s at 0.5 kg/m³ is 14400
    // m³/h.
    in.SmkL = in.SmkG / in.SmkRho * 3600;
    d.title("Объемный расход продуктов горения, удаляемых из коридора");
    d.formula("L", "L_{ПГ}", {"G_{ПГ} / ρ_{ПГ} * 3600", Expr(N2(in.SmkG), " / ", N2(in.SmkRho), " * 3600")},
              Whole(in.SmkL), "м^{3}/час");
}

}  // namespace velmora
