#pragma once

#include <string>
#include <string_view>

#include "core/report/Derivation.h"
#include "core/report/ReportRtf.h"

namespace velmora {

// The one RTF writer of derivations: appends the report bytes of every element to
// body, numbers with the decimal separator of the run.
//
// A heading is the report's section heading; a title is "\par\par\b line" (further lines
// "\par line"); a formula is "\par symbol\b0  = part = part = \b value unit"; an input
// line is "\par\b label:    value unit\b0\par "; a table is written by RTFWriteTable.
// From element first on. Control
// words are ended by a blank except before another control word; a formula line ends
// its last control word with a blank.
void WriteDerivationRtf(const Derivation& derivation, ReportBuffer& body, size_t first = 0);

// One text in the notation, as RTF (for tests and for lines still written directly).
std::string NotationRtf(const Expr& text);

}  // namespace velmora
