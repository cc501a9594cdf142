#pragma once

#include <string>
#include <vector>

namespace velmora {

// The report file name: ".doc" appended when the chosen name has no extension
// (no "." after the last path delimiter); any extension is kept.
std::string ReportFileName(const std::string& chosen);

// Whether the name carries a project file's extension (.exhprj, .smkprj,
// .incprj, .isrprj, in any letter case): a report is never saved under one,
// so a project cannot be lost under a report.
bool IsProjectFileName(const std::string& name);

// Whether a file written to path would replace a project: the name, or the file
// it leads to through symbolic links, carries a project file's extension, or it
// is one of the given projects (also through a hard link).
bool WritesOverProject(const std::string& path, const std::vector<std::string>& projects = {});

// FileError naming the file when a write to it would replace a project (as above);
// what names what would have been written there, in the genitive ("отчёта",
// "графиков"...).
void RefuseWriteOverProject(const std::string& path, const std::string& what,
                            const std::vector<std::string>& projects = {});

}  // namespace velmora
