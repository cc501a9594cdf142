#pragma once

#include "core/charts/ChartData.h"
#include "core/inlet/InletResult.h"

namespace velmora {

// Charts of the inlet variants, made from the very tables the report prints:
// a value the table leaves empty is no point of the chart.

ChartData OverGndStairChart(const TOverGndStairResult& rows);
ChartData UnderGndStairChart(const TUnderGndStairResult& rows);

ChartData LiftShaftChart(const TLiftShaftResult& rows, const LiftFanPoint& upper, const LiftFanPoint& lower);

ChartData TambourChart(const TTmbrPressForFloors& rows, double fanFlow, double fanPress);
ChartData SafeZoneChart(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay, double flowE,
                        double flowP);

// The chart of the variant whose rows the result holds; empty for none (an air curtain).
ChartData InletChart(const InletResult& result);

}  // namespace velmora
