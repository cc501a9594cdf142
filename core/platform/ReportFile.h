#pragma once

#include <string>

namespace velmora {

// The report file name: ".doc" appended when the chosen name has no extension
// (no "." after the last path delimiter); any extension is kept.
std::string ReportFileName(const std::string& chosen);

// Whether the name carries a project file's extension (.exhprj, .smkprj,
// .incprj, .isrprj, in any letter case): a report is never saved under one,
// so a project cannot be lost under a report.
bool IsProjectFileName(const std::string& name);

}  // namespace velmora
