#pragma once

#include "core/charts/ChartData.h"
#include "core/inlet/InletRun.h"

namespace velmora {

// The chart of an inlet run, read from its typed result; empty when the calculation
// did not run or came out non-finite.
ChartData InletRunChart(const InletResult& result);

// The calculate action of the inlet window and of velmora-calc: the run, then its
// chart, drawn at the end of the report when the form asks for it, and the rows the
// warnings name marked in it.
bool InletRunWithChart(InletForm& form, InletModel& model, Prompt& prompt, ChartData& chart);

}  // namespace velmora
