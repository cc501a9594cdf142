#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/StairSections.h"

namespace velmora {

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

// The calculation; it sets FanFlow and FanPress.
void UGStairCalc(InletRunContext& run);

struct UGStairWalkArgs {
    double Gs = 0, Ps = 0;
    int NP = 0;
    double rhoA = 0, rhoR = 0, rhoS = 0, Fd = 0, Sd = 0, hd = 0, hn = 0, dhP = 0, XIs = 0, Fs = 0;
    double UGH0Below = 0, UGPdsBelow = 0;
};
TUnderGndStairResult UGStairWalk(const UGStairWalkArgs& a);

}  // namespace velmora
