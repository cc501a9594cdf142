#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/StairSections.h"

namespace velmora {

// One storey of the above-ground stairwell's result.
struct TOverGndStairFloor {
    std::int32_t Floor = 0;  // 1 = ground storey
    double P = 0;            // stairwell pressure at this storey, Pa
    double DGDoor = 0;       // leakage through the closed storey door, kg/s
    double DGWin = 0;        // leakage through the windows of the storey, kg/s
    double G = 0;            // air flow in the stairwell at this storey, kg/s
    double Lv = 0;           // fan of the zone ending here, m³/h (0 on other rows)
    double Psv = 0;          // its pressure reduced to normal conditions, Pa
    double HDoor = 0;        // middle of the storey door above the ground floor, m
    double PStack = 0;       // g·(ρs − ρr)·HDoor − Pw, Pa
};
// Element 0 is the top storey, the last element storey 1.
using TOverGndStairResult = std::vector<TOverGndStairFloor>;

// The calculation; it sets FanFlow and FanPress.
void OGStairCalc(InletRunContext& run);

struct OGStairWalkArgs {
    double Gs = 0, Ps = 0;
    bool firstSeparated = false;  // Term3
    double Fs = 0, rhoS = 0, rhoR = 0, rhoA = 0, XIs = 0, Fd = 0, Sd = 0;
    double dh = 0, h2 = 0, hd = 0;
    int N = 0;
    double Pw = 0;  // wind pressure when the stairwell is on an outer wall, else 0
    double Kw = 0;  // window factor Fw / Rп / 3600, or 0
    int CF = 0;
    double H0Above = 0, H0Below = 0, PdsAbove = 0, PdsBelow = 0;
};
TOverGndStairResult OGStairWalk(const OGStairWalkArgs& a);

}  // namespace velmora
