#pragma once

#include "core/charts/ChartData.h"
#include "core/inlet/LiftShaft.h"
#include "core/inlet/SafeZones.h"
#include "core/inlet/OverGndStair.h"
#include "core/inlet/UnderGndStair.h"
#include "core/inlet/TambourLocks.h"

namespace velmora {

// Charts of the inlet variants, made from the very tables the report prints:
// a value the table leaves empty is no point of the chart.

ChartData OverGndStairChart(const TOverGndStairResult& rows);
ChartData UnderGndStairChart(const TUnderGndStairResult& rows);

// A supply fan of the lift shaft: its flow and pressure as the report rounds them.
struct LiftFanPoint {
    bool Present = false;
    double G = 0, PL = 0, Lv = 0, Psv = 0;
};
ChartData LiftShaftChart(const TLiftShaftResult& rows, const LiftFanPoint& upper, const LiftFanPoint& lower);

ChartData TambourChart(const TTmbrPressForFloors& rows, double fanFlow, double fanPress);
ChartData SafeZoneChart(const TZonePressForFloors& evacuation, const TZonePressForFloors& stay, double flowE,
                        double flowP);

}  // namespace velmora
