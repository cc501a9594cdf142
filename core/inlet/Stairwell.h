#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/inlet/InletRun.h"

namespace velmora {

inline constexpr double kGravity = 9.81;

// One storey of the above-ground stairwell's result.
struct TOverGndStairFloor {
    std::int32_t Floor = 0;  // 1 = ground storey
    double P = 0;            // stairwell pressure at this storey, Pa
    double DGDoor = 0;       // leakage through the closed storey door, kg/s
    double DGWin = 0;        // leakage through the windows of the storey, kg/s
    double G = 0;            // air flow in the stairwell at this storey, kg/s
    double Lv = 0;           // fan of the zone ending here, m³/h (0 on other rows)
    double Psv = 0;          // its pressure reduced to normal conditions, Pa
    double HDoor = 0;        // middle of the storey door above the ground floor, m
    double PStack = 0;       // g·(ρs − ρr)·HDoor − Pw, Pa
};
// Element 0 is the top storey, the last element storey 1.
using TOverGndStairResult = std::vector<TOverGndStairFloor>;

// One storey of the underground stairwell's result.
struct TUnderGndStairFloor {
    std::int32_t Floor = 0;  // -1 the first underground storey, -NП the lowest
    double P = 0;            // pressure difference across the storey door, Pa
    double DG = 0;           // leakage through the closed door, kg/s
    double G = 0;            // air flow in the stairwell at this storey, kg/s
    double Lv = 0;           // fan flow, m³/h (lowest storey only)
    double Psv = 0;          // fan pressure reduced to normal conditions, Pa (lowest storey only)
};
// Element 0 is storey -1, the last element the lowest storey.
using TUnderGndStairResult = std::vector<TUnderGndStairFloor>;

// Input sections of the stairwell variants (they never stop a run).
bool OGConditionsSection(InletRunContext& run);
bool UGConditionsSection(InletRunContext& run);
bool StairAirSection(InletRunContext& run);    // both stairwells
bool StairDoorsSection(InletRunContext& run);  // both stairwells

// 353 / ((ta + tr)/2 + 273.15) of the values just read; 0 when the denominator is 0.
double StairAirDensity(const InletInput& in);

// 353 / (t + 273.15), 0 when the denominator is 0.
double StairDensity(double tCelsius);
// Air speed in the stairwell, G / (ρs · Fs); 0 when either factor is 0.
double StairSpeed(double G, double rhoS, double Fs);

// Temperatures and densities both stairwell calculations start from.
struct StairAirState {
    double Ta, Tr, rhoA, rhoR, rhoS;
};
// Writes their report lines. The two reports differ only in the mean temperature's
// sum, "(t_a + t_r)" above ground and "(t_r + t_a)" below, passed as an RTF fragment.
StairAirState StairAirLines(InletRunContext& run, double ta, double tr, const std::string& meanSum);

// The calculations; each sets FanFlow and FanPress.
void OGStairCalc(InletRunContext& run);
void UGStairCalc(InletRunContext& run);

struct OGStairWalkArgs {
    double Gs = 0, Ps = 0;
    bool firstSeparated = false;  // Term3
    double Fs = 0, rhoS = 0, rhoR = 0, rhoA = 0, XIs = 0, Fd = 0, Sd = 0;
    double dh = 0, h2 = 0, hd = 0;
    int N = 0;
    double Pw = 0;  // wind pressure when the stairwell is on an outer wall, else 0
    double Kw = 0;  // window factor Fw / Rп / 3600, or 0
    int CF = 0;
    double H0Above = 0, H0Below = 0, PdsAbove = 0, PdsBelow = 0;
};
TOverGndStairResult OGStairWalk(const OGStairWalkArgs& a);

struct UGStairWalkArgs {
    double Gs = 0, Ps = 0;
    int NP = 0;
    double rhoA = 0, rhoR = 0, rhoS = 0, Fd = 0, Sd = 0, hd = 0, hn = 0, dhP = 0, XIs = 0, Fs = 0;
    double UGH0Below = 0, UGPdsBelow = 0;
};
TUnderGndStairResult UGStairWalk(const UGStairWalkArgs& a);

}  // namespace velmora
