#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/inlet/InletProjectKeys.h"
#include "core/inlet/InletRun.h"

namespace velmora {

// An input section answers true to let the run go on; a calculation cannot stop.
using InletSection = bool (*)(InletRunContext&);
using InletCalculation = void (*)(InletRunContext&);
struct InletVariantSteps {
    std::vector<InletSection> sections;   // in run order
    InletCalculation calculation = nullptr;
};

// One inlet variant, the row at its index (InletVariant): its project file code, its
// text, its radio button, the keys a project file holds for it and what a run does.
struct InletVariantSpec {
    std::string_view code;         // the project file's code ("SW-OG")
    std::string_view text;         // the report's "Вариант" line and the file's Descr2
    bool InletForm::*radio;        // the form member of its radio button
    std::string_view radioName;    // the radio button's control name
    std::string_view caption;      // the radio button's caption
    const std::vector<InletProjectKey>& (*keys)();  // the project file's keys, in writing order
    InletVariantSteps steps;       // its input sections, then its calculation
};

// Every variant in the order of the radio buttons (the index is the variant).
const std::array<InletVariantSpec, kInletVariantCount>& InletVariantTable();
// The row of a variant; an unknown index gives the above-ground stairwell.
const InletVariantSpec& InletVariantOf(int variant);

// The input sections and the calculation of a variant (an unknown index gives the above-ground stairwell).
const InletVariantSteps& InletStepsOf(int variant);
// Whether the variant has its calculation yet.
bool InletVariantAvailable(int variant);

}  // namespace velmora
