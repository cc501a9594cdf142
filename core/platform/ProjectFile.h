#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class IniFile;

// The four comment lines that open a project file of the given kind
// ("Exhaust", "Inlet"), with the long version and the moment of saving.
std::vector<std::string> ProjectFileHeader(std::string_view kind, const std::tm& moment);

// The name a save dialog proposes for a project: the project name with the
// extension, made safe; empty when there is no project name.
std::string ProposedProjectFileName(const std::string& projectName, const char* ext);

// The chosen name with ext appended when it has no extension of its own.
std::string ProjectPathWithExtension(const std::string& chosen, const char* ext);

// A flag of a project file: true only when its text begins with "1"; a missing
// key or an empty value gives the default.
bool ReadProjectFlag(const IniFile& ini, std::string_view section, std::string_view key, bool def);

// The project files' key of "Графики в отчёт": written only when the box is on,
// so a project saved with it off keeps the bytes it always had, and older
// programs skip the unknown section.
void WriteChartsInReportKey(IniFile& ini, bool on);
bool ReadChartsInReportKey(const IniFile& ini);

// The calculation a project file is for, by its name's extension (any letter case):
// ".exhprj" and ".smkprj" exhaust, ".incprj" and ".isrprj" inlet.
enum class ProjectKind { None, Exhaust, Inlet };
ProjectKind ProjectKindOfPath(std::string_view path);
// Whether the path names a project file of either calculation.
inline bool IsProjectPath(std::string_view path) { return ProjectKindOfPath(path) != ProjectKind::None; }

}  // namespace velmora
