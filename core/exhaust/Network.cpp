/*
 * Solves a smoke-exhaust duct network one segment at a time, from the fire storey (segment 0) to
 * the top segment, optionally writing each step into a Derivation. Run copies a segment into cur_,
 * derives its geometry and the outside and inside pressures, and solves its hydraulics by
 * bisection on friction residuals. It then reports the segment and writes cur_ back. Leakage
 * accumulates through GLeakSum, and each shaft pressure starts from the segment below, so segments
 * must run in order. After the loop Run derives the fan flow, fan pressure and compensating air.
 * The wrappers at the end copy inputs in, copy results out, and render a Derivation as RTF.
 */
#include "core/exhaust/Network.h"

#include <algorithm>
#include <cmath>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/report/DerivationRtf.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// Closed damper air permeability characteristic.
constexpr double kValveS = 11000;
// Duct wall leakage characteristic and exponent, the same for every material.
constexpr double kWallLeakS = 0.032;
// The exponent applied to the inside-to-shaft pressure difference in both wall-leakage formulas.
constexpr double kWallLeakN = 0.65;

// Kinematic viscosity of the combustion products, m²/s, after their temperature.
constexpr double kNu2 = 63.7637362637362;
constexpr double kNu1 = 99.05;
constexpr double kNu0 = 11.1065934065934;

// Example: TGas = 573 K gives t = 0.3 and 5.739 + 29.715 + 11.107 = 46.56, that is 46.56·10^-6
// m²/s.
double Viscosity(double tGas) {
    const double t = (tGas - 273) / 1000;
    return (kNu2 * t * t + kNu1 * t + kNu0) / 1000000;
}

// The key of a quantity of segment k (the first is 1).
std::string Key(std::string_view name, int k) { return std::string(name) + "_" + std::to_string(k + 1); }

}  // namespace

// Residual of the Colebrook relation in x = 1/√λ, with roughness in millimetres and the diameter
// in metres, hence 3700 = 3.7 × 1000. A zero diameter, a zero Reynolds number or a non-positive
// logarithm argument returns an undefined residual.
TResidual FrictionResidual(double x, double de, double re, double roughMm) {
    if (de == 0 || re == 0) return {};
    const double a = 2.51 * x / re + roughMm / 3700 / de;
    if (!(a > 0)) return {};
    return {true, x + 2 * std::log10(a)};
}

// Roughness in mm by material index: 2 gives 1, 3 gives 4, 4 gives 10, and any other index,
// negatives included, gives 0.1.
double MaterialRoughness(int materialIndex) {
    switch (materialIndex) {
        case 2: return 1;
        case 3: return 4;
        case 4: return 10;
        default: return 0.1;
    }
}

// The segments are held by reference and overwritten by Run; a null derivation turns every report
// step off.
TExhaustNetwork::TExhaustNetwork(const TNetworkInput& in, TSegments& segments, Derivation* derivation)
    : in_(in), segs_(segments), d_(derivation), n_(static_cast<int>(segments.size())) {}

// Shows ν scaled to 10^-6; if even the scaled value would print with an exponent, the plain value
// is shown instead.
Expr TExhaustNetwork::Viscosity() const {
    // In units of 10^-6 unless that needs an exponent.
    if (FormatNumber(cur_.Nu * 1000000, NumStyle::Num2).find('E') != std::string::npos) return Expr(N2(cur_.Nu));
    return Expr(N2(cur_.Nu * 1000000), "*10^{-6}");
}

// Title and Formula dereference d_, so they may only be called once a derivation is known to
// exist.
void TExhaustNetwork::Title(std::string_view text) {
    DTitle& t = d_->title(text);
    t.gap = false;
    t.indent = true;
}

DFormula& TExhaustNetwork::Formula(std::string key, std::string symbol, std::vector<Expr> parts, Num value,
                                   std::string unit) {
    DFormula& f = d_->formula(std::move(key), std::move(symbol), std::move(parts), value, std::move(unit));
    f.indent = true;
    return f;
}

// Leakage into segment k is driven by |PIn - PShaft|. The running sum reads segs_[k - 1], so the
// segment below must already be written back. The gas temperature is the mass-weighted mix of
// leaked air and smoke. Example: GLeakSum 0.5, SmkG 2, AirTmp 293, SmkT 573 gives (146.5 + 1146) /
// 2.5 = 517 K, so RhoGas = 0.683.
void TExhaustNetwork::LeakageState(int k) {
    Ychastok_record& s = cur_;
    const double dp = std::fabs(s.PIn - s.PShaft);
    s.GLeakV = std::pow(dp, s.VLeakN) * res_.RhoIn / 3600 * s.VSurf * s.VLeakS;
    s.GLeakH = std::pow(dp, s.HLeakN) * res_.RhoIn / 3600 * s.HSurf * s.HLeakS;
    // Only middle segments count a closed damper's leakage, F·√(Δp / S).
    if (k == 0 || IsTop(k))
        s.GLeakValve = 0;
    else
        s.GLeakValve = s.ValveS != 0 ? s.ValveF * std::sqrt(dp / s.ValveS) : 0;
    s.GLeak = s.GLeakV + s.GLeakH + s.GLeakValve;
    s.GLeakSum = s.GLeak + (k > 0 ? segs_[k - 1].GLeakSum : 0);
    s.GFlow = s.GLeakSum + in_.SmkG;
    const double sum = s.GLeakSum + in_.SmkG;
    const double heat = s.GLeakSum * in_.AirTmp + in_.SmkG * in_.SmkT;
    // A zero total flow keeps the heat sum as the temperature, and a zero temperature falls back
    // to density 10, so no division by zero occurs.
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
    // Middle segments have VelH 0, so their horizontal Reynolds number is 0 too.
    s.ReH = s.Nu != 0 ? s.HDe * s.VelH / s.Nu : 0;
}

// For a trial shaft pressure p, the drop left for the fire storey's horizontal duct, PNN - ValveDP
// - p, sets the friction factor λ that would cause it at the current flow. The result is the
// Colebrook residual at x = sign/√λ. Leakage is recomputed for each p, so the flow follows the
// trial pressure. A non-positive λ or a missing logarithm marks the result undefined; the latter
// also returns 10.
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
            // The root is searched in a 100 kPa bracket below the lower of the damper outlet
            // pressure and the inside pressure. The positive branch of x is tried first, then the
            // negative one.
            const double top = std::min(s.PNN - s.ValveDP, s.PIn);
            double p = 0;
            bool found = BisectRoot([&](double x) { return NodeResidual(x, 1); }, top - 100000, top, p);
            if (!found)
                found = BisectRoot([&](double x) { return NodeResidual(x, -1); }, top - 100000, top, p);
            if (!found) return false;
            // The segment keeps the state of the last residual evaluation.
        } else {
            // Without a horizontal duct the shaft pressure is the outside pressure less the damper
            // loss, with no duct loss.
            s.DPH = 0;
            s.PShaft = s.PNN - s.ValveDP;
            LeakageState(0);
            s.HLambda = 0;
        }
    } else {
        LeakageState(k);
        double x = 0;
        // Only a top segment with a horizontal duct solves Colebrook for its λ. Middle segments
        // keep x = 0, so λ = 0, and their DPH is 0 because VelH is 0.
        if (IsTop(k) && HasHor()) {
            auto friction = [&](double v) { return FrictionResidual(v, s.HDe, s.ReH, s.HRough); };
            if (!BisectRoot(friction, -100, 100, x)) return false;
        }
        s.HLambda = x != 0 ? 1 / (x * x) : 0;
        s.DPH = s.HDe != 0 ? (s.HL * s.HLambda / s.HDe + s.HZ) * 0.5 * s.RhoGas * s.VelH * s.VelH : 0;
    }

    // Without a shaft there is no vertical part, so a segment that reaches here always counts as
    // solved.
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
    // An unsolved shaft still gets a DPV from local resistance alone, but the segment reports
    // failure.
    if (!solved) x = 0;
    s.VLambda = x != 0 ? 1 / (x * x) : 0;
    s.DPV = s.VDe != 0 ? (s.VL * s.VLambda / s.VDe + s.VZ) * 0.5 * s.RhoGas * s.VelV * s.VelV : 0;
    return solved;
}

TNetworkResult TExhaustNetwork::Run() {
    res_ = TNetworkResult{};
    // Densities follow ρ = 353 / T, for example 353 / 293 K = 1.205 kg/m³.
    res_.RhoOut = 353 / in_.OutAirTmp;
    res_.RhoIn = 353 / in_.AirTmp;
    res_.TSupply = (in_.AirTmp + in_.OutAirTmp) / 2;
    res_.RhoSupply = 353 / res_.TSupply;
    // A detailed segment writes about 9 KB, a compact one about 1.5 KB.
    ReportBefore();

    // Wind pressure ρ·v², of which the windward facade takes 0.4 and the leeward -0.3 below.
    const double windPress = res_.RhoOut * in_.WindSpeed * in_.WindSpeed;
    for (int k = 0; k < n_; ++k) {
        cur_ = segs_[k];
        Ychastok_record& s = cur_;
        ReportSegmentHead(k);

        s.ValveS = kValveS;
        // Only the fire storey's damper is open. Its speed is the mass flow over area times
        // density, for example 2 / (0.5 · 0.6) = 6.67 m/s. A zero area or density divides by
        // 0.0001 instead.
        if (k == 0)
            s.ValveV = (s.ValveF != 0 && in_.SmkRho != 0) ? in_.SmkG / (s.ValveF * in_.SmkRho)
                                                           : in_.SmkG / 0.0001;
        else
            s.ValveV = 0;
        // Detailed lines require the network to be still solved, so after a failed segment the
        // detailed report stops.
        const bool detail = d_ && in_.Detailed && res_.NetOk;
        if (detail && k == 0) {
            Title("Скорость продуктов горения в клапане");
            Formula(Key("Vkl", k), "V_{кл}",
                    {"G_{ПГ} / (F_{кл} * ρ_{ПГ})", Expr(N2(in_.SmkG), " / (", N2(s.ValveF), " * ", N2(in_.SmkRho), ")")},
                    N2(s.ValveV), "м/с");
        }

        // The open damper loses (Z' + Zкл)·V²/2·ρ; closed dampers lose nothing here.
        s.ValveDP = k == 0 ? (s.NodeZ + s.ValveZ) * s.ValveV * s.ValveV * 0.5 * in_.SmkRho : 0;
        if (detail && k == 0) {
            Title("Потери давления в открытом клапане");
            Formula(Key("dPkl", k), "ΔP_{кл}",
                    {"1 / 2 * (Z_{кл} + Z') * V_{кл}^{2} * ρ_{ПГ}",
                     Expr("1 / 2 * (", N2(s.ValveZ), " + ", N2(s.NodeZ), ") * ", N2(s.ValveV), "^{2} * ",
                          N2(in_.SmkRho))},
                    N2(s.ValveDP), "Па");
        }

        // horizontal part
        s.HF = s.HB * s.HA;
        // Hydraulic diameter 2AB / (A + B): 0.5 × 0.4 gives 0.4 / 0.9 = 0.444 m; zero sides give
        // 0.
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

        // Levels accumulate the shaft lengths below. With Floor1Lvl 3 and VL 3 on each of three
        // segments, the levels are 3, 6 and 9 + 3 = 12 for the top, which adds its own length to
        // reach the exhaust.
        if (k == 0)
            // Only the corridor's variant gives the level of the fire storey's damper.
            s.Height = ExhVariantUses(in_.Variant, kGroupCorridor) ? in_.Floor1Lvl : 0;
        else
            s.Height = segs_[k - 1].Height + segs_[k - 1].VL;
        if (IsTop(k)) s.Height += s.VL;  // the level of the exhaust

        if (in_.WithShaft) {
            // The stack term g·h·(ρН - ρП) lowers both facade pressures with height; without a
            // shaft all outside pressures are 0.
            const double stack = 9.81 * s.Height * (res_.RhoOut - res_.RhoSupply);
            s.PNN = 0.4 * windPress - stack;
            s.PNZ = -0.3 * windPress - stack;
        } else {
            s.PNN = 0;
            s.PNZ = 0;
        }
        // The inside pressure is the mean of the windward and leeward pressures.
        s.PIn = (s.PNN + s.PNZ) / 2;

        if (detail && in_.WithShaft) {
            const Expr h = IsTop(k) ? Expr("h_{выброс}") : Expr("h_{", Whole(k + 1), "}");
            const auto outside = [&](double factor) {
                return std::vector<Expr>{
                    Expr(factor > 0 ? "0,4" : "-0,3", " * ρ_{Н} * V_{В}^{2} - 9,81 * ", h, " * (ρ_{Н} - ρ_{П})"),
                    Expr("@n", factor > 0 ? "0,4" : "-0,3", " * ", N2(res_.RhoOut), " * ", N2(in_.WindSpeed),
                         "^{2} - 9,81 * ", N2(s.Height), " * (", N2(res_.RhoOut), " - ", N2(res_.RhoSupply), ")")};
            };
            if (IsTop(k)) {
                Title("Наружное давление на наветренном фасаде на уровне выброса");
                Formula(Key("PNN", k), "P_{НН.В}", outside(0.4), N2(s.PNN), "Па");
            } else {
                Title("Давление снаружи здания с наветренной стороны");
                Formula(Key("PNN", k), "P_{НН}", outside(0.4), N2(s.PNN), "Па");
                Title("Давление снаружи здания с заветренной стороны");
                Formula(Key("PNZ", k), "P_{НЗ}", outside(-0.3), N2(s.PNZ), "Па");
            }
        }
        if (detail && !IsTop(k)) {
            Title("Давление внутри здания");
            Formula(Key("PV", k), "P_{В}", {"(P_{НН} + P_{НЗ}) / 2", Expr("(", N2(s.PNN), " + ", N2(s.PNZ), ") / 2")},
                    N2(s.PIn), "Па");
        }

        // Each shaft pressure is the pressure below less the vertical loss below; segment 0 gets
        // its shaft pressure in SegmentHydraulics. The value is still carried after a failure,
        // though it is no longer solved.
        if (k > 0) s.PShaft = segs_[k - 1].PShaft - segs_[k - 1].DPV;
        // After the first failure no more segments are solved, and FailedSegment keeps that first
        // index.
        if (res_.NetOk) {
            res_.NetOk = SegmentHydraulics(k);
            if (!res_.NetOk) res_.FailedSegment = k;
        }
        if (!res_.NetOk) {
            if (d_) d_->text("@p@b    Не удалось расчитать!");
        } else {
            ReportSegmentSolved(k);
        }

        // Writing back is required: the next segment's leakage sum, level and shaft pressure read
        // segs_[k - 1].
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
    // The pressure is scaled to density 1.2, for example 1.2 · 300 / 0.6 = 600 Pa.
    res_.FanP = res_.NetRho > 0 ? 1.2 * p / res_.NetRho : 0;
    res_.ExitArea = in_.ExhaustGasSpeed > 0 ? res_.FanL / 3600 / in_.ExhaustGasSpeed : 0;
    const double rhoOut = res_.RhoOut != 0 ? res_.RhoOut : 0.00001;
    // Compensating air spans SmkG / 1.3 to SmkG / 1.0, converted to m³/h at outside density.
    res_.CompGMin = in_.SmkG / 1.3;
    res_.CompGMax = in_.SmkG / 1.0;
    res_.CompLMin = res_.CompGMin / rhoOut * 3600;
    res_.CompLMax = res_.CompGMax / rhoOut * 3600;
    res_.CalcDone = true;
    ReportFinal();
    return res_;
}

void TExhaustNetwork::ReportBefore() {
    if (!d_) return;
    Derivation& d = *d_;
    d.title("Температура наружного воздуха");
    d.formula("TN", "T_{Н}", {"t_{Н} + 273"}, N2(in_.OutAirTmp), "K");
    d.title("Температура внутреннего воздуха до начала пожара");
    d.formula("TV", "T_{В}", {"T_{r}"}, N2(in_.AirTmp), "K");
    d.title("Плотность наружного воздуха");
    d.formula("rhoN", "ρ_{Н}", {"353 / T_{Н}"}, N2(res_.RhoOut), "кг/м^{3}");
    d.title("Плотность внутреннего воздуха до начала пожара");
    d.formula("rhoV", "ρ_{В}", {"353 / T_{В}"}, N2(res_.RhoIn), "кг/м^{3}");
    d.title("Температура приточного воздуха");
    d.formula("TP", "T_{П}", {"(T_{Н} + T_{В}) / 2"}, N2(res_.TSupply), "K");
    d.title("Плотность приточного воздуха");
    d.formula("rhoP", "ρ_{П}", {"353 / T_{П}"}, N2(res_.RhoSupply), "кг/м^{3}");
    if (in_.WithShaft)
        d.text("@p@p@bУчастки сети вытяжной противодымной вентиляции (всего ", Whole(n_), ")@/b@;");
    else
        d.text("@p@p@bСеть вытяжной противодымной вентиляции@/b@;");
}

void TExhaustNetwork::ReportSegmentHead(int k) {
    // Segment headings appear only for a network with a shaft.
    if (!d_ || !in_.WithShaft) return;
    const std::string& name = segs_[k].Storey;
    if (name.empty())
        d_->text("@p@bУчасток ", Whole(k + 1), ":@/b@;");
    else
        d_->text("@p@bУчасток ", Whole(k + 1), " - ", Plain{name}, ":@/b@;");
}

// Reports one solved segment from cur_. The shaft pressure, leakage, flow and density lines appear
// only in the detailed form. The friction loss of each part is always written.
void TExhaustNetwork::ReportSegmentSolved(int k) {
    const Ychastok_record& s = cur_;
    const bool d = in_.Detailed;
    const bool shaft = in_.WithShaft;
    const bool top = IsTop(k);
    // A middle segment lies between the fire storey and the top segment; only it has a closed
    // damper and no horizontal flow.
    const bool middle = k > 0 && !top;
    const bool hor = HasHor();
    // The loss of the duct from the shaft to the fan counts once it is reported,
    // and it is reported in either form of the report.
    if (hor && shaft && top) res_.TopHor = true;
    if (!d_) return;

    if (d && shaft) {
        if (top)
            Title("Давление в шахте ДУ на уровне верхнего дымового клапана");
        else
            Title("Давление в шахте");
        const char* symbol = top ? "P_{ШN}" : "P_{Ш}";
        if (k > 0)
            Formula(Key("PSh", k), symbol,
                    {"P_{Ш(i-1)} - ΔP_{Ш(i-1)}", Expr(N2(segs_[k - 1].PShaft), " - ", N2(segs_[k - 1].DPV))},
                    N2(s.PShaft), "Па");
        else
            Formula(Key("PSh", k), symbol,
                    {"P_{НН} - ΔP_{кл} - ΔP_{ВВ}", Expr(N2(s.PNN), " - ", N2(s.ValveDP), " - ", N2(s.DPH))},
                    N2(s.PShaft), "Па");
    }
    if (d && !shaft) {
        Title("Давление в сети");
        Formula(Key("Pnet", k), "P_{сети}", {"- ΔP_{кл} - ΔP_{ВВ}", Expr(" - ", N2(s.ValveDP), " - ", N2(s.DPH))},
                N2(s.PShaft), "Па");
    }
    if (d && middle) {
        Title("Подсосы закрытого клапана");
        Formula(Key("GfKL", k), "G_{фКЛ}",
                {"F_{КЛ} * √((P_{В} - P_{Ш}) / S_{КЛ})",
                 Expr(N2(s.ValveF), " * √((", N2(s.PIn), " - ", N2(s.PShaft), ") / ", N2(s.ValveS), ")")},
                N6(s.GLeakValve), "кг/с");
    }
    if (d && hor) {
        Title("Подсосы горизонтального участка");
        Formula(Key("GfVV", k), "G_{фВВ}",
                {Expr("ρ_{В} / 3600 * S_{ВВ} * ", N4(s.HLeakS), " * (P_{В} - P_{Ш})^{", N2(s.HLeakN), "}"),
                 Expr("@p@t(", N2(res_.RhoIn), " / 3600) * ", N2(s.HSurf), " * ", N4(s.HLeakS), " * (", N2(s.PIn),
                      " - ", N2(s.PShaft), ")^{", N2(s.HLeakN), "}")},
                N6(s.GLeakH), "кг/с");
    }
    if (d && shaft) {
        Title("Подсосы вертикального участка");
        Formula(Key("GfSh", k), "G_{фШ}",
                {Expr("(ρ_{В} / 3600) * S_{Ш} * ", N4(s.VLeakS), " * (P_{В} - P_{Ш})^{", N2(s.VLeakN), "}"),
                 Expr("@p@t(", N2(res_.RhoIn), " / 3600) * ", N2(s.VSurf), " * ", N4(s.VLeakS), " * (", N2(s.PIn),
                      " - ", N2(s.PShaft), ")^{", N2(s.VLeakN), "}")},
                N6(s.GLeakV), "кг/с");
        Title("Суммарные подсосы участка");
        Formula(Key("Gf", k), "G_{ф}",
                {"G_{фШ} + G_{фВВ} + G_{фКЛ}", Expr(N6(s.GLeakV), " + ", N6(s.GLeakH), " + ", N6(s.GLeakValve))},
                N6(s.GLeak), "кг/с");
    }
    if (d) {
        Title("Суммарные подсосы ");
        if (shaft)
            Formula(Key("Ga", k), "G_{a}", {"@∑G_{фj}"}, N6(s.GLeakSum), "кг/с");
        else
            Formula(Key("Ga", k), "G_{a}", {"G_{фВВ}"}, N6(s.GLeak), "кг/с");
        Title("Расход продуктов горения с учетом подсосов");
        Formula(Key("GSh", k), shaft ? "G_{Ш}" : "G_{сети}",
                {"G_{ПГ} + G_{a}", Expr(N4(in_.SmkG), " + ", N6(s.GLeakSum))}, N4(s.GFlow), "кг/с");
        Title(shaft ? "Температура продуктов горения на участке шахты" : "Температура продуктов горения");
        Formula(Key("T", k), "T°K",
                {"(T_{В} * G_{a} + T_{sm} * G_{ПГ}) / (G_{ПГ} + G_{a})",
                 Expr("@n(", N2(in_.AirTmp), " * ", N6(s.GLeakSum), " + ", N2(in_.SmkT), " * ", N2(in_.SmkG), ") / (",
                      N2(in_.SmkG), " + ", N6(s.GLeakSum), ")")},
                N2(s.TGas), "K");
        if (shaft && top)
            Title("Плотность продуктов горения на уровне выброса");
        else
            Title("Плотность продуктов горения");
        Formula(Key("rho", k), shaft && !top ? "ρ_{ПГ}" : "ρ_{N}", {"353 / T°K", Expr("353 / ", N2(s.TGas))},
                N2(s.RhoGas), "кг/м^{3}");
    }
    // ν is formatted even when its line is skipped, because the Reynolds lines below reuse it.
    const Expr nu = Viscosity();
    if (d && (shaft || hor)) {
        Title("Коэффициент кинематической вязкости продуктов горения");
        Formula(Key("nu", k), "ν",
                {"(ν2 * ((T°K - 273) / 1000)^{2} + ν1 * (T°K - 273) / 1000 + ν0) / 10^{6}",
                 Expr("@n(", N6(kNu2), " * ((", N2(s.TGas), " - 273) / 1000)^{2} + ", N2(kNu1), " * (", N2(s.TGas),
                      " - 273) / 1000 + ", N6(kNu0), ") / 10^{6}")},
                N6(s.Nu), "м^{2}/с")
            .shown = nu;
    }
    const auto friction = [&](const char* key, const char* symbol, const char* part, double lambda, double vel,
                              double length, double de, double z, double dp) {
        Formula(Key(key, k), symbol,
                {Expr("0,5 * ρ_{ПГ} * V_{", part, "}^{2} * (λ_{", part, "} * L_{", part, "} / D_{Э", part, "} + Z_{",
                      part, "})"),
                 Expr("@n0,5 * ", N2(s.RhoGas), " * ", N2(vel), "^{2} * (", N2(lambda), " * ", N2(length), " / ",
                      N2(de), " + ", N2(z), ")")},
                N2(dp), "Па");
    };
    // Horizontal lines come only for the fire storey and the top segment, the only segments that
    // carry horizontal flow.
    if (hor && !middle) {
        if (d) {
            Title("Скорость продуктов горения в горизонтальном участке");
            Formula(Key("VVV", k), "V_{ВВ}",
                    {"G_{Ш} / (ρ_{ПГ} * F_{ВВ})", Expr(N2(s.GFlow), " / (", N2(s.RhoGas), " * ", N2(s.HF), ")")},
                    N2(s.VelH), "м/с");
            Title("Абсолютная эквивалентная шероховатость материала горизонтального участка");
            Formula(Key("epsVV", k), "ε_{ВВ}", {}, N2(s.HRough), "мм");
            Title("Коэффициент сопротивления трения горизонтального участка");
            Formula(Key("lambdaVV", k), "λ_{ВВ}", {}, N2(s.HLambda));
        }
        // The top segment's horizontal loss is the duct from the shaft to the fan, which the fan
        // pressure adds as ΔP_сети.
        if (shaft && top) {
            Title("Потери давления в горизонтальном воздуховоде от шахты до вентилятора");
            friction("dPnet", "ΔP_{сети}", "ВВ", s.HLambda, s.VelH, s.HL, s.HDe, s.HZ, s.DPH);
        } else if (shaft) {
            Title("Потери давления трения горизонтального участка");
            friction("dPVV", "ΔP_{ВВ}", "ВВ", s.HLambda, s.VelH, s.HL, s.HDe, s.HZ, s.DPH);
        } else {
            Title("Потери давления в горизонтальном воздуховоде");
            friction("dPnet", "ΔP_{сети}", "ВВ", s.HLambda, s.VelH, s.HL, s.HDe, s.HZ, s.DPH);
        }
        if (d) {
            Title("Число Рейнольдса для горизонтального участка");
            Formula(Key("ReVV", k), "Re_{ВВ}", {"V_{ВВ} * D_{ЭВВ} / ν", Expr(N2(s.VelH), " * ", N2(s.HDe), " / (", nu, ")")},
                    N2(s.ReH));
        }
    }
    // The vertical friction loss line is written in both forms of the report.
    if (shaft) {
        if (d) {
            Title("Скорость продуктов горения в вертикальном участке");
            Formula(Key("VSh", k), "V_{Ш}",
                    {"G_{Ш} / (ρ_{ПГ} * F_{Ш})", Expr(N2(s.GFlow), " / (", N2(s.RhoGas), " * ", N2(s.VF), ")")},
                    N2(s.VelV), "м/с");
            Title("Абсолютная эквивалентная шероховатость материала вертикального участка");
            Formula(Key("epsSh", k), "ε_{Ш}", {}, N2(s.VRough), "мм");
            Title("Коэффициент сопротивления трения вертикального участка");
            Formula(Key("lambdaSh", k), "λ_{Ш}", {}, N2(s.VLambda));
        }
        Title("Потери давления трения вертикального участка");
        friction("dPSh", "ΔP_{Ш}", "Ш", s.VLambda, s.VelV, s.VL, s.VDe, s.VZ, s.DPV);
        if (d) {
            Title("Число Рейнольдса для вертикального участка");
            Formula(Key("ReSh", k), "Re_{Ш}", {"V_{Ш} * D_{ЭШ} / ν", Expr(N2(s.VelV), " * ", N2(s.VDe), " / (", nu, ")")},
                    N2(s.ReV));
        }
    }
}

void TExhaustNetwork::ReportFinal() {
    if (!d_) return;
    Derivation& d = *d_;
    const bool shaft = in_.WithShaft;
    const char* g = shaft ? "G_{Ш}" : "G_{сети}";
    d.title("@uМассовый расход продуктов горения@/u");
    d.formula("Gnet", g, {}, N4(res_.NetG), "кг/с");
    d.title("@uОбъемный расход вентилятора@/u");
    d.formula("Lv", "L_{v}",
              {Expr(g, " / ρ_{N} * 3600"), Expr(N4(res_.NetG), " / ", N4(res_.NetRho), " * 3600")}, Whole(res_.FanL),
              "м^{3}/час");

    std::string formula = "1,2 * (";
    formula += shaft ? "P_{ШN}" : "P_{сети}";
    // The formula text mirrors Run: ΔP_сети appears only when TopHor was set, and the exit terms
    // appear only for an end exhaust.
    if (shaft && res_.TopHor) formula += " + ΔP_{сети}";
    if (in_.EndExhaust) {
        formula += " + P_{d}";
        if (in_.HasExitSpeed) formula += " + 0,5 * ρ_{N} * v_{f^{2}}";
    }
    formula += ") / ρ_{N}";
    d.title("@uДавление вентилятора, приведённое к нормальным условиям@/u");
    d.formula("Pv", in_.EndExhaust ? "P_{v}" : "P_{sv}", {formula}, N2(res_.FanP), "Па");

    // The temperature before the fan is the top segment's gas temperature, rounded up to whole °C.
    const double tGas = n_ > 0 ? segs_[n_ - 1].TGas : 0;
    double tFan = std::ceil(tGas - 273);
    if (tFan == 0) tFan = 0;  // no "-0" for a value just below 273 K
    d.title("@uТемпература продуктов горения перед вентилятором@/u");
    d.formula("tfan", "t°C", {"T°K - 273"}, Whole(tFan), "°C");

    if (in_.EndExhaust && in_.HasExitSpeed) {
        d.title("Выбросное устройство");
        d.text("@p@;@/bсечение @b", N2(res_.ExitArea), " м^{2}@;@/b, скорость @b", N2(in_.ExhaustGasSpeed), " м/с");
    }

    // The shown mass flow is the range from SmkG / 1.3 up to SmkG.
    const Expr gRange("(", N4(res_.CompGMin), " ÷ ", N4(in_.SmkG), ")");
    d.title("@uКомпенсирующая подача воздуха@/u");
    d.title("Массовый расход воздуха");
    d.formula("GNV", "G_{НВ}", {"G_{ПГ} / (1,3 ÷ 1,0)", Expr(N4(in_.SmkG), " / (1,3 ÷ 1,0)")}, N4(res_.CompGMin),
              "кг/с")
        .shown = gRange;
    d.title(Expr("Объемный расход воздуха при t = ", N2(in_.OutAirTmp - 273), " °C"));
    d.formula("LNV", "L_{НВ}", {"G_{НВ} / ρ_{Н} * 3600", Expr(gRange, " / ", N2(res_.RhoOut), " * 3600")},
              Whole(res_.CompLMin), "м^{3}/час")
        .shown = Expr("(", Whole(res_.CompLMin), " ÷ ", Whole(res_.CompLMax), ")");
    d.text("@p@p@;");
}

TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, Derivation* derivation) {
    return TExhaustNetwork(in, segments, derivation).Run();
}

// A null body skips the derivation altogether; otherwise the derivation is built in full and
// written as RTF after the run.
TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, ReportBuffer* body) {
    if (!body) return NetworkCalc(in, segments, static_cast<Derivation*>(nullptr));
    Derivation derivation;
    const TNetworkResult r = NetworkCalc(in, segments, &derivation);
    WriteDerivationRtf(derivation, *body);
    return r;
}

void ExhNetworkCalc(ExhInput& in, bool detailed, ReportBuffer& body) {
    Derivation derivation;
    ExhNetworkCalc(in, detailed, derivation);
    WriteDerivationRtf(derivation, body);
}

// Copies the window's inputs into a network input, solves in.Segments in place, and copies back
// the fan duty point and status.
void ExhNetworkCalc(ExhInput& in, bool detailed, Derivation& derivation) {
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
    const TNetworkResult r = NetworkCalc(net, in.Segments, &derivation);
    in.FanL = r.FanL;
    in.FanP = r.FanP;
    in.NetOk = r.NetOk;
    in.NetFailedSegment = r.FailedSegment;
    in.CalcDone = r.CalcDone;
}

}  // namespace velmora
