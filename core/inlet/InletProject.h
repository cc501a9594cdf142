#pragma once

#include <ctime>
#include <string>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/report/FieldRules.h"
#include "core/report/ProjectValues.h"

namespace velmora {

class IniFile;

// The extension of inlet project files; ".isrprj" files are read the same way.
inline constexpr const char* kInletProjectExt = ".incprj";

// True for a path ending in ".incprj" or ".isrprj" (any letter case).
bool IsInletProjectPath(const std::string& path);

// The file name the save dialog proposes: the project name made safe, with the
// extension; empty when there is no project name.
std::string InletProposedFileName(const InletForm& form);
// The chosen name with ".incprj" appended when it has no extension.
std::string InletProjectPath(const std::string& chosen);

// The file text of the page: the "Project" section and the sections of the
// chosen variant, every value read from its control and stored into the record
// first. ConversionError for a control that cannot be read; then nothing changes.
std::string InletProjectText(InletForm& form, InletInput& in, const std::tm& moment);
// InletProjectText written atomically to path, dated now. FileError when the file
// cannot be written; then neither the old file nor the form and record change.
// Whether an existing file may be replaced is asked by the caller's dialog.
void InletProjectSave(const std::string& path, InletForm& form, InletInput& in);

// Fills the page and the record from a project: the names, the variant and the
// inputs of that variant (every missing or unreadable value takes the reader's
// default); the controls of the other variants keep what they held. The caller
// then runs the calculation. Returns the notes of what was taken by default or
// left unread.
ProjectNotes InletProjectLoad(const IniFile& ini, InletForm& form, InletInput& in);
// The same from a file; FileError when it cannot be read or is no inlet project
// (then nothing changes).
ProjectNotes InletProjectLoad(const std::string& path, InletForm& form, InletInput& in);
// FileError naming the file as no inlet project unless it has a section of one,
// the inlet header line or a [Project] variant code of an inlet calculation.
void RequireInletProject(const IniFile& ini, const std::string& path);

// The edits each project key of the variant fills when a project is loaded.
std::vector<ProjectKeyControls> InletProjectKeyControls(InletForm& form, int variant);

}  // namespace velmora
