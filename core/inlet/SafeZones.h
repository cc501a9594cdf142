#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/InletRun.h"

namespace velmora {

// Storeys N down to 1, then -1 down to -NП (none when both are 0). rhoC is the
// density of the room's air in the regime: outside air during the evacuation,
// heated air during the stay.
TZonePressForFloors ZoneFloorTable(int N, int NU, double rhoC, double Ph, double Pd, double h0, double rhoSl,
                                   double hd, double dhU, double dh, double h2);

bool ZoneInputSection(InletRunContext& run);
void ZoneCalc(InletRunContext& run);

}  // namespace velmora
