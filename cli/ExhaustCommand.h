#pragma once

#include "cli/CliCommon.h"

namespace velmora::cli {

// Runs an exhaust project as its calculation window would: load, the --set values, calculate,
// then the report, the chart and the JSON line.
RunOutcome RunExhaustCommand(const CliOptions& options);

}  // namespace velmora::cli
