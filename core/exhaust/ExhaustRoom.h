#pragma once

#include <cmath>

#include "core/exhaust/ExhInput.h"
#include "core/report/Derivation.h"

namespace velmora {

// The calculations of the room (and gallery) and car-park variants; they cannot fail.
void ExhRoomCalc(ExhInput& in, Derivation& derivation);
void ExhParkingCalc(ExhInput& in, Derivation& derivation);

// ---- heat properties and the temperature solver --------------------------------

// Specific heat of smoke, kJ/(kg K), at T in K.
double SpecHeat(double T);
// Heat transfer coefficient from the smoke layer into the enclosure, kW/(m² K).
double HeatTransfer(double T);

// Right-hand sides of the two heat balances for a trial temperature T (K).
double ColumnTempFn(const ExhInput& in, double T);
double LayerTempFn(const ExhInput& in, double T);

struct TSolveResult {
    double T = 0;         // the last midpoint
    double Residual = 0;  // RHS(T) - T there
};

// Bisection for RHS(T) = T on [lo, hi]. The sign at lo is taken once: lo only
// moves to points whose residual has that sign.
template <class Rhs>
TSolveResult SolveTemp(Rhs rhs, double lo, double hi, double xtol, double rtol, double ftol) {
    const auto f = [&](double t) { return rhs(t) - t; };
    const double fLo = f(lo);
    for (;;) {
        const double mid = (hi + lo) * 0.5;
        const double fMid = f(mid);
        if (hi - mid <= xtol || hi - mid <= std::fabs(rtol * mid) || std::fabs(fMid) <= ftol)
            return {mid, fMid};
        if (fMid * fLo <= 0)
            hi = mid;
        else
            lo = mid;
    }
}

}  // namespace velmora
