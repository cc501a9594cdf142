#pragma once

#include <vector>

#include "core/inlet/InletRun.h"

namespace velmora {

// An input section answers true to let the run go on; a calculation cannot stop.
using InletSection = bool (*)(InletRunContext&);
using InletCalculation = void (*)(InletRunContext&);
struct InletVariantSteps {
    std::vector<InletSection> sections;   // in run order
    InletCalculation calculation = nullptr;
};

// The input sections and the calculation of a variant (an unknown index gives the above-ground stairwell).
const InletVariantSteps& InletStepsOf(int variant);
// Whether the variant has its calculation yet.
bool InletVariantAvailable(int variant);

}  // namespace velmora
