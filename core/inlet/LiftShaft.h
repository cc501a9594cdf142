#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/InletRun.h"
#include "core/inlet/UMATRIX.h"

namespace velmora {

struct TLiftWalk {
    TLiftShaftResult Floors;
    double SumDown = 0, SumUp = 0;  // leak sums below and above storey 1
    double PLdown = 0, PLup = 0;    // pressures at the lower and upper head
    double GLdown = 0, GLup = 0;    // flows of the lower and upper fan
};

// The storey-by-storey walk. NA: above-ground storeys (0 for an underground
// shaft), NU: underground storeys (0 for an above-ground shaft); lvlFinish 0
// serves every storey up to the top.
TLiftWalk LiftWalk(int NA, int NU, int lvlStart, double Gl2, double Gl1, double Pl2, double Pl1, double h2,
                   double rhoL, double rhoR, double dh, double dhU, double hdl, double SdlrAbove,
                   double SdlrBelow, double Pw, int lvlFinish);

// The two flows at the open storey-1 doors of a shaft with both parts:
// G2 from above, G1 from below, balancing the pressures Pl2 and Pl1.
struct TLiftSystem {
    int n = 0;            // cars in the shaft
    double Fdl = 0;       // shaft door area
    double rhoL = 0;      // shaft air density
    bool hall1 = false;   // enclosed hall on storey 1
    int m = 0;            // doors of a hall
    double Fdr = 0;       // hall door area
    double xid = 0;       // hall doorway coefficient
    double xil = 0;       // car-shaft node coefficient
    double Pl2 = 0, Pl1 = 0;
};

// Residual at x = (G2, G1); false (and F = 0) when a divisor of the system is zero.
bool LiftResidual(const TLiftSystem& s, const TVector& x, TVector& F);

// What a run says when the system found no solution and the solver has not said
// why (a point it cannot evaluate, a declined continuation).
inline constexpr const char* kLiftNotSolvedMessage =
    "Расчёт не выполнен: система уравнений для расчёта надземно-подземной ЛШ не решена,\r"
    "расходы воздуха на 1-м этаже приняты равными 0.";

// Solves the system with the damped Newton method from (1, 1); false leaves both
// flows 0. Divergence and the "continue?" question go through the prompt; any
// other end without a solution says kLiftNotSolvedMessage there.
bool LiftSolveFlows(const TLiftSystem& s, Prompt& prompt, double& Gl2, double& Gl1);

// Input sections of the lift shaft variant and its calculation.
bool LiftConditionsSection(InletRunContext& run);
bool LiftShaftSection(InletRunContext& run);
bool LiftAirSection(InletRunContext& run);
void LiftCalc(InletRunContext& run);

}  // namespace velmora
