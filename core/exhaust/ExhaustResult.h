#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/report/RunResult.h"

namespace velmora {

struct ExhInput;

// One network segment of a run, as the detailed report writes it.
struct ExhaustSegmentRow {
    std::string Storey;     // the storey's name, "" for none
    double PShaft = 0;      // shaft pressure, Pa
    double GFlow = 0;       // flow with leakage, kg/s
    double TGas = 0;        // smoke temperature, K
    double VelV = 0;        // speed in the shaft, m/s
    double VelH = 0;        // speed in the storey's duct, m/s (0: no flow there)
    double ValveV = 0;      // speed in the damper, m/s
    bool HasDuct = false;   // the segment has a storey duct (length and area)
    bool HasShaft = false;  // the segment has a shaft part (length and area)
};

// The typed result of an exhaust run: the fan, the network segment by segment (the
// first is the fire storey) and what the variant leaves to check.
struct ExhaustResult : RunResult {
    std::int32_t Variant = 0;
    bool WithShaft = false;
    bool NetOk = false;         // every segment was solved
    int NetFailedSegment = -1;  // else the first one that was not (0 is the first)
    std::vector<ExhaustSegmentRow> Segments;
    // A gallery's smoke layer: its lower edge Hg + Zb and the smoke-free height, m.
    std::optional<double> SmokeLayerBottom;
    double NoSmkH = 0;
};

// The result the record holds after the network calculation: its fan and its
// segments (the flags of RunResult are the run's to set).
ExhaustResult ExhaustResultOf(const ExhInput& in);

}  // namespace velmora
