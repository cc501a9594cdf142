#pragma once

#include "core/charts/ChartData.h"
#include "core/exhaust/ExhInput.h"

namespace velmora {

// The network of a completed exhaust run, segment by segment from the exhaust
// down to the fire storey: shaft pressure, flow with leakage, speeds and the
// smoke temperature, as the detailed report writes them. Empty when the network
// could not be solved.
ChartData ExhaustChart(const ExhInput& in);

}  // namespace velmora
