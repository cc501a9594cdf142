#pragma once

#include <string_view>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/platform/Prompt.h"
#include "core/report/Derivation.h"

namespace velmora {

// What every section works on.
struct ExhaustRunContext {
    const ExhaustForm& form;
    ExhInput& in;
    const FireLoads& loads;
    Prompt& prompt;
    Derivation& derivation;  // the input data lines
};


// Input sections; each answers true to continue, false to stop.
bool ExhCommonInputs(ExhaustRunContext& c);
bool ExhFireLoadInputs(ExhaustRunContext& c);
bool ExhCorridorInputs(ExhaustRunContext& c);
bool ExhFirePlaceInputs(ExhaustRunContext& c);
bool ExhParkingInputs(ExhaustRunContext& c);
bool ExhOutsideInputs(ExhaustRunContext& c);

}  // namespace velmora
