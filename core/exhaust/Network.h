#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/exhaust/Segments.h"
#include "core/report/Derivation.h"

namespace velmora {

class ReportBuffer;
struct ExhInput;

// What the network calculation takes from the input record and the variant
// calculation. Temperatures in kelvin.
struct TNetworkInput {
    int Variant = 0;
    double Floor1Lvl = 0;
    double AirTmp = 293;     // T_В
    double OutAirTmp = 299;  // T_Н
    double WindSpeed = 2;    // V_в
    bool WithShaft = true;
    bool EndExhaust = true;
    double ConDuctResist = 100;    // P_d
    double ExhaustGasSpeed = 20;   // v_f
    bool HasExitSpeed = true;
    double SmkG = 0;    // G_ПГ
    double SmkT = 0;    // T_sm
    double SmkRho = 0;  // ρ_ПГ
    bool Detailed = true;  // "Подробно"
};

struct TNetworkResult {
    double RhoOut = 0;     // ρ_Н
    double RhoIn = 0;      // ρ_В
    double TSupply = 0;    // T_П
    double RhoSupply = 0;  // ρ_П
    bool NetOk = true;     // every segment was solved
    int FailedSegment = -1;  // the first segment that could not be solved
    bool TopHor = false;   // the top horizontal duct loss is counted
    double NetG = 0;       // kg/s at the fan
    double NetRho = 0;     // kg/m³ at the fan
    double PShaftTop = 0;  // P_ШN
    double DPNet = 0;      // ΔP_сети
    double FanL = 0;       // m³/h
    double FanP = 0;       // Pa, reduced to normal density
    double ExitArea = 0;   // exhaust device section, m²
    double CompGMin = 0, CompGMax = 0;  // compensating air, kg/s
    double CompLMin = 0, CompLMax = 0;  // the same in m³/h at the outside density
    bool CalcDone = false;
};

// A residual value and whether it is defined at that point.
struct TResidual {
    bool Defined = false;
    double Value = 0;
};

// Colebrook-White in x = 1/√λ (ε in mm, d_e in m); an undefined point gives 0.
TResidual FrictionResidual(double x, double de, double re, double roughMm);

// Halvings allowed to a search on one interval: far more than the 27 that take
// 100 000 Pa down to 0.001 Pa, so only a search that can no longer shrink its
// interval (huge or non-finite numbers) meets the cap.
inline constexpr int kMaxHalvings = 200;

// Whether an interval of width w around x is resolved: the absolute tolerance,
// or the spacing of doubles near x where that is coarser.
inline bool Resolved(double w, double tol, double x) { return w <= tol || w <= 1e-12 * std::fabs(x); }

// Moves lo and hi inside the region where r is defined. False when no point of
// the interval tried is defined.
template <class R>
bool BracketAdjust(R&& r, double& lo, double& hi) {
    if (!r(lo).Defined) {
        double c = 0;
        bool found = false;
        for (int i = 1; i <= 7 && !found; ++i) {
            c = lo + (hi - lo) * i / 8;
            found = r(c).Defined;
        }
        if (!found) return false;
        double d = lo;
        int n = 0;
        do {
            const double e = (c + d) / 2;
            if (r(e).Defined)
                c = e;
            else
                d = e;
            if (++n > kMaxHalvings) return false;
        } while (!Resolved(c - d, 0.01, c));
        lo = c;
    }
    if (!r(hi).Defined) {
        double b = hi;
        double c = lo;
        int n = 0;
        do {
            const double e = (b + c) / 2;
            if (r(e).Defined)
                c = e;
            else
                b = e;
            if (++n > kMaxHalvings) return false;
        } while (!Resolved(b - c, 0.01, c));
        hi = c;
    }
    return true;
}

// Bisection for a root of r on [lo, hi]. The sign at lo is taken once; the
// result is the last midpoint (also where r is undefined: its value counts).
template <class R>
bool BisectRoot(R&& r, double lo, double hi, double& root) {
    if (!BracketAdjust(r, lo, hi)) return false;
    const TResidual rLo = r(lo);
    const TResidual rHi = r(hi);
    if (!rLo.Defined || !rHi.Defined || rLo.Value * rHi.Value > 0) return false;
    double mid;
    for (int n = 0;; ++n) {
        if (n > kMaxHalvings) return false;
        mid = (hi + lo) / 2;
        const double rMid = r(mid).Value;
        if (Resolved(hi - mid, 0.001, mid)) break;
        if (rMid * rLo.Value <= 0)
            hi = mid;
        else
            lo = mid;
    }
    root = mid;
    return true;
}

// Absolute equivalent roughness in mm by material index (1 metal and anything
// unknown, 2 concrete, 3 brick, 4 plaster).
double MaterialRoughness(int materialIndex);

// The network walk with its report lines. Each segment is worked on as a copy
// and stored back, so the list keeps the results of the run. derivation may be
// null (no report).
class TExhaustNetwork {
public:
    TExhaustNetwork(const TNetworkInput& in, TSegments& segments, Derivation* derivation);

    TNetworkResult Run();

    // The hydraulics of segment k (the current copy); false when it cannot be solved.
    bool SegmentHydraulics(int k);
    // Leakage, flow and gas state of segment k at its current PShaft.
    void LeakageState(int k);

    Ychastok_record& Current() { return cur_; }
    const TNetworkResult& Result() const { return res_; }

private:
    TResidual NodeResidual(double p, double sign);
    bool IsTop(int k) const { return k == n_ - 1; }
    bool HasHor() const { return cur_.HF > 0 && cur_.HL > 0; }
    Expr Viscosity() const;
    // A title and a formula of a segment, set in.
    void Title(std::string_view text);
    DFormula& Formula(std::string key, std::string symbol, std::vector<Expr> parts, Num value, std::string unit = {});
    void ReportBefore();
    void ReportSegmentHead(int k);
    void ReportSegmentSolved(int k);
    void ReportFinal();

    const TNetworkInput& in_;
    TSegments& segs_;
    Derivation* d_;
    int n_;
    Ychastok_record cur_;
    TNetworkResult res_;
};

// Runs the network calculation on the segments; see TExhaustNetwork.
TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, Derivation* derivation);
// The same with its report lines written to body (may be null).
TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, ReportBuffer* body);
// Without report lines.
inline TNetworkResult NetworkCalc(const TNetworkInput& in, TSegments& segments, std::nullptr_t) {
    return NetworkCalc(in, segments, static_cast<Derivation*>(nullptr));
}

// Step 11 of a run: the network of the record's segments after the variant
// calculation; sets FanL, FanP, NetOk and CalcDone of the record.
void ExhNetworkCalc(ExhInput& in, bool detailed, Derivation& derivation);
// The same with its report lines written to body.
void ExhNetworkCalc(ExhInput& in, bool detailed, ReportBuffer& body);

}  // namespace velmora
