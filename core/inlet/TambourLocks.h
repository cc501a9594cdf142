#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/inlet/InletRun.h"

namespace velmora {

// The flow calculation of a tambour-lock case: 1 open door at a given speed,
// 2 closed doors at 20 Pa, 3 an air curtain, 4 closed doors and lift shaft doors.
int TmbrKindOf(int tmbrVariant);
// The text of a case after "Подача воздуха " (case 0 for an unknown one).
const std::string& TmbrVariantText(int tmbrVariant);

// Storeys N down to 1, then -1 down to -NП; empty when a count is negative or
// both are 0.
TTmbrPressForFloors TmbrFloorTable(int N, int NU, double Ph, double Pd, double h0, double P20, double rhoR,
                                   double rhoA, double hdr, double dhU, double dh, double h2);

bool TmbrConditionsSection(InletRunContext& run);
bool TmbrBuildingSection(InletRunContext& run);
bool TmbrParamsSection(InletRunContext& run);
void TmbrCalc(InletRunContext& run);

}  // namespace velmora
