#pragma once

// Small helpers shared by the lift-shaft, tambour-lock and safe-zone calculations:
// their guarded arithmetic.
#include <cmath>

namespace velmora::inlettext {

inline constexpr double g = 9.81;

// The original window compared these values in single precision.
inline bool IsZero(double x) { return std::fabs(x) <= 0.0001; }
inline double Div(double a, double b) { return b == 0 ? 0 : a / b; }
inline double Density(double t) { return Div(353, t + 273.15); }

}  // namespace velmora::inlettext
