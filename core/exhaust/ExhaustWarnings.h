#pragma once

#include <vector>

#include "core/exhaust/ExhaustResult.h"
#include "core/report/RunWarnings.h"

namespace velmora {

// The plausibility warnings of an exhaust run, read from its result: the gallery's smoke
// layer below the smoke-free height; the network not solved (then nothing of
// the network); speeds in the fire storey's damper, a floor duct or the shaft
// above the limit; the fan pressure above the limit, a negative fan flow.
std::vector<RunWarning> ExhaustWarnings(const ExhaustResult& r);

}  // namespace velmora
