#pragma once

#include <initializer_list>
#include <string_view>

#include "core/report/ReportRtf.h"

namespace velmora {

// The line helpers both calculations write their reports with.

// One report line from its pieces, each escaped as RTFWriteText does, in order.
inline void ReportLine(ReportBuffer& body, std::initializer_list<RtfPiece> items) {
    body.appendEscaped(items);
}

// label + value + unit + "\b0\par ": the label opens bold text that ends after the unit.
inline void ValueLine(ReportBuffer& body, std::string_view label, std::string_view value, std::string_view unit = {}) {
    body.appendEscaped({label, value, unit, R"(\b0\par )"});
}

}  // namespace velmora
