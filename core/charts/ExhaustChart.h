#pragma once

#include "core/charts/ChartData.h"
#include "core/exhaust/ExhaustResult.h"

namespace velmora {

// The network of a completed exhaust run, read from its result, segment by segment
// from the exhaust down to the fire storey: shaft pressure, flow with leakage, speeds
// and the smoke temperature, as the detailed report writes them. Empty when the
// network could not be solved.
ChartData ExhaustChart(const ExhaustResult& in);

}  // namespace velmora
