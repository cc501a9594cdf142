/*
 * Writes the bold non-finite message into a report body, and tests a list of doubles for NaN or
 * infinity.
 */
#include "core/report/ResultChecks.h"

#include <cmath>

namespace velmora {

void ReportNonFinite(ReportBuffer& body) {
    RTFWriteRaw(body, "\\par\\par\\b ");
    RTFWriteText(body, kNonFiniteMessage);
    RTFWriteRaw(body, "\\b0\\par ");
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace velmora
