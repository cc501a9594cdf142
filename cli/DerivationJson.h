#pragma once

#include <string>

#include "core/report/Derivation.h"

namespace velmora::cli {

// Every formula value of the run in report order, as a JSON array of
// {"key","symbol","value","unit","section"}: the symbol and the unit as the report
// prints them (Unicode), the value as the full double. A key that repeats gets "_2",
// "_3"... so that each appears once.
std::string QuantitiesJson(const Derivation& derivation);

// The report's tables: [{"key","title","columns":[{"key","title","unit"}...],
// "rows":[[number or null...]...]}...]; a cell the report leaves empty is null.
std::string TablesJson(const Derivation& derivation);

}  // namespace velmora::cli
