#include "core/exhaust/ExhaustRoom.h"

// Variants 2 and 3 (a hall or atrium, a fire under a gallery) and 5 (a closed
// car park): the fire, the convective column and the smoke layer.
#include <algorithm>
#include <cmath>

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustSections.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Search interval and tolerance of the two temperature balances, K.
constexpr double kSolveLo = -100;
constexpr double kSolveHi = 1500;
constexpr double kSolveXTol = 0.1;
}  // namespace

double SpecHeat(double T) {
    // The exponent is 1 / 20.761095 to full precision.
    return 1.3615803 / std::pow(1 + std::exp(7.0065648 - 0.0053034712 * T), 0.048167016238787019662);
}

double HeatTransfer(double T) { return 0.01163 * std::exp(0.0023 * (T - 273)); }

double ColumnTempFn(const ExhInput& in, double T) {
    const double q = in.HeatK * in.FHPwr / SpecHeat(T);
    return in.AirTmp + (in.SmkG != 0 ? q / in.SmkG : q);
}

double LayerTempFn(const ExhInput& in, double T) {
    const double c = SpecHeat(T);
    const double A = HeatTransfer(T) * (in.MaxSmkPerimeter * in.Hsm + in.SmkEquA);
    const double rq = in.HeatK * in.FHPwr;
    if (in.ColumnCp != 0 && in.SmkG != 0)
        return in.AirTmp + (1 - std::exp(-A / c / in.SmkG)) * c * rq / in.ColumnCp / A;
    return in.AirTmp + c * rq / A;
}

namespace {

void FlowAbove(ExhInput& in, ReportBuffer& b, double rq) {
    in.SmkG = 0.032 * std::pow(rq, 0.6) * (in.RoomH - in.Hsm);
    ReportLine(b, {R"(\par G\sub k\nosupersub\b0  = 0.032 \u8729? )",
                   R"((r \u8729? Q\sub f\nosupersub )\super 3/5\nosupersub  \u8729? )",
                   R"((h - H\sub sm\nosupersub ) = \b )", RepNum2(in.SmkG), " кг/с"});
}

void FlowBelow(ExhInput& in, ReportBuffer& b, double rq) {
    in.SmkG = 0.071 * std::cbrt(rq) * std::pow(in.RoomH - in.Hsm, 5.0 / 3.0) + 0.0018 * rq;
    ReportLine(b, {R"(\par G\sub k\nosupersub\b0  = 0.071 \u8729? )",
                   R"((r \u8729? Q\sub f\nosupersub )\super 1/3\nosupersub  \u8729? )",
                   R"((h - H\sub sm\nosupersub )\super 5/3\nosupersub  + 0.0018 \u8729? )",
                   R"(r \u8729? Q\sub f\nosupersub  = \b )", RepNum2(in.SmkG), " кг/с"});
}

// From the room air temperature to the smoke layer temperature and its density;
// the same for the room, the gallery and the car park.
void Temperatures(ExhInput& in, ReportBuffer& b) {
    ReportLine(b, {R"(\par\par\b Температура воздуха в помещении)",
                   R"(\par T\sub r\nosupersub\b0  = t\sub r\nosupersub  + 273 = \b )", RepNum2(in.AirTmp), " K"});

    const TSolveResult column = SolveTemp([&](double t) { return ColumnTempFn(in, t); }, kSolveLo, kSolveHi,
                                          kSolveXTol, 0, 0);
    in.ColumnT = column.T;
    in.ColumnTRes = column.Residual;
    in.ColumnCp = SpecHeat(in.ColumnT);
    ReportLine(b, {R"(\par\par\b Удельная теплоемкость конвективной колонки)",
                   R"(\par C\sub pk\nosupersub\b0  = 1.3615803 / (1 + exp(7.0065648 - )",
                   R"(0.0053034712 \u8729? T\sub k\nosupersub ))\super 1/20.761095\nosupersub  = \b )",
                   RepNum4(in.ColumnCp), R"( кДж/(кг\u8729?K))"});
    ReportLine(b, {R"(\par\par\b Температура в конвективной колонке)",
                   R"(\par T\sub k\nosupersub\b0  = T\sub r\nosupersub  + r \u8729? Q\sub f\nosupersub  / )",
                   R"((C\sub pk\nosupersub  \u8729? G\sub k\nosupersub ) = \b )", RepRoundInt(in.ColumnT), " K"});

    const TSolveResult layer = SolveTemp([&](double t) { return LayerTempFn(in, t); }, kSolveLo, kSolveHi,
                                         kSolveXTol, 0, 0);
    in.SmkT = layer.T;
    in.SmkTRes = layer.Residual;
    in.LayerCp = SpecHeat(in.SmkT);
    in.WallAlpha = HeatTransfer(in.SmkT);
    ReportLine(b, {R"(\par\par\b Удельная теплоемкость дымового слоя)",
                   R"(\par C\sub psm\nosupersub\b0  = 1.3615803 / (1 + exp(7.0065648 - )",
                   R"(0.0053034712 \u8729? T\sub sm\nosupersub ))\super 1/20.761095\nosupersub  = \b )",
                   RepNum4(in.LayerCp), R"( кДж/(кг\u8729?K))"});
    ReportLine(b, {R"(\par\par\b Коэффициент теплоотдачи дымового слоя в ограждающие конструкции)",
                   R"(\par \u0945?\b0  = 0.01163 \u8729? exp(0.0023 \u8729? (T\sub sm\nosupersub  - 273)) = \b )",
                   RepNum4(in.WallAlpha), R"( кВт/(м\super 2\nosupersub \u8729?K))"});
    ReportLine(b, {R"(\par\par\b Средняя температура дымового слоя в помещении)",
                   R"(\par T\sub sm\nosupersub\b0  = T\sub r\nosupersub  + C\sub psm\nosupersub  \u8729? r \u8729? Q\sub f\nosupersub  / )",
                   R"((C\sub pk\nosupersub  \u8729? \u0945? \u8729? (H\sub sm\nosupersub  \u8729? l\sub sm\nosupersub  + A\sub sm\nosupersub )) \u8729? )",
                   R"((1 - exp(-\u0945? \u8729? (H\sub sm\nosupersub  \u8729? l\sub sm\nosupersub  + A\sub sm\nosupersub ) / )",
                   R"((C\sub psm\nosupersub  \u8729? G\sub k\nosupersub ))) = \b )", RepRoundInt(in.SmkT), " K"});

    ReportLine(b, {R"(\par\par\b Массовый расход продуктов горения, удаляемых из помещения)",
                   R"(\par G\sub ПГ\nosupersub\b0  = G\sub k\nosupersub  = \b )", RepNum2(in.SmkG), " кг/с"});

    in.SmkRho = in.SmkT != 0 ? 353 / in.SmkT : 0.5;
    ReportLine(b, {R"(\par\par\b Средняя плотность продуктов горения, удаляемых из помещения)",
                   R"(\par \u0961?\sub ПГ\nosupersub\b0  = 353 / T\sub sm\nosupersub  = \b )", RepNum2(in.SmkRho),
                   R"( кг/м\super 3\nosupersub )"});
    in.SmkL = in.SmkG / in.SmkRho * 3600;
}

void VolumeFlowLine(const ExhInput& in, ReportBuffer& b, std::string_view flowName) {
    ReportLine(b, {R"(\par\par\b Объемный расход продуктов горения, удаляемых из помещения)",
                   R"(\par L\sub ПГ\nosupersub\b0  = )", flowName, R"( / )",
                   R"(\u0961?\sub ПГ\nosupersub  \u8729? 3600 = \b )", RepRoundInt(in.SmkL),
                   R"( м\super 3\nosupersub /час)"});
}

}  // namespace

void ExhRoomCalc(ExhInput& in, ReportBuffer& b) {
    RTFHeading(b, "РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, b);

    ReportLine(b, {R"(\par\par\b Суммарная масса горючих веществ)",
                   R"(\par m\sub 0\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 )", R"(m\sub i\nosupersub\ = \b )",
                   RepNum2(in.FLMassSum), " кг"});
    ReportLine(b, {R"(\par\par\b Суммарная низшая теплота сгорания)",
                   R"(\par Q\sub н\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 )",
                   R"((m\sub i\nosupersub\ \u8729? Q\sub нi\nosupersub ) = \b )", RepNum2(in.FLHeatSum), " МДж"});
    ReportLine(b, {R"(\par\par\b Средняя низшая теплота сгорания)",
                   R"(\par Q\sub нср\nosupersub\b0  = Q\sub н\nosupersub  / )",
                   R"(\f1\fs24\u8721?\f0\fs22 m\sub i\nosupersub  = \b )", RepNum2(in.FLHeatAvg), " МДж/кг"});
    ReportLine(b, {R"(\par\par\b Средняя удельная скорость выгорания)",
                   R"(\par \u0936?\sub ср\nosupersub\b0  = \f1\fs24\u8721?\f0\fs22 )",
                   R"((m\sub i\nosupersub\ \u8729? \u0936?\sub i\nosupersub ) / )",
                   R"(\f1\fs24\u8721?\f0\fs22 m\sub i\nosupersub  = \b )", RepNum4(in.FLPsiAvg),
                   R"( кг/м\super 2\nosupersub /с)"});

    const double a = in.RoomL, bw = in.RoomW;
    if (in.MaxSmkPerimeter > 0) {
        ReportLine(b, {R"(\par\par\b Макс. периметр горизонтального сечения дымового слоя задан пользователем)",
                       R"(\par l\sub sm\nosupersub\b0  = \b )", RepNum2(in.MaxSmkPerimeter), " м"});
    } else {
        in.MaxSmkPerimeter = 2 * (bw + a);
        ReportLine(b, {R"(\par\par\b Макс. периметр горизонтального сечения дымового слоя)",
                       R"(\par l\sub sm\nosupersub\b0  = 2 \u8729? (a + b) = \b )", RepNum2(in.MaxSmkPerimeter),
                       " м"});
    }

    in.SmkEquA = in.FloorA;
    ReportLine(b, {R"(\par\par\b Эквивалентная площадь горизонтального сечения дымового слоя)",
                   R"(\par A\sub sm\nosupersub\b0  = F\sub f\nosupersub  = \b )", RepNum2(in.SmkEquA),
                   R"( м\super 2\nosupersub )"});

    if (in.FireA > 0) {
        ReportLine(b, {R"(\par\par\b Площадь очага пожара задана пользователем)", R"(\par F\sub o\nosupersub\b0  = \b )",
                       RepNum2(in.FireA), R"( м\super 2\nosupersub )"});
    } else if (in.AUPT == 1 || in.AUPT == 2) {
        in.FireA = in.AUPT == 1 ? 9 : 16;
        ReportLine(b, {R"(\par\par\b Площадь очага пожара принята по параметрам АУПТ)",
                       R"(\par F\sub o\nosupersub\b0  = \b )", RepNum2(in.FireA), R"( м\super 2\nosupersub )"});
    } else {
        // The flame front runs FireTime minutes in every direction.
        in.FireDiam = 120 * in.FLSpeedMax * in.FireTime;
        const double limit = in.RSVrnt == 0 ? std::min(a, bw) : bw;
        ReportLine(b, {R"(\par\par\b Макс. скорость распространения пламени)",
                       R"(\par U\sub лmax\nosupersub\b0  = \b )", RepNum4(in.FLSpeedMax), " м/с"});
        ReportLine(b, {R"(\par\par\b Время развития очага пожара)", R"(\par \u0964?\sub o\nosupersub\b0  = \b )",
                       RepNum2(60 * in.FireTime), " с"});
        ReportLine(b, {R"(\par\par\b Диаметр очага пожара)", R"(\par d\sub o\nosupersub\b0  = U\sub лmax\nosupersub  \u8729? )",
                       R"(\u0964?\sub o\nosupersub  \u8729? 2 = \b )", RepNum2(in.FireDiam), " м"});
        if (in.FireDiam >= limit) {
            in.FireA = in.FloorA;
            ReportLine(b, {R"(\par\par\b Очаг пожара достигнет стен помещения,)",
                           R"(\par площадь очага принята равной площади помещения)",
                           R"(\par F\sub o\nosupersub\b0  = F\sub f\nosupersub  = \b )", RepNum2(in.FireA),
                           R"( м\super 2\nosupersub )"});
        } else {
            in.FireA = kPi * (in.FireDiam / 2) * (in.FireDiam / 2);
            ReportLine(b, {R"(\par\par\b Очаг пожара не достигнет стен помещения,)",
                           R"(\par площадь очага принята равной площади круга диаметром d\sub o\nosupersub)",
                           R"(\par F\sub o\nosupersub\b0  = \u0960? \u8729? )",
                           R"(d\sub o\nosupersub\super 2\nosupersub  / 4 = \b )", RepNum2(in.FireA),
                           R"( м\super 2\nosupersub )"});
        }
    }

    in.FHPwr = in.FLHeatAvg * in.BurnK * 1000 * in.FLPsiAvg * in.FireA;
    ReportLine(b, {R"(\par\par\b Мощность тепловыделения очага пожара)", R"(\par Q\sub f\nosupersub\b0  = \u0951? \u8729? )",
                   R"(Q\sub нср\nosupersub  \u8729? 1000 \u8729? \u0936?\sub ср\nosupersub  \u8729? F\sub o\nosupersub  = \b )",
                   RepRoundInt(in.FHPwr), " кВт"});

    const double rq = in.HeatK * in.FHPwr;
    in.FlameH = 0.166 * std::pow(rq, 0.4);
    ReportLine(b, {R"(\par\par\b Высота пламени)", R"(\par Z\b0  = 0,166 \u8729? )", R"((r \u8729? Q\sub f\nosupersub ))",
                   R"(\super 2/5\nosupersub  = \b )", RepNum2(in.FlameH), " м"});

    ReportLine(b, {R"(\par\par\b Конвективный массовый расход дыма)"});
    if (!ExhVariantUses(in.Variant, kGroupGallery)) {
        if (in.FlameH >= in.NoSmkH)
            FlowAbove(in, b, rq);
        else
            FlowBelow(in, b, rq);
    } else {
        const double w = in.ISmkW;
        in.SmkG = 0.36 * std::cbrt(rq * w * w) * (in.GlrSmkH + 0.25 * in.GTopH);
        ReportLine(b, {R"(\par G\sub k\nosupersub\b0  = 0.36 \u8729? )",
                       R"((r \u8729? Q\sub f\nosupersub  \u8729? W\super 2\nosupersub )\super 1/3\nosupersub  \u8729? )",
                       R"((Z\sub b\nosupersub  + 0.25 \u8729? H\sub g\nosupersub ) = \b )", RepNum2(in.SmkG), " кг/с"});
    }

    Temperatures(in, b);
    VolumeFlowLine(in, b, R"(G\sub ПГ\nosupersub )");
}

void ExhParkingCalc(ExhInput& in, ReportBuffer& b) {
    RTFHeading(b, "РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    RoomSizeLines(in, b);

    const double rq = in.HeatK * in.FHPwr;
    in.FlameH = 0.166 * std::pow(rq, 0.4);
    ReportLine(b, {R"(\par\par\b Высота факела пламени)", R"(\par z\sub l\nosupersub\b0  = 0,166 \u8729? )",
                   R"((r \u8729? Q\sub f\nosupersub ))", R"(\super 2/5\nosupersub  = \b )", RepNum2(in.FlameH), " м"});

    ReportLine(b, {R"(\par\par\b Конвективный массовый расход дыма)"});
    if (in.FlameH >= in.NoSmkH)
        FlowAbove(in, b, rq);
    else
        FlowBelow(in, b, rq);

    Temperatures(in, b);
    VolumeFlowLine(in, b, R"(G\sub k\nosupersub )");
}

}  // namespace velmora
