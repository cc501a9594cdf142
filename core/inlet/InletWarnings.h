#pragma once

#include <vector>

#include "core/inlet/InletResult.h"
#include "core/report/RunWarnings.h"

namespace velmora {

// The door pressure differences of each variant's storey table outside the
// band, one warning per storey (and regime), in the table's order.

// Across the closed storey doors: the stairwell pressure plus the stack term
// at the door's height (storeys whose pressure the table leaves empty have none);
// and the lower zone's fan of a cut stairwell.
std::vector<RunWarning> OverGndStairWarnings(const TOverGndStairResult& rows);
// The table's pressure is the difference across the storey door.
std::vector<RunWarning> UnderGndStairWarnings(const TUnderGndStairResult& rows);
// Across the closed shaft doors (storey 1 has none).
std::vector<RunWarning> LiftShaftWarnings(const TLiftShaftResult& rows);
// What the fan creates in the tambour-lock of each storey.
std::vector<RunWarning> TambourWarnings(const TTmbrPressForFloors& rows);
// What the fan creates in the safe zone of each storey, in both regimes.
std::vector<RunWarning> SafeZoneWarnings(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay);

// Every warning of a run, read from its result: the storeys of its rows, then the
// duty fan (a flow of 0 only where the variant supplies air).
std::vector<RunWarning> InletWarnings(const InletResult& result);

}  // namespace velmora
