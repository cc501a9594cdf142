#include "core/exhaust/Network.h"

#include <algorithm>
#include <cmath>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/report/NumFormat.h"
#include "core/report/ReportLines.h"

namespace velmora {

namespace {

// Closed damper air permeability characteristic.
constexpr double kValveS = 11000;
// Duct wall leakage characteristic and exponent, the same for every material.
constexpr double kWallLeakS = 0.032;
constexpr double kWallLeakN = 0.65;

// Kinematic viscosity of the combustion products, m²/s, after their temperature.
constexpr double kNu2 = 63.7637362637362;
constexpr double kNu1 = 99.05;
constexpr double kNu0 = 11.1065934065934;

double Viscosity(double tGas) {
    const double t = (tGas - 273) / 1000;
    return (kNu2 * t * t + kNu1 * t + kNu0) / 1000000;
}

std::string N(std::int64_t v) { return RepRoundInt(static_cast<double>(v)); }

}  // namespace

TResidual FrictionResidual(double x, double de, double re, double roughMm) {
    if (de == 0 || re == 0) return {};
    const double a = 2.51 * x / re + roughMm / 3700 / de;
    if (!(a > 0)) return {};
    return {true, x + 2 * std::log10(a)};
}

double MaterialRoughness(int materialIndex) {
    switch (materialIndex) {
        case 2: return 1;
        case 3: return 4;
        case 4: return 10;
        default: return 0.1;
    }
}

TExhaustNetwork::TExhaustNetwork(const TNetworkInput& in, TSegments& segments, ReportBuffer* body)
    : in_(in), segs_(segments), body_(body), n_(static_cast<int>(segments.size())) {}

std::string TExhaustNetwork::Num2(double x) const { return RepNum2(x); }

std::string TExhaustNetwork::Viscosity() const {
    std::string text = RepNum2(cur_.Nu * 1000000);
    if (text.find('E') != std::string::npos) return RepNum2(cur_.Nu);
    return text + R"(\u8729?10\super -6\nosupersub )";
}

void TExhaustNetwork::LeakageState(int k) {
    Ychastok_record& s = cur_;
    const double dp = std::fabs(s.PIn - s.PShaft);
    s.GLeakV = std::pow(dp, s.VLeakN) * res_.RhoIn / 3600 * s.VSurf * s.VLeakS;
    s.GLeakH = std::pow(dp, s.HLeakN) * res_.RhoIn / 3600 * s.HSurf * s.HLeakS;
    if (k == 0 || IsTop(k))
        s.GLeakValve = 0;
    else
        s.GLeakValve = s.ValveS != 0 ? s.ValveF * std::sqrt(dp / s.ValveS) : 0;
    s.GLeak = s.GLeakV + s.GLeakH + s.GLeakValve;
    s.GLeakSum = s.GLeak + (k > 0 ? segs_[k - 1].GLeakSum : 0);
    s.GFlow = s.GLeakSum + in_.SmkG;
    const double sum = s.GLeakSum + in_.SmkG;
    const double heat = s.GLeakSum * in_.AirTmp + in_.SmkG * in_.SmkT;
    s.TGas = sum != 0 ? heat / sum : heat;
    s.RhoGas = s.TGas != 0 ? 353 / s.TGas : 10;
    s.Nu = velmora::Viscosity(s.TGas);
    // Only the fire storey and the top segment carry the flow horizontally.
    if (k == 0 || IsTop(k)) {
        const double area = s.HF * s.RhoGas;
        s.VelH = area != 0 ? s.GFlow / area : 0;
    } else {
        s.VelH = 0;
    }
    s.ReH = s.Nu != 0 ? s.HDe * s.VelH / s.Nu : 0;
}

TResidual TExhaustNetwork::NodeResidual(double p, double sign) {
    Ychastok_record& s = cur_;
    bool defined = true;
    s.PShaft = p;
    LeakageState(0);
    s.DPH = s.PNN - s.ValveDP - s.PShaft;
    double lambda = 0;
    if (s.RhoGas != 0 && s.VelH != 0 && s.HL != 0)
        lambda = (2 * s.DPH / s.RhoGas / (s.VelH * s.VelH) - s.HZ) * s.HDe / s.HL;
    else
        defined = false;
    s.HLambda = lambda;
    double x = 0;
    if (lambda > 0)
        x = sign / std::sqrt(lambda);
    else
        defined = false;
    if (s.HDe != 0 && s.ReH != 0) {
        const double a = 2.51 * x / s.ReH + s.HRough / 3700 / s.HDe;
        if (a > 0) return {defined, x + 2 * std::log10(a)};
    }
    return {false, 10};
}

bool TExhaustNetwork::SegmentHydraulics(int k) {
    Ychastok_record& s = cur_;
    if (k == 0) {
        if (HasHor()) {
            const double top = std::min(s.PNN - s.ValveDP, s.PIn);
            double p = 0;
            bool found = BisectRoot([&](double x) { return NodeResidual(x, 1); }, top - 100000, top, p);
            if (!found)
                found = BisectRoot([&](double x) { return NodeResidual(x, -1); }, top - 100000, top, p);
            if (!found) return false;
            // The segment keeps the state of the last residual evaluation.
        } else {
            s.DPH = 0;
            s.PShaft = s.PNN - s.ValveDP;
            LeakageState(0);
            s.HLambda = 0;
        }
    } else {
        LeakageState(k);
        double x = 0;
        if (IsTop(k) && HasHor()) {
            auto friction = [&](double v) { return FrictionResidual(v, s.HDe, s.ReH, s.HRough); };
            if (!BisectRoot(friction, -100, 100, x)) return false;
        }
        s.HLambda = x != 0 ? 1 / (x * x) : 0;
        s.DPH = s.HDe != 0 ? (s.HL * s.HLambda / s.HDe + s.HZ) * 0.5 * s.RhoGas * s.VelH * s.VelH : 0;
    }

    if (!in_.WithShaft) {
        s.VelV = 0;
        s.ReV = 0;
        s.VLambda = 0;
        s.DPV = 0;
        return true;
    }
    const double area = s.VF * s.RhoGas;
    s.VelV = area != 0 ? s.GFlow / area : 0;
    s.ReV = s.Nu != 0 ? s.VDe * s.VelV / s.Nu : 0;
    double x = 0;
    auto friction = [&](double v) { return FrictionResidual(v, s.VDe, s.ReV, s.VRough); };
    const bool solved = BisectRoot(friction, -100, 100, x);
    if (!solved) x = 0;
    s.VLambda = x != 0 ? 1 / (x * x) : 0;
    s.DPV = s.VDe != 0 ? (s.VL * s.VLambda / s.VDe + s.VZ) * 0.5 * s.RhoGas * s.VelV * s.VelV : 0;
    return solved;
}

TNetworkResult TExhaustNetwork::Run() {
    res_ = TNetworkResult{};
    res_.RhoOut = 353 / in_.OutAirTmp;
    res_.RhoIn = 353 / in_.AirTmp;
    res_.TSupply = (in_.AirTmp + in_.OutAirTmp) / 2;
    res_.RhoSupply = 353 / res_.TSupply;
    // A detailed segment writes about 9 KB, a compact one about 1.5 KB.
    if (body_) body_->reserve(body_->size() + 4096 + static_cast<size_t>(n_) * (in_.Detailed ? 10240 : 2048));
    ReportBefore();

    const double windPress = res_.RhoOut * in_.WindSpeed * in_.WindSpeed;
    for (int k = 0; k < n_; ++k) {
        cur_ = segs_[k];
        Ychastok_record& s = cur_;
        ReportSegmentHead(k);

        s.ValveS = kValveS;
        if (k == 0)
            s.ValveV = (s.ValveF != 0 && in_.SmkRho != 0) ? in_.SmkG / (s.ValveF * in_.SmkRho)
                                                           : in_.SmkG / 0.0001;
        else
            s.ValveV = 0;
        const bool detail = body_ && in_.Detailed && res_.NetOk;
        if (detail && k == 0)
            ReportLine(
                *body_,
                {R"(\par\b     Скорость продуктов горения в клапане)"_rtf,
                 R"(\par     V\sub кл\nosupersub\b0  = G\sub ПГ\nosupersub  / (F\sub кл\nosupersub  \u8729? \u0961?\sub ПГ\nosupersub ) = )"_rtf,
                 Num2(in_.SmkG), " / ("_rtf, Num2(s.ValveF), R"( \u8729? )"_rtf, Num2(in_.SmkRho), R"() = \b )"_rtf, Num2(s.ValveV),
                 " м/с"_rtf});

        s.ValveDP = k == 0 ? (s.NodeZ + s.ValveZ) * s.ValveV * s.ValveV * 0.5 * in_.SmkRho : 0;
        if (detail && k == 0)
            ReportLine(*body_,
                       {R"(\par\b     Потери давления в открытом клапане)"_rtf,
                        R"(\par     \u0916?P\sub кл\nosupersub\b0  = 1 / 2 \u8729? (Z\sub кл\nosupersub  + Z') )"_rtf,
                        R"(\u8729? V\sub кл\nosupersub\super 2\nosupersub  \u8729? \u0961?\sub ПГ\nosupersub  = )"_rtf,
                        R"(1 / 2 \u8729? ()"_rtf, Num2(s.ValveZ), " + "_rtf, Num2(s.NodeZ), R"() \u8729? )"_rtf, Num2(s.ValveV),
                        R"(\super 2\nosupersub  \u8729? )"_rtf, Num2(in_.SmkRho), R"( = \b )"_rtf, Num2(s.ValveDP), " Па"_rtf});

        // horizontal part
        s.HF = s.HB * s.HA;
        s.HDe = (s.HA + s.HB) != 0 ? 2 * s.HF / (s.HB + s.HA) : 0;
        s.HSurf = 2 * (s.HB + s.HA) * s.HL;
        s.HLeakS = kWallLeakS;
        s.HLeakN = kWallLeakN;
        s.HRough = MaterialRoughness(s.HMtrlIdx);
        // vertical part
        if (in_.WithShaft) {
            s.VF = s.VB * s.VA;
            s.VSurf = 2 * (s.VB + s.VA) * s.VL;
        } else {
            s.VF = 0;
            s.VSurf = 0;
        }
        s.VDe = (s.VA + s.VB) != 0 ? 2 * s.VF / (s.VB + s.VA) : 0;
        s.VLeakS = kWallLeakS;
        s.VLeakN = kWallLeakN;
        s.VRough = MaterialRoughness(s.VMtrlIdx);

        if (k == 0)
            // Only the corridor's variant gives the level of the fire storey's damper.
            s.Height = ExhVariantUses(in_.Variant, kGroupCorridor) ? in_.Floor1Lvl : 0;
        else
            s.Height = segs_[k - 1].Height + segs_[k - 1].VL;
        if (IsTop(k)) s.Height += s.VL;  // the level of the exhaust

        if (in_.WithShaft) {
            const double stack = 9.81 * s.Height * (res_.RhoOut - res_.RhoSupply);
            s.PNN = 0.4 * windPress - stack;
            s.PNZ = -0.3 * windPress - stack;
        } else {
            s.PNN = 0;
            s.PNZ = 0;
        }
        s.PIn = (s.PNN + s.PNZ) / 2;

        if (detail && in_.WithShaft) {
            const std::string kText = N(k + 1);
            const std::string h = IsTop(k) ? std::string(R"(h\sub выброс\nosupersub )")
                                            : std::string(R"(h\sub )") + kText + R"(\nosupersub )";
            if (IsTop(k))
                ReportLine(*body_,
                           {R"(\par\b     Наружное давление на наветренном фасаде на уровне выброса)"_rtf,
                            R"(\par     P\sub НН.В\nosupersub\b0  = 0,4 \u8729? \u0961?\sub Н\nosupersub  \u8729? )"_rtf});
            else
                ReportLine(*body_,
                           {R"(\par\b     Давление снаружи здания с наветренной стороны)"_rtf,
                            R"(\par     P\sub НН\nosupersub\b0  = 0,4 \u8729? \u0961?\sub Н\nosupersub  \u8729? )"_rtf});
            ReportLine(*body_, {R"(V\sub В\nosupersub\super 2\nosupersub  - 9,81 \u8729? )"_rtf, h, R"( \u8729? )"_rtf,
                                R"((\u0961?\sub Н\nosupersub  - \u0961?\sub П\nosupersub ) =)"_rtf,
                                R"(\par\tab 0,4 \u8729? )"_rtf, Num2(res_.RhoOut), R"( \u8729? )"_rtf, Num2(in_.WindSpeed),
                                R"(\super 2\nosupersub  - 9,81 \u8729? )"_rtf, Num2(s.Height), R"( \u8729? ()"_rtf,
                                Num2(res_.RhoOut), " - "_rtf, Num2(res_.RhoSupply), R"() = \b )"_rtf, Num2(s.PNN), " Па"_rtf});
            if (!IsTop(k))
                ReportLine(*body_,
                           {R"(\par\b     Давление снаружи здания с заветренной стороны)"_rtf,
                            R"(\par     P\sub НЗ\nosupersub\b0  = -0,3 \u8729? \u0961?\sub Н\nosupersub  \u8729? )"_rtf,
                            R"(V\sub В\nosupersub\super 2\nosupersub  - 9,81 \u8729? )"_rtf, h, R"( \u8729? )"_rtf,
                            R"((\u0961?\sub Н\nosupersub  - \u0961?\sub П\nosupersub ) =)"_rtf, R"(\par\tab -0,3 \u8729? )"_rtf,
                            Num2(res_.RhoOut), R"( \u8729? )"_rtf, Num2(in_.WindSpeed),
                            R"(\super 2\nosupersub  - 9,81 \u8729? )"_rtf, Num2(s.Height), R"( \u8729? ()"_rtf,
                            Num2(res_.RhoOut), " - "_rtf, Num2(res_.RhoSupply), R"() = \b )"_rtf, Num2(s.PNZ), " Па"_rtf});
        }
        if (detail && !IsTop(k))
            ReportLine(*body_, {R"(\par\b     Давление внутри здания)"_rtf,
                                R"(\par     P\sub В\nosupersub\b0  = (P\sub НН\nosupersub  + )"_rtf,
                                R"(P\sub НЗ\nosupersub ) / 2 = ()"_rtf, Num2(s.PNN), " + "_rtf, Num2(s.PNZ), R"() / 2 = \b )"_rtf,
                                Num2(s.PIn), " Па"_rtf});

        if (k > 0) s.PShaft = segs_[k - 1].PShaft - segs_[k - 1].DPV;
        if (res_.NetOk) {
            res_.NetOk = SegmentHydraulics(k);
            if (!res_.NetOk) res_.FailedSegment = k;
        }
        if (!res_.NetOk) {
            if (body_) ReportLine(*body_, {R"(\par\b     Не удалось расчитать!)"_rtf});
        } else {
            ReportSegmentSolved(k);
        }

        segs_[k] = cur_;
    }

    // the fan duty point
    if (n_ > 0 && res_.NetOk) {
        const Ychastok_record& top = segs_[n_ - 1];
        res_.NetG = top.GFlow;
        res_.NetRho = top.RhoGas;
        res_.PShaftTop = top.PShaft - top.DPV;
        res_.DPNet = res_.TopHor ? top.DPH : 0;
    }
    res_.FanL = res_.NetG / (res_.NetRho != 0 ? res_.NetRho : 0.00001) * 3600;
    double p = std::fabs(res_.PShaftTop) + res_.DPNet;
    if (in_.EndExhaust) {
        p += in_.ConDuctResist;
        if (in_.HasExitSpeed) p += 0.5 * res_.NetRho * in_.ExhaustGasSpeed * in_.ExhaustGasSpeed;
    }
    res_.FanP = res_.NetRho > 0 ? 1.2 * p / res_.NetRho : 0;
    res_.ExitArea = in_.ExhaustGasSpeed > 0 ? res_.FanL / 3600 / in_.ExhaustGasSpeed : 0;
    const double rhoOut = res_.RhoOut != 0 ? res_.RhoOut : 0.00001;
    res_.CompGMin = in_.SmkG / 1.3;
    res_.CompGMax = in_.SmkG / 1.0;
    res_.CompLMin = res_.CompGMin / rhoOut * 3600;
    res_.CompLMax = res_.CompGMax / rhoOut * 3600;
    res_.CalcDone = true;
    ReportFinal();
    return res_;
}

void TExhaustNetwork::ReportBefore() {
    if (!body_) return;
    ReportBuffer& b = *body_;
    ReportLine(b, {R"(\par\par\b Температура наружного воздуха)"_rtf,
                   R"(\par T\sub Н\nosupersub\b0  = t\sub Н\nosupersub  + 273 = \b )"_rtf, Num2(in_.OutAirTmp), " K"_rtf});
    ReportLine(b, {R"(\par\par\b Температура внутреннего воздуха до начала пожара)"_rtf,
                   R"(\par T\sub В\nosupersub\b0  = T\sub r\nosupersub  = \b )"_rtf, Num2(in_.AirTmp), " K"_rtf});
    ReportLine(b, {R"(\par\par\b Плотность наружного воздуха)"_rtf,
                   R"(\par \u0961?\sub Н\nosupersub\b0  = 353 / T\sub Н\nosupersub  = \b )"_rtf, Num2(res_.RhoOut),
                   R"( кг/м\super 3\nosupersub )"_rtf});
    ReportLine(b, {R"(\par\par\b Плотность внутреннего воздуха до начала пожара)"_rtf,
                   R"(\par \u0961?\sub В\nosupersub\b0  = 353 / T\sub В\nosupersub  = \b )"_rtf, Num2(res_.RhoIn),
                   R"( кг/м\super 3\nosupersub )"_rtf});
    ReportLine(b, {R"(\par\par\b Температура приточного воздуха)"_rtf,
                   R"(\par T\sub П\nosupersub\b0  = (T\sub Н\nosupersub  + T\sub В\nosupersub ) / 2 = \b )"_rtf,
                   Num2(res_.TSupply), " K"_rtf});
    ReportLine(b, {R"(\par\par\b Плотность приточного воздуха)"_rtf,
                   R"(\par \u0961?\sub П\nosupersub\b0  = 353 / T\sub П\nosupersub  = \b )"_rtf, Num2(res_.RhoSupply),
                   R"( кг/м\super 3\nosupersub )"_rtf});
    if (in_.WithShaft)
        ReportLine(b, {R"(\par\par\b Участки сети вытяжной противодымной вентиляции (всего )"_rtf, N(n_), R"()\b0 )"_rtf});
    else
        ReportLine(b, {R"(\par\par\b Сеть вытяжной противодымной вентиляции\b0 )"_rtf});
}

void TExhaustNetwork::ReportSegmentHead(int k) {
    if (!body_ || !in_.WithShaft) return;
    ReportBuffer& b = *body_;
    const std::string& name = segs_[k].Storey;
    if (name.empty())
        ReportLine(b, {R"(\par\b Участок )"_rtf, N(k + 1), R"(:\b0 )"_rtf});
    else
        ReportLine(b, {R"(\par\b Участок )"_rtf, N(k + 1), " - "_rtf, name, R"(:\b0 )"_rtf});
}

void TExhaustNetwork::ReportSegmentSolved(int k) {
    const Ychastok_record& s = cur_;
    const bool d = in_.Detailed;
    const bool shaft = in_.WithShaft;
    const bool top = IsTop(k);
    const bool middle = k > 0 && !top;
    const bool hor = HasHor();
    // The loss of the duct from the shaft to the fan counts once it is reported,
    // and it is reported in either form of the report.
    if (hor && shaft && top) res_.TopHor = true;
    if (!body_) return;
    ReportBuffer& b = *body_;

    if (d && shaft) {
        if (top)
            ReportLine(b, {R"(\par\b     Давление в шахте ДУ на уровне верхнего дымового клапана)"_rtf,
                           R"(\par     P\sub ШN\nosupersub\b0  = )"_rtf});
        else
            ReportLine(b, {R"(\par\b     Давление в шахте)"_rtf, R"(\par     P\sub Ш\nosupersub\b0  = )"_rtf});
        if (k > 0)
            ReportLine(b,
                       {R"(P\sub Ш(i-1)\nosupersub  - \u0916?P\sub Ш(i-1)\nosupersub  = )"_rtf, Num2(segs_[k - 1].PShaft),
                        " - "_rtf, Num2(segs_[k - 1].DPV), R"( = \b )"_rtf, Num2(s.PShaft), " Па"_rtf});
        else
            ReportLine(b,
                       {R"(P\sub НН\nosupersub  - \u0916?P\sub кл\nosupersub  - )"_rtf, R"(\u0916?P\sub ВВ\nosupersub  = )"_rtf,
                        Num2(s.PNN), " - "_rtf, Num2(s.ValveDP), " - "_rtf, Num2(s.DPH), R"( = \b )"_rtf, Num2(s.PShaft), " Па"_rtf});
    }
    if (d && !shaft)
        ReportLine(b, {R"(\par\b     Давление в сети)"_rtf, R"(\par     P\sub сети\nosupersub\b0  = )"_rtf,
                       R"(- \u0916?P\sub кл\nosupersub  - )"_rtf, R"(\u0916?P\sub ВВ\nosupersub  = )"_rtf, " - "_rtf,
                       Num2(s.ValveDP), " - "_rtf, Num2(s.DPH), R"( = \b )"_rtf, Num2(s.PShaft), " Па"_rtf});
    if (d && middle)
        ReportLine(b, {R"(\par\b     Подсосы закрытого клапана)"_rtf,
                       R"(\par     G\sub фКЛ\nosupersub\b0  = F\sub КЛ\nosupersub  \u8729? )"_rtf,
                       R"(\u8730?((P\sub В\nosupersub  - P\sub Ш\nosupersub ) / )"_rtf, R"(S\sub КЛ\nosupersub ) = )"_rtf,
                       Num2(s.ValveF), R"( \u8729? \u8730?(()"_rtf, Num2(s.PIn), " - "_rtf, Num2(s.PShaft), ") / "_rtf,
                       Num2(s.ValveS), R"() = \b )"_rtf, RepNum6(s.GLeakValve), " кг/с"_rtf});
    if (d && hor)
        ReportLine(b, {R"(\par\b     Подсосы горизонтального участка)"_rtf,
                       R"(\par     G\sub фВВ\nosupersub\b0  = \u0961?\sub В\nosupersub  / 3600 \u8729? )"_rtf,
                       R"(S\sub ВВ\nosupersub  \u8729? )"_rtf,
                       RepNum4(s.HLeakS),
                       R"( \u8729? )"_rtf,
                       R"((P\sub В\nosupersub  - P\sub Ш\nosupersub )\super )"_rtf,
                       Num2(s.HLeakN),
                       R"(\nosupersub  = )"_rtf,
                       R"(\par\tab ()"_rtf,
                       Num2(res_.RhoIn),
                       R"( / 3600) \u8729? )"_rtf,
                       Num2(s.HSurf),
                       R"( \u8729? )"_rtf,
                       RepNum4(s.HLeakS),
                       R"( \u8729? ()"_rtf,
                       Num2(s.PIn),
                       " - "_rtf,
                       Num2(s.PShaft),
                       R"()\super )"_rtf,
                       Num2(s.HLeakN),
                       R"(\nosupersub  = \b )"_rtf,
                       RepNum6(s.GLeakH),
                       " кг/с"_rtf});
    if (d && shaft) {
        ReportLine(b, {R"(\par\b     Подсосы вертикального участка)"_rtf,
                       R"(\par     G\sub фШ\nosupersub\b0  = (\u0961?\sub В\nosupersub  / 3600) \u8729? )"_rtf,
                       R"(S\sub Ш\nosupersub  \u8729? )"_rtf,
                       RepNum4(s.VLeakS),
                       R"( \u8729? )"_rtf,
                       R"((P\sub В\nosupersub  - P\sub Ш\nosupersub )\super )"_rtf,
                       Num2(s.VLeakN),
                       R"(\nosupersub  = )"_rtf,
                       R"(\par\tab ()"_rtf,
                       Num2(res_.RhoIn),
                       R"( / 3600) \u8729? )"_rtf,
                       Num2(s.VSurf),
                       R"( \u8729? )"_rtf,
                       RepNum4(s.VLeakS),
                       R"( \u8729? ()"_rtf,
                       Num2(s.PIn),
                       " - "_rtf,
                       Num2(s.PShaft),
                       R"()\super )"_rtf,
                       Num2(s.VLeakN),
                       R"(\nosupersub  = \b )"_rtf,
                       RepNum6(s.GLeakV),
                       " кг/с"_rtf});
        ReportLine(b, {R"(\par\b     Суммарные подсосы участка)"_rtf,
                       R"(\par     G\sub ф\nosupersub\b0  = G\sub фШ\nosupersub  + )"_rtf,
                       R"(G\sub фВВ\nosupersub  + G\sub фКЛ\nosupersub  = )"_rtf, RepNum6(s.GLeakV), " + "_rtf,
                       RepNum6(s.GLeakH), " + "_rtf, RepNum6(s.GLeakValve), R"( = \b )"_rtf, RepNum6(s.GLeak), " кг/с"_rtf});
    }
    if (d) {
        if (shaft)
            ReportLine(b, {R"(\par\b     Суммарные подсосы )"_rtf,
                           R"(\par     G\sub a\nosupersub\b0  = \u8721?G\sub фj\nosupersub  = \b )"_rtf,
                           RepNum6(s.GLeakSum), " кг/с"_rtf});
        else
            ReportLine(b,
                       {R"(\par\b     Суммарные подсосы )"_rtf,
                        R"(\par     G\sub a\nosupersub\b0  = G\sub фВВ\nosupersub  = \b )"_rtf, RepNum6(s.GLeak), " кг/с"_rtf});
        ReportLine(b, {R"(\par\b     Расход продуктов горения с учетом подсосов)"_rtf,
                       shaft ? R"(\par     G\sub Ш\nosupersub\b0  = G\sub ПГ\nosupersub  + G\sub a\nosupersub  = )"_rtf
                             : R"(\par     G\sub сети\nosupersub\b0  = G\sub ПГ\nosupersub  + G\sub a\nosupersub  = )"_rtf,
                       RepNum4(in_.SmkG), " + "_rtf, RepNum6(s.GLeakSum), R"( = \b )"_rtf, RepNum4(s.GFlow), " кг/с"_rtf});
        ReportLine(b, {shaft ? R"(\par\b     Температура продуктов горения на участке шахты)"_rtf
                             : R"(\par\b     Температура продуктов горения)"_rtf,
                       R"(\par     T°K\b0  = (T\sub В\nosupersub  \u8729? G\sub a\nosupersub  + )"_rtf,
                       R"(T\sub sm\nosupersub  \u8729? G\sub ПГ\nosupersub ) / )"_rtf,
                       R"((G\sub ПГ\nosupersub  + G\sub a\nosupersub ) =)"_rtf, R"(\par\tab ()"_rtf, Num2(in_.AirTmp),
                       R"( \u8729? )"_rtf, RepNum6(s.GLeakSum), " + "_rtf, Num2(in_.SmkT), R"( \u8729? )"_rtf, Num2(in_.SmkG),
                       ") / ("_rtf, Num2(in_.SmkG), " + "_rtf, RepNum6(s.GLeakSum), R"() = \b )"_rtf, Num2(s.TGas), " K"_rtf});
        if (shaft && top)
            ReportLine(b, {R"(\par\b     Плотность продуктов горения на уровне выброса)"_rtf,
                           R"(\par     \u0961?\sub N\nosupersub\b0  = )"_rtf});
        else if (shaft)
            ReportLine(b,
                       {R"(\par\b     Плотность продуктов горения)"_rtf, R"(\par     \u0961?\sub ПГ\nosupersub\b0  = )"_rtf});
        else
            ReportLine(b, {R"(\par\b     Плотность продуктов горения)"_rtf, R"(\par     \u0961?\sub N\nosupersub\b0  = )"_rtf});
        ReportLine(b,
                   {"353 / T°K = 353 / "_rtf, Num2(s.TGas), R"( = \b )"_rtf, Num2(s.RhoGas), R"( кг/м\super 3\nosupersub )"_rtf});
    }
    const std::string nu = Viscosity();
    if (d && (shaft || hor))
        ReportLine(b, {R"(\par\b     Коэффициент кинематической вязкости продуктов горения)"_rtf,
                       R"(\par     \u0957?\b0  = (\u0957?2 \u8729? ((T°K - 273) / 1000)\super 2\nosupersub  + )"_rtf,
                       R"(\u0957?1 \u8729? (T°K - 273) / 1000 + \u0957?0) / 10\super 6\nosupersub  =)"_rtf, R"(\par\tab ()"_rtf,
                       RepNum6(kNu2), R"( \u8729? (()"_rtf, Num2(s.TGas), R"( - 273) / 1000)\super 2\nosupersub  + )"_rtf,
                       Num2(kNu1), R"( \u8729? ()"_rtf, Num2(s.TGas), " - 273) / 1000 + "_rtf, RepNum6(kNu0),
                       R"() / 10\super 6\nosupersub  = \b )"_rtf, nu, R"( м\super 2\nosupersub /с)"_rtf});
    if (hor && !middle) {
        if (d) {
            ReportLine(b, {R"(\par\b     Скорость продуктов горения в горизонтальном участке)"_rtf,
                           R"(\par     V\sub ВВ\nosupersub\b0  = G\sub Ш\nosupersub  / )"_rtf,
                           R"((\u0961?\sub ПГ\nosupersub  \u8729? F\sub ВВ\nosupersub ) = )"_rtf, Num2(s.GFlow), " / ("_rtf,
                           Num2(s.RhoGas), R"( \u8729? )"_rtf, Num2(s.HF), R"() = \b )"_rtf, Num2(s.VelH), " м/с"_rtf});
            ReportLine(b, {R"(\par\b     Абсолютная эквивалентная шероховатость материала горизонтального участка)"_rtf,
                           R"(\par     \u0949?\sub ВВ\nosupersub\b0  = \b )"_rtf, Num2(s.HRough), " мм"_rtf});
            ReportLine(b, {R"(\par\b     Коэффициент сопротивления трения горизонтального участка)"_rtf,
                           R"(\par     \u0955?\sub ВВ\nosupersub\b0  = \b )"_rtf, Num2(s.HLambda)});
        }
        if (shaft && top) {
            ReportLine(b, {R"(\par\b     Потери давления в горизонтальном воздуховоде от шахты до вентилятора)"_rtf,
                           R"(\par     \u0916?P\sub сети\nosupersub\b0  = )"_rtf});
        } else if (shaft) {
            ReportLine(b, {R"(\par\b     Потери давления трения горизонтального участка)"_rtf,
                           R"(\par     \u0916?P\sub ВВ\nosupersub\b0  = )"_rtf});
        } else {
            ReportLine(b, {R"(\par\b     Потери давления в горизонтальном воздуховоде)"_rtf,
                           R"(\par     \u0916?P\sub сети\nosupersub\b0  = )"_rtf});
        }
        ReportLine(b, {R"(0,5 \u8729? \u0961?\sub ПГ\nosupersub  \u8729? )"_rtf,
                       R"(V\sub ВВ\nosupersub\super 2\nosupersub  \u8729? )"_rtf,
                       R"((\u0955?\sub ВВ\nosupersub  \u8729? )"_rtf,
                       R"(L\sub ВВ\nosupersub  / D\sub ЭВВ\nosupersub  + )"_rtf,
                       R"(Z\sub ВВ\nosupersub ) =)"_rtf,
                       R"(\par\tab 0,5 \u8729? )"_rtf,
                       Num2(s.RhoGas),
                       R"( \u8729? )"_rtf,
                       Num2(s.VelH),
                       R"(\super 2\nosupersub  \u8729? ()"_rtf,
                       Num2(s.HLambda),
                       R"( \u8729? )"_rtf,
                       Num2(s.HL),
                       " / "_rtf,
                       Num2(s.HDe),
                       " + "_rtf,
                       Num2(s.HZ),
                       R"() = \b )"_rtf,
                       Num2(s.DPH),
                       " Па"_rtf});
        if (d)
            ReportLine(b, {R"(\par\b     Число Рейнольдса для горизонтального участка)"_rtf,
                           R"(\par     Re\sub ВВ\nosupersub\b0  = V\sub ВВ\nosupersub  \u8729? )"_rtf,
                           R"(D\sub ЭВВ\nosupersub  / \u0957? = )"_rtf, Num2(s.VelH), R"( \u8729? )"_rtf, Num2(s.HDe), " / ("_rtf,
                           nu, R"() = \b )"_rtf, Num2(s.ReH)});
    }
    if (shaft) {
        if (d) {
            ReportLine(b, {R"(\par\b     Скорость продуктов горения в вертикальном участке)"_rtf,
                           R"(\par     V\sub Ш\nosupersub\b0  = G\sub Ш\nosupersub  / )"_rtf,
                           R"((\u0961?\sub ПГ\nosupersub  \u8729? F\sub Ш\nosupersub ) = )"_rtf, Num2(s.GFlow), " / ("_rtf,
                           Num2(s.RhoGas), R"( \u8729? )"_rtf, Num2(s.VF), R"() = \b )"_rtf, Num2(s.VelV), " м/с"_rtf});
            ReportLine(b, {R"(\par\b     Абсолютная эквивалентная шероховатость материала вертикального участка)"_rtf,
                           R"(\par     \u0949?\sub Ш\nosupersub\b0  = \b )"_rtf, Num2(s.VRough), " мм"_rtf});
            ReportLine(b, {R"(\par\b     Коэффициент сопротивления трения вертикального участка)"_rtf,
                           R"(\par     \u0955?\sub Ш\nosupersub\b0  = \b )"_rtf, Num2(s.VLambda)});
        }
        ReportLine(b, {R"(\par\b     Потери давления трения вертикального участка)"_rtf,
                       R"(\par     \u0916?P\sub Ш\nosupersub\b0  = 0,5 \u8729? )"_rtf,
                       R"(\u0961?\sub ПГ\nosupersub  \u8729? )"_rtf,
                       R"(V\sub Ш\nosupersub\super 2\nosupersub  \u8729? )"_rtf,
                       R"((\u0955?\sub Ш\nosupersub  \u8729? )"_rtf,
                       R"(L\sub Ш\nosupersub  / D\sub ЭШ\nosupersub  + )"_rtf,
                       R"(Z\sub Ш\nosupersub ) =)"_rtf,
                       R"(\par\tab 0,5 \u8729? )"_rtf,
                       Num2(s.RhoGas),
                       R"( \u8729? )"_rtf,
                       Num2(s.VelV),
                       R"(\super 2\nosupersub  \u8729? ()"_rtf,
                       Num2(s.VLambda),
                       R"( \u8729? )"_rtf,
                       Num2(s.VL),
                       " / "_rtf,
                       Num2(s.VDe),
                       " + "_rtf,
                       Num2(s.VZ),
                       R"() = \b )"_rtf,
                       Num2(s.DPV),
                       " Па"_rtf});
        if (d)
            ReportLine(b, {R"(\par\b     Число Рейнольдса для вертикального участка)"_rtf,
                           R"(\par     Re\sub Ш\nosupersub\b0  = V\sub Ш\nosupersub  \u8729? )"_rtf,
                           R"(D\sub ЭШ\nosupersub  / \u0957? = )"_rtf, Num2(s.VelV), R"( \u8729? )"_rtf, Num2(s.VDe), " / ("_rtf,
                           nu, R"() = \b )"_rtf, Num2(s.ReV)});
    }
}

void TExhaustNetwork::ReportFinal() {
    if (!body_) return;
    ReportBuffer& b = *body_;
    const bool shaft = in_.WithShaft;
    ReportLine(b, {R"(\par\par\b\ul Массовый расход продуктов горения\ul0)"_rtf,
                   shaft ? R"(\par G\sub Ш\nosupersub\b0  = \b )"_rtf : R"(\par G\sub сети\nosupersub\b0  = \b )"_rtf,
                   RepNum4(res_.NetG), " кг/с"_rtf});
    ReportLine(b, {R"(\par\par\b\ul Объемный расход вентилятора\ul0)"_rtf,
                   shaft ? R"(\par L\sub v\nosupersub\b0  = G\sub Ш\nosupersub  / )"_rtf
                         : R"(\par L\sub v\nosupersub\b0  = G\sub сети\nosupersub  / )"_rtf,
                   R"(\u0961?\sub N\nosupersub  \u8729? 3600 = )"_rtf, RepNum4(res_.NetG), " / "_rtf, RepNum4(res_.NetRho),
                   R"( \u8729? 3600 = \b )"_rtf, RepRoundInt(res_.FanL), R"( м\super 3\nosupersub /час)"_rtf});

    std::string formula = in_.EndExhaust ? R"(\par P\sub v\nosupersub\b0  = 1,2 \u8729? ()"
                                         : R"(\par P\sub sv\nosupersub\b0  = 1,2 \u8729? ()";
    formula += shaft ? R"(P\sub ШN\nosupersub )" : R"(P\sub сети\nosupersub )";
    if (shaft && res_.TopHor) formula += R"( + \u0916?P\sub сети\nosupersub )";
    if (in_.EndExhaust) {
        formula += R"( + P\sub d\nosupersub )";
        if (in_.HasExitSpeed) formula += R"( + 0,5 \u8729? \u0961?\sub N\nosupersub  \u8729? v\sub f\super 2\nosupersub )";
    }
    formula += R"() / \u0961?\sub N\nosupersub  = \b )";
    ReportLine(b, {R"(\par\par\b\ul Давление вентилятора, приведённое к нормальным условиям\ul0)"_rtf, formula,
                   Num2(res_.FanP), " Па"_rtf});

    const double tGas = n_ > 0 ? segs_[n_ - 1].TGas : 0;
    double tFan = std::ceil(tGas - 273);
    if (tFan == 0) tFan = 0;  // no "-0" for a value just below 273 K
    ReportLine(b, {R"(\par\par\b\ul Температура продуктов горения перед вентилятором\ul0)"_rtf,
                   R"(\par t°C\b0  = T°K - 273 = \b )"_rtf, RepRoundInt(tFan), " °C"_rtf});

    if (in_.EndExhaust && in_.HasExitSpeed)
        ReportLine(b, {R"(\par\par\b Выбросное устройство)"_rtf, R"(\par \b0 сечение \b )"_rtf, Num2(res_.ExitArea),
                       R"( м\super 2\nosupersub )"_rtf, R"(\b0 , скорость \b )"_rtf, Num2(in_.ExhaustGasSpeed), " м/с"_rtf});

    const std::string gMin = RepNum4(res_.CompGMin);
    const std::string g = RepNum4(in_.SmkG);
    ReportLine(b, {R"(\par\par\b\ul Компенсирующая подача воздуха\ul0)"_rtf, R"(\par\par\b Массовый расход воздуха)"_rtf,
                   R"(\par G\sub НВ\nosupersub\b0  = G\sub ПГ\nosupersub  / (1,3 \u0247? 1,0) = )"_rtf, g,
                   R"( / (1,3 \u0247? 1,0) = \b )"_rtf, "("_rtf, gMin, R"( \u0247? )"_rtf, g, ") кг/с"_rtf});
    ReportLine(b, {R"(\par\par\b Объемный расход воздуха при t = )"_rtf, Num2(in_.OutAirTmp - 273), " °C"_rtf,
                   R"(\par L\sub НВ\nosupersub\b0  = G\sub НВ\nosupersub  / )"_rtf,
                   R"(\u0961?\sub Н\nosupersub  \u8729? 3600 = )"_rtf, "("_rtf, gMin, R"( \u0247? )"_rtf, g, ") / "_rtf,
                   Num2(res_.RhoOut), R"( \u8729? 3600 = \b )"_rtf, "("_rtf, RepRoundInt(res_.CompLMin), R"( \u0247? )"_rtf,
                   RepRoundInt(res_.CompLMax), ")"_rtf, R"( м\super 3\nosupersub /час)"_rtf});
    ReportLine(b, {R"(\par\par )"_rtf});
}

TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, ReportBuffer* body) {
    return TExhaustNetwork(in, segments, body).Run();
}

void ExhNetworkCalc(ExhInput& in, bool detailed, ReportBuffer& body) {
    TNetworkInput net;
    net.Variant = in.Variant;
    net.Floor1Lvl = in.Floor1Lvl;
    net.AirTmp = in.AirTmp;
    net.OutAirTmp = in.OutAirTmp;
    net.WindSpeed = in.WindSpeed;
    net.WithShaft = in.WithShaft;
    net.EndExhaust = in.EndExhaust;
    net.ConDuctResist = in.ConDuctResist;
    net.ExhaustGasSpeed = in.ExhaustGasSpeed;
    net.HasExitSpeed = in.HasExitSpeed;
    net.SmkG = in.SmkG;
    net.SmkT = in.SmkT;
    net.SmkRho = in.SmkRho;
    net.Detailed = detailed;
    const TNetworkResult r = NetworkCalc(net, in.Segments, &body);
    in.FanL = r.FanL;
    in.FanP = r.FanP;
    in.NetOk = r.NetOk;
    in.NetFailedSegment = r.FailedSegment;
    in.CalcDone = r.CalcDone;
}

}  // namespace velmora
