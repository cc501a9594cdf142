// Variant 0: smoke from a corridor, hall or mall next to the room on fire.
#include <cmath>

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustSections.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {
// Heat of combustion of wood, MJ/kg: a constant of the method.
constexpr double kWoodHeat = 13.8;

// A division by 0 leaves the dividend.
double Guarded(double x, double divisor) { return divisor != 0 ? x / divisor : x; }
}  // namespace

void RoomSizeLines(const ExhInput& in, ReportBuffer& b) {
    if (in.RSVrnt == 0) {
        ReportLine(b, {R"(\par\b )", "Площадь пола", R"(\par F\sub f\nosupersub\b0  = a \u8729? b = )",
                       RepNum2(in.RoomL), R"( \u8729? )", RepNum2(in.RoomW), R"( = \b )", RepNum2(in.FloorA), " м",
                       R"(\super 2\nosupersub )"});
        ReportLine(b, {R"(\par\par\b )", "Объем помещения", R"(\par V\b0  = a \u8729? b \u8729? h = )",
                       RepNum2(in.RoomL), R"( \u8729? )", RepNum2(in.RoomW), R"( \u8729? )", RepNum2(in.RoomH),
                       R"( = \b )", RepNum2(in.RoomV), " м", R"(\super 3\nosupersub )"});
    } else if (in.RSVrnt == 1) {
        ReportLine(b, {R"(\par\par\b )", "Объем помещения", R"(\par V\b0  = F\sub f\nosupersub  \u8729? h = )",
                       RepNum2(in.FloorA), R"( \u8729? )", RepNum2(in.RoomH), R"( = \b )", RepNum2(in.RoomV), " м",
                       R"(\super 3\nosupersub )"});
    }
}

void ExhCorridorCalc(ExhInput& in, ReportBuffer& b) {
    RTFHeading(b, "РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, b);

    const double V = in.RoomV;
    in.EnclA = 6 * std::pow(V, 2.0 / 3.0);
    ReportLine(b, {R"(\par\par\b Площадь ограждающих конструкций)"});
    ReportLine(b, {R"(\par F\sub w\nosupersub\b0  = 6 \u8729? V\super 2/3\nosupersub  = )", R"(6 \u8729? )",
                   RepNum2(V), R"(\super 2/3\nosupersub  = \b )", RepNum2(in.EnclA)});
    ReportLine(b, {R"( м\super 2\nosupersub )"});

    double openA = 0, s = 0;
    for (const TDoorSize& d : in.Door) {
        openA += d.W * d.H;
        s += d.W * std::pow(d.H, 1.5);
    }
    in.OpenA = openA;
    ReportLine(b, {R"(\par\par\b )", "Суммарная площадь проемов",
                   R"(\par A\sub 0\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 A\sub i\nosupersub  = )",
                   R"(\f1\fs24\u8721?\f0\fs22 (B\sub i\nosupersub  \u8729? H\sub i\nosupersub ) = \b )",
                   RepNum2(in.OpenA), " м", R"(\super 2\nosupersub )"});

    if (V < 1000) {
        in.Openness = Guarded(s, std::pow(V, 2.0 / 3.0));
        ReportLine(b, {R"(\par\par\b Проемность помещения (объем < 1000 м\super 3\nosupersub ))",
                       R"(\par П\b0  = \f1\fs24\u8721?\f0\fs22 )",
                       R"((A\sub i\nosupersub  \u8729? H\sub i\nosupersub\super 1/2\nosupersub ) / )",
                       R"(V\super 2/3\nosupersub  = \b )", RepNum4(in.Openness)});
    } else {
        in.Openness = Guarded(s, in.FloorA);
        ReportLine(b, {R"(\par\par\b Проемность помещения (объем \u8805? 1000 м\super 3\nosupersub ))",
                       R"(\par П\b0  = \f1\fs24\u8721?\f0\fs22 )",
                       R"((A\sub i\nosupersub  \u8729? H\sub i\nosupersub\super 1/2\nosupersub ) / )",
                       R"(F\sub f\nosupersub  = \b )", RepNum4(in.Openness)});
    }
    ReportLine(b, {R"( м\super 1/2\nosupersub )"});

    ReportLine(b, {R"(\par\par\b Суммарная масса горючих веществ)",
                   R"(\par m\sub 0\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 )", R"(m\sub i\nosupersub\ = \b )",
                   RepNum2(in.FLMassSum), " кг"});
    ReportLine(b, {R"(\par\par\b Суммарная низшая теплота сгорания)",
                   R"(\par Q\sub н\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 )",
                   R"((m\sub i\nosupersub\ \u8729? Q\sub нi\nosupersub ) = \b )", RepNum2(in.FLHeatSum), " МДж"});
    ReportLine(b, {R"(\par\par\b Средняя низшая теплота сгорания)",
                   R"(\par Q\sub нср\nosupersub\b0  = Q\sub н\nosupersub  / )",
                   R"(\f1\fs24\u8721?\f0\fs22 m\sub i\nosupersub  = )", RepNum2(in.FLHeatSum), " / ",
                   RepNum2(in.FLMassSum), R"( = \b )", RepNum2(in.FLHeatAvg), " МДж/кг"});

    in.AirVol0 = 0.263 * in.FLHeatAvg;
    ReportLine(b, {R"(\par\par\b Необходимое удельное количество воздуха)",
                   R"(\par V\sub 0\nosupersub\b0  = 0,263 \u8729? Q\sub нср\nosupersub  = )", R"(0,263 \u8729? )",
                   RepNum2(in.FLHeatAvg), R"( = \b )", RepNum2(in.AirVol0), R"( м\super 3\nosupersub /кг)"});

    const double Tr = in.AirTmp;
    ReportLine(b, {R"(\par\par\b Температура воздуха в помещении)",
                   R"(\par T\sub r\nosupersub\b0  = t\sub a\nosupersub  + 273 = )", RepNum2(Tr - kKelvinOffset),
                   R"( + 273 = \b )", RepNum2(Tr), " K"});

    in.FLoadFloor = Guarded(in.FLHeatSum / kWoodHeat, in.FloorA);
    ReportLine(b, {R"(\par\par\b Удельная пожарная нагрузка в помещении, приведенная к площади пола)",
                   R"(\par g\sub 0\nosupersub\b0  = Q\sub н\nosupersub  / (Q\sub нд\nosupersub  \u8729? F\sub f\nosupersub ) = )",
                   RepNum2(in.FLHeatSum), " / (", RepNum2(kWoodHeat), R"( \u8729? )", RepNum2(in.FloorA),
                   R"() = \b )", RepNum2(in.FLoadFloor), R"( кг/м\super 2\nosupersub )"});

    in.FLoadEncl = Guarded(in.FLHeatSum / kWoodHeat, in.EnclA - in.OpenA);
    ReportLine(b, {R"(\par\par\b Удельная пожарная нагрузка в помещении, приведенная к площади ограждений)",
                   R"(\par g\sub k\nosupersub\b0  = Q\sub н\nosupersub  / (Q\sub нд\nosupersub  \u8729? (F\sub w\nosupersub  - A\sub 0\nosupersub )) = )",
                   RepNum2(in.FLHeatSum), " / (", RepNum2(kWoodHeat), R"( \u8729? ()", RepNum2(in.EnclA), " - ",
                   RepNum2(in.OpenA), R"()) = \b )", RepNum2(in.FLoadEncl), R"( кг/м\super 2\nosupersub )"});

    const double p3 = std::pow(in.Openness, 3);
    in.FLoadCrit = 4500 * p3 / (1 + 500 * p3) + Guarded(std::cbrt(V) / 6, in.AirVol0);
    ReportLine(b, {R"(\par\par\b Критическая пожарная нагрузка в помещении)",
                   R"(\par g\sub kкр\nosupersub\b0  = 4500 \u8729? П\super 3\nosupersub  / )",
                   R"((1 + 500 \u8729? П\super 3\nosupersub ) + )",
                   R"(V\super 1/3\nosupersub  / (6 \u8729? V\sub 0\nosupersub ) =\par\tab )", R"(4500 \u8729? )",
                   RepNum2(in.Openness), R"(\super 3\nosupersub  / (1 + 500 \u8729? )", RepNum2(in.Openness),
                   R"(\super 3\nosupersub ) + )", RepNum2(V), R"(\super 1/3\nosupersub  / (6 \u8729? )",
                   RepNum2(in.AirVol0), R"() = \b )", RepNum2(in.FLoadCrit), R"( кг/м\super 2\nosupersub )"});

    const bool ventilationRegulated = in.FLoadEncl >= in.FLoadCrit;
    if (ventilationRegulated)
        ReportLine(b, {R"(\par\par\b Пожарная нагрузка, приведенная к площади ограждений, выше критической)",
                       R"(\par\tab =>  пожар, регулируемый вентиляцией)"});
    else
        ReportLine(b, {R"(\par\par\b Пожарная нагрузка, приведенная к площади ограждений, ниже критической)",
                       R"(\par\tab =>  пожар, регулируемый нагрузкой)"});

    ReportLine(b, {R"(\par\par\b Максимальная среднеобъёмная температура)"});
    if (ventilationRegulated) {
        in.T0Max = Tr + 940 * std::exp(0.0047 * in.FLoadFloor - 0.141);
        ReportLine(b, {R"(\par T\sub 0max\nosupersub\b0  = T\sub r\nosupersub  + )",
                       R"(940 \u8729? exp(0.0047 \u8729? g\sub 0\nosupersub  - 0.141) =\par\tab )", RepNum2(Tr),
                       R"( + 940 \u8729? exp(0.0047 \u8729? )", RepNum2(in.FLoadFloor), R"( - 0.141) = \b )"});
    } else {
        in.T0Max = Tr + 224 * std::pow(in.FLoadEncl, 0.528);
        ReportLine(b, {R"(\par T\sub 0max\nosupersub\b0  = T\sub r\nosupersub  + )",
                       R"(224 \u8729? g\sub k\nosupersub\super 0.528\nosupersub  =\par\tab )", RepNum2(Tr),
                       R"( + 224 \u8729? )", RepNum2(in.FLoadEncl), R"(\super 0.528\nosupersub  = \b )"});
    }
    ReportLine(b, {RepRoundInt(in.T0Max), " K"});

    in.T0 = 0.8 * in.T0Max;
    ReportLine(b, {R"(\par\par\b Температура в потоке газов, поступающих из горящего помещения)",
                   R"(\par T\sub 0\nosupersub\b0  = 0,8 \u8729? T\sub 0max\nosupersub  = )", R"(0,8 \u8729? )",
                   RepRoundInt(in.T0Max), R"( = \b )", RepRoundInt(in.T0), " K"});

    const double lc = in.CrdrL, ac = in.CrdrA, hsm = in.Hsm;
    if (lc != 0) {
        const double D = 2 * hsm + ac / lc;
        in.SmkT = Tr + 1.22 * (in.T0 - Tr) * D / lc * (1 - std::exp(-0.58 * lc / D));
    } else {
        in.SmkT = Tr;
    }
    ReportLine(b, {R"(\par\par\b Средняя температура дымового слоя в коридоре)",
                   R"(\par T\sub sm\nosupersub\b0  = T\sub r\nosupersub  + 1,22 \u8729? )",
                   R"((T\sub 0\nosupersub  - T\sub r\nosupersub ) \u8729? )",
                   R"((2 \u8729? h\sub sm\nosupersub  + A\sub c\nosupersub  / l\sub c\nosupersub ) / l\sub c\nosupersub  \u8729? )",
                   R"(\par\tab (1 - exp(-0.58 \u8729? l\sub c\nosupersub  / )",
                   R"((2 \u8729? h\sub sm\nosupersub  + A\sub c\nosupersub  / l\sub c\nosupersub ))) =\par\tab )",
                   RepNum2(Tr), R"( + 1,22 \u8729? ()", RepRoundInt(in.T0), " - ", RepNum2(Tr),
                   R"() \u8729? (2 \u8729? )", RepNum2(hsm), " + ", RepNum2(ac), " / ", RepNum2(lc), ") / ",
                   RepNum2(lc), R"( \u8729?\par\tab )", R"((1 - exp(-0.58 \u8729? )", RepNum2(lc),
                   R"( / (2 \u8729? )", RepNum2(hsm), " + ", RepNum2(ac), " / ", RepNum2(lc), R"())) = \b )",
                   RepRoundInt(in.SmkT), " K"});

    in.SmkG = in.KSm * in.DoorA * std::sqrt(in.DoorH);
    ReportLine(b, {R"(\par\par\b Массовый расход продуктов горения, удаляемых из коридора)",
                   R"(\par G\sub ПГ\nosupersub\b0  = k\sub sm\nosupersub  \u8729? )",
                   R"(A\sub d\nosupersub  \u8729? H\sub d\nosupersub\super 1/2\nosupersub  = )", RepNum2(in.KSm),
                   R"( \u8729? )", RepNum2(in.DoorA), R"( \u8729? )", RepNum2(in.DoorH),
                   R"(\super 1/2\nosupersub  = \b )", RepNum2(in.SmkG), " кг/с"});

    in.SmkRho = in.SmkT != 0 ? 353 / in.SmkT : 0.5;
    ReportLine(b, {R"(\par\par\b Средняя плотность продуктов горения, удаляемых из коридора)",
                   R"(\par \u0961?\sub ПГ\nosupersub\b0  = 353 / T\sub sm\nosupersub  = )", "353 / ",
                   RepRoundInt(in.SmkT), R"( = \b )", RepNum2(in.SmkRho), R"( кг/м\super 3\nosupersub )"});

    in.SmkL = in.SmkG / in.SmkRho * 3600;
    ReportLine(b, {R"(\par\par\b Объемный расход продуктов горения, удаляемых из коридора)",
                   R"(\par L\sub ПГ\nosupersub\b0  = G\sub ПГ\nosupersub  / )",
                   R"(\u0961?\sub ПГ\nosupersub  \u8729? 3600 = )", RepNum2(in.SmkG), " / ", RepNum2(in.SmkRho),
                   R"( \u8729? 3600 = \b )", RepRoundInt(in.SmkL), R"( м\super 3\nosupersub /час)"});
}

}  // namespace velmora
