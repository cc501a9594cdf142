#pragma once

#include "core/charts/ChartData.h"
#include "core/exhaust/ExhaustRun.h"

namespace velmora {

// The chart of an exhaust run, read from its typed result; empty when the calculation
// did not run or came out non-finite.
ChartData ExhaustRunChart(const ExhaustResult& result);

// The calculate action of the exhaust window and of velmora-calc: the run, then its
// chart, drawn at the end of the report when the form asks for it, and the rows the
// warnings name marked in it. A run that did not reach the start page leaves the
// chart as it was.
ExhaustRunResult ExhaustRunWithChart(const ExhaustForm& form, ExhaustModel& model, Prompt& prompt,
                                     ExhaustReport& report, ChartData& chart);

}  // namespace velmora
