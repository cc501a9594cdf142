#pragma once

#include <string>
#include <string_view>

#include "core/inlet/InletRun.h"

namespace velmora {

inline constexpr double kGravity = 9.81;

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
// sum, "(t_{a} + t_{r})" above ground and "(t_{r} + t_{a})" below (notation).
StairAirState StairAirLines(InletRunContext& run, double ta, double tr, std::string_view meanSum);

}  // namespace velmora
