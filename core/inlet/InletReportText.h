#pragma once

// Small helpers shared by the lift-shaft, tambour-lock and safe-zone calculations:
// their guarded arithmetic and the pieces of their report lines.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/report/NumFormat.h"
#include "core/report/ReportLines.h"

namespace velmora::inlettext {

inline constexpr double g = 9.81;

// The original window compared these values in single precision.
inline bool IsZero(double x) { return std::fabs(x) <= 0.0001; }
inline double Div(double a, double b) { return b == 0 ? 0 : a / b; }
inline double Density(double t) { return Div(353, t + 273.15); }

inline std::string F2(double x) { return RepFix2(x); }
inline std::string Int(std::int64_t n) { return RepRoundInt(static_cast<double>(n)); }

inline const std::string kM = " м";
inline const std::string kM2 = R"~( м\super 2\nosupersub )~";
inline const std::string kM3PerKg = R"~( м\super 3\nosupersub /кг)~";
inline const std::string kPa = " Па";
inline const std::string kC = " °C";

}  // namespace velmora::inlettext
