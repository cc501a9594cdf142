#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/InletRun.h"

namespace velmora {

// One storey of a safe-zone table.
struct TZonePressForFloor {
    std::int32_t Floor = 0;  // N .. 1 above ground, -1 .. -NП below
    double Pr = 0;           // pressure required in the protected room, Pa
    double DP = 0;           // duct loss up to the storey, Pa
    double Psv = 0;          // fan pressure (normal conditions) this storey needs, Pa
    double PFan = 0;         // pressure the fan sized for the lowest storey creates here, Pa
};
using TZonePressForFloors = std::vector<TZonePressForFloor>;

// Storeys N down to 1, then -1 down to -NП (none when both are 0). rhoC is the
// density of the room's air in the regime: outside air during the evacuation,
// heated air during the stay.
TZonePressForFloors ZoneFloorTable(int N, int NU, double rhoC, double Ph, double Pd, double h0, double rhoSl,
                                   double hd, double dhU, double dh, double h2);

bool ZoneInputSection(InletRunContext& run);
void ZoneCalc(InletRunContext& run);

}  // namespace velmora
