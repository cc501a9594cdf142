#pragma once

#include <string>

#include "core/report/Derivation.h"

namespace velmora::cli {

// Every formula value of the run in report order, as a JSON array of
// {"key","symbol","value","unit","section"}: the symbol and the unit as the report
// prints them (Unicode), the value as the full double. The calculations give every
// key once a run (a segment's keys end in its number).
std::string QuantitiesJson(const Derivation& derivation);

// The report's tables: [{"key","title","columns":[{"key","title","unit"}...],
// "rows":[[number or null...]...]}...]; a cell the report leaves empty is null.
std::string TablesJson(const Derivation& derivation);

// The same, appended to out (the JSON line of a run is written in one string).
void AppendQuantitiesJson(std::string& out, const Derivation& derivation);
void AppendTablesJson(std::string& out, const Derivation& derivation);

}  // namespace velmora::cli
