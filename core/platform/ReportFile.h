#pragma once

#include <string>

namespace velmora {

// The report file name: ".doc" appended when the chosen name has no extension
// (no "." after the last path delimiter); any extension is kept.
std::string ReportFileName(const std::string& chosen);

}  // namespace velmora
