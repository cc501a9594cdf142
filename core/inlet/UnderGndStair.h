#pragma once

#include <cstdint>
#include <vector>

#include "core/inlet/StairSections.h"

namespace velmora {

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
