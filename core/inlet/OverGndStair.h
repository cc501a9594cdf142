#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/StairSections.h"

namespace velmora {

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
