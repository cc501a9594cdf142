#pragma once

#include <initializer_list>
#include <string_view>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"

namespace velmora {

// What every section works on.
struct ExhaustRunContext {
    const ExhaustForm& form;
    ExhInput& in;
    const FireLoads& loads;
    Prompt& prompt;
    ReportBuffer& body;
};

// Appends one report line: every item escaped as RTFWriteText does, in order.
void ReportLine(ReportBuffer& body, std::initializer_list<std::string_view> items);

// Input sections; each answers true to continue, false to stop.
bool ExhCommonInputs(ExhaustRunContext& c);
bool ExhFireLoadInputs(ExhaustRunContext& c);
bool ExhCorridorInputs(ExhaustRunContext& c);
bool ExhFirePlaceInputs(ExhaustRunContext& c);
bool ExhParkingInputs(ExhaustRunContext& c);
bool ExhOutsideInputs(ExhaustRunContext& c);

}  // namespace velmora
